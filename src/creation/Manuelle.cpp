/*
 * Builds and runs a window in which one recipe is typed by hand: the constructor lays out the
 * boxes, the eleven ingredient rows and the hidden pop-up lists, then fills the lists. A click on
 * a box reaches eventFilter, which lays the matching list over it, and a pick or a keystroke in
 * that list writes back into the box. The boxes and m_image hold the recipe; saisie gathers them
 * and CreerRecette passes the result on. Lists shared by the rows remember their current row in
 * the "tag" property. The m_recetteCreee flag links storing a recipe to emptying the boxes and, on
 * leaving, to refreshing the main list.
 */
#include "Manuelle.h"

#include "CreationDepuisFenetre.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "base/RoutinesBase.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "commun/Twips.h"
#include "principal/Frmmain.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

// Resources are registered from the global namespace, where Q_INIT_RESOURCE must stand.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(creation);
}

namespace creation {

namespace {

// Builds the object name of an array element: "Liste" and 3 give "Liste_3".
QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

// Row tops inside the rows container: 360 apart, row 9 only 350 below row 8.
constexpr int HautsLignes[Manuelle::NombreLignes] = {0,    360,  720,  1080, 1440, 1800,
                                                     2160, 2520, 2880, 3230, 3590};
// In twips, like the tops above: rows 360 apart leave a gap of 45 between boxes, and row 9, at
// 3230, starts 35 below the end of row 8 (2880 + 315 = 3195).
constexpr int HauteurLigne = 315;

// Takes a fractional size because the row lists use 8.25 points, which setPointSize could not
// hold.
QFont verdana(double points)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    return f;
}

QString feuilleBoite(bool bordure)
{
    return QStringLiteral("QLineEdit { background: black; color: %1; border: %2; }")
        .arg(couleurBgr(0x80FFFF).name(),
             bordure ? QStringLiteral("1px solid #806040") : QStringLiteral("none"));
}

// Makes a box owned by `parent`; `place` is in pixels, so callers convert from twips first.
// Read-only stops typing only: setText still works, which is how the lists fill such a box.
QLineEdit *boite(QWidget *parent, const QString &nom, QRect place, bool lectureSeule = false,
                 bool bordure = true)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(verdana(9));
    b->setReadOnly(lectureSeule);
    b->setStyleSheet(feuilleBoite(bordure));
    return b;
}

// Makes a pop-up list that starts hidden and without a place, since montrerListe gives it the
// geometry of the clicked box. NoInsert keeps text typed in its field from becoming a new entry
// when Enter is pressed.
QComboBox *liste(QWidget *parent, const char *nom, double points, quint32 couleur)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(verdana(points));
    const QString teinte = couleurBgr(couleur).name();
    c->setStyleSheet(QStringLiteral("QComboBox, QComboBox QAbstractItemView, QLineEdit "
                                    "{ background: black; color: %1; }")
                         .arg(teinte));
    c->hide();
    return c;
}

} // namespace

Manuelle::Manuelle(Frmmain &principale, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_principale(principale)
{
    initialiserRessources();
    setObjectName(QStringLiteral("Manuelle"));
    // close() therefore destroys the window, so a pointer kept to it does not outlive the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before the rest of the constructor, which uses Photo, Saisie and the lists that
    // are null until then.
    construire();
    // Load, in order: the display mode (construire), the flag, the pointer, the lists.
    m_recetteCreee = false;
    Photo->setCursor(Frmmain::CurseurListes);
    ChargerLesListesCombo();
    chargerListesLignes();
    // The typing colours of the two texts.
    Saisie[0]->setTextColor(couleurBgr(0xFFFF00));
    Saisie[1]->setTextColor(couleurBgr(0xFFFFFF));
}

void Manuelle::construire()
{
    setFixedSize(twips::taille(15390, 11565));
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(twips::rectangle(0, 0, 15360, 11520));
    SSSplash1->setImage(QPixmap(QStringLiteral(":/creation/manuelle.png")));
    SSSplash1->setModeAffichage(Reglages::modeAffichage());
    // These three calls depend on their order: construireListes captures the pointers in Liste and
    // DReal made by the first, and parents the row lists to ContenuLignes made by the second.
    construireBoites();
    construireLignes();
    construireListes();

    Creer = new BoutonImage(SSSplash1);
    Creer->setObjectName(QStringLiteral("Creer"));
    Creer->setGeometry(twips::rectangle(10800, 9840, 1575, 915));
    Creer->setImageNormale(QPixmap(QStringLiteral(":/creation/creer.png")));
    Creer->setImageSurvol(QPixmap(QStringLiteral(":/creation/creer_survol.png")));
    Creer->setToolTip(QStringLiteral("Créer la recette"));
    Creer->connecterAction(this, [this] { clicCreer(); });

    Quit = new BoutonImage(SSSplash1);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(14640, 840, 540, 465));
    Quit->setImageNormale(QPixmap(QStringLiteral(":/creation/quitter.png")));
    Quit->setImageSurvol(QPixmap(QStringLiteral(":/creation/quitter_survol.png")));
    Quit->setToolTip(QStringLiteral("Revenir au menu principal"));
    Quit->connecterAction(this, [this] { clicQuit(); });
}

