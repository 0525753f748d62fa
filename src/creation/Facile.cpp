/*
 * Shows a web browser in a frameless window, recognises recipe pages, and turns one into a form
 * the user can correct and store. The window has two faces on one skin: the browser with its
 * navigation buttons, and the review panel Fond, which starts hidden. Each finished load is tested
 * to decide whether Analyse appears; importer then fetches the page source, RecupererRecette fills
 * the panel from the parsed fields, and clicCreer stores what the boxes hold at that moment.
 * m_image carries the picture from import to creation, and m_recetteCreee tells clicQuit whether
 * to redisplay the main window's list.
 */
#include "Facile.h"

#include "CreationDepuisFenetre.h"
#include "PageFacile.h"
#include "SourcePage.h"
#include "base/DossierProgramme.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/Dialogues.h"
#include "commun/LectureImage.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "commun/TexteAffiche.h"
#include "commun/Twips.h"
#include "import/AnalyserPage.h"
#include "import/Emphase.h"
#include "import/TablesWeb.h"
#include "import/Telechargement.h"
#include "principal/Frmmain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextEdit>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

using namespace principal;
using namespace commun;

// Resources are registered from the global namespace, where Q_INIT_RESOURCE must stand.
static void initialiserRessources()
{
    // Resources linked in from a static library are not registered unless this runs. It has to
    // come before construire, which loads its pixmaps from :/creation/.
    Q_INIT_RESOURCE(creation);
}

namespace creation {

namespace {

// Row measures are in twips, like the other coordinates here, and are converted to pixels only
// when a widget is placed.
constexpr int HauteurLigne = 315;
constexpr int EcartLignes = 50;
constexpr int HauteurDefilement = 1000; // the rows' scrollable height before an import

// Gives names such as Qte_0 and Qte_1, so each control of a row or array can be found by its
// object name.
QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

QFont verdana(double points)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    return f;
}

QLineEdit *boite(QWidget *parent, const QString &nom, QRect place, bool lectureSeule = false,
                 bool bordure = false)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(verdana(9));
    b->setReadOnly(lectureSeule);
    b->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: %1; border: %2; }")
                         .arg(couleurBgr(0x80FFFF).name(), bordure
                                                               ? QStringLiteral("1px solid #806040")
                                                               : QStringLiteral("none")));
    return b;
}

// Each button needs two resources, the image name and the same name with _survol. A missing one
// gives an empty pixmap, not an error.
BoutonImage *bouton(QWidget *parent, const QString &nom, QRect place, const QString &image,
                    const QString &infoBulle)
{
    auto *b = new BoutonImage(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setImageNormale(QPixmap(QStringLiteral(":/creation/%1.png").arg(image)));
    b->setImageSurvol(QPixmap(QStringLiteral(":/creation/%1_survol.png").arg(image)));
    b->setToolTip(infoBulle);
    return b;
}

// The working files of the import, in the program folder.
QString fichierDeTravail(const char *nom)
{
    return base::DossierProgramme() + QLatin1Char('/') + QLatin1String(nom);
}

void supprimerSiPresent(const QString &chemin)
{
    if (QFile::exists(chemin))
        QFile::remove(chemin);
}

// The text is always replaced, but the tooltip only when the field brings one; otherwise the box's
// tooltip is left untouched.
void appliquer(QLineEdit *boite, const importation::ChampRevue &champ)
{
    boite->setText(champ.texte);
    if (champ.infobulle)
        boite->setToolTip(infoBulleLitterale(*champ.infobulle));
}

} // namespace

