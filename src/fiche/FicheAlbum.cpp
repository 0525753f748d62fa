/*
 * Builds the recipe card out of skinned controls placed in twips, and answers its four bar
 * buttons. The constructor creates everything once, from the outside in: skin, heading, close
 * button, panel, button bar, then the scrolled content with one ingredient row. Paging keeps no
 * position here: it reads the main window's selection, moves it, then has
 * ChargerAlbums::ChargerFiche load the card from there. The ingredient rows live in three parallel
 * lists that must grow and shrink together, since the printout reads them with one index.
 */
#include "FicheAlbum.h"

#include "ChargerAlbums.h"
#include "DispositionFiche.h"
#include "commun/BoutonImage.h"
#include "commun/Centrage.h"
#include "commun/Couleurs.h"
#include "commun/CurseurSablier.h"
#include "commun/ImageRessource.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"
#include "principal/Frmmain.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

using namespace principal;
using namespace commun;

// Resources are registered from the global namespace, where Q_INIT_RESOURCE must stand.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(fiche);
}

namespace fiche {

namespace {

// In twips: at 15 to the pixel (96 dpi) the window is 1024 × 768.
constexpr int LargeurFenetre = 15360;
constexpr int HauteurFenetre = 11520;
constexpr quint32 CouleurTitres = 0xFF8080;
const QColor CouleurValeurs(40, 30, 20);

QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

// The headings: index, place in twips, text. There is no heading 6.
struct PlaceTitre
{
    // Both the slot in `Libelle` and the suffix of the object name, so it must stay within 0 to
    // 10.
    int indice;
    int gauche, haut;
    const char *texte;
};

const PlaceTitre PlacesTitres[] = {
    {8, 5280, 840, "Coût"},
    {9, 8040, 840, "Difficulté"},
    {10, 10680, 840, "Conseil en Vin"},
    {7, 5280, 1920, "Durée de Cuisson"},
    {1, 5280, 3000, "Nombre de Personnes"},
    {2, 9120, 3000, "Type de Plat"},
    {4, 5280, 4080, "Durée de Réalisation"},
    {0, 240, 5040, "Ingrédients"},
    {3, 240, 5595, "Préparation"},
    {5, 240, 10605, "Compléments"},
};

QFont verdana(double points, bool gras)
{
    QFont police(QStringLiteral("Verdana"));
    // Sized in points, not pixels: the printout scales from pointSizeF(), which is -1 for a font
    // set in pixels.
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

// The face of a value field: a soft box the caption stands on, drawn at the field's
// own size so its corners keep their shape.
QPixmap fondChamp(QSize taille)
{
    QPixmap image(taille);
    // A new pixmap holds undefined pixels; cleared, it lets the background show around the rounded
    // corners.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(214, 190, 160), 1));
    p.setBrush(QColor(250, 241, 226));
    // A one-pixel pen straddles its path, so the half-pixel inset puts the border on whole pixels:
    // for a width of 97 the path runs from 0.5 to 96.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, taille.width() - 1, taille.height() - 1), 4, 4);
    return image;
}

} // namespace

FicheAlbum::FicheAlbum(Frmmain &principale)
    : QWidget(&principale, Qt::Tool | Qt::FramelessWindowHint), m_principale(principale)
{
    // Comes before construire(), which asks for its images by resource path.
    initialiserRessources();
    setObjectName(QStringLiteral("FicheAlbum"));
    construire();
    // The load: the skin takes the display mode.
    const int mode = Reglages::modeAffichage();
    // A stored mode outside 0 to 2, such as -1 or 5, falls back to 0.
    SSSplash1->setModeAffichage(mode >= 0 && mode <= 2 ? mode : 0);
}

void FicheAlbum::construire()
{
    // The size is fixed first because the skin takes its geometry from rect() below.
    setFixedSize(twips::taille(LargeurFenetre, HauteurFenetre));
    centrerSurEcran(*this);
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(rect());
    SSSplash1->setImage(ImageRessource(QStringLiteral(":/peaux/fiche.png")));

    // The heading, written twice as a shadow.
    const QFont policeTitre = verdana(9.75, true);
    // The order matters: a later sibling is stacked above an earlier one, so black 2 covers white
    // 3 and leaves it showing 10 twips to the right and below. Slots 0 and 1 of `Titre` stay null.
    for (int i : {3, 2}) {
        auto *t = new QLabel(SSSplash1);
        t->setObjectName(nomIndexe("Titre", i));
        t->setTextFormat(Qt::PlainText);
        t->setFont(policeTitre);
        t->setAlignment(Qt::AlignCenter);
        t->setText(QStringLiteral("Fiche Recette"));
        t->adjustSize();
        t->move(twips::point(i == 3 ? 6840 : 6830, i == 3 ? 360 : 350));
        QPalette palette = t->palette();
        palette.setColor(QPalette::WindowText, i == 3 ? Qt::white : Qt::black);
        t->setPalette(palette);
        Titre[i] = t;
    }

    Quit = new BoutonImage(SSSplash1);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(14700, 450, 300, 345));
    Quit->setImageNormale(ImageRessource(QStringLiteral(":/boutons/quitter.png")));
    Quit->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/quitter_survol.png")));
    Quit->setToolTip(QStringLiteral("Revenir au menu principal"));
    // Hides rather than destroys: the controls and their contents survive until the card is shown
    // again.
    Quit->connecterAction(this, [this] { hide(); });