void Manuelle::construireBoites()
{
    TitreRecette = boite(SSSplash1, QStringLiteral("TitreRecette"),
                         twips::rectangle(8760, 2130, 4815, 250), false, false);
    // Indexed like Liste: 0 cost, 1 difficulty, 2 wine advice, 3 cooking time, 4 number of people,
    // 5 type of dish, the order in which saisie reads them.
    const QRect places[6] = {
        twips::rectangle(540, 7900, 1815, 330),  twips::rectangle(2800, 7900, 2055, 330),
        twips::rectangle(5370, 7900, 2055, 330), twips::rectangle(4050, 6150, 3135, 315),
        twips::rectangle(530, 6970, 3135, 315),  twips::rectangle(4050, 6990, 3135, 315),
    };
    for (int i = 0; i < 6; ++i) {
        // Boxes 0 to 2 are read-only and take their value from LCout, LDiff and LVin; boxes 3 to 5
        // can also be typed in.
        Liste[i] = boite(SSSplash1, nomIndexe("Liste", i), places[i], i <= 2);
        Liste[i]->installEventFilter(this);
    }
    DReal = boite(SSSplash1, QStringLiteral("DReal"), twips::rectangle(540, 6150, 3135, 315));
    DReal->installEventFilter(this);

    const QRect textes[2] = {twips::rectangle(8670, 4100, 4935, 3495),
                             twips::rectangle(8690, 8360, 4935, 1335)};
    for (int i = 0; i < 2; ++i) {
        auto *s = new QTextEdit(SSSplash1);
        s->setObjectName(nomIndexe("Saisie", i));
        s->setGeometry(textes[i]);
        // Formatting pasted into the text is kept, and saisie carries it along by reading the box
        // as HTML.
        s->setAcceptRichText(true);
        s->setFont(verdana(9));
        // The typing colours stay after the boxes are emptied for the next recipe.
        s->setStyleSheet(QStringLiteral("QTextEdit { background: black; color: %1; }")
                             .arg(couleurBgr(i == 0 ? 0xFFFF00 : 0xFFFFFF).name()));
        // A QTextEdit receives its mouse events on its viewport, so a filter on the box itself
        // would miss the clicks that eventFilter looks for.
        s->viewport()->installEventFilter(this);
        Saisie[i] = s;
    }

    CadrePhoto = new Panneau(SSSplash1);
    CadrePhoto->setObjectName(QStringLiteral("CadrePhoto"));
    CadrePhoto->setGeometry(twips::rectangle(480, 2040, 6135, 3135));
    CadrePhoto->setCouleurFond(m_principale.couleurCadrePhoto());
    CadrePhoto->setFrameShape(QFrame::StyledPanel);
    // Serves clicks on the margin of the frame around the picture; those on Photo go through
    // eventFilter instead.
    connect(CadrePhoto, &Panneau::clic, this, [this] { choisirPhoto(); });
    Photo = new QLabel(CadrePhoto);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(twips::rectangle(360, 120, 5415, 2895));
    // The picture is stretched to the label's size, whatever its own proportions.
    Photo->setScaledContents(true);
    Photo->setToolTip(QStringLiteral("Cliquer ICI pour modifier l'image"));
    Photo->setProperty("tag", QString());
    Photo->installEventFilter(this);

    Image1 = new QLabel(SSSplash1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rectangle(540, 8400, 3780, 360));
    Image1->setPixmap(QPixmap(QStringLiteral(":/creation/image1.png")));
}