// The order matters: construire creates the widgets and connections, and charger then places some
// of them and starts the first load. The main window is kept by reference, so it must outlive this
// one.
Facile::Facile(Frmmain &principale, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_principale(principale)
{
    initialiserRessources();
    setObjectName(QStringLiteral("Facile"));
    construire();
    charger();
}

Facile::~Facile()
{
    // The view goes before its page: the engine wants no page without a view at the end.
    delete WebBrowser1;
}

void Facile::construire()
{
    // At 96 dots per inch, where a pixel is 15 twips, this is 1024 by 768 pixels.
    setFixedSize(twips::taille(15360, 11520));
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(twips::rectangle(0, 0, 15360, 11520));
    SSSplash1->setImage(QPixmap(QStringLiteral(":/creation/facile.png")));
    construireNavigation();
    construireFond();
}

// Creates the browser, its buttons and status line, and wires them together. Neither the browser's
// geometry nor its first address is set here; charger does both.
void Facile::construireNavigation()
{
    WebBrowser1 = new QWebEngineView(SSSplash1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_page = new PageFacile(WebBrowser1);
    WebBrowser1->setPage(m_page);

    Status = new QLabel(SSSplash1);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(twips::rectangle(195, 9960, 15000, 270));
    Status->setTextFormat(Qt::PlainText);
    Status->setWordWrap(true);
    Status->setFont(verdana(9));
    Status->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; }"));

    Navi[0] = bouton(SSSplash1, nomIndexe("Navi", 0), twips::rectangle(7680, 840, 1665, 705),
                     QStringLiteral("precedent"), QStringLiteral("Précédent"));
    Navi[1] = bouton(SSSplash1, nomIndexe("Navi", 1), twips::rectangle(9600, 840, 1575, 705),
                     QStringLiteral("suivant"), QStringLiteral("Suivant"));
    // Only the host part of the configured address appears in the tooltip, without scheme or path.
    const QString hote = QUrl(Reglages::installation().adresseSitePartenaire).host();
    GotO1 = bouton(SSSplash1, QStringLiteral("GotO1"), twips::rectangle(11280, 840, 1450, 705),
                   QStringLiteral("site"), QStringLiteral("Visiter le site ") + hote);
    Analyse = bouton(SSSplash1, QStringLiteral("Analyse"), twips::rectangle(12840, 840, 1620, 705),
                     QStringLiteral("analyse"), QStringLiteral("Récupérer la recette affichée"));
    // Stays hidden until testerPage recognises a recipe on the loaded page.
    Analyse->hide();
    Quit = bouton(SSSplash1, QStringLiteral("Quit"), twips::rectangle(14640, 840, 540, 465),
                  QStringLiteral("quitter"), QStringLiteral("Revenir au menu principal"));

    // Never shown: it holds the picture's address between the parsing and the download in
    // RecupererRecette.
    NomPhoto = new QLineEdit(SSSplash1);
    NomPhoto->setObjectName(QStringLiteral("NomPhoto"));
    NomPhoto->hide();
    Temp = new QLineEdit(SSSplash1);
    Temp->setObjectName(QStringLiteral("Temp"));
    Temp->hide();
    Ingredients = new QLabel(SSSplash1);
    Ingredients->setObjectName(QStringLiteral("Ingredients"));
    Ingredients->hide();

    // Each navigation makes pending page tests stale. A test begun at generation 3 whose answer
    // arrives after the user has followed a link finds 4 and is dropped.
    connect(m_page, &PageFacile::navigationDemarree, this, [this] {
        ++m_generation;
        Analyse->hide();
    });
    // The success flag of loadFinished is ignored, so a failed load is tested like any other page.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] { testerPage(); });
    // The status line shows the browser's latest status text: the page being opened, the
    // link under the pointer (back to the page being opened when it leaves the link), and
    // nothing once a page has loaded.
    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &chargement) {
                m_pageEnCours = chargement.status() == QWebEngineLoadingInfo::LoadStartedStatus
                                    ? QStringLiteral("Ouverture de la page ") +
                                          chargement.url().toDisplayString() + QStringLiteral("...")
                                    : QString();
                Status->setText(m_pageEnCours);
            });
    connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString &lien) {
        Status->setText(lien.isEmpty() ? m_pageEnCours : lien);
    });
    // The enabling of back and forward follows the browser's own commands.
    const std::pair<QWebEnginePage::WebAction, BoutonImage *> commandes[] = {
        {QWebEnginePage::Back, Navi[0]}, {QWebEnginePage::Forward, Navi[1]}};
    for (const auto &[commande, b] : commandes) {
        QAction *action = m_page->action(commande);
        // The changed signal reports later changes only, so the starting state has to be copied by
        // hand.
        b->setEnabled(action->isEnabled());
        // The button is the connection's context object, so the connection ends with it. The
        // capture b = b makes a copy because C++17 does not let a lambda capture a structured
        // binding directly.
        connect(action, &QAction::changed, b,
                [action, b = b] { b->setEnabled(action->isEnabled()); });
    }

    Navi[0]->connecterAction(this, [this] {
        m_page->triggerAction(QWebEnginePage::Back);
        Analyse->hide();
    });
    Navi[1]->connecterAction(this, [this] {
        m_page->triggerAction(QWebEnginePage::Forward);
        Analyse->hide();
    });
    GotO1->connecterAction(
        this, [this] { m_page->setUrl(QUrl(Reglages::installation().adresseSitePartenaire)); });
    Analyse->connecterAction(this, [this] { importer(); });
    Quit->connecterAction(this, [this] { clicQuit(); });
}

