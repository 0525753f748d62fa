#pragma once

#include "LectureRecette.h"
#include "ModesListe.h"
#include "RecetteAffichee.h"
#include "RemplissageListes.h"
#include "commun/DialogueCommun.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFocusEvent;
class QLabel;
class QLockFile;
class QMouseEvent;
class QModelIndex;
class QScrollArea;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace commun {
class BoutonImage;
class Panneau;
class Peau;
} // namespace commun

namespace principal {

class BarreChargement;
class Pop;

// The main window: a borderless skinned window with the tool bar, the eight sort
// buttons, the top list `Liste`, the bottom list `LFilms` and the recipe panel.
// Its controls are its own: the other windows ask for what they need through the
// operations below, and tests find a control by its object name (`Outils_2`,
// `Data_5`, `Quantite_0` …).
// The window reads the database through principal_noyau and shows what it gets.
class Frmmain : public QWidget
{
    Q_OBJECT

public:
    // How the start-up ended: the window runs, or a refusal was shown and the
    // program must end.
    enum class Demarrage { Lance, Refuse };

    explicit Frmmain(QWidget *parent = nullptr);
    ~Frmmain() override;

    // The start-up: run once, before the event loop.
    Demarrage Charger();

    // The pointer picture of the lists, which the value editors take too.
    static constexpr Qt::CursorShape CurseurListes = Qt::PointingHandCursor;

    // Seams for tests: the screen width in pixels, and the end of the program.
    static std::function<int()> &largeurEcran();
    static std::function<void()> &terminerProgramme();

    // --- list modes and list filling ---
    // Switches to a mode and shows its first entry; false when the list could not be
    // filled (the failure was shown to the user).
    bool AfficherListe(int typeListe);
    // Fills the top list for a mode with a title and a count suffix of the caller's.
    // False when the database could not be read (the list is then empty, and the
    // marked sort button refills it). A switch by a sort button (so the start-up's too)
    // fills progressively: the first screenful and the count at once, the rest in parts
    // as the event loop turns, and all of it before any input of the user is handled.
    bool RemplirListe(ModeListe mode, const QString &titre, const std::optional<QString> &suffixe);
    // True while a progressive fill has entries left to add.
    bool remplissageEnCours() const { return m_suite.has_value(); }
    void ListerRecettesLiees(ModeListe mode);
    void InitCouleurSelection();

    // --- top-list selection ---
    void ListeHaute();

    // --- recipe display ---
    void AfficherRecette(qint64 numero);
    void AfficherIngredients(qint64 numero);
    void DisposerRecette();
    // The editors backed by lookup tables, refilled on each recipe selection. The lists
    // of the start-up's recipe are read once the window was first painted, or at the
    // first opening of an editor when that comes sooner.
    void ChargerLesListesCombo();

    // The recipe on display (its number, set by AfficherRecette once the recipe was
    // read; none after a display that failed, and after RetirerRecetteAffichee): writes
    // from the panel, the photo commands and the card go there, whatever the lists'
    // selection became since; with none, they do nothing.
    std::optional<qint64> recetteAffichee() const { return m_recetteAffichee; }
    // Puts no recipe on display: the way every path that leaves none goes (the last
    // recipe deleted, a list emptied or unreadable, a group shown). The panel, tool 2
    // and its caption are hidden, the title over the panel and the panel's controls
    // emptied, the editors closed, and the card last loaded is no longer brought back.
    void RetirerRecetteAffichee();
    // The list of origin, kept in the tag of Outils(2): "H", "B" or "".
    QString ListeOrigine() const;
    void definirListeOrigine(const QString &origine);
    // The mode in force: the top list's tag.
    std::optional<ModeListe> modeEnVigueur() const;

    // The sort button's click (index n): switches the list mode and stores it.
    void clicBouton(int n);

    // The key of the highlighted top-list entry ("" when none).
    QString cleSurlignee() const { return m_cleSurlignee; }

    // --- what the recipe card reads and asks ---
    // The recipe on display, copied from the panel's controls.
    RecetteAffichee LireRecetteAffichee() const;
    // Where the recipe on display stands in the list it came from (LFilms when
    // ListeOrigine is "B" or the top list holds groups, else Liste).
    struct SelectionOrigine
    {
        int position = 0; // the selected entry, from 1; 0 when none is selected
        int nombre = 0;   // the entries of that list
        QString texte;    // the text of its current entry; "" when none
    };
    SelectionOrigine selectionOrigine() const;
    // Selects the entry at `index` (from 0) of the list the recipe on display came
    // from and reacts as to the user's own arrow key there (panel, title, highlight,
    // editors). Nothing when that list has no such entry.
    void SelectionnerEntree(int index);
    // The one common dialog CommonDialog1, which the card's printer set-up and its
    // printing share with the main window's file and colour dialogs.
    commun::DialogueCommun &dialogueCommun() { return CommonDialog1; }