void Manuelle::construireLignes()
{
    Scroll1 = new QScrollArea(SSSplash1);
    Scroll1->setObjectName(QStringLiteral("Scroll_1"));
    Scroll1->setGeometry(twips::rectangle(525, 8745, 7240, 1680));
    Scroll1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Scroll1->setFrameShape(QFrame::NoFrame);
    Scroll1->setStyleSheet(
        QStringLiteral("QScrollArea, #ContenuLignes { background: transparent; }"));
    // Created without a parent because setWidget below hands its ownership to the scroll area. Its
    // height, 3590 + 315 + 60 = 3965 twips, exceeds the 1680 of the view, hence the scrolling.
    ContenuLignes = new QWidget;
    ContenuLignes->setObjectName(QStringLiteral("ContenuLignes"));
    // Room below row 10 for the pop-up list shown over it.
    ContenuLignes->setFixedSize(
        twips::versPixels(6600),
        twips::versPixels(HautsLignes[NombreLignes - 1] + HauteurLigne + 60));
    Scroll1->setWidget(ContenuLignes);
    Scroll1->viewport()->setAutoFillBackground(false);
    // Scrolling closes whichever list is open, the attribute lists included.
    connect(Scroll1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { CacherListes(); });

    for (int i = 0; i < NombreLignes; ++i) {
        const int haut = HautsLignes[i];
        Qte[i] = boite(ContenuLignes, nomIndexe("Qte", i),
                       twips::rectangle(0, haut, 1455, HauteurLigne));
        Qte2[i] = boite(ContenuLignes, nomIndexe("Qte2", i),
                        twips::rectangle(1560, haut, 1575, HauteurLigne));
        Ingre[i] = boite(ContenuLignes, nomIndexe("Ingre", i),
                         twips::rectangle(3240, haut, 3285, HauteurLigne));
        for (QLineEdit *b : {Qte[i], Qte2[i], Ingre[i]})
            b->installEventFilter(this);
    }
}

// Each list has the same parent as the boxes it covers: SSSplash1 for the attributes,
// ContenuLignes for the rows. montrerListe relies on this when it copies a box's coordinates
// unchanged, and the row lists scroll along with their rows.
void Manuelle::construireListes()
{
    LCout = liste(SSSplash1, "LCout", 9, 0x80FFFF);
    LDiff = liste(SSSplash1, "LDiff", 9, 0x80FFFF);
    LVin = liste(SSSplash1, "LVin", 9, 0x80FFFF);
    LDureeCuisson = liste(SSSplash1, "LDureeCuisson", 9, 0x80FFFF);
    LPers = liste(SSSplash1, "LPers", 9, 0x80FFFF);
    LPlat = liste(SSSplash1, "LPlat", 9, 0x80FFFF);
    LDureeReal = liste(SSSplash1, "LDureeReal", 9, 0x80FFFF);
    LQte = liste(ContenuLignes, "LQte", 8.25, 0xFFFF);
    LQte2 = liste(ContenuLignes, "LQte2", 8.25, 0xFFFF);
    LIngre = liste(ContenuLignes, "LIngre", 8.25, 0xFFFF);

    // A pick copies the entry into the box under the list; typing in an attribute
    // list's own field does not.
    const std::pair<QComboBox *, QLineEdit *> attributs[] = {
        {LCout, Liste[0]}, {LDiff, Liste[1]}, {LVin, Liste[2]},    {LDureeCuisson, Liste[3]},
        {LPers, Liste[4]}, {LPlat, Liste[5]}, {LDureeReal, DReal},
    };
    // The pointers are copied into each lambda by `l = l, b = b`, as the loop's bindings are gone
    // when a pick happens. The activated signal comes from a user's choice only, so the
    // setCurrentIndex(-1) calls made while loading leave the boxes alone.
    for (const auto &[l, b] : attributs) {
        connect(l, &QComboBox::activated, this,
                [l = l, b = b](int index) { b->setText(l->itemText(index)); });
    }
    // The row lists copy their whole text at a pick and at every keystroke.
    for (QComboBox *l : {LQte, LQte2, LIngre}) {
        // An empty tag means that no row has been chosen yet; copierListeLigne then does nothing.
        l->setProperty("tag", QString());
        connect(l, &QComboBox::activated, this, [this, l] { copierListeLigne(l); });
        connect(l->lineEdit(), &QLineEdit::textEdited, this, [this, l] { copierListeLigne(l); });
    }
}