// Builds the review panel. Its controls hang below Fond, so hiding or showing Fond switches all of
// them together; charger gives it its place.
void Facile::construireFond()
{
    Fond = new Panneau(SSSplash1);
    Fond->setObjectName(QStringLiteral("Fond"));
    Fond->hide();
    FondPeau = new Peau(Fond);
    FondPeau->setObjectName(QStringLiteral("FondPeau"));
    FondPeau->setImage(QPixmap(QStringLiteral(":/creation/fond.png")));
    FondPeau->setGeometry(twips::rectangle(0, 0, 15210, 8630));

    TitreRecette =
        boite(FondPeau, QStringLiteral("TitreRecette"), twips::rectangle(8640, 550, 4815, 260));
    calorie = new QLabel(FondPeau);
    calorie->setObjectName(QStringLiteral("calorie"));
    calorie->setGeometry(twips::rectangle(8640, 1605, 4815, 255));
    calorie->setTextFormat(Qt::PlainText);
    calorie->setAlignment(Qt::AlignCenter);
    calorie->setFont(verdana(9.75));
    // On its black background the subtitle takes the boxes' colour, so it can be read.
    calorie->setStyleSheet(QStringLiteral("QLabel { background: black; color: %1; }")
                               .arg(couleurBgr(0x80FFFF).name()));

    CadrePhoto = new Panneau(FondPeau);
    CadrePhoto->setObjectName(QStringLiteral("CadrePhoto"));
    CadrePhoto->setGeometry(twips::rectangle(480, 480, 6135, 3255));
    CadrePhoto->setFrameShape(QFrame::StyledPanel);
    Photo = new QLabel(CadrePhoto);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(twips::rectangle(120, 240, 5775, 2775));
    // The pixmap is stretched to the label, so the proportions seen are those of the label's
    // geometry, not of the image.
    Photo->setScaledContents(true);
    Photo->setToolTip(QStringLiteral("Cliquer ICI pour modifier l'image"));

    Creer = bouton(FondPeau, QStringLiteral("Creer"), twips::rectangle(6630, 360, 1815, 795),
                   QStringLiteral("creer_facile"), QStringLiteral("Créer la recette"));
    Creer->connecterAction(this, [this] { clicCreer(); });
    Revenir = bouton(FondPeau, QStringLiteral("Revenir"), twips::rectangle(6630, 2760, 1815, 1035),
                     QStringLiteral("revenir"), QStringLiteral("Revenir au site"));
    Revenir->connecterAction(this, [this] { revenir(); });

    const QRect textes[2] = {twips::rectangle(8640, 2600, 4880, 3430),
                             twips::rectangle(8670, 6855, 4860, 1275)};
    // The index has a fixed meaning that RecupererRecette and saisie rely on: 0 is the
    // preparation, 1 the complements.
    for (int i = 0; i < 2; ++i) {
        auto *s = new QTextEdit(FondPeau);
        s->setObjectName(nomIndexe("Saisie", i));
        s->setGeometry(textes[i]);
        s->setAcceptRichText(true);
        s->setFont(verdana(9));
        s->setStyleSheet(QStringLiteral("QTextEdit { background: black; color: %1; }")
                             .arg(couleurBgr(i == 0 ? 0xFFFF00 : 0xFFFFFF).name()));
        Saisie[i] = s;
    }

    DReal = boite(FondPeau, QStringLiteral("DReal"), twips::rectangle(520, 4630, 3015, 260));
    // Positions follow the index, whose meaning is fixed in saisie: 0 cost, 1 difficulty, 2 wine
    // advice, 3 cooking time, 4 number of persons, 5 dish type. The first three are read-only.
    // Reordering them here would put values under the wrong labels.
    const QRect places[6] = {
        twips::rectangle(530, 6390, 1695, 260),  twips::rectangle(2800, 6390, 1695, 260),
        twips::rectangle(5350, 6390, 1695, 260), twips::rectangle(4080, 4630, 3015, 260),
        twips::rectangle(520, 5480, 3015, 260),  twips::rectangle(4030, 5480, 3015, 260),
    };
    for (int i = 0; i < 6; ++i)
        Liste[i] = boite(FondPeau, nomIndexe("Liste", i), places[i], i <= 2);

    Image1 = new QLabel(FondPeau);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rectangle(400, 6900, 3780, 360));
    Image1->setPixmap(QPixmap(QStringLiteral(":/creation/image1.png")));

    ListeIngre = new QListWidget(FondPeau);
    ListeIngre->setObjectName(QStringLiteral("ListeIngre"));
    ListeIngre->hide();
    construireLignes(FondPeau);
}

