/*
 * Builds the main window's controls and keeps a few small pieces of its state. The constructor
 * registers the pictures, then construire() creates the tool bar, the sort buttons, the two lists,
 * the recipe panel and its editors, and connects the events last. Places come from tables in twips
 * whose index is the number of the tool, button or heading. Ingredient rows are recycled through a
 * free list, and some state travels in the "tag" property of controls, such as the list of origin
 * on tool 2 and the mode on Liste.
 */
#include "Frmmain.h"

#include "BarreChargement.h"
#include "Pop.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/ImageRessource.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLockFile>
#include <QScrollArea>
#include <QTextEdit>
#include <QTreeWidget>

using namespace commun;

// Resources are registered from the global namespace, where Q_INIT_RESOURCE must stand.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(ressources);
    Q_INIT_RESOURCE(images_brutes);
}

namespace principal {

namespace {

constexpr int LargeurFenetre = 15360;
constexpr int HauteurFenetre = 11565;

// Makes the object name of one control of an array: "Outils" and 3 give "Outils_3".
QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

// Places of the tool bar, in twips: button, then caption panel.
struct PlaceOutil
{
    // Left, top, width and height of the button, then the same four for its caption.
    int g, h, l, ht;
    int lg, lh, ll, lht;
    const char *infoBulle;
    const char *legende;
};

// The index is the tool number that FenetresOutils uses: 4 is the search and 9 the about window. A
// null infoBulle, as for tools 1 and 7, means no tooltip.
const PlaceOutil PlacesOutils[11] = {
    {600, 750, 795, 700, 360, 1450, 1200, 200, "Ajouter manuellement une recette",
     "Création manuelle"},
    {1920, 600, 795, 700, 1800, 1300, 1000, 195, nullptr, "Création facile"},
    {5760, 330, 795, 650, 5760, 1000, 765, 315, "Consulter les fiches", "Fiches de recettes"},
    {3240, 520, 795, 600, 3240, 1130, 795, 315, "Acquérir une image", "Acquisition des images"},
    {4560, 370, 795, 600, 4560, 1000, 800, 315, "Rechercher une recette",
     "Recherche multicritères"},
    {7005, 2000, 915, 795, 7000, 2620, 960, 195, "Sauvegarder la base", "Sauvegarde"},
    {7005, 3050, 915, 795, 7000, 3680, 960, 195, "Restaurer une base", "Restauration"},
    {7005, 5800, 915, 795, 7000, 6400, 970, 400, nullptr, "Site du          partenaire"},
    {7005, 4900, 915, 795, 7000, 5500, 960, 195, "Visiter le site de l'auteur", "Site de l'auteur"},
    {7005, 7000, 975, 795, 7000, 7560, 960, 195, "A Propos", "A Propos"},
    {7005, 4050, 915, 795, 6960, 4640, 960, 195, "Aide", "Aide"},
};

// Top, width and height only: construireTris puts every sort button at left 150.
struct PlaceTri
{
    int h, l, ht;
    const char *legende;
};

// The index is the number passed to clicBouton and picks the picture tri0 to tri7, so a change of
// order changes what each button does.
const PlaceTri PlacesTris[8] = {
    {2020, 1400, 1005, "Recettes"},      {3220, 1400, 645, "Durée Cuisson"},
    {4020, 1395, 765, "Nbre Personnes"}, {4980, 1395, 700, "Coût"},
    {5850, 1395, 645, "Difficultés"},    {6700, 1395, 700, "Types de plats"},
    {7680, 1395, 765, "Ingrédients"},    {8640, 1395, 915, "Durée de Réalisation"},
};

// The headings of the recipe panel, Libelle(0..10).
const char *const TitresLibelles[11] = {
    "Ingrédients", "Nombre de Personnes", "Type de Plat", "Préparation",
    "Compléments", "Durée Réalisation",   nullptr,        "Durée Cuisson",
    "Coût",        "Difficulté",          "Conseil Vin",
};

// Plain text is forced because a QLabel otherwise guesses the format: a title holding something
// like "<b>" would be shown as markup instead of as typed.
QLabel *etiquette(QWidget *parent, const QString &nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Makes one in-place editor, hidden until it is needed. `hauteur` is in twips and `points` is the
// font size; the width stays at its default here. NoInsert keeps Enter from adding the typed text
// to the list by itself. Colours are not set here, as they come from the sheet on Scroll0.
QComboBox *editeur(QWidget *parent, const char *nom, bool saisieLibre, double points, int hauteur)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setEditable(saisieLibre);
    c->setInsertPolicy(QComboBox::NoInsert);
    QFont police(QStringLiteral("Verdana"));
    police.setPointSizeF(points);
    c->setFont(police);
    c->resize(c->width(), twips::versPixels(hauteur));
    c->hide();
    return c;
}

} // namespace

// Returns a reference to a static function so that it can be replaced by assignment. It starts
// empty, and calling an empty std::function throws, so test it first.
std::function<int()> &Frmmain::largeurEcran()
{
    static std::function<int()> f;
    return f;
}

// Works as largeurEcran does: empty until assigned, and to be tested before it is called.
std::function<void()> &Frmmain::terminerProgramme()
{
    static std::function<void()> f;
    return f;
}

Frmmain::Frmmain(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // The pictures live in this static library: make sure the linker keeps them.
    initialiserRessources();
    // The resources are registered by now, which construire() needs: it loads its pictures from
    // ":/" paths.
    setObjectName(QStringLiteral("Frmmain"));
    construire();
}

// The body runs before the members and the child controls are destroyed, so the events are
// detached while all of them still exist.
Frmmain::~Frmmain()
{
    // Closing the window moves the focus and the pointer: nothing of that may reach
    // the handlers of a window being taken apart (an open rename would be written).
    detacherEvenements();
}

// The order of the calls matters. construirePanneauRecette styles Liste and LFilms, so
// construireListes goes before it; construireEditeurs needs ContenuRecette, which the panel
// creates; the connections come last, when the controls and `pop` exist.
void Frmmain::construire()
{
    setFixedSize(twips::taille(LargeurFenetre, HauteurFenetre));
    setWindowIcon(IconeRessource(QStringLiteral(":/icones/mijotine.png")));
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(rect());
    SSSplash1->setImage(ImageRessource(QStringLiteral(":/peaux/principal.png")));
    // Numbered from 1 to 8 like the picture files; Img[0] gets no icon here.
    for (int i = 1; i <= 8; ++i)
        Img[i] = IconeRessource(QStringLiteral(":/icones/liste%1.png").arg(i));

    construireOutils();
    construireTris();
    construireListes();
    construirePanneauRecette();
    construireEditeurs();

    ImageTemp = new QLabel(SSSplash1);
    ImageTemp->setObjectName(QStringLiteral("ImageTemp"));
    ImageTemp->setGeometry(twips::rectangle(14280, 8520, 735, 855));
    ImageTemp->hide();

    pop = std::make_unique<Pop>();
    connecterOutils();
    connecterEvenements();
    connecterEditeurs();
    connecterMenus();
}

// Creates the eleven tools with their captions, the two window buttons and LPatch. Pictures for
// the hover state are set here for the window buttons only.
void Frmmain::construireOutils()
{
    QFont policeLegende(QStringLiteral("Microsoft Sans Serif"));
    policeLegende.setPointSizeF(6.75);
    for (int i = 0; i < 11; ++i) {
        const PlaceOutil &p = PlacesOutils[i];
        auto *b = new BoutonImage(SSSplash1);
        b->setObjectName(nomIndexe("Outils", i));
        b->setGeometry(twips::rectangle(p.g, p.h, p.l, p.ht));
        b->setImageNormale(ImageRessource(QStringLiteral(":/boutons/outil%1.png").arg(i)));
        if (p.infoBulle)
            b->setToolTip(QString::fromUtf8(p.infoBulle));
        Outils[i] = b;

        auto *l = new Panneau(SSSplash1);
        l->setObjectName(nomIndexe("LBtn", i));
        l->setGeometry(twips::rectangle(p.lg, p.lh, p.ll, p.lht));
        l->setFont(policeLegende);
        // The captions in the table are UTF-8 and hold accents, hence fromUtf8.
        l->setTexte(QString::fromUtf8(p.legende));
        // The bytes run blue, green, red from the highest down, so 0xFF0000 is blue, not red.
        l->setCouleurTexte(couleurBgr(0xFF0000));
        LBtn[i] = l;
    }
    // Tool 2 is hidden but must still be created: its "tag" property holds the value that
    // ListeOrigine and definirListeOrigine read and write.
    Outils[2]->hide();
    LBtn[2]->hide();
    Outils[2]->setProperty("tag", QString());

    Btn_Min = new BoutonImage(SSSplash1);
    Btn_Min->setObjectName(QStringLiteral("Btn_Min"));
    Btn_Min->setGeometry(twips::rectangle(14520, 960, 300, 345));
    Btn_Min->setImageNormale(ImageRessource(QStringLiteral(":/boutons/min.png")));
    Btn_Min->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/min_survol.png")));
    Btn_Min->setToolTip(QStringLiteral("Minimiser"));
    Btn_Quit = new BoutonImage(SSSplash1);
    Btn_Quit->setObjectName(QStringLiteral("Btn_Quit"));
    Btn_Quit->setGeometry(twips::rectangle(14800, 960, 300, 345));
    Btn_Quit->setImageNormale(ImageRessource(QStringLiteral(":/boutons/quitter.png")));
    Btn_Quit->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/quitter_survol.png")));
    Btn_Quit->setToolTip(QStringLiteral("Fermer"));

    LPatch = new Panneau(SSSplash1);
    LPatch->setObjectName(QStringLiteral("LPatch"));
    LPatch->setGeometry(twips::rectangle(7920, 840, 6500, 855));
}

void Frmmain::construireTris()
{
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setPointSizeF(8.25);
    for (int i = 0; i < 8; ++i) {
        const PlaceTri &p = PlacesTris[i];
        auto *b = new BoutonImage(SSSplash1);
        b->setObjectName(nomIndexe("Bouton", i));
        b->setGeometry(twips::rectangle(150, p.h, p.l, p.ht));
        b->setImageNormale(ImageRessource(QStringLiteral(":/boutons/tri%1.png").arg(i)));
        b->setTexte(QString::fromUtf8(p.legende));
        b->setPolice(police);
        b->setAlignement(Qt::AlignHCenter | Qt::AlignBottom);
        b->setCouleurTexte(couleurBgr(0xFFFFFF));
        // i is captured by value, so each button keeps its own number after the loop ends.
        connect(b, &BoutonImage::clic, this, [this, i] { clicBouton(i); });
        Bouton[i] = b;
    }
}

void Frmmain::construireListes()
{
    // Both lists are made by the same function so that they behave alike: one selected row, no
    // editing in place.
    auto liste = [this](const char *nom, QRect place) {
        auto *l = new QTreeWidget(SSSplash1);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(place);
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setIconSize(QSize(16, 16));
        // Rows stay in the order in which they are added; a click on a heading does not sort them.
        l->setSortingEnabled(false);
        l->header()->setSectionsMovable(false);
        return l;
    };
    // The left column is stacked by hand: Liste ends at 2080 + 3900 = 5980 and the heading
    // LTCentre2 starts at 6060; LFilms ends at 6405 + 4050 = 10455 and LBGauche starts at 10500. A
    // change of one height means moving what stands below it.
    Liste = liste("Liste", twips::rectangle(1620, 2080, 5150, 3900));
    LFilms = liste("LFilms", twips::rectangle(1620, 6405, 5150, 4050));

    QFont titre(QStringLiteral("Verdana"));
    titre.setPointSizeF(9.75);
    titre.setBold(true);
    LTGauche = etiquette(SSSplash1, QStringLiteral("LTGauche"));
    LTGauche->setGeometry(twips::rectangle(1620, 1740, 5150, 300));
    LTGauche->setFont(titre);
    LTCentre2 = etiquette(SSSplash1, QStringLiteral("LTCentre2"));
    LTCentre2->setGeometry(twips::rectangle(1620, 6060, 5150, 300));
    LTCentre2->setFont(titre);
    LTCentre2->setText(QStringLiteral("Liste des recettes"));
    LBGauche = etiquette(SSSplash1, QStringLiteral("LBGauche"));
    LBGauche->setGeometry(twips::rectangle(1620, 10500, 5150, 300));
    LBGauche->setFont(titre);
    LTDroit = etiquette(SSSplash1, QStringLiteral("LTDroit"));
    LTDroit->setGeometry(twips::rectangle(7995, 1770, 6135, 330));
    QFont titreRecette = titre;
    titreRecette.setPointSizeF(11);
    LTDroit->setFont(titreRecette);
    LTDroit->setAlignment(Qt::AlignCenter);
    LTDroit->setProperty("tag", QString());

    // Covers the bottom of Liste and the heading under it, from 5000 to 6000. It is created after
    // them, so as a later sibling it is drawn on top.
    Chargement = new Panneau(SSSplash1);
    Chargement->setObjectName(QStringLiteral("Chargement"));
    Chargement->setGeometry(twips::rectangle(2220, 5000, 3950, 1000));
    Chargement->setCouleurFond(QColor(250, 243, 228));
    Chargement->setFrameShape(QFrame::Box);
    Chargement->setTexte(QStringLiteral("Chargement ..."));
    Chargement->setAlignement(Qt::AlignHCenter | Qt::AlignTop);
    Chargement->setFont(titre);
    // A child of Chargement, so it shows and hides with it. Its place counts from that panel: 300
    // + 3350 leaves 300 of the 3950 twips on the right, the same as on the left.
    Pb = new BarreChargement(Chargement);
    Pb->setObjectName(QStringLiteral("Pb"));
    Pb->setGeometry(twips::rectangle(300, 500, 3350, 300));
    Chargement->hide();
}

// Creates the scrolled recipe panel with its photo frame, headings, fields, first ingredient row
// and text boxes. Most of them get no place here; the places come from a DispositionRecette.
void Frmmain::construirePanneauRecette()
{
    Scroll0 = new QScrollArea(SSSplash1);
    Scroll0->setObjectName(QStringLiteral("Scroll_0"));
    Scroll0->setGeometry(twips::rectangle(7995, 2130, 6135, 7935));
    Scroll0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll0->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Scroll0->setFrameShape(QFrame::NoFrame);
    // The content keeps the size it is given, and the scroll bar appears when it is taller than
    // the area. If it were resizable, the area would impose its own size.
    Scroll0->setWidgetResizable(false);
    // Created without a parent because setWidget below makes the scroll area its owner.
    ContenuRecette = new QWidget;
    ContenuRecette->setObjectName(QStringLiteral("ContenuRecette"));
    ContenuRecette->resize(Scroll0->width(), Scroll0->height());
    Scroll0->setWidget(ContenuRecette);
    Scroll0->hide();

    CadrePhoto = new Panneau(ContenuRecette);
    CadrePhoto->setObjectName(QStringLiteral("CadrePhoto"));
    CadrePhoto->setFrameShape(QFrame::StyledPanel);
    CadrePhoto->setCouleurFond(QColor(236, 228, 210));
    QFont policeCadre(QStringLiteral("Verdana"));
    policeCadre.setPointSizeF(9.75);
    CadrePhoto->setFont(policeCadre);
    Photo = new QLabel(CadrePhoto);
    Photo->setObjectName(QStringLiteral("Photo"));
    // The picture is stretched to the label, so the label's proportions decide those of the photo.
    Photo->setScaledContents(true);

    QFont policeTitre(QStringLiteral("Verdana"));
    policeTitre.setPointSizeF(9.75);
    policeTitre.setBold(true);
    policeTitre.setUnderline(true);
    for (int i = 0; i < 11; ++i) {
        if (!TitresLibelles[i])
            continue; // Libelle(6) is no heading of the panel
        QLabel *l = etiquette(ContenuRecette, nomIndexe("Libelle", i));
        l->setFont(policeTitre);
        l->setText(QString::fromUtf8(TitresLibelles[i]));
        // Sizes the heading to its text in the font just set, so it has to follow setFont and
        // setText. The layout takes these sizes as measures.
        l->adjustSize();
        // Difficulté has a fixed box, never narrower than its text.
        if (i == 9)
            l->resize(std::max(l->width(), twips::versPixels(945)), twips::versPixels(240));
        // Libelle[6] is not assigned, as it has no title: code that walks the headings has to skip
        // it.
        Libelle[i] = l;
    }
    QFont policeValeur(QStringLiteral("Verdana"));
    policeValeur.setPointSizeF(9.75);
    // Cost, difficulty and wine advice stand in lower, narrower fields.
    QFont policeValeurBasse = policeValeur;
    policeValeurBasse.setPointSizeF(8.25);
    for (int i = 0; i < 7; ++i) {
        auto *d = new BoutonImage(ContenuRecette);
        d->setObjectName(nomIndexe("Data", i));
        d->setPolice(i >= 2 && i <= 4 ? policeValeurBasse : policeValeur);
        d->setAlignement(Qt::AlignLeft | Qt::AlignVCenter);
        d->setCouleurTexte(QColor(40, 30, 20));
        Data[i] = d;
    }
    Data[2]->setProperty("tag", QString());
    Data[3]->setProperty("tag", QString());
    // Row 0 always exists, as the layout assumes. ContenuRecette has to be there first, since the
    // row's controls are its children.
    ajouterLigneIngredients();
    for (int i = 0; i < 2; ++i) {
        auto *s = new QTextEdit(ContenuRecette);
        s->setObjectName(nomIndexe("Saisie", i));
        s->setAcceptRichText(true);
        Saisie[i] = s;
    }
    const QString fond = QStringLiteral("background-color: rgb(148, 173, 214);");
    // One sheet for the panel and its editors: a sheet of each editor's own costs a
    // style of its own, set up at start-up for every editor.
    // The text boxes too: the complements' white typing colour reads on the panel's blue.
    Scroll0->setStyleSheet(QStringLiteral("QScrollArea, #ContenuRecette, QTextEdit {") + fond +
                           QStringLiteral("} QComboBox, QComboBox QAbstractItemView, QComboBox "
                                          "QLineEdit { background: black; color: #C0FFC0; }"));
    // The two lists stand outside Scroll0, so its sheet does not reach them and each gets its own.
    Liste->setStyleSheet(QStringLiteral("QTreeWidget {") + fond + QLatin1Char('}'));
    LFilms->setStyleSheet(QStringLiteral("QTreeWidget {") + fond + QLatin1Char('}'));
}

// Adds one row at the end, taken from the free list or newly made. Quantite, Mesure and Ingre grow
// together, so the same index is the same row in all three.
void Frmmain::ajouterLigneIngredients()
{
    // The new row's number is the current count: with rows 0 and 1 present, i is 2 and the
    // controls become Quantite_2, Mesure_2 and Ingre_2.
    const int i = int(Ingre.size());
    std::array<BoutonImage *, 3> ligne{};
    if (!m_lignesLibres.isEmpty()) {
        // Rows removed by an earlier display come back: creating and styling new
        // controls for every recipe shown costs more than the display's queries.
        ligne = m_lignesLibres.takeLast();
    } else {
        QFont police(QStringLiteral("Verdana"));
        police.setPointSizeF(9.75);
        for (BoutonImage *&b : ligne) {
            b = new BoutonImage(ContenuRecette);
            b->setPolice(police);
            b->setAlignement(Qt::AlignLeft | Qt::AlignVCenter);
            b->setCouleurTexte(QColor(40, 30, 20));
        }
        // Done for new controls only: a recycled row keeps its connections, and connecting it
        // again would run its handlers twice for one click.
        connecterPartiesLigne(ligne);
    }
    const char *noms[3] = {"Quantite", "Mesure", "Ingre"};
    for (int k = 0; k < 3; ++k) {
        // Named on each use, because a recycled row has lost its name and may return at another
        // index.
        ligne[k]->setObjectName(nomIndexe(noms[k], i));
        // Needed in both cases: a recycled row was hidden, and a child created under a visible
        // parent stays hidden until it is shown.
        ligne[k]->show();
    }
    Quantite.append(ligne[0]);
    Mesure.append(ligne[1]);
    Ingre.append(ligne[2]);
}

// Takes the last row off the panel and keeps its controls for ajouterLigneIngredients. There must
// be at least one row, since takeLast is not allowed on an empty list; keeping row 0 is up to the
// caller.
void Frmmain::retirerLigneIngredients()
{
    const std::array<BoutonImage *, 3> ligne{Quantite.takeLast(), Mesure.takeLast(),
                                             Ingre.takeLast()};
    for (BoutonImage *b : ligne) {
        b->hide();
        // Without this, a search by object name could find a free row, or two controls with one
        // name once the index is used again.
        b->setObjectName(QString());
    }
    m_lignesLibres.append(ligne);
}

// Editors of the lower fields, 330 twips high by design, are 315 high with the smaller font; the
// others are 360 high for fields of 375. LCout and LDiff accept no typing, only a choice from
// their list.
void Frmmain::construireEditeurs()
{
    LCategorie = editeur(ContenuRecette, "LCategorie", true, 9.75, 360);
    LMateriel = editeur(ContenuRecette, "LMateriel", true, 9.75, 360);
    LVerre = editeur(ContenuRecette, "LVerre", true, 9.75, 360);
    LDureeReal = editeur(ContenuRecette, "LDureeReal", true, 9.75, 360);
    LQuantite = editeur(ContenuRecette, "LQuantite", true, 9.75, 360);
    LMesure = editeur(ContenuRecette, "LMesure", true, 9.75, 360);
    LIngre = editeur(ContenuRecette, "LIngre", true, 9.75, 360);
    LTeneur = editeur(ContenuRecette, "LTeneur", true, 8.25, 315);
    LCout = editeur(ContenuRecette, "LCout", false, 8.25, 315);
    LDiff = editeur(ContenuRecette, "LDiff", false, 8.25, 315);
    // DispositionRecette carries no width for these two editors, so they get theirs here: 1815,
    // the design width of fields 2 and 3.
    LCout->resize(twips::versPixels(1815), LCout->height());
    LDiff->resize(twips::versPixels(1815), LDiff->height());
}

// Read from the hidden tool 2, where definirListeOrigine puts it; empty until the first call.
QString Frmmain::ListeOrigine() const
{
    return Outils[2]->property("tag").toString();
}

void Frmmain::definirListeOrigine(const QString &origine)
{
    Outils[2]->setProperty("tag", origine);
}

// Reads the mode from the "tag" of Liste. There is none when the tag is not a readable number, and
// a number that stands for no mode is left to ModeDepuisNombre. The search window compares the
// result with the mode it asked for to learn whether the switch took place.
std::optional<ModeListe> Frmmain::modeEnVigueur() const
{
    const std::optional<qint64> n = LireTris(Liste->property("tag").toString());
    return n ? ModeDepuisNombre(*n) : std::nullopt;
}

void Frmmain::closeEvent(QCloseEvent *event)
{
    // The frame's close button is the only way out; a window-manager close is ignored.
    event->ignore();
}

} // namespace principal