void Manuelle::ChargerLesListesCombo()
{
    // The tables do not follow the names of the lists: cooking times come from "Categorie",
    // numbers of people from "Verre" and types of dish from "Realisation". Each name serves as
    // both arguments of ChargerCombo.
    const std::pair<QComboBox *, const char *> tables[] = {
        {LDureeReal, "DureeReal"},
        {LDureeCuisson, "Categorie"},
        {LPers, "Verre"},
        {LPlat, "Realisation"},
    };
    auto charger = [](QComboBox *liste, const QString &table) {
        // Comes before the read, so a read that yields nothing does not leave labels from an
        // earlier call in the list.
        RemplirCombo(*liste, {});
        const auto libelles = base::ChargerCombo(table, table);
        if (libelles)
            AjouterAuCombo(*liste, *libelles);
    };
    for (const auto &[l, table] : tables)
        charger(l, QString::fromLatin1(table));
    // mid caps the list at the first five labels, and the next line at six; a shorter source is
    // taken whole.
    RemplirCombo(*LCout, base::LibellesCout().mid(0, 5));
    RemplirCombo(*LDiff, base::LibellesDifficulte().mid(0, 6));
    charger(LVin, QStringLiteral("Vin"));
    // With no entry selected the lists open with an empty field instead of proposing their first
    // label.
    for (QComboBox *l : {LDureeReal, LDureeCuisson, LPers, LPlat, LCout, LDiff, LVin})
        l->setCurrentIndex(-1);
}

// Adds to the row lists without emptying them first, unlike ChargerLesListesCombo, so it is meant
// to run once per window, from the constructor.
void Manuelle::chargerListesLignes()
{
    const std::pair<QComboBox *, const char *> tables[] = {
        {LQte, "Quantite"}, {LQte2, "Mesure"}, {LIngre, "Ingredient"}};
    for (const auto &[l, table] : tables) {
        const QString nom = QString::fromLatin1(table);
        if (const auto libelles = base::ChargerComboColonne(nom, nom, 1))
            AjouterAuCombo(*l, *libelles);
        l->setCurrentIndex(-1);
    }
}

// Receives the events of the attribute boxes, the row boxes, the two text viewports and the
// picture. Only the picture's button events are consumed; the others continue to their control, so
// a clicked box still reacts as usual.
bool Manuelle::eventFilter(QObject *objet, QEvent *evenement)
{
    // A box that takes typing shows what is typed: its list, which covers it, goes.
    if (evenement->type() == QEvent::KeyPress) {
        // Boxes 0 to 2 are missing here because they are read-only. Keys that carry no text, such
        // as the arrows or Shift, leave the list open.
        const std::pair<QLineEdit *, QComboBox *> saisissables[] = {
            {Liste[3], LDureeCuisson}, {Liste[4], LPers}, {Liste[5], LPlat}, {DReal, LDureeReal}};
        for (const auto &[b, l] : saisissables) {
            if (objet == b && !static_cast<QKeyEvent *>(evenement)->text().isEmpty())
                l->hide();
        }
        return QWidget::eventFilter(objet, evenement);
    }
    // The picture's click is its own: the frame under it must not see it a second time.
    if (objet == Photo && (evenement->type() == QEvent::MouseButtonPress ||
                           evenement->type() == QEvent::MouseButtonRelease)) {
        // The dialog opens on release of the left button; the press, and the other buttons, are
        // swallowed without effect.
        if (evenement->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton) {
            cacherListesLignes();
            choisirPhoto();
        }
        return true;
    }
    // From here on, only presses of the left button are handled.
    if (evenement->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent *>(evenement)->button() != Qt::LeftButton)
        return QWidget::eventFilter(objet, evenement);
    const std::pair<QLineEdit *, QComboBox *> attributs[] = {
        {Liste[0], LCout}, {Liste[1], LDiff}, {Liste[2], LVin},    {Liste[3], LDureeCuisson},
        {Liste[4], LPers}, {Liste[5], LPlat}, {DReal, LDureeReal},
    };
    for (const auto &[b, l] : attributs) {
        if (objet != b)
            continue;
        // The pop-up of a read-only box is opened through a queued call, so it runs once this
        // mouse press has been dealt with.
        montrerListe(l, b);
        // A read-only box gets its value from the list only: open it at once.
        if (b->isReadOnly())
            QMetaObject::invokeMethod(l, &QComboBox::showPopup, Qt::QueuedConnection);
    }
    // The index goes along because one list serves a whole column: a click on Qte2[3] shows LQte2
    // with row 3 noted.
    for (int i = 0; i < NombreLignes; ++i) {
        if (objet == Qte[i])
            montrerListeLigne(LQte, Qte[i], i);
        else if (objet == Qte2[i])
            montrerListeLigne(LQte2, Qte2[i], i);
        else if (objet == Ingre[i])
            montrerListeLigne(LIngre, Ingre[i], i);
    }
    if (objet == Saisie[0]->viewport() || objet == Saisie[1]->viewport())
        cacherListesLignes();
    return QWidget::eventFilter(objet, evenement);
}