    // --- what the creation windows and the small windows ask ---
    // The background of the photo frame CadrePhoto, which the creation windows'
    // photo frames take.
    QColor couleurCadrePhoto() const;
    // Fits the picture label `Img` into its frame `Cadre` as every recipe picture is
    // fitted: Img's picture goes into the hidden ImageTemp, whose natural size the
    // fitting reads. A label without picture keeps its place.
    void AjusterPhoto(const QWidget &Cadre, QLabel &Img);
    // The image list Img: index 1 recipes, 2 to 8 the group modes 1 to 7.
    const std::array<QIcon, 9> &icones() const { return Img; }
    // Presses sort button n as the user's click does: the top list switches to mode n
    // and the mode is stored (clicBouton), the buttons' colours following.
    void enfoncerBouton(int n);
    // Selects the top-list entry of key `cle` as the user's selection there does
    // (ListeHaute) and scrolls it into view. Nothing when the top list has no such entry.
    void SelectionnerCle(const QString &cle);
    // Gives the skin picture the display mode `mode` (0, 1 or 2) at once; the stored
    // setting is the caller's.
    void appliquerModeAffichage(int mode);
    // Gives `bouton` the pictures of the close button Btn_Quit: the one it shows, its
    // normal, third and hover pictures.
    void copierImagesBtnQuit(commun::BoutonImage &bouton) const;

    // Hides every in-place editor of the recipe panel.
    void CacherListeModif();

    // --- backup, restore and picture chooser (tools 5 and 6) ---
    // The backup of the book to a file the user names; the book itself is refused
    // with a message, a failed copy is reported.
    void SauvegarderBase();
    // The restore of the book from a file the user chooses, once that file proved to
    // be a recipe book (else a message, and the book stays as it was); the lists then
    // show the restored book in the stored mode.
    void RestaurerBase();
    // Lets the user choose a picture file and shows it in Img, fitted into Cadre, its
    // full path in Img's tag. True only when a file was chosen and loaded: after a
    // cancel, or a file that is no picture (told to the user), Img, its tag and
    // ImageTemp are left as they were and CommonDialog1's file name is empty.
    bool ChoisirImage(QLabel &Img, QWidget &Cadre);

    // --- in-place editors ---
    // The find-or-create of a lookup value: Numero := the number of the entry of
    // NomChamp (number column NumChamp) labelled Data, trimmed (Pointilles: the blank
    // entry), made when none; left as it came when Data is empty. False, Numero
    // untouched, when the database failed.
    bool RechercherNumero(const QString &Data, qint64 &Numero, const QString &NomChamp,
                          const QString &NumChamp);

    // The quit question. True when it was answered Yes: temp.bmp is gone and the
    // program is ending (terminerProgramme()); false on any other answer.
    bool Quitter();

signals:
    // A right press on the photo frame: the task-bar window's photo menu opens on it.
    void menuPhotoDemande();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The lists' clicks, arrow keys, loss of focus and right button.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void construireOutils();
    void construireTris();
    void construireListes();
    void construirePanneauRecette();
    void construireEditeurs();
    void appliquerDispositionMode(ModeListe mode);
    void surligner(const QString &cle);
    QTreeWidgetItem *entreeTopParCle(const QString &cle) const;
    void ajouterLigneIngredients();
    void retirerLigneIngredients();
    void viderLigne(int i);
    void afficherPhoto(const QString &nom);
    void afficherTextes(const ValeursRecette &valeurs);
    void viderPanneauRecette();
    void placerFenetre();
    // The list the recipe on display came from: LFilms when ListeOrigine is "B" or
    // the top list holds groups, else Liste.
    QTreeWidget *listeRecetteAffichee() const;
    // The program folder's lock: taken, held by another running copy, or left by a copy
    // that died in a folder where it cannot be removed.
    enum class Verrou { Pris, AutreCopie, DossierEnLectureSeule };
    Verrou prendreVerrou();
    void signalerErreur(const QString &message);

    // --- sort-button hover and list events ---
    void connecterEvenements();
    void detacherEvenements();
    void survolBouton(int n, bool dedans);
    void clicListe();
    void toucheListe();
    void clicLFilms();
    void perteFocus(QTreeWidget *liste, const QFocusEvent &focus);
    void boutonDroitListe();
    void boutonDroitLFilms();
    void modifierEntree();
    bool renommerHaut(const QModelIndex &index, const QString &texte);
    bool renommerBas(const QModelIndex &index, const QString &texte);
    bool renommer(const QString &table, const QString &champCle, const QModelIndex &index,
                  const QString &texte);