void Facile::construireLignes(QWidget *parent)
{
    Scroll1 = new QScrollArea(parent);
    Scroll1->setObjectName(QStringLiteral("Scroll_1"));
    Scroll1->setGeometry(twips::rectangle(480, 7305, 7095, 1335));
    Scroll1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll1->setFrameShape(QFrame::NoFrame);
    Scroll1->setStyleSheet(
        QStringLiteral("QScrollArea, #ContenuLignes { background: transparent; }"));
    // Created without a parent because setWidget makes the scroll area its owner.
    ContenuLignes = new QWidget;
    ContenuLignes->setObjectName(QStringLiteral("ContenuLignes"));
    ContenuLignes->setFixedSize(twips::versPixels(6600), twips::versPixels(HauteurDefilement));
    Scroll1->setWidget(ContenuLignes);
    Scroll1->viewport()->setAutoFillBackground(false);
    // Row zero must exist from the start: reduireALaLigneZero reads index 0 of the three lists
    // without a check.
    ajouterLigne();
    // Hidden lists that receive the labels the writer adds.
    for (auto [liste, nom] : {std::pair{&LQte, "LQte"}, {&LQte2, "LQte2"}, {&LIngre, "LIngre"}}) {
        *liste = new QComboBox(ContenuLignes);
        (*liste)->setObjectName(QString::fromLatin1(nom));
        (*liste)->hide();
    }
}

// Appends one row of three boxes below the last one. The three lists must keep the same length,
// since one index addresses a whole row everywhere.
void Facile::ajouterLigne()
{
    const int k = nombreLignes();
    // The new top is worked out from the previous row's real position, converted back to twips:
    // row 1 starts at 0 + 315 + 50 = 365, give or take the rounding to pixels.
    const int haut = k == 0 ? 0
                            : twips::depuisPixels(Ingre.at(k - 1)->y()) +
                                  twips::depuisPixels(Ingre.at(k - 1)->height()) + EcartLignes;
    Qte.append(boite(ContenuLignes, nomIndexe("Qte", k),
                     twips::rectangle(0, haut, 1455, HauteurLigne), false, true));
    Qte2.append(boite(ContenuLignes, nomIndexe("Qte2", k),
                      twips::rectangle(1560, haut, 1575, HauteurLigne), false, true));
    Ingre.append(boite(ContenuLignes, nomIndexe("Ingre", k),
                       twips::rectangle(3240, haut, 3285, HauteurLigne), false, true));
    // Qt leaves a child hidden when it is added to a parent already on screen, which is the case
    // for rows added later.
    for (QLineEdit *b : {Qte.last(), Qte2.last(), Ingre.last()})
        b->show();
    // The scrollable height grows once the rows pass the container's height.
    const int bas = haut + HauteurLigne;
    // With the area 1335 high, row 1 ends at 680 and 680 + 300 still fits. Row 2 ends at about
    // 1045, and 1345 exceeds 1335, so the content is set to about 1145. From then on each new row
    // moves the height along.
    if (twips::depuisPixels(Scroll1->height()) < bas + 300)
        ContenuLignes->setFixedHeight(twips::versPixels(bas + 100));
}