    SSPanel1 = new Panneau(SSSplash1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(twips::rectangle(240, 1680, 14895, 8460));
    // Both builders parent their controls to SSPanel1, so it must exist by now.
    construireBarre();
    construireContenu();
}

void FicheAlbum::construireBarre()
{
    CadreBouton = new Panneau(SSPanel1);
    CadreBouton->setObjectName(QStringLiteral("CadreBouton"));
    CadreBouton->setGeometry(twips::rectangle(0, 0, 14895, 1020));
    // Listed by the index clicNavi receives, not from left to right: button 3 stands at 1920,
    // button 2 at the far right.
    const struct
    {
        int gauche;
        const char *infoBulle;
    } places[4] = {
        {240, "Précédent"},
        {1080, "Suivant"},
        {13965, "Configurer l'imprimante"},
        {1920, "Imprimer la recette"},
    };
    for (int i = 0; i < 4; ++i) {
        auto *b = new BoutonImage(CadreBouton);
        b->setObjectName(nomIndexe("Navi", i));
        b->setGeometry(twips::rectangle(places[i].gauche, 165, 690, 690));
        b->setImageNormale(ImageRessource(QStringLiteral(":/fiche/navi%1.png").arg(i)));
        b->setToolTip(QString::fromUtf8(places[i].infoBulle));
        // `i` is captured by value; a reference would dangle once the loop ends.
        b->connecterAction(this, [this, i] { clicNavi(i); });
        Navi[i] = b;
    }
}

// Places are in twips relative to `Contenu`, which must already exist.
ChampFiche *FicheAlbum::champ(const QString &nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *b = new ChampFiche(Contenu);
    b->setObjectName(nom);
    b->setGeometry(twips::rectangle(gauche, haut, largeur, hauteur));
    // The face is drawn for the field's actual size in pixels, so the geometry has to be set
    // before it.
    b->setImageNormale(fondChamp(b->size()));
    b->setPolice(verdana(9.75, false));
    b->setAlignement(Qt::AlignLeft | Qt::AlignVCenter);
    b->setContentsMargins(5, 0, 3, 0);
    b->setCouleurTexte(CouleurValeurs);
    // A value never stays pressed: the click only releases the field.
    connect(b, &BoutonImage::clic, this, [b] {
        if (b->estEnfonce())
            b->setEnfonce(false);
    });
    return b;
}

void FicheAlbum::construireContenu()
{
    Scroll0 = new QScrollArea(SSPanel1);
    Scroll0->setObjectName(QStringLiteral("Scroll_0"));
    Scroll0->setGeometry(twips::rectangle(0, 1050, 14900, 7430));
    Scroll0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll0->setFrameShape(QFrame::NoFrame);
    Scroll0->setWidgetResizable(false);
    // setWidget() turns on the content's background fill, which would hide the skin; the
    // `#Contenu` rule undoes that and depends on the object name given just below.
    Scroll0->setStyleSheet(QStringLiteral("QScrollArea, #Contenu { background: transparent; }"));
    Contenu = new QWidget;
    Contenu->setObjectName(QStringLiteral("Contenu"));
    // The width leaves room for the vertical bar, since sideways scrolling is off. The height is
    // only a start: with setWidgetResizable(false) the area does not stretch the content, which
    // must be resized to fit its blocks, as with hauteurContenu.
    Contenu->resize(Scroll0->width() - Scroll0->verticalScrollBar()->sizeHint().width(),
                    twips::versPixels(400));
    // The scroll area takes ownership of `Contenu` here, which is why it was made without a
    // parent.
    Scroll0->setWidget(Contenu);

    Recette = new TitreFiche(Contenu);
    Recette->setObjectName(QStringLiteral("Recette"));
    Recette->setGeometry(twips::rectangle(240, 165, 14175, 435));
    Recette->setCouleurTexte(couleurBgr(0x3C64C0));
    Recette->setCouleurFond(QColor(251, 235, 210));
    Recette->setFrameShape(QFrame::Box);
    Recette->setPoliceTitre(verdana(12, true));

    CadrePhoto = new Panneau(Contenu);
    CadrePhoto->setObjectName(QStringLiteral("CadrePhoto"));
    CadrePhoto->setGeometry(twips::rectangle(240, 840, 4695, 3975));
    CadrePhoto->setFrameShape(QFrame::StyledPanel);
    CadrePhoto->setCouleurFond(QColor(236, 228, 210));
    Photo = new QLabel(CadrePhoto);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(twips::rectangle(120, 120, 4455, 3735));
    // The label stretches the picture to its own size, whatever the proportions, while the pixmap
    // keeps its full resolution for contenuImprime().
    Photo->setScaledContents(true);

    QFont policeTitres = verdana(9.75, true);
    policeTitres.setUnderline(true);
    for (const PlaceTitre &p : PlacesTitres) {
        auto *l = new QLabel(Contenu);
        l->setObjectName(nomIndexe("Libelle", p.indice));
        l->setTextFormat(Qt::PlainText);
        l->setFont(policeTitres);
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, couleurBgr(CouleurTitres));
        l->setPalette(palette);
        l->setText(QString::fromUtf8(p.texte));
        // The exact text width found here then grows by a tenth, rounded up: 91 pixels become 91 +
        // 10 = 101.
        l->adjustSize();
        // Sized to its text as the screen's hinted font draws it; the printout scales
        // the box and the font alike, but unhinted text runs a little wider: some room
        // keeps a heading on one line there.
        l->resize(l->width() + (l->width() + 9) / 10, l->height());
        l->move(twips::point(p.gauche, p.haut));
        // Slot 6 is never filled and stays null: test the pointer when looping over `Libelle`.
        Libelle[p.indice] = l;
    }