    // --- in-place editors, ingredient rows, texts and picture ---
    void connecterEditeurs();
    void connecterPartiesLigne(const std::array<commun::BoutonImage *, 3> &ligne);
    void ouvrirEditeurData(int i);
    void cacherEditeur(QComboBox *editeur);
    void validerLien(int i);
    void validerCode(int i, int position);
    void ouvrirEditeurLigne(int colonne, commun::BoutonImage *partie);
    void validerLigne(int colonne);
    void enregistrerTexte(int i);
    void colorerSelection(int i);
    void commandePhoto(const QMouseEvent &souris);

    // --- tool bar, frame and quit ---
    void connecterOutils();
    void clicOutil(int index);
    // What the tool does; the window it showed, if any.
    QWidget *executerOutil(int index);
    void survolOutil(int index, bool dedans);
    void minimiser();
    void fermer();
    void doubleClicLPatch();

    // --- task-bar restore and the commands of the pop-up menus (FrmmainPop.cpp) ---
    void connecterMenus();
    void restaurerDepuisPop();
    void ajouterEntree();
    void supprimerEntree();
    void supprimerDeListe();
    void supprimerDeLFilms();
    void modifierPhoto();
    void supprimerPhoto();

    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    std::array<commun::BoutonImage *, 11> Outils{};
    std::array<commun::Panneau *, 11> LBtn{};
    std::array<commun::BoutonImage *, 8> Bouton{};
    commun::BoutonImage *Btn_Min = nullptr;
    commun::BoutonImage *Btn_Quit = nullptr;
    commun::Panneau *LPatch = nullptr;
    QTreeWidget *Liste = nullptr;
    QTreeWidget *LFilms = nullptr;
    QLabel *LTGauche = nullptr;
    QLabel *LTCentre2 = nullptr;
    QLabel *LBGauche = nullptr;
    QLabel *LTDroit = nullptr;
    commun::Panneau *Chargement = nullptr;
    BarreChargement *Pb = nullptr;
    QScrollArea *Scroll0 = nullptr;
    QWidget *ContenuRecette = nullptr;
    commun::Panneau *CadrePhoto = nullptr;
    QLabel *Photo = nullptr;
    QLabel *ImageTemp = nullptr;
    std::array<QLabel *, 11> Libelle{};
    std::array<commun::BoutonImage *, 7> Data{};
    QList<commun::BoutonImage *> Quantite;
    QList<commun::BoutonImage *> Mesure;
    QList<commun::BoutonImage *> Ingre;
    std::array<QTextEdit *, 2> Saisie{};
    QComboBox *LCategorie = nullptr;
    QComboBox *LMateriel = nullptr;
    QComboBox *LVerre = nullptr;
    QComboBox *LCout = nullptr;
    QComboBox *LDiff = nullptr;
    QComboBox *LTeneur = nullptr;
    QComboBox *LDureeReal = nullptr;
    QComboBox *LQuantite = nullptr;
    QComboBox *LMesure = nullptr;
    QComboBox *LIngre = nullptr;
    // The image list Img: index 1 recipes, 2 to 8 the group modes 1 to 7.
    std::array<QIcon, 9> Img{};
    // Pop has no parent: it stands in the task bar on its own.
    std::unique_ptr<Pop> pop;
    // The one common dialog: a setting made for one dialog stays for the next.
    commun::DialogueCommun CommonDialog1;

private:
    QList<std::array<commun::BoutonImage *, 3>> m_lignesLibres; // rows out of use, hidden
    QString m_derniereCle;       // DerniereCle: the top-list key ListeHaute showed last
    bool m_listeRemplie = false; // the last fill of the top list read its mode
    bool m_sansMessage = false;  // failures are not told (a failure was told already)
    QString m_cleSurlignee;      // the highlighted top-list entry, by key
    std::optional<qint64> m_recetteAffichee;
    // The rest of a progressive fill of the top list.
    struct SuiteRemplissage
    {
        ModeListe mode;
        PositionListe position;
        int lus = 0;   // rows read so far
        int total = 0; // rows of the whole list
    };
    std::optional<SuiteRemplissage> m_suite;
    class Filtre *m_avantSaisie = nullptr; // on the application while m_suite has entries left
    bool m_remplissageProgressif = false;  // set by the sort buttons around their fill
    void continuerRemplissage();
    void terminerRemplissage();
    void lirePartieSuivante();
    void finirRemplissage();
    bool m_listesApresAffichage = false; // the start-up's lists wait for the first paint
    bool m_listesEnAttente = false;      // lists asked for and not read yet
    void chargerListesEnAttente();
    // The stored line behind each displayed ingredient row; none for the spare row.
    QList<std::optional<LigneStockee>> m_lignesStockees;
    std::unique_ptr<QLockFile> m_verrou;
};

} // namespace principal
