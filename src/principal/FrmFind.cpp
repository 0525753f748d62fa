/*
 * Builds the search window and runs its searches. The options set the table and icon, rechercher
 * gathers them with the text and the ticked filters into criteria, and the hits fill Liste. A
 * double click then switches the main window to the mode of the table searched, selects the entry
 * there and discards this window. The table of the hits is kept apart from the table chosen,
 * because the user may change the options after a search.
 */
#include "FrmFind.h"

#include "Frmmain.h"
#include "Recherche.h"
#include "base/Libelles.h"
#include "commun/BoutonImage.h"
#include "commun/BoutonOption.h"
#include "commun/CaseACocher.h"
#include "commun/Centrage.h"
#include "commun/CurseurSablier.h"
#include "commun/Dialogues.h"
#include "commun/ImageRessource.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "commun/Twips.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

using namespace commun;

namespace principal {

namespace {

constexpr int Largeur = 15345;
constexpr int Hauteur = 11535;

// Makes the object name of one control of an array: "Opt_Liste" and 3 give "Opt_Liste_3".
QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

QFont verdana()
{
    QFont police(QStringLiteral("Verdana"));
    police.setPointSizeF(9.75);
    return police;
}

// Places of the options Opt_Liste(0..4), in twips.
constexpr QPoint PlacesOptions[5] = {
    {950, 4760}, {950, 4070}, {4000, 4760}, {950, 3330}, {4000, 4065}};

// The option buttons and check boxes carry no text: their wording is on the skin,
// right of the box. Each is as wide as its wording so a click on the words counts.
constexpr int LargeurOption = 2800;
// In twips, shared by the option buttons and the check boxes.
constexpr int HauteurOption = 255;

} // namespace

// Keeps a reference to the main window, which must therefore outlive this one. The controls are
// built first because the loading steps after construire() fill and read them.
FrmFind::FrmFind(Frmmain &principale)
    : QDialog(&principale, Qt::Dialog | Qt::FramelessWindowHint), m_principale(principale)
{
    setObjectName(QStringLiteral("FrmFind"));
    setFixedSize(twips::taille(Largeur, Hauteur));
    centrerSurEcran(*this);
    construire();

    // Load.
    SSSplash1->appliquerModeStocke();
    // Row i shows the label of code i: rechercher passes the current row number as the code, so
    // the rows must keep this order and start at 0.
    for (int i = 0; i < 6; ++i) {
        LChk[0]->addItem(base::LibellesCout().value(i));
        LChk[1]->addItem(base::LibellesDifficulte().value(i));
    }
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(LChk[0]), static_cast<QWidget *>(LChk[1]),
                       static_cast<QWidget *>(Liste)})
        w->setCursor(Frmmain::CurseurListes);
    // Set by hand to match Opt_Liste[0], ticked in construire(): setChecked does not emit clicked,
    // so clicOptListe has not run yet.
    TableRecherche = CiblesRecherche().at(0).table;
    IconeListe = CiblesRecherche().at(0).icone;
    Liste->setHeaderLabels({QStringLiteral("Titre")});
    // The only column is also the last one; if it stretched, the width set below would not hold.
    Liste->header()->setStretchLastSection(false);
    Liste->setColumnWidth(0, Liste->width() - twips::versPixels(200));
}