// Hides the other lists first, so that one at most is open. The list takes the box's position and
// width but its own natural height, and raise() puts it above its neighbours.
void Manuelle::montrerListe(QComboBox *liste, QWidget *boite)
{
    CacherListes();
    liste->setGeometry(boite->x(), boite->y(), boite->width(), liste->sizeHint().height());
    liste->show();
    liste->raise();
}

void Manuelle::montrerListeLigne(QComboBox *liste, QLineEdit *boite, int ligne)
{
    montrerListe(liste, boite);
    // Records the row before the list can receive focus or typing, since copierListeLigne finds
    // its target from this tag alone.
    liste->setProperty("tag", QString::number(ligne));
    // What is typed goes to the list, which copies it into the row.
    QMetaObject::invokeMethod(liste, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

// Writes the list's text into the box of the remembered row: with tag "3" and LQte2, the target is
// Qte2[3]. An empty tag fails the conversion, and a number outside 0 to 10 is refused, so the
// array is not indexed out of range.
void Manuelle::copierListeLigne(QComboBox *liste)
{
    bool ok = false;
    const int ligne = liste->property("tag").toString().toInt(&ok);
    if (!ok || ligne < 0 || ligne >= NombreLignes)
        return;
    const auto &colonne = liste == LQte ? Qte : liste == LQte2 ? Qte2 : Ingre;
    colonne[ligne]->setText(liste->currentText());
}

// Only hides: the entries, the text and the row tags stay as they were.
void Manuelle::CacherListes()
{
    for (QComboBox *l :
         {LDureeReal, LQte2, LQte, LIngre, LDureeCuisson, LPers, LPlat, LCout, LDiff, LVin})
        l->hide();
}

// Leaves the attribute lists as they are, unlike CacherListes.
void Manuelle::cacherListesLignes()
{
    for (QComboBox *l : {LQte2, LQte, LIngre})
        l->hide();
}

creation::RecetteSaisie Manuelle::saisie() const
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
    // toHtml returns a whole HTML document even for an empty box, so emptiness cannot be tested on
    // this string.
    s.preparation = Saisie[0]->toHtml();
    s.complements = Saisie[1]->toHtml();
    // All eleven rows are passed on, blank ones included, in display order.
    for (int i = 0; i < NombreLignes; ++i)
        s.lignes.append({Qte[i]->text(), Qte2[i]->text(), Ingre[i]->text()});
    s.image = m_image;
    return s;
}

void Manuelle::CreerRecette()
{
    // Overwrites the flag with the result of this attempt; the boxes are not touched here,
    // clicCreer empties them.
    m_recetteCreee =
        creation::CreerDepuisFenetre(saisie(), creation::Variante::Manuelle,
                                     {this, TitreRecette, Liste[3], DReal, LQte, LQte2, LIngre});
}

// DReal is left out on purpose of the clearing, as are m_recetteCreee and the lists.
void Manuelle::ReinitChamps()
{
    TitreRecette->clear();
    Saisie[0]->clear();
    Saisie[1]->clear();
    for (QLineEdit *b : Liste)
        b->clear();
    Photo->setProperty("tag", QString());
    Photo->clear();
    // Must be reset along with Photo: saisie reads m_image, not the label, and the next recipe
    // would otherwise inherit this picture.
    m_image = QImage();
    for (int i = 0; i < NombreLignes; ++i) {
        Qte[i]->clear();
        Qte2[i]->clear();
        Ingre[i]->clear();
    }
}

// The boxes are emptied only after a success, so a refused recipe stays on screen to be corrected
// and sent again.
void Manuelle::clicCreer()
{
    m_recetteCreee = false;
    CreerRecette();
    CacherListes();
    Creer->setEnfonce(false);
    if (m_recetteCreee) {
        ReinitChamps();
        Dialogues::message(QStringLiteral("Création réussie ! "), Icone::Information, Boutons::Ok,
                           this);
    }
}

// Refreshes the main window's list only when the flag reports a stored recipe. close() stays last
// because it leads to the deletion of this window.
void Manuelle::clicQuit()
{
    Quit->setEnfonce(false);
    if (m_recetteCreee)
        m_principale.AfficherListe(
            Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleTris, 0));
    close();
}

// Reached from both the picture and its frame. When ChoisirImage returns false, m_image keeps the
// previous picture; otherwise it is taken from what the label now shows, which keeps the two in
// step.
void Manuelle::choisirPhoto()
{
    if (m_principale.ChoisirImage(*Photo, *CadrePhoto))
        m_image = Photo->pixmap().toImage();
}

} // namespace creation