void Facile::reduireALaLigneZero()
{
    // takeLast removes the pointer from its list before the box is deleted, so no list is left
    // with a dangling entry. The content's height is not touched; the import resets it.
    while (nombreLignes() > 1) {
        delete Qte.takeLast();
        delete Qte2.takeLast();
        delete Ingre.takeLast();
    }
    Qte[0]->clear();
    Qte2[0]->clear();
    Ingre[0]->clear();
}

void Facile::charger()
{
    SSSplash1->setModeAffichage(Reglages::modeAffichage());
    GotO1->setTroisiemeImage(GotO1->imageNormale());
    Analyse->setTroisiemeImage(Analyse->imageNormale());
    WebBrowser1->setGeometry(twips::rectangle(200, 1630, 14960, 8330));
    Fond->setGeometry(twips::rectangle(75, 1630, 15210, 8630));
    CadrePhoto->setCouleurFond(m_principale.couleurCadrePhoto());
    // Runs after the connections made in construireNavigation, so this first local page already
    // goes through the status line and testerPage.
    m_page->setUrl(
        QUrl::fromLocalFile(base::DossierProgramme() + QStringLiteral("/facile/facile.htm")));
    // A folder that cannot be made is no reason to stop: the picture save then skips.
    QDir().mkpath(base::DossierProgramme() + QStringLiteral("/photos"));
}

void Facile::testerPage()
{
    // toHtml answers later, through the callback. The generation is copied now to compare with the
    // one current at that time, and the QPointer covers a window destroyed in between.
    const int generation = m_generation;
    QPointer<Facile> garde(this);
    m_page->toHtml([this, garde, generation](const QString &balisage) {
        // An answer for a page no longer shown is dropped.
        if (!garde || generation != m_generation)
            return;
        Analyse->setVisible(importation::ModeleDeLaPage(balisage) != importation::Modele::Aucun);
        // Counts only the tests that were used: an answer that is dropped neither raises the
        // counter nor emits pageTestee.
        ++m_testsDePage;
        emit pageTestee();
    });
}

// Leaves out WebBrowser1, Analyse and Quit. The first two are switched by the callers, under
// conditions of their own, and Quit stays visible so the window can be left from either face.
void Facile::montrerNavigation(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(Status), static_cast<QWidget *>(Navi[0]),
                       static_cast<QWidget *>(Navi[1]), static_cast<QWidget *>(GotO1)})
        w->setVisible(visible);
}