// Creates the controls and wires them. Apart from the skin itself and the two Choix buttons, which
// stand in CadreChoix, the visible controls are children of the skin, so their places count from
// its corner.
void FrmFind::construire()
{
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(rect());
    SSSplash1->setImage(ImageRessource(QStringLiteral(":/peaux/recherche.png")));

    Saisie = new QLineEdit(SSSplash1);
    Saisie->setObjectName(QStringLiteral("Saisie"));
    Saisie->setGeometry(twips::rectangle(1030, 2520, 4740, 260));
    Saisie->setFrame(false);
    Saisie->setFont(verdana());
    Saisie->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    // Enter goes through the search button rather than calling rechercher directly. Creer is
    // created further down; the lambda reads the member only when the key is pressed.
    connect(Saisie, &QLineEdit::returnPressed, this, [this] { Creer->setEnfonce(true); });

    CadreChoix = new Panneau(SSSplash1);
    CadreChoix->setObjectName(QStringLiteral("CadreChoix"));
    CadreChoix->setGeometry(twips::rectangle(960, 2800, 4815, 330));
    // Each set of options excludes within itself only.
    auto *groupeChoix = new QButtonGroup(this);
    // Places are relative to CadreChoix: the buttons start at 0 and 2400 and are 2300 wide, which
    // leaves 100 twips between them.
    for (int i = 0; i < 2; ++i) {
        auto *o = new BoutonOption(CadreChoix);
        o->setObjectName(nomIndexe("Choix", i));
        o->setGeometry(twips::rectangle(i * 2400, 40, 2300, HauteurOption));
        groupeChoix->addButton(o);
        Choix[i] = o;
    }
    // rechercher reads Choix[0] as "match the start of the name only", so that is the initial
    // setting.
    Choix[0]->setChecked(true);

    auto *groupeListes = new QButtonGroup(this);
    // The index i also selects the entry of CiblesRecherche() in clicOptListe, so PlacesOptions
    // and the targets must stay in the same order.
    for (int i = 0; i < 5; ++i) {
        auto *o = new BoutonOption(SSSplash1);
        o->setObjectName(nomIndexe("Opt_Liste", i));
        o->setGeometry(twips::rectangle(PlacesOptions[i].x(), PlacesOptions[i].y(), LargeurOption,
                                        HauteurOption));
        groupeListes->addButton(o);
        connect(o, &QAbstractButton::clicked, this, [this, i] { clicOptListe(i); });
        Opt_Liste[i] = o;
    }
    Opt_Liste[0]->setChecked(true);

    // Index 0, the cost filter, stands on the right (4000) and index 1, the difficulty filter, on
    // the left (960).
    constexpr QPoint placesChk[2] = {{4000, 5560}, {960, 5560}};
    constexpr QPoint placesLChk[2] = {{3960, 5990}, {960, 5990}};
    for (int i = 0; i < 2; ++i) {
        auto *c = new CaseACocher(SSSplash1);
        c->setObjectName(nomIndexe("Chk", i));
        c->setGeometry(twips::rectangle(placesChk[i].x(), placesChk[i].y(), 2000, HauteurOption));
        connect(c, &QAbstractButton::clicked, this, [this, i] { clicChk(i); });
        Chk[i] = c;

        auto *l = new QListWidget(SSSplash1);
        l->setObjectName(nomIndexe("LChk", i));
        l->setGeometry(twips::rectangle(placesLChk[i].x(), placesLChk[i].y(), 2020, 2430));
        l->setFont(verdana());
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        // The disabled rule greys the rows when clicOptListe turns the filters off; the plain rule
        // alone would leave them white.
        l->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"
                                        "QListWidget:disabled { color: gray; }"));
        LChk[i] = l;
    }

    Liste = new QTreeWidget(SSSplash1);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setGeometry(twips::rectangle(8160, 2160, 5850, 7965));
    Liste->setRootIsDecorated(false);
    Liste->setUniformRowHeights(true);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setIconSize(QSize(16, 16));
    Liste->setStyleSheet(QStringLiteral("QTreeWidget { background-color: rgb(148, 173, 214); }"));
    connect(Liste, &QTreeWidget::itemDoubleClicked, this, [this] { doubleClicListe(); });

    Creer = new BoutonImage(SSSplash1);
    Creer->setObjectName(QStringLiteral("Creer"));
    Creer->setGeometry(twips::rectangle(2280, 9720, 1935, 795));
    Creer->setImageNormale(ImageRessource(QStringLiteral(":/boutons/rechercher.png")));
    Creer->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/rechercher_survol.png")));
    Creer->setToolTip(QStringLiteral("Lancer la recherche"));
    Creer->connecterAction(this, [this] { rechercher(); });

    Quit = new BoutonImage(SSSplash1);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(14640, 840, 540, 465));
    Quit->setImageNormale(ImageRessource(QStringLiteral(":/boutons/fermer.png")));
    Quit->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/fermer_survol.png")));
    Quit->setToolTip(QStringLiteral("Revenir au menu principal"));
    Quit->connecterAction(this, [this] { quitter(); });
}