    Cout = champ(QStringLiteral("Cout"), 5280, 1080, 1935, 375);
    Diff = champ(QStringLiteral("Diff"), 8040, 1080, 1935, 375);
    Teneur = champ(QStringLiteral("Teneur"), 10680, 1080, 3615, 375);
    // The indices of `Data` do not follow those of the headings: 1, 2, 3 and 0 stand under
    // headings 7, 1, 2 and 4.
    Data[1] = champ(nomIndexe("Data", 1), 5280, 2160, 9015, 375);
    Data[2] = champ(nomIndexe("Data", 2), 5280, 3240, 3495, 375);
    Data[3] = champ(nomIndexe("Data", 3), 9120, 3240, 5175, 375);
    Data[0] = champ(nomIndexe("Data", 0), 5280, 4320, 9015, 375);
    // Makes row 0, the one retirerLigne() refuses to remove.
    ajouterLigne();

    auto texte = [this](const char *nom, int haut, int hauteur) {
        auto *t = new QTextEdit(Contenu);
        t->setObjectName(QString::fromLatin1(nom));
        t->setGeometry(twips::rectangle(240, haut, 14055, hauteur));
        t->setReadOnly(true);
        t->setFont(verdana(9, false));
        // The same fill and border colours as fondChamp(); change them together.
        t->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(250, 241, 226); "
                                        "border: 1px solid rgb(214, 190, 160); }"));
        return t;
    };
    Prepa = texte("Prepa", 5880, 4455);
    Deco = texte("Deco", 10845, 1815);
}

// The new row's index is the current count, so names run on from `Qte_0`. Each row is created at
// row 0's place and overlaps it until moved to its top from DisposerFiche. Qt also leaves a child
// added to a visible parent hidden until show() is called, and contenuImprime() skips hidden rows.
void FicheAlbum::ajouterLigne()
{
    const int i = int(Qte.size());
    Qte.append(champ(nomIndexe("Qte", i), 240, 5280, 1455, 375));
    Mesure.append(champ(nomIndexe("Mesure", i), 1800, 5280, 2175, 375));
    Ingre.append(champ(nomIndexe("Ingre", i), 4140, 5280, 10155, 375));
}

void FicheAlbum::retirerLigne()
{
    if (Qte.size() <= 1)
        return; // row 0 always exists
    // Deleted at once, not later, so no pointer to the last row may be kept across this call. The
    // destructor also detaches each field from `Contenu`, which will not delete it again.
    delete Qte.takeLast();
    delete Mesure.takeLast();
    delete Ingre.takeLast();
}

void FicheAlbum::majNavigation()
{
    // At position 1 of 5 only the next button is enabled; with nothing selected, neither is.
    const Frmmain::SelectionOrigine s = m_principale.selectionOrigine();
    const Navigation n = NavigationFiche(s.position, s.nombre);
    Navi[0]->setEnabled(n.precedent);
    Navi[1]->setEnabled(n.suivant);
}

void FicheAlbum::showEvent(QShowEvent *event)
{
    // Shown again without a load (the task-bar restore): the main window's selection
    // may have moved since.
    majNavigation();
    QWidget::showEvent(event);
}

void FicheAlbum::clicNavi(int index)
{
    switch (index) {
    case 0:
    case 1: {
        // Read again at the click, because the selection may have moved since the buttons were
        // last enabled. From position 3, previous selects row 1 (the second entry) and next
        // selects row 3 (the fourth).
        const Frmmain::SelectionOrigine s = m_principale.selectionOrigine();
        const Navigation n = NavigationFiche(s.position, s.nombre);
        if (!(index == 0 ? n.precedent : n.suivant))
            return;
        // Positions count from 1, list rows from 0.
        m_principale.SelectionnerEntree(index == 0 ? s.position - 2 : s.position);
        // Must follow the selection: the card is filled from what the main window now displays.
        ChargerAlbums::ChargerFiche(m_principale);
        break;
    }
    case 2:
        // Sets up the same dialog whose printer imprimerPage() later prints on.
        m_principale.dialogueCommun().afficherImprimante(this);
        break;
    case 3:
        // The result can be ignored, as Imprimer() reports a failure to the user itself.
        Imprimer();
        break;
    default:
        break;
    }
}

} // namespace fiche