// Imports the displayed page and switches to the review panel. Exceptions are swallowed, and the
// flags importee and raccourcie decide what is shown afterwards.
void Facile::importer()
{
    montrerNavigation(false);
    bool importee = false;
    bool raccourcie = false;
    try {
        const QUrl adresse = m_page->url();
        if (const std::optional<QString> source = SourceDeLaPage(*m_page)) {
            // A temp.txt that cannot be opened does not stop the import, because the parser works
            // on the string in memory.
            QSaveFile temp(fichierDeTravail("temp.txt"));
            if (temp.open(QIODevice::WriteOnly)) {
                temp.write(source->toUtf8());
                temp.commit();
            }
            raccourcie = RecupererRecette(*source, adresse);
            // Set only once the panel is filled, so an exception during parsing counts as a failed
            // import and the user stays on the page.
            importee = true;
        }
    } catch (const std::exception &) {
    }
    // Without the page's markup there is nothing to review: the user stays on the page.
    if (!importee)
        Dialogues::message(QStringLiteral("La recette de cette page n'a pas pu être récupérée."),
                           Icone::Exclamation, Boutons::Ok, this);
    Analyse->setEnfonce(false);
    // On success the navigation buttons stay hidden while the panel is up; revenir or clicCreer
    // brings them back.
    if (importee) {
        WebBrowser1->hide();
        Fond->show();
        Analyse->hide();
    } else {
        montrerNavigation(true);
    }
    // Reached after a success, a missing source or an exception alike, so no working file outlives
    // the import. The picture is already in m_image by then.
    supprimerSiPresent(fichierDeTravail("photo.bmp"));
    supprimerSiPresent(fichierDeTravail("temp.txt"));
    if (raccourcie)
        Dialogues::message(QStringLiteral("Cette page est trop longue : la recette récupérée "
                                          "a été raccourcie."),
                           Icone::Information, Boutons::Ok, this);
}

// Empties the panel, parses the source, fills the boxes, then tries the picture. Returns whether
// the parser had to shorten the recipe, which importer reports once the panel is visible.
bool Facile::RecupererRecette(const QString &source, const QUrl &adresse)
{
    // The panel emptied, as the parsers expect it.
    Photo->clear();
    // Without this reset, a recipe whose picture cannot be read would be stored with the picture
    // of the previous import.
    m_image = QImage();
    NomPhoto->clear();
    for (QTextEdit *s : Saisie)
        s->clear();
    for (QLineEdit *b : Liste)
        b->clear();
    reduireALaLigneZero();
    TitreRecette->clear();
    calorie->clear();
    DReal->clear();
    // Removing rows leaves the height a long recipe had reached, so it goes back to the starting
    // value before new rows are added.
    ContenuLignes->setFixedHeight(twips::versPixels(HauteurDefilement));

    ListeIngre->clear();
    ListeIngre->addItems(importation::ListeIngre());

    const importation::ChampsRevue champs = importation::AnalyserPage(
        source, adresse.toString(), Reglages::installation().adresseSitePartenaire);
    appliquer(TitreRecette, champs.titreRecette);
    calorie->setText(champs.calorie.texte);
    if (champs.calorie.infobulle)
        calorie->setToolTip(infoBulleLitterale(*champs.calorie.infobulle));
    NomPhoto->setText(champs.nomPhoto.texte);
    appliquer(DReal, champs.dReal);
    // The parser's list and the Liste boxes share the same index order.
    for (int i = 0; i < 6; ++i)
        appliquer(Liste[i], champs.liste[i]);
    Ingredients->setText(champs.ingredients.texte);
    // One pair of colours per text box: the ordinary text first, the emphasised passages second.
    const unsigned couleurs[2][2] = {
        {importation::CouleurPreparation, importation::CouleurPreparationEmphase},
        {importation::CouleurAstuce, importation::CouleurAstuceEmphase}};
    for (int i = 0; i < 2; ++i) {
        Saisie[i]->setHtml(importation::HtmlEmphase({champs.saisie[i].texte, champs.emphases[i]},
                                                    couleurs[i][0], couleurs[i][1]));
        if (champs.saisie[i].infobulle)
            Saisie[i]->setToolTip(infoBulleLitterale(*champs.saisie[i].infobulle));
        // setHtml leaves the cursor at the start; moving it to the end lets the user go on typing
        // after the imported text.
        Saisie[i]->moveCursor(QTextCursor::End);
    }
    // Row 0 is reused and the others are created on demand: five parsed lines add four rows. With
    // no parsed line, the emptied row 0 remains.
    for (int i = 0; i < champs.lignes.size(); ++i) {
        if (i >= nombreLignes())
            ajouterLigne();
        Qte[i]->setText(champs.lignes.at(i).quantite);
        Qte2[i]->setText(champs.lignes.at(i).mesure);
        Ingre[i]->setText(champs.lignes.at(i).ingredient);
    }

    // The picture: each step that fails is skipped, without a word.
    const QByteArray octets = importation::Telecharger(NomPhoto->text());
    // LireImage takes a path, so the bytes go through a file. The commit has to come before the
    // read, because QSaveFile puts the data under its final name only then.
    QSaveFile photo(fichierDeTravail("photo.bmp"));
    if (photo.open(QIODevice::WriteOnly)) {
        photo.write(octets);
        photo.commit();
    }
    // An empty download is never decoded, even though the file was written.
    const QImage image = octets.isEmpty() ? QImage() : LireImage(fichierDeTravail("photo.bmp"));
    Photo->setToolTip(infoBulleLitterale(NomPhoto->text()));
    if (!image.isNull()) {
        // Kept apart from the label's pixmap, as this is the image that saisie passes on for
        // storing.
        m_image = image;
        Photo->setPixmap(QPixmap::fromImage(image));
        m_principale.AjusterPhoto(*CadrePhoto, *Photo);
    }
    return champs.raccourcie;
}