// Makes option i the target of the next search. Cost and difficulty apply to recipes, option 0, so
// the other options disable both filters; their ticks and selected rows are kept and return with
// option 0. Hits already listed stay.
void FrmFind::clicOptListe(int i)
{
    if (!Opt_Liste[i]->isChecked())
        return;
    const bool recettes = i == 0;
    for (int j = 0; j < 2; ++j) {
        Chk[j]->setEnabled(recettes);
        LChk[j]->setEnabled(recettes);
    }
    TableRecherche = CiblesRecherche().at(i).table;
    IconeListe = CiblesRecherche().at(i).icone;
}

// Ticking a filter that has no selected row selects row 0, so the filter starts with a valid code.
// A row chosen earlier is kept, and unticking changes nothing in the list.
void FrmFind::clicChk(int i)
{
    if (Chk[i]->isChecked() && LChk[i]->selectedItems().isEmpty())
        LChk[i]->setCurrentRow(0);
}

void FrmFind::rechercher()
{
    CriteresRecherche criteres;
    criteres.table = TableRecherche;
    criteres.icone = IconeListe;
    criteres.debutSeulement = Choix[0]->isChecked();
    criteres.texte = Saisie->text();
    // A ticked filter whose list has no line selected matches no stored code.
    if (Chk[0]->isChecked())
        criteres.cout = LChk[0]->currentRow();
    if (Chk[1]->isChecked())
        criteres.difficulte = LChk[1]->currentRow();

    // Cleared before the search, so after a failure the list is empty rather than showing hits of
    // the previous table under the new table's name.
    Liste->clear();
    m_tableDesResultats = TableRecherche;
    // The lambda limits the life of the hourglass: it is destroyed when the search returns, before
    // a message box can open.
    const auto resultat = [&] {
        CurseurSablier sablier;
        return Rechercher(criteres);
    }();
    if (!resultat.ok()) {
        Dialogues::message(resultat.erreur().message, Icone::Exclamation, Boutons::Ok, this);
        return;
    }
    AjouterALaListe(*Liste, *resultat, m_principale.icones());
}

// Takes the user to the selected hit in the main window. The order matters: switch the mode,
// select the entry, store the mode, then close.
void FrmFind::doubleClicListe()
{
    QTreeWidgetItem *touche = Liste->currentItem();
    if (!touche || !touche->isSelected())
        return;
    // The mode of the table the hits came from: the options may have changed since.
    const std::optional<ModeListe> mode = ModeDeTableRecherche(m_tableDesResultats);
    if (!mode)
        return;
    // A stored setting that cannot be read counts as mode 0.
    const qint64 tris =
        LireTris(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0")))
            .value_or(0);
    // Switched as its sort button switches it: the buttons' colours follow.
    if (tris != int(*mode))
        m_principale.enfoncerBouton(int(*mode));

    // Follows the switch because the key belongs to an entry of that mode's list.
    m_principale.SelectionnerCle(CleDe(touche));
    // Stored only when the top list does list that mode (a failed switch keeps the old).
    if (m_principale.modeEnVigueur() == mode)
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, int(*mode));
    // Hiding ends the dialog's exec loop. Deletion is deferred because this runs inside a signal
    // of Liste, a child of this window; once it is gone, the QPointer held by tool 4 is null and
    // the next opening builds a new window.
    hide();
    deleteLater();
}

// Ends the exec loop without destroying the window, so tool 4 finds it again with its criteria and
// hits.
void FrmFind::quitter()
{
    hide();
}

} // namespace principal
