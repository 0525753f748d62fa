#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>

class QPainter;

namespace fiche {

// One control of the card as the printout sees it: its size in twips (and its left
// edge, read for the title, the photo frame and "Ingrédients" only), its text and
// the attributes that print (colour, bold, size in points, italic, underline).
struct ControleImprime
{
    double gauche = 0;
    double largeur = 0;
    double hauteur = 0;
    QString texte;
    QFont police;
    QColor couleur = Qt::black;
};

// The card's current contents, in the card's own names.
struct FicheImprimee
{
    double largeurFenetre = 15360; // the card window's inner width in twips
    ControleImprime Recette;
    ControleImprime CadrePhoto;
    ControleImprime Photo; // the fitted picture control; its size only
    QImage image;          // null: an empty photo area
    std::array<ControleImprime, 11> Libelle{};
    ControleImprime Cout;
    ControleImprime Diff;
    ControleImprime Teneur;
    std::array<ControleImprime, 4> Data{};
    QList<std::array<ControleImprime, 3>> lignes; // Qte, Mesure, Ingre of each row
    ControleImprime Prepa;                        // plain text
    ControleImprime Deco;
};

// The platform's rectangle: signed 32-bit edges, in printer pixels.
struct Rectangle
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    friend bool operator==(const Rectangle &, const Rectangle &) = default;
};

// One text as drawn (a value cut to its line, a title set in its box), where, and
// with what font (for checks of the page).
struct BoiteImprimee
{
    QString texte;
    Rectangle zone;
    // DrawText flags: 0x10 word break, 0x15 also centred, 0x8020 one line cut with
    // an ellipsis.
    int drapeaux = 0;
    QFont police;
};

// The one-page printout of the card, laid out in printer pixels. Lengths taken from
// the card are scaled by Rapport, the printable width over the card's width in
// twips; gaps between blocks are fixed pixel counts. Values (the three columns, the
// category lines, the ingredient rows) print on one line of their box, cut with an
// ellipsis; the title wraps within its box, smaller when it needs two lines, as on
// the card; headings and the two texts are wrapped at word boundaries inside their
// box and cut at its bottom. "&" prints as itself. Fonts are
// scaled as the page is (points × 20 × Rapport pixels), so a text fits the box made
// for it. Nothing checks that a block fits the page.
//
// The painter may be null: then the boxes are computed and recorded, nothing drawn.
class ImpressionFiche
{
public:
    // largeurImprimable: the page's printable width in pixels; resolution: the
    // device's pixels per inch (font sizes are set in points on it).
    ImpressionFiche(QPainter *imprimante, int largeurImprimable, double resolution);

    // Steps 2 to 11 of the printout: title, picture, the three columns, the category
    // lines, the ingredient rows and the two texts. The caller begins and ends the
    // page.
    void Imprimer(const FicheImprimee &fiche);

    // The printer takes the control's colour, and its font's bold, size, italic and
    // underline; the face stays the printer's.
    void SetupFontPrinter(const ControleImprime &Police);
    // A category line: its heading 65 pixels under RB, its value right under it as
    // wide as LargeurChamp. RB is left holding the value box's bottom.
    void PlacerCatego(const ControleImprime &libelle, const ControleImprime &data, qint32 RL,
                      qint32 &RB, double Rapport, qint32 LargeurChamp);
    // An ingredient row right under ZoneImpression's bottom: quantity, measure and
    // ingredient 10 pixels apart, the ingredient 30 pixels narrower than scaled.
    void PlacerInfo(const std::array<ControleImprime, 3> &ligne, double Rapport, qint32 RLeft);
    // A heading 100 pixels under ZoneImpression's bottom and the text box under it.
    void PlacerDesc(const ControleImprime &libelle, const ControleImprime &NomChamp, double Rapport,
                    qint32 RLeft);

    double rapport() const { return m_rapport; }
    // The box of the text being drawn; its Bottom is where the next block starts.
    Rectangle ZoneImpression;
    // The outline of the title, the photo area and where the picture was painted.
    Rectangle cadreTitre() const { return m_cadreTitre; }
    Rectangle zonePhoto() const { return m_zonePhoto; }
    QRectF placePhoto() const { return m_placePhoto; }
    const QList<BoiteImprimee> &boites() const { return m_boites; }

private:
    // Draws `texte` in ZoneImpression and records what was drawn there.
    void dessiner(const QString &texte, int drapeaux);
    // Where texts are measured: the printer, or a page of its resolution.
    QPaintDevice *appareil();

    QPainter *m_imprimante;
    int m_largeurImprimable;
    double m_resolution;
    double m_rapport = 0;
    QFont m_police;
    QColor m_couleur = Qt::black;
    Rectangle m_cadreTitre;
    Rectangle m_zonePhoto;
    QRectF m_placePhoto;
    QList<BoiteImprimee> m_boites;
    QImage m_mesure{1, 1, QImage::Format_RGB32};
};

} // namespace fiche