// Abandons the review and returns to the browser. The rows are blanked but not removed; the next
// import cuts them back to one and clears what is left here, such as the picture, the subtitle and
// DReal.
void Facile::revenir()
{
    montrerNavigation(true);
    WebBrowser1->show();
    Revenir->setEnfonce(false);
    for (QTextEdit *s : Saisie)
        s->clear();
    for (QLineEdit *b : Liste)
        b->clear();
    for (int i = 0; i < nombreLignes(); ++i) {
        Qte[i]->clear();
        Qte2[i]->clear();
        Ingre[i]->clear();
    }
    TitreRecette->clear();
    // Shown without a new test, since the page the recipe came from is still loaded behind the
    // panel.
    Analyse->show();
    Fond->hide();
}

// Takes a snapshot of the boxes, including the user's corrections. This is where each Liste index
// gets its meaning. Blank rows are passed along too; the writer skips them.
creation::RecetteSaisie Facile::saisie() const
{
    creation::RecetteSaisie s;
    s.titre = TitreRecette->text();
    s.cout = Liste[0]->text();
    s.difficulte = Liste[1]->text();
    s.conseilVin = Liste[2]->text();
    s.dureeCuisson = Liste[3]->text();
    s.nombrePersonnes = Liste[4]->text();
    s.typePlat = Liste[5]->text();
    s.dureeRealisation = DReal->text();
    // toHtml returns a complete HTML document, so the text is never empty, even from an empty box,
    // and the emphasis colours set by the import are stored with the recipe.
    s.preparation = Saisie[0]->toHtml();
    s.complements = Saisie[1]->toHtml();
    for (int i = 0; i < nombreLignes(); ++i)
        s.lignes.append({Qte[i]->text(), Qte2[i]->text(), Ingre[i]->text()});
    s.image = m_image;
    return s;
}

// Shares its name with the function in the creation namespace but only gathers the data and the
// widgets. Choosing the web variant means that slashes in the title become blanks and apostrophes
// are dropped from the wine advice.
void Facile::CreerRecette()
{
    m_recetteCreee =
        creation::CreerDepuisFenetre(saisie(), creation::Variante::Web,
                                     {this, TitreRecette, Liste[3], DReal, LQte, LQte2, LIngre});
}

void Facile::clicCreer()
{
    m_recetteCreee = false;
    CreerRecette();
    montrerNavigation(true);
    // After a refusal or a failure the panel stays open with its contents, so the user can correct
    // them and press again.
    if (m_recetteCreee) {
        Dialogues::message(QStringLiteral("Création réussie ! "), Icone::Information, Boutons::Ok,
                           this);
        WebBrowser1->show();
        Fond->hide();
        Analyse->show();
    }
    Creer->setEnfonce(false);
}

// Hides the window without destroying it, so the browser keeps its page. The list is redisplayed,
// in the saved sort order or 0 by default, only when m_recetteCreee is set.
void Facile::clicQuit()
{
    if (m_recetteCreee)
        m_principale.AfficherListe(
            Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleTris, 0));
    hide();
    Quit->setEnfonce(false);
}

} // namespace creation
