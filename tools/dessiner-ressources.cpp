// Draws the program's own pictures: the skins of the main window and of the splash, the tool,
// sort and frame buttons, the list and window icons, and the pictures of the sample recipes.
// Not part of the default build; after a change, build the target and run it from the
// repository root, then commit what it wrote under resources/ and data/photos/:
//   QT_QPA_PLATFORM=offscreen <build>/tools/dessiner-ressources .
// Every random texture uses a fixed seed, so two runs write the same pictures.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Angles are kept in radians for std::sin and std::cos, but QPainter::rotate takes degrees and
// drawArc takes sixteenths of a degree, so the drawing code converts between the three.
constexpr double Pi = 3.14159265358979323846;

// Cream paper, terracotta, olive and a brown ink.
const QColor Creme(0xFB, 0xF3, 0xE4);
const QColor CremeFonce(0xF1, 0xE2, 0xC6);
const QColor Ble(0xEB, 0xD5, 0xAA);
const QColor Terre(0xC0, 0x64, 0x3C);
const QColor TerreClair(0xE0, 0x92, 0x66);
const QColor TerreFonce(0x8E, 0x43, 0x27);
const QColor Olive(0x7A, 0x84, 0x50);
const QColor OliveClair(0xB9, 0xBF, 0x8E);
const QColor OliveFonce(0x52, 0x5C, 0x2E);
const QColor Ocre(0xDC, 0xA2, 0x3C);
// The default colour of trait(), so changing it recolours the outline of every motif that gives no
// colour of its own, besides the shadows and texts that name it directly.
const QColor Encre(0x4A, 0x32, 0x22);
const QColor Ciel(0x6E, 0x9C, 0xC2);

// Output directory, set once at the start of main before the first picture is saved. It is joined
// to the relative path with a slash, so an empty value would send the files to the root of the
// file system.
QString Racine;

// Places in the windows are kept in twips, as the windows place their controls.
QRect depuisTwips(int gauche, int haut, int largeur, int hauteur)
{
    // There are 15 twips to a pixel at 96 dots per inch. Position and size are rounded separately:
    // 795 twips give 53 pixels and 700 give 47 (46.67). The right edge is therefore the sum of two
    // rounded numbers and can differ by a pixel from the rounded sum: 8 + 8 twips give 1 + 1 = 2,
    // while 16 twips alone give 1.
    const auto px = [](int t) { return int(std::lround(t / 15.0)); };
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

QImage toileVide(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before a drawing that does not
    // cover it all. The skins and the photographs skip this function because their first step
    // paints the whole surface with opaque colour.
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to one painter and start without these settings, so each new QPainter has to
// pass through here before it draws. They are part of the state kept by save() and restore(), so
// nested transforms do not lose them.
void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void enregistrer(const QImage &image, const QString &relatif)
{
    // The path is relative to Racine and its missing folders are created first, because
    // QImage::save does not create them; mkpath also succeeds when the folder is already there.
    const QString chemin = Racine + QLatin1Char('/') + relatif;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    // The suffix alone chooses the format, and the test is case sensitive. JPEG has no
    // transparency, so the image is first turned into RGB32; everything else keeps its alpha
    // channel as PNG.
    const bool jpeg = relatif.endsWith(QLatin1String(".jpg"));
    const bool ok = jpeg ? image.convertToFormat(QImage::Format_RGB32).save(chemin, "JPG", 90)
                         : image.save(chemin, "PNG");
    // One failed write ends the whole run with status 1. Pictures saved before it stay on disk, so
    // a failed run can leave a mix of new and old files.
    if (!ok) {
        std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(chemin));
        std::exit(1);
    }
    std::printf("%s (%dx%d)\n", qPrintable(relatif), image.width(), image.height());
}

QFont police(const QString &famille, double taillePixels, bool gras = false, bool italique = false)
{
    // Qt replaces a family that is not installed by another one without an error. The pictures
    // therefore depend on the fonts of the machine that draws them: DejaVu Sans, DejaVu Serif and
    // Comic Neue are asked for below.
    QFont f(famille);
    // The size is in pixels, not points, so the screen resolution does not change the pictures. Qt
    // refuses a pixel size of zero or less, hence the floor of 1 after rounding.
    f.setPixelSize(std::max(1, int(std::lround(taillePixels))));
    f.setBold(gras);
    f.setItalic(italique);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A text as a path whose box is centred on `centre`.
QPainterPath texteCentre(const QString &texte, const QFont &f, QPointF centre)
{
    QPainterPath chemin;
    // The text is first laid with its baseline at the origin, then moved by the difference between
    // the wanted centre and the centre of its real outline. Centring on the inked shape rather
    // than on the font's line height keeps a lone sign such as "?" from sitting too high or too
    // low.
    chemin.addText(0, 0, f, texte);
    const QRectF boite = chemin.boundingRect();
    chemin.translate(centre - boite.center());
    return chemin;
}

QColor alpha(QColor c, int a)
{
    // The colour is a copy, so the shared palette constants keep their own opacity.
    c.setAlpha(a);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Motifs: each drawn in a 100 x 100 square; `t` is the outline width in those units.

enum class Motif {
    // The motifs are matched by name in dessinerMotif, which has no default branch: a value added
    // here without a branch there leaves its zone empty. The order carries no meaning, since the
    // numbered picture files take their numbers from separate tables.
    Recette,
    DureeCuisson,
    Personnes,
    Cout,
    Difficulte,
    TypePlat,
    Ingredient,
    DureeRealisation,
    Crayon,
    Globe,
    Fiche,
    Appareil,
    Loupe,
    Disque,
    Restaurer,
    Maison,
    Auteur,
    Info,
    Aide,
    Marmite,
};

QPen trait(double t, QColor c = Encre)
{
    // Round caps and joins make strokes that share an end point meet without a notch, which the
    // open lines of arrows and cutlery rely on.
    return QPen(c, t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient degradeVertical(double haut, double bas, QColor clair, QColor fonce)
{
    // The two heights are in the painter's current coordinates, not relative to the shape being
    // filled. Beyond them the end colours continue, so a shape that overruns the range is still
    // filled.
    QLinearGradient g(0, haut, 0, bas);
    g.setColorAt(0, clair);
    g.setColorAt(1, fonce);
    return g;
}

void motifRecette(QPainter &p, double t)
{
    // A cookbook: cover, page edge, label and ribbon.
    p.setPen(trait(t));
    // The page block is drawn first and the cover over it, shifted up and to the left, so that
    // only the right and lower edges of the pages show.
    p.setBrush(Creme);
    p.drawRoundedRect(QRectF(24, 14, 64, 76), 5, 5);
    p.setBrush(degradeVertical(10, 90, TerreClair, Terre));
    p.drawRoundedRect(QRectF(14, 8, 64, 80), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(TerreFonce);
    // The spine starts half an outline inside the cover so that it does not paint over the border.
    // Vertically it runs from 12 + t/2 to 84 - t/2 on a cover that goes from 8 to 88, which leaves
    // the same gap at both ends.
    p.drawRect(QRectF(14 + t / 2, 8 + t / 2 + 4, 10, 80 - t - 8));
    p.setPen(trait(t * 0.8));
    p.setBrush(Creme);
    p.drawRoundedRect(QRectF(34, 24, 36, 24), 3, 3);
    p.setPen(trait(t * 0.6, Terre));
    p.drawLine(QPointF(41, 32), QPointF(63, 32));
    p.drawLine(QPointF(41, 40), QPointF(57, 40));
    p.setPen(trait(t * 0.8));
    p.setBrush(Olive);
    QPainterPath ruban;
    // The ribbon begins at 86, just above the cover's lower edge at 88, and hangs to 98 with its
    // notch at 93. The path is left open at the top: the fill closes it, but no line is stroked
    // across the cover.
    ruban.moveTo(56, 86);
    ruban.lineTo(56, 98);
    ruban.lineTo(61, 93);
    ruban.lineTo(66, 98);
    ruban.lineTo(66, 86);
    p.drawPath(ruban);
}

void flamme(QPainter &p, double x, double bas, double largeur, double hauteur, double t)
{
    QPainterPath f;
    f.moveTo(x, bas - hauteur);
    f.cubicTo(x + largeur * 0.2, bas - hauteur * 0.6, x + largeur * 0.6, bas - hauteur * 0.5,
              x + largeur * 0.5, bas - hauteur * 0.2);
    f.cubicTo(x + largeur * 0.45, bas, x - largeur * 0.45, bas, x - largeur * 0.5,
              bas - hauteur * 0.2);
    f.cubicTo(x - largeur * 0.55, bas - hauteur * 0.5, x - largeur * 0.1, bas - hauteur * 0.6, x,
              bas - hauteur);
    p.setPen(trait(t * 0.7, TerreFonce));
    p.setBrush(QColor(0xEE, 0x8A, 0x2A));
    p.drawPath(f);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD3, 0x5A));
    p.drawEllipse(QPointF(x, bas - hauteur * 0.25), largeur * 0.22, hauteur * 0.2);
}

void motifDureeCuisson(QPainter &p, double t)
{
    // A saucepan over its flames.
    p.setPen(trait(t));
    p.setBrush(OliveFonce);
    // The handles are drawn before the body, which hides their inner ends: the left one spans 4 to
    // 18 and the body starts at 14, so no gap can appear between them.
    p.drawRoundedRect(QRectF(4, 30, 14, 8), 3, 3);
    p.drawRoundedRect(QRectF(82, 30, 14, 8), 3, 3);
    p.setBrush(degradeVertical(24, 66, Olive, OliveFonce));
    QPainterPath corps;
    corps.moveTo(14, 24);
    corps.lineTo(86, 24);
    corps.lineTo(86, 56);
    corps.quadTo(86, 66, 76, 66);
    corps.lineTo(24, 66);
    corps.quadTo(14, 66, 14, 56);
    corps.closeSubpath();
    p.drawPath(corps);
    p.setPen(trait(t * 0.7, alpha(Creme, 200)));
    p.drawLine(QPointF(22, 32), QPointF(78, 32));
    p.setPen(trait(t));
    p.setBrush(Encre);
    p.drawRoundedRect(QRectF(10, 18, 80, 8), 3, 3);
    // The flames stand on 98. The middle one, 32 high, has its tip at 66, the height of the pan's
    // lower edge; the outer two, 28 high, stop at 70.
    flamme(p, 30, 98, 18, 28, t);
    flamme(p, 50, 98, 20, 32, t);
    flamme(p, 70, 98, 18, 28, t);
}

void personne(QPainter &p, QPointF tete, double rayon, double largeur, double bas, QColor c,
              double t)
{
    p.setPen(trait(t));
    p.setBrush(c);
    QPainterPath corps;
    // The shoulders start a quarter of a radius below the chin. For a head centred at 28 with
    // radius 15, the chin is at 43 and the shoulders are at 46.75. The head is drawn after the
    // body.
    const double haut = tete.y() + rayon * 1.25;
    corps.moveTo(tete.x() - largeur / 2, bas);
    corps.lineTo(tete.x() - largeur / 2, haut + largeur * 0.3);
    corps.quadTo(tete.x() - largeur / 2, haut, tete.x(), haut);
    corps.quadTo(tete.x() + largeur / 2, haut, tete.x() + largeur / 2, haut + largeur * 0.3);
    corps.lineTo(tete.x() + largeur / 2, bas);
    corps.closeSubpath();
    p.drawPath(corps);
    p.drawEllipse(tete, rayon, rayon);
}

void motifPersonnes(QPainter &p, double t)
{
    // The figure behind has to come first: the bodies overlap, and the second call covers part of
    // the first.
    personne(p, QPointF(66, 28), 15, 42, 86, TerreClair, t);
    personne(p, QPointF(36, 38), 17, 48, 96, Olive, t);
}

void motifCout(QPainter &p, double t)
{
    // A coin seen from the front, a second one behind it.
    p.setPen(trait(t, QColor(0x8A, 0x62, 0x14)));
    p.setBrush(QColor(0xC9, 0x95, 0x2B));
    p.drawEllipse(QPointF(62, 60), 34, 34);
    QRadialGradient or_(QPointF(34, 30), 60);
    or_.setColorAt(0, QColor(0xFF, 0xE3, 0x8A));
    or_.setColorAt(1, QColor(0xD8, 0xA2, 0x30));
    p.setBrush(or_);
    p.drawEllipse(QPointF(44, 46), 40, 40);
    p.setPen(trait(t * 0.6, QColor(0xA8, 0x7A, 0x1E)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(44, 46), 31, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x10));
    // The sign is filled as a path with no pen, so it grows with the painter's scale like the rest
    // of the motif. A font engine would otherwise pick sizes and hinting for each button.
    p.drawPath(texteCentre(QStringLiteral("€"), police(QStringLiteral("DejaVu Sans"), 46, true),
                           QPointF(44, 47)));
}

void motifDifficulte(QPainter &p, double t)
{
    // Three rising bars: the levels.
    p.setPen(trait(t));
    // The three bars share one base line: 60 + 32, 38 + 54 and 10 + 82 all give 92. Changing a
    // bar's top means changing its height by the same amount.
    p.setBrush(Olive);
    p.drawRoundedRect(QRectF(8, 60, 24, 32), 4, 4);
    p.setBrush(Ocre);
    p.drawRoundedRect(QRectF(38, 38, 24, 54), 4, 4);
    p.setBrush(Terre);
    p.drawRoundedRect(QRectF(68, 10, 24, 82), 4, 4);
}

void motifTypePlat(QPainter &p, double t)
{
    // A plate between a fork and a knife.
    p.setPen(trait(t));
    p.setBrush(Creme);
    p.drawEllipse(QPointF(50, 54), 32, 32);
    p.setPen(trait(t * 0.7, OliveClair));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 54), 21, 21);
    p.setPen(trait(t * 1.1, Encre));
    p.drawLine(QPointF(9, 40), QPointF(9, 94));
    p.drawLine(QPointF(3, 10), QPointF(3, 32));
    p.drawLine(QPointF(9, 10), QPointF(9, 32));
    p.drawLine(QPointF(15, 10), QPointF(15, 32));
    QPainterPath base;
    base.moveTo(3, 30);
    base.quadTo(3, 42, 9, 42);
    base.quadTo(15, 42, 15, 30);
    p.drawPath(base);
    p.setPen(trait(t));
    p.setBrush(QColor(0xD8, 0xD4, 0xCC));
    QPainterPath lame;
    lame.moveTo(90, 8);
    lame.quadTo(99, 22, 96, 50);
    lame.lineTo(90, 50);
    lame.closeSubpath();
    p.drawPath(lame);
    p.setPen(trait(t * 1.6, Encre));
    p.drawLine(QPointF(92, 50), QPointF(92, 94));
}

void motifIngredient(QPainter &p, double t)
{
    // A carrot and its leaves.
    p.setPen(trait(t, OliveFonce));
    p.setBrush(QColor(0x7E, 0xA0, 0x3C));
    // The first element spells out std::pair because the loop's list takes its element type from
    // it; the bare braces after it are then converted to that type.
    for (const auto &[x, y] : {std::pair{86.0, 4.0}, {96.0, 24.0}, {62.0, 6.0}}) {
        QPainterPath feuille;
        feuille.moveTo(70, 32);
        // Each leaf is two curves between the stalk at (70, 32) and its tip, with control points 8
        // units to either side of the midpoint. For the tip (86, 4) the midpoint is (78, 18), so
        // the curves pull towards x = 70 and x = 86.
        feuille.quadTo((70 + x) / 2 - 8, (32 + y) / 2, x, y);
        feuille.quadTo((70 + x) / 2 + 8, (32 + y) / 2, 70, 32);
        p.drawPath(feuille);
    }
    QLinearGradient orange(30, 40, 60, 70);
    orange.setColorAt(0, QColor(0xF6, 0xA1, 0x42));
    orange.setColorAt(1, QColor(0xDD, 0x6E, 0x1E));
    p.setPen(trait(t, QColor(0x9A, 0x45, 0x12)));
    p.setBrush(orange);
    QPainterPath carotte;
    // Drawn after the leaves, so that the top of the root hides the point where their stalks meet.
    carotte.moveTo(10, 94);
    carotte.cubicTo(30, 78, 48, 52, 56, 34);
    carotte.quadTo(70, 24, 78, 42);
    carotte.cubicTo(64, 58, 34, 82, 10, 94);
    p.drawPath(carotte);
    p.setPen(trait(t * 0.6, QColor(0xA8, 0x50, 0x18)));
    p.drawLine(QPointF(52, 48), QPointF(60, 52));
    p.drawLine(QPointF(40, 64), QPointF(47, 67));
    p.drawLine(QPointF(28, 78), QPointF(34, 80));
}

void motifDureeRealisation(QPainter &p, double t)
{
    // A kitchen stopwatch.
    p.setPen(trait(t));
    p.setBrush(OliveFonce);
    p.drawRoundedRect(QRectF(40, 4, 20, 10), 3, 3);
    p.drawRect(QRectF(46, 12, 8, 10));
    p.save();
    p.translate(50, 58);
    // The side button is described upright above the dial's centre and turned 45 degrees clockwise
    // around it. It spans 36 to 48 units from the centre, and the dial of radius 40, drawn
    // afterwards, covers its inner part.
    p.rotate(45);
    p.drawRoundedRect(QRectF(-5, -48, 10, 12), 2, 2);
    p.restore();
    p.setBrush(Olive);
    p.drawEllipse(QPointF(50, 58), 40, 40);
    p.setBrush(Creme);
    p.drawEllipse(QPointF(50, 58), 30, 30);
    p.setPen(trait(t * 0.7, Encre));
    for (int i = 0; i < 4; ++i) {
        // With y pointing down, sine for x and minus cosine for y make angle zero the top of the
        // dial and let the marks run clockwise: i = 1 gives the mark from (74, 58) to (78, 58), at
        // three o'clock.
        const double a = i * Pi / 2;
        p.drawLine(QPointF(50 + 24 * std::sin(a), 58 - 24 * std::cos(a)),
                   QPointF(50 + 28 * std::sin(a), 58 - 28 * std::cos(a)));
    }
    p.setPen(trait(t * 1.1, Terre));
    p.drawLine(QPointF(50, 58), QPointF(50, 36));
    p.drawLine(QPointF(50, 58), QPointF(66, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(Encre);
    p.drawEllipse(QPointF(50, 58), 4, 4);
}

void motifCrayon(QPainter &p, double t)
{
    // A sheet of paper and a pencil writing on it.
    p.setPen(trait(t));
    p.setBrush(Creme);
    p.save();
    p.translate(40, 52);
    p.rotate(-6);
    p.drawRoundedRect(QRectF(-28, -40, 56, 80), 3, 3);
    p.setPen(trait(t * 0.6, TerreClair));
    // The lines fall at -26, -15, -4, 7 and 18. The last one alone is above the limit of 10 and
    // stops at x = 4 instead of 20, like the end of a paragraph.
    for (double y = -26; y <= 26; y += 11)
        p.drawLine(QPointF(-20, y), QPointF(y > 10 ? 4 : 20, y));
    p.restore();
    p.save();
    p.translate(62, 56);
    // The pencil is described upright with its point at (0, 30). Translating to (62, 56) and
    // turning 45 degrees brings that point to about (40.8, 77.2), on the sheet at the lower left.
    p.rotate(45);
    p.setPen(trait(t));
    p.setBrush(Ocre);
    p.drawRect(QRectF(-8, -42, 16, 52));
    p.setBrush(QColor(0xE8, 0x9A, 0x8A));
    p.drawRoundedRect(QRectF(-8, -54, 16, 10), 3, 3);
    p.setBrush(QColor(0xB8, 0xB4, 0xAC));
    // The metal band overlaps both neighbours: the rubber ends at -44 and the wood starts at -42,
    // while the band runs from -46 to -40 and hides the gap.
    p.drawRect(QRectF(-8, -46, 16, 6));
    p.setBrush(QColor(0xF3, 0xD6, 0xA8));
    QPainterPath pointe;
    pointe.moveTo(-8, 10);
    pointe.lineTo(0, 30);
    pointe.lineTo(8, 10);
    pointe.closeSubpath();
    p.drawPath(pointe);
    p.setPen(Qt::NoPen);
    p.setBrush(Encre);
    QPainterPath mine;
    // The lead starts at 23 on a wooden cone that goes from half-width 8 at 10 to a point at 30.
    // The cone is 2.8 wide on each side there, so a half-width of 3 covers it from edge to edge.
    mine.moveTo(-3, 23);
    mine.lineTo(0, 30);
    mine.lineTo(3, 23);
    mine.closeSubpath();
    p.drawPath(mine);
    p.restore();
}

void globe(QPainter &p, QPointF c, double r, double t)
{
    QRadialGradient mer(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    mer.setColorAt(0, QColor(0xA8, 0xCB, 0xE4));
    mer.setColorAt(1, QColor(0x4F, 0x7F, 0xA8));
    p.setPen(trait(t, QColor(0x2E, 0x4C, 0x68)));
    p.setBrush(mer);
    p.drawEllipse(c, r, r);
    p.setPen(trait(t * 0.6, alpha(Creme, 220)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    // Half the length of a chord at half the radius, so that the two parallels end on the circle:
    // for r = 38 they lie 19 above and below the centre and reach 32.9 to each side.
    const double dy = r * 0.5, dx = r * std::sqrt(1 - 0.25);
    p.drawLine(c + QPointF(-dx, -dy), c + QPointF(dx, -dy));
    p.drawLine(c + QPointF(-dx, dy), c + QPointF(dx, dy));
}

void pastilleFleche(QPainter &p, QPointF c, double r, double t, bool circulaire)
{
    p.setPen(trait(t, TerreFonce));
    p.setBrush(Terre);
    p.drawEllipse(c, r, r);
    p.setPen(trait(t * 1.2, Creme));
    p.setBrush(Qt::NoBrush);
    if (circulaire) {
        const QRectF boite(c.x() - r * 0.52, c.y() - r * 0.52, r * 1.04, r * 1.04);
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc
        // starts just left of the top, at 100 degrees, and ends at 350, leaving a gap at the upper
        // right for the arrow head.
        p.drawArc(boite, 100 * 16, 250 * 16);
        // The head sits at the start of the arc, not at its end. It is the same point at 100
        // degrees, with the sine negated because y points down, and the triangle points right, so
        // the arrow reads as turning clockwise.
        const QPointF bout =
            c + QPointF(r * 0.52 * std::cos(100 * Pi / 180), -r * 0.52 * std::sin(100 * Pi / 180));
        p.setPen(Qt::NoPen);
        p.setBrush(Creme);
        QPainterPath tete;
        tete.moveTo(bout + QPointF(r * 0.42, -r * 0.05));
        tete.lineTo(bout + QPointF(-r * 0.08, -r * 0.36));
        tete.lineTo(bout + QPointF(-r * 0.08, r * 0.3));
        tete.closeSubpath();
        p.drawPath(tete);
    } else {
        // The shaft stops at 0.45 r and the two barbs meet at 0.5 r, so that the shaft's end
        // disappears under their join.
        p.drawLine(c + QPointF(0, -r * 0.55), c + QPointF(0, r * 0.45));
        p.drawLine(c + QPointF(-r * 0.42, r * 0.05), c + QPointF(0, r * 0.5));
        p.drawLine(c + QPointF(r * 0.42, r * 0.05), c + QPointF(0, r * 0.5));
    }
}

void motifGlobe(QPainter &p, double t)
{
    globe(p, QPointF(44, 44), 38, t);
    pastilleFleche(p, QPointF(76, 76), 21, t, false);
}

void motifFiche(QPainter &p, double t)
{
    // An index card with a picture and its lines.
    p.setPen(trait(t));
    p.setBrush(CremeFonce);
    p.drawRoundedRect(QRectF(14, 10, 80, 66), 4, 4);
    p.setBrush(Creme);
    p.drawRoundedRect(QRectF(6, 20, 80, 70), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Terre);
    // The title strip is inset by half the outline on both sides, otherwise it would cover the
    // card's border.
    p.drawRect(QRectF(6 + t / 2, 24, 80 - t, 12));
    p.setPen(trait(t * 0.8));
    p.setBrush(OliveClair);
    p.drawRect(QRectF(14, 44, 28, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(Terre);
    p.drawEllipse(QPointF(28, 62), 9, 9);
    p.setPen(trait(t * 0.7, Encre));
    // Four lines at 48, 58, 68 and 78; the last is shortened to x = 68 to look like the end of a
    // text.
    for (double y = 48; y <= 78; y += 10)
        p.drawLine(QPointF(50, y), QPointF(y > 70 ? 68 : 78, y));
}

void motifAppareil(QPainter &p, double t)
{
    // A camera.
    p.setPen(trait(t));
    p.setBrush(QColor(0x6A, 0x4A, 0x34));
    p.drawRoundedRect(QRectF(30, 18, 28, 16), 4, 4);
    p.setBrush(degradeVertical(28, 84, QColor(0x8A, 0x64, 0x48), QColor(0x5A, 0x3E, 0x2B)));
    p.drawRoundedRect(QRectF(6, 28, 88, 56), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Terre);
    // The coloured strip crosses the whole body at lens height and is drawn before the lens, which
    // then covers its middle.
    p.drawRect(QRectF(6 + t / 2, 44, 88 - t, 12));
    p.setPen(trait(t));
    p.setBrush(QColor(0xD8, 0xD4, 0xCC));
    p.drawEllipse(QPointF(50, 56), 22, 22);
    QRadialGradient verre(QPointF(44, 50), 18);
    verre.setColorAt(0, QColor(0x9C, 0xC2, 0xDE));
    verre.setColorAt(1, QColor(0x23, 0x38, 0x4E));
    p.setBrush(verre);
    p.drawEllipse(QPointF(50, 56), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::white, 200));
    p.drawEllipse(QPointF(45, 51), 4, 4);
    p.setPen(trait(t * 0.7));
    p.setBrush(QColor(0xFF, 0xF2, 0xB0));
    p.drawRect(QRectF(74, 34, 12, 7));
}

void motifLoupe(QPainter &p, double t)
{
    // The handle is stroked twice, dark and wide and then light and narrower; the difference, 3.2
    // t against 2 t, leaves a dark edge of 0.6 t on each side. It starts at (62, 62), where the
    // ring of radius 28 around (42, 42) crosses the diagonal at 61.8.
    p.setPen(trait(t * 3.2, Encre));
    p.drawLine(QPointF(62, 62), QPointF(88, 88));
    p.setPen(trait(t * 2.0, TerreClair));
    p.drawLine(QPointF(66, 66), QPointF(86, 86));
    QRadialGradient verre(QPointF(34, 32), 36);
    verre.setColorAt(0, QColor(0xF4, 0xFA, 0xFF));
    verre.setColorAt(1, QColor(0xB4, 0xD2, 0xE6));
    p.setPen(trait(t * 2.2, OliveFonce));
    p.setBrush(verre);
    p.drawEllipse(QPointF(42, 42), 28, 28);
    p.setPen(trait(t * 1.2, alpha(Qt::white, 230)));
    p.setBrush(Qt::NoBrush);
    // A glint inside the glass: the arc has a radius of 18 around the lens's centre and runs from
    // 100 to 170 degrees, the upper left.
    p.drawArc(QRectF(24, 24, 36, 36), 100 * 16, 70 * 16);
}

void disque(QPainter &p, QRectF boite, double t)
{
    // A squarish disk with a shutter and a label.
    const double x = boite.x(), y = boite.y(), l = boite.width(), h = boite.height();
    // The upper right corner is cut by 12 units and the other three are rounded by 6. These are
    // fixed amounts and not shares of the box, so a box much smaller than the 72 x 76 and 72 x 78
    // used here would lose its shape.
    QPainterPath corps;
    corps.moveTo(x + 6, y);
    corps.lineTo(x + l - 12, y);
    corps.lineTo(x + l, y + 12);
    corps.lineTo(x + l, y + h - 6);
    corps.quadTo(x + l, y + h, x + l - 6, y + h);
    corps.lineTo(x + 6, y + h);
    corps.quadTo(x, y + h, x, y + h - 6);
    corps.lineTo(x, y + 6);
    corps.quadTo(x, y, x + 6, y);
    p.setPen(trait(t));
    p.setBrush(degradeVertical(y, y + h, Olive, OliveFonce));
    p.drawPath(corps);
    p.setBrush(QColor(0xD8, 0xD4, 0xCC));
    p.drawRect(QRectF(x + l * 0.24, y, l * 0.48, h * 0.32));
    p.setBrush(OliveFonce);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(x + l * 0.52, y + h * 0.05, l * 0.12, h * 0.22));
    p.setPen(trait(t * 0.8));
    p.setBrush(Creme);
    p.drawRoundedRect(QRectF(x + l * 0.14, y + h * 0.48, l * 0.72, h * 0.44), 3, 3);
    p.setPen(trait(t * 0.6, TerreClair));
    p.drawLine(QPointF(x + l * 0.24, y + h * 0.62), QPointF(x + l * 0.76, y + h * 0.62));
    p.drawLine(QPointF(x + l * 0.24, y + h * 0.78), QPointF(x + l * 0.62, y + h * 0.78));
}

void motifDisque(QPainter &p, double t)
{
    disque(p, QRectF(8, 10, 72, 76), t);
    pastilleFleche(p, QPointF(76, 74), 21, t, false);
}

void motifRestaurer(QPainter &p, double t)
{
    disque(p, QRectF(8, 10, 72, 76), t);
    pastilleFleche(p, QPointF(76, 74), 21, t, true);
}

void motifMaison(QPainter &p, double t)
{
    // A house with a smoking chimney.
    p.setPen(trait(t * 0.9, alpha(Encre, 150)));
    p.setBrush(Qt::NoBrush);
    QPainterPath fumee;
    fumee.moveTo(70, 20);
    fumee.cubicTo(62, 14, 78, 10, 70, 2);
    p.drawPath(fumee);
    p.setPen(trait(t));
    p.setBrush(TerreFonce);
    // The chimney goes down to 44 and the roof is painted over its foot. At its left and right
    // edges, 64 and 76, the roof's slope is at 26 and 38, which is where the chimney seems to
    // enter the tiles.
    p.drawRect(QRectF(64, 22, 12, 22));
    p.setBrush(Creme);
    p.drawRect(QRectF(20, 46, 60, 46));
    p.setBrush(degradeVertical(12, 52, TerreClair, Terre));
    QPainterPath toit;
    // The eaves at 54 hang 8 units below the top of the wall at 46, which hides the wall's upper
    // outline.
    toit.moveTo(8, 54);
    toit.lineTo(50, 12);
    toit.lineTo(92, 54);
    toit.closeSubpath();
    p.drawPath(toit);
    p.setBrush(Olive);
    p.drawRoundedRect(QRectF(42, 64, 16, 28), 2, 2);
    p.setBrush(QColor(0xFF, 0xE6, 0x9A));
    p.drawRect(QRectF(26, 58, 12, 12));
    p.drawRect(QRectF(62, 58, 12, 12));
}

void motifAuteur(QPainter &p, double t)
{
    // A cook in his toque, and the web.
    p.setPen(trait(t));
    p.setBrush(degradeVertical(56, 96, Olive, OliveFonce));
    QPainterPath buste;
    buste.moveTo(8, 96);
    buste.quadTo(8, 58, 40, 58);
    buste.quadTo(72, 58, 72, 96);
    buste.closeSubpath();
    p.drawPath(buste);
    p.setBrush(QColor(0xF2, 0xC9, 0x9E));
    p.drawEllipse(QPointF(40, 44), 15, 15);
    p.setBrush(Qt::white);
    // The hat comes after the head and covers its top. The cubic curves form three puffs between
    // the two straight sides of the band, and the line at 28 marks where the band ends.
    QPainterPath toque;
    toque.moveTo(27, 34);
    toque.lineTo(27, 24);
    toque.cubicTo(14, 22, 16, 4, 30, 8);
    toque.cubicTo(32, -2, 48, -2, 50, 8);
    toque.cubicTo(64, 4, 66, 22, 53, 24);
    toque.lineTo(53, 34);
    toque.closeSubpath();
    p.drawPath(toque);
    p.drawLine(QPointF(28, 28), QPointF(52, 28));
    globe(p, QPointF(78, 76), 18, t);
}

void motifInfo(QPainter &p, double t)
{
    QRadialGradient fond(QPointF(36, 30), 70);
    fond.setColorAt(0, OliveClair);
    fond.setColorAt(1, OliveFonce);
    p.setPen(trait(t, QColor(0x3A, 0x42, 0x1E)));
    p.setBrush(fond);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Creme);
    // The letter is made of a disc and a bar rather than of text, so it does not depend on an
    // installed font, unlike the question mark of motifAide.
    p.drawEllipse(QPointF(50, 27), 8, 8);
    p.drawRoundedRect(QRectF(42, 41, 16, 38), 4, 4);
}

void motifAide(QPainter &p, double t)
{
    QRadialGradient fond(QPointF(36, 30), 70);
    fond.setColorAt(0, TerreClair);
    fond.setColorAt(1, TerreFonce);
    p.setPen(trait(t, QColor(0x6A, 0x2E, 0x18)));
    p.setBrush(fond);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Creme);
    p.drawPath(texteCentre(QStringLiteral("?"), police(QStringLiteral("DejaVu Sans"), 72, true),
                           QPointF(51, 51)));
}

void motifMarmite(QPainter &p, double t)
{
    // The program's own emblem: a simmering casserole.
    p.setPen(trait(t * 1.1, alpha(QColor(0x8A, 0x7A, 0x6A), 200)));
    p.setBrush(Qt::NoBrush);
    for (double x : {34.0, 50.0, 66.0}) {
        QPainterPath vapeur;
        vapeur.moveTo(x, 22);
        vapeur.cubicTo(x - 7, 16, x + 7, 10, x, 3);
        p.drawPath(vapeur);
    }
    p.setPen(trait(t));
    p.setBrush(TerreFonce);
    p.drawRoundedRect(QRectF(2, 48, 16, 10), 4, 4);
    p.drawRoundedRect(QRectF(82, 48, 16, 10), 4, 4);
    QLinearGradient corps(10, 0, 90, 0);
    // The gradient runs sideways from 10 to 90, with its light point at 35 percent, that is x =
    // 38. The highlight left of the middle makes the flat shape look round.
    corps.setColorAt(0, TerreFonce);
    corps.setColorAt(0.35, TerreClair);
    corps.setColorAt(1, TerreFonce);
    p.setBrush(corps);
    QPainterPath cuve;
    cuve.moveTo(10, 42);
    cuve.lineTo(90, 42);
    cuve.lineTo(88, 74);
    cuve.quadTo(86, 92, 66, 92);
    cuve.lineTo(34, 92);
    cuve.quadTo(14, 92, 12, 74);
    cuve.closeSubpath();
    p.drawPath(cuve);
    p.setPen(trait(t * 0.8, alpha(Creme, 210)));
    p.drawLine(QPointF(16, 52), QPointF(84, 52));
    p.setPen(trait(t));
    QLinearGradient couvercle(0, 26, 0, 44);
    couvercle.setColorAt(0, TerreClair);
    couvercle.setColorAt(1, Terre);
    p.setBrush(couvercle);
    QPainterPath dome;
    // The lid is drawn over the body and overlaps it by two units (44 against 42). Its curve peaks
    // at 26, and the knob, drawn last, reaches down to 28, so no background shows between the
    // parts.
    dome.moveTo(6, 44);
    dome.quadTo(10, 26, 50, 26);
    dome.quadTo(90, 26, 94, 44);
    dome.closeSubpath();
    p.drawPath(dome);
    p.setBrush(Encre);
    p.drawRoundedRect(QRectF(42, 18, 16, 10), 4, 4);
}

void dessinerMotif(QPainter &p, Motif m, const QRectF &zone)
{
    // The motifs set pens and brushes and change the transform freely. This pair of save and
    // restore keeps all of that from leaking into the caller, which can go on with the settings it
    // had.
    p.save();
    p.translate(zone.topLeft());
    // From here on 100 units span the zone. Callers pass square zones; any other shape would
    // stretch the motif and make its outline thicker in one direction.
    p.scale(zone.width() / 100.0, zone.height() / 100.0);
    // Thin pictures get a relatively thicker outline so that it stays a whole pixel.
    const double taille = std::min(zone.width(), zone.height());
    // The outline is chosen in pixels, 0.75 plus a 45th of the size, and then converted into the
    // 100-unit square. A 16-pixel icon gets 1.1 pixels, or 6.9 units; a 170-pixel motif gets 4.5
    // pixels, or 2.7 units. The size must be above zero, since it divides.
    const double t = (0.75 + taille / 45.0) * 100.0 / taille;
    switch (m) {
    case Motif::Recette:
        motifRecette(p, t);
        break;
    case Motif::DureeCuisson:
        motifDureeCuisson(p, t);
        break;
    case Motif::Personnes:
        motifPersonnes(p, t);
        break;
    case Motif::Cout:
        motifCout(p, t);
        break;
    case Motif::Difficulte:
        motifDifficulte(p, t);
        break;
    case Motif::TypePlat:
        motifTypePlat(p, t);
        break;
    case Motif::Ingredient:
        motifIngredient(p, t);
        break;
    case Motif::DureeRealisation:
        motifDureeRealisation(p, t);
        break;
    case Motif::Crayon:
        motifCrayon(p, t);
        break;
    case Motif::Globe:
        motifGlobe(p, t);
        break;
    case Motif::Fiche:
        motifFiche(p, t);
        break;
    case Motif::Appareil:
        motifAppareil(p, t);
        break;
    case Motif::Loupe:
        motifLoupe(p, t);
        break;
    case Motif::Disque:
        motifDisque(p, t);
        break;
    case Motif::Restaurer:
        motifRestaurer(p, t);
        break;
    case Motif::Maison:
        motifMaison(p, t);
        break;
    case Motif::Auteur:
        motifAuteur(p, t);
        break;
    case Motif::Info:
        motifInfo(p, t);
        break;
    case Motif::Aide:
        motifAide(p, t);
        break;
    case Motif::Marmite:
        motifMarmite(p, t);
        break;
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Textures shared by the skins and the recipe pictures.

void grain(QPainter &p, const QRectF &zone, int nombre, QColor c, quint32 graine)
{
    // The random numbers are taken in a fixed order: x, y, opacity, radius. Taking one more or
    // swapping two of them changes every later speck for the same seed, and so the saved picture.
    QRandomGenerator hasard(graine);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < nombre; ++i) {
        const double x = zone.left() + hasard.generateDouble() * zone.width();
        const double y = zone.top() + hasard.generateDouble() * zone.height();
        // The opacity runs from 6 to 19 out of 255 and the radius from 0.4 to 1.5 pixels. A single
        // speck is almost invisible; the texture comes from the thousands of them.
        p.setBrush(alpha(c, 6 + hasard.bounded(14)));
        const double r = 0.4 + hasard.generateDouble() * 1.1;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

// Red and cream gingham, squares of `carreau` pixels.
void vichy(QPainter &p, const QPainterPath &forme, double carreau, QColor c)
{
    p.save();
    // The new clip is intersected with any clip already set, and the restore at the end removes
    // it, so the caller's own limits hold during and after the call.
    p.setClipPath(forme, Qt::IntersectClip);
    const QRectF b = forme.boundingRect();
    p.fillRect(b, Creme);
    p.setPen(Qt::NoPen);
    // Both sets of stripes use the same translucent colour over cream. One layer covers about 47
    // percent, and where two cross about 72 percent, which gives the three tones of gingham
    // without a separate colour.
    p.setBrush(alpha(c, 120));
    // The stripes start at a multiple of two squares, counted from the painter's origin. For a
    // left edge of 6 and squares of 7 the first stripe starts at 0 and the clip trims it.
    // std::floor matters for shapes that begin outside the image: with -20 and squares of 12 it
    // gives -24, where truncation would give 0 and leave the left part bare.
    for (double x = std::floor(b.left() / (2 * carreau)) * 2 * carreau; x < b.right();
         x += 2 * carreau)
        p.drawRect(QRectF(x, b.top(), carreau, b.height()));
    for (double y = std::floor(b.top() / (2 * carreau)) * 2 * carreau; y < b.bottom();
         y += 2 * carreau)
        p.drawRect(QRectF(b.left(), y, b.width(), carreau));
    p.restore();
}

// Planks of a table, across, with their grain.
void boisTable(QPainter &p, const QRectF &zone, QColor base, double planche, quint32 graine)
{
    QRandomGenerator hasard(graine);
    p.save();
    p.setClipRect(zone);
    for (double y = zone.top(); y < zone.bottom(); y += planche) {
        // Values below 100 darken in QColor::lighter, so the range 92 to 109 makes some planks a
        // little darker than the base colour and others a little lighter.
        const QColor teinte = base.lighter(92 + hasard.bounded(18));
        p.fillRect(QRectF(zone.left(), y, zone.width(), planche), teinte);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 14; ++i) {
            // The fibre's middle line stays 3 pixels away from both edges and its wave is at most
            // 2.4 high, so it does not cross into the next plank. The plank must be more than 6
            // pixels high for this range to make sense.
            const double y0 = y + 3 + hasard.generateDouble() * (planche - 6);
            const double phase = hasard.generateDouble() * 2 * Pi;
            const double ampl = 0.6 + hasard.generateDouble() * 1.8;
            QPainterPath fil;
            fil.moveTo(zone.left(), y0);
            // A sine sampled every 8 pixels, one wave being about 346 pixels long. The loop goes
            // past the right edge so that the last segment leaves the zone, and the clip cuts it
            // off.
            for (double x = zone.left(); x <= zone.right() + 8; x += 8)
                fil.lineTo(x, y0 + ampl * std::sin(x / 55.0 + phase));
            p.setPen(QPen(alpha(base.darker(130 + hasard.bounded(30)), 50 + hasard.bounded(50)),
                          0.6 + hasard.generateDouble() * 1.2));
            p.drawPath(fil);
        }
        // The joint is painted after the fibres: two dark pixels, then one light pixel as the lit
        // edge of the plank. A last plank that overruns the zone is cut by the clip: 72-pixel
        // planks on 384 pixels leave 24 for the sixth.
        p.fillRect(QRectF(zone.left(), y, zone.width(), 2), alpha(base.darker(190), 160));
        p.fillRect(QRectF(zone.left(), y + 2, zone.width(), 1), alpha(base.lighter(130), 90));
    }
    p.restore();
}

void ombrePortee(QPainter &p, QPointF centre, double rayon, int force)
{
    // The shadow keeps two thirds of its strength at three quarters of the radius and then fades
    // to nothing at the edge, so it has no visible rim. A strength of 110 gives 73 at that point.
    QRadialGradient g(centre, rayon);
    g.setColorAt(0, QColor(0, 0, 0, force));
    g.setColorAt(0.75, QColor(0, 0, 0, force * 2 / 3));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, rayon, rayon);
}

// ---------------------------------------------------------------------------------------------
// Buttons.

struct OutilPlace
{
    // The number used in the picture's file name, outil0.png and so on. It is stored here and not
    // taken from the row's position, so the rows can be reordered without renaming files.
    int index;
    Motif motif;
    QRect place;     // the button, twips
    int hautLegende; // top of its caption panel, twips
};

// Places are in window coordinates, twips. Both the size of each picture and the height left above
// its caption come from this table, so it has to follow any change in where the window puts its
// buttons.
const OutilPlace Outils[] = {
    {0, Motif::Crayon, {600, 750, 795, 700}, 1450},
    {1, Motif::Globe, {1920, 600, 795, 700}, 1300},
    {2, Motif::Fiche, {5760, 330, 795, 650}, 1000},
    {3, Motif::Appareil, {3240, 520, 795, 600}, 1130},
    {4, Motif::Loupe, {4560, 370, 795, 600}, 1000},
    {5, Motif::Disque, {7005, 2000, 915, 795}, 2620},
    {6, Motif::Restaurer, {7005, 3050, 915, 795}, 3680},
    {7, Motif::Maison, {7005, 5800, 915, 795}, 6400},
    {8, Motif::Auteur, {7005, 4900, 915, 795}, 5500},
    {9, Motif::Info, {7005, 7000, 975, 795}, 7560},
    {10, Motif::Aide, {7005, 4050, 915, 795}, 4640},
};

QRect placeOutil(const OutilPlace &o)
{
    return depuisTwips(o.place.x(), o.place.y(), o.place.width(), o.place.height());
}

// The caption panels of the column tools overlap the lower part of their buttons: the tile
// stops above the caption and the rest of the picture stays transparent.
int hauteurTuile(const OutilPlace &o)
{
    const QRect r = placeOutil(o);
    // Caption and button are both measured from the top of the window, so their difference is the
    // visible height. Tool 5 starts at 133 and its caption at 175, which leaves 42 of its 53
    // pixels; tool 0 has 97 - 50 = 47, its full height.
    const int jusquaLegende = int(std::lround(o.hautLegende / 15.0)) - r.y();
    return std::min(r.height(), jusquaLegende);
}

// The cream tile of the tool and workshop buttons, with its shadow.
void tuileCreme(QPainter &p, const QRectF &tuile, double rayon)
{
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 60));
    // The shadow is the same shape moved right and down, and the tile then covers all but a thin
    // edge of it. Callers have to leave room for that shift inside the image.
    p.drawRoundedRect(tuile.translated(0.8, 1.6), rayon, rayon);
    QLinearGradient fond(0, tuile.top(), 0, tuile.bottom());
    fond.setColorAt(0, QColor(0xFF, 0xFB, 0xF2));
    fond.setColorAt(1, QColor(0xF0, 0xDE, 0xBC));
    p.setPen(QPen(QColor(0xB0, 0x80, 0x58), 1.2));
    p.setBrush(fond);
    p.drawRoundedRect(tuile, rayon, rayon);
}

QImage boutonOutil(const OutilPlace &o)
{
    const QRect r = placeOutil(o);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const double h = hauteurTuile(o);
    // The margins make room for tuileCreme's shadow: the tile ends 1.5 pixels before the right
    // side and 2 before the bottom, and the shadow moves by 0.8 and 1.6, so neither is cut off.
    const QRectF tuile(1.5, 1.0, r.width() - 3.0, h - 3.0);
    tuileCreme(p, tuile, 8);
    p.setPen(QPen(alpha(Qt::white, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(tuile.left() + 7, tuile.top() + 1.5),
               QPointF(tuile.right() - 7, tuile.top() + 1.5));
    // The motif is a square on the shorter side of the tile, with 4 pixels free at each end. For
    // tool 5 the tile is 58 x 39, so the motif is 31 pixels wide.
    const double cote = std::min(tuile.width(), tuile.height()) - 8;
    dessinerMotif(
        p, o.motif,
        QRectF(tuile.center().x() - cote / 2, tuile.center().y() - cote / 2 + 0.5, cote, cote));
    return image;
}

struct TriPlace
{
    Motif motif;
    QRect place; // twips
    int lignes;  // lines of the caption the program draws at the bottom
};

// A row's position is the number in its file name, tri0.png to tri7.png, so inserting or moving a
// row renumbers the pictures. The motifs follow the same order as the list icons drawn in main.
const TriPlace Tris[] = {
    {Motif::Recette, {150, 2020, 1400, 1005}, 1},
    {Motif::DureeCuisson, {150, 3220, 1400, 645}, 1},
    {Motif::Personnes, {150, 4020, 1395, 765}, 1},
    {Motif::Cout, {150, 4980, 1395, 700}, 1},
    {Motif::Difficulte, {150, 5850, 1395, 645}, 1},
    {Motif::TypePlat, {150, 6700, 1395, 700}, 1},
    {Motif::Ingredient, {150, 7680, 1395, 765}, 1},
    {Motif::DureeRealisation, {150, 8640, 1395, 915}, 2},
};

QRect placeTri(const TriPlace &t)
{
    return depuisTwips(t.place.x(), t.place.y(), t.place.width(), t.place.height());
}

// A terracotta tile whose lower part stays a plain mid tone, on which white, yellow and black
// captions all read; the medallion of the mode sits above it.
QImage boutonTri(const TriPlace &t)
{
    const QRect r = placeTri(t);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF tuile(1.0, 1.0, r.width() - 2.5, r.height() - 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 70));
    p.drawRoundedRect(tuile.translated(1, 1.5), 9, 9);
    QLinearGradient fond(0, tuile.top(), 0, tuile.bottom());
    fond.setColorAt(0, QColor(0xCF, 0x76, 0x4A));
    fond.setColorAt(0.5, QColor(0xBE, 0x60, 0x38));
    fond.setColorAt(1, QColor(0xAE, 0x54, 0x30));
    p.setPen(QPen(QColor(0x74, 0x34, 0x1C), 1.2));
    p.setBrush(fond);
    p.drawRoundedRect(tuile, 9, 9);
    p.setPen(QPen(alpha(QColor(0xFF, 0xD8, 0xB8), 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tuile.adjusted(1.5, 1.5, -1.5, -1.5), 7.5, 7.5);

    // Height kept free at the bottom for the caption: 15 pixels for one line and 27 for two.
    const double legende = t.lignes == 1 ? 15 : 27;
    // The medallion takes what the caption leaves, up to 36 pixels. The first button has 64.5 - 15
    // - 4 = 45.5 and is capped at 36; the second gets 40.5 - 15 - 4 = 21.5; the last, with two
    // caption lines, gets 58.5 - 27 - 4 = 27.5.
    const double cote = std::min(36.0, tuile.height() - legende - 4);
    // The disc drawn around this point has a radius of cote / 2 + 1, so it starts 2 pixels below
    // the tile's top. When the height is not capped, it ends exactly where the space for the
    // caption begins.
    const QPointF centre(tuile.center().x(), tuile.top() + 2 + cote / 2 + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 70));
    p.drawEllipse(centre + QPointF(0.6, 1.0), cote / 2 + 1, cote / 2 + 1);
    QRadialGradient medaille(centre - QPointF(cote * 0.2, cote * 0.25), cote * 0.8);
    medaille.setColorAt(0, QColor(0xFF, 0xFB, 0xF2));
    medaille.setColorAt(1, QColor(0xEE, 0xDC, 0xBA));
    p.setPen(QPen(QColor(0x74, 0x34, 0x1C), 1.0));
    p.setBrush(medaille);
    p.drawEllipse(centre, cote / 2 + 1, cote / 2 + 1);
    // A square of 0.74 of the size has a diagonal of about 1.05 times the size, just under the
    // disc's diameter of cote + 2: for 36 that is 37.7 against 38. The motif's corners therefore
    // stay inside the medallion.
    const double motif = cote * 0.74;
    dessinerMotif(p, t.motif, QRectF(centre.x() - motif / 2, centre.y() - motif / 2, motif, motif));
    return image;
}

QImage boutonCadre(bool fermer, bool survol)
{
    QImage image = toileVide(20, 23);
    QPainter p(&image);
    preparer(p);
    // The half-pixel offsets centre the one-pixel outline on a row and a column of pixels; on
    // whole coordinates, smoothing would spread it over two fainter ones.
    const QRectF tuile(0.5, 0.5, 19, 22);
    QColor haut = fermer ? TerreClair : OliveClair;
    QColor bas = fermer ? Terre : Olive;
    // Hovering replaces both gradient colours but leaves size and shape alone, so the button does
    // not jump when the program swaps the pictures.
    if (survol) {
        haut = fermer ? QColor(0xF0, 0x6A, 0x48) : QColor(0xA6, 0xB4, 0x5C);
        bas = fermer ? QColor(0xC0, 0x30, 0x22) : QColor(0x5E, 0x70, 0x28);
    }
    p.setPen(QPen(fermer ? QColor(0x6A, 0x2E, 0x18) : QColor(0x3A, 0x42, 0x1E), 1.0));
    p.setBrush(degradeVertical(0, 23, haut, bas));
    p.drawRoundedRect(tuile, 4, 4);
    p.setPen(QPen(survol ? QColor(Qt::white) : Creme, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (fermer) {
        // The two strokes cross at (10, 11.5), the centre of the tile.
        p.drawLine(QPointF(6, 7.5), QPointF(14, 15.5));
        p.drawLine(QPointF(14, 7.5), QPointF(6, 15.5));
    } else {
        p.drawLine(QPointF(5.5, 15), QPointF(14.5, 15));
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Skins.

// A framed area on which a widget of the program stands: a sunken edge and a calm inside.
void cadreCreux(QPainter &p, const QRectF &zone, QColor interieur)
{
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 40));
    // Everything is drawn outwards from the zone, by 3 pixels and by 4 below. The border itself
    // lies 2 pixels outside, so a widget placed exactly on the zone covers none of it. Callers
    // need to keep that much space free around.
    p.drawRoundedRect(zone.adjusted(-3, -3, 3, 4), 6, 6);
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x46), 1.5));
    p.setBrush(interieur);
    p.drawRoundedRect(zone.adjusted(-2, -2, 2, 2), 4, 4);
}

// The band that carries the title of an area (its text is drawn by the program).
void bandeauTitre(QPainter &p, const QRectF &zone)
{
    QLinearGradient g(0, zone.top(), 0, zone.bottom());
    g.setColorAt(0, QColor(0xF6, 0xE6, 0xC6));
    g.setColorAt(1, QColor(0xE8, 0xCF, 0xA0));
    QPainterPath forme;
    forme.addRoundedRect(zone, 6, 6);
    QPainterPath basCarre;
    basCarre.addRect(zone.adjusted(0, zone.height() / 2, 0, 0));
    // Joining the rounded rectangle with a plain one over its lower half squares the two bottom
    // corners. One united path gets a single outline; drawing two shapes would leave a line across
    // the middle.
    forme = forme.united(basCarre);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x58), 1.0));
    p.setBrush(g);
    p.drawPath(forme);
    p.fillRect(QRectF(zone.left(), zone.bottom() - 2.5, zone.width(), 2.5), Terre);
}

void cadreFenetre(QPainter &p, const QRectF &tout, double bord, double rayon)
{
    QLinearGradient bois(0, 0, tout.width(), tout.height());
    bois.setColorAt(0, QColor(0xA0, 0x52, 0x30));
    bois.setColorAt(0.5, QColor(0x86, 0x40, 0x24));
    bois.setColorAt(1, QColor(0x6E, 0x34, 0x1C));
    // The whole area is painted in opaque wood first, including the corners outside the rounded
    // paper. This must be the first step of a skin: it erases whatever was there, and the images
    // it is used on start with undefined pixels.
    p.fillRect(tout, bois);
    const QRectF papier = tout.adjusted(bord, bord, -bord, -bord);
    QLinearGradient fond(0, papier.top(), 0, papier.bottom());
    fond.setColorAt(0, QColor(0xFD, 0xF7, 0xEA));
    fond.setColorAt(1, QColor(0xF4, 0xE7, 0xCD));
    p.setPen(QPen(QColor(0xE8, 0xB0, 0x88), 1.0));
    p.setBrush(fond);
    p.drawRoundedRect(papier, rayon, rayon);
}

void auvent(QPainter &p, double gauche, double droite, double haut, double hauteur)
{
    const double bande = 24;
    for (double x = gauche; x < droite; x += bande) {
        const bool rouge = int((x - gauche) / bande) % 2 == 0;
        // The last stripe takes what is left. From 6 to 1018 there are 42 stripes of 24 pixels and
        // a last one of 4.
        const double l = std::min(bande, droite - x);
        QPainterPath b;
        b.moveTo(x, haut);
        b.lineTo(x + l, haut);
        b.lineTo(x + l, haut + hauteur);
        // The sweep of -180 degrees goes clockwise from the right end through the bottom to the
        // left end, which makes the hanging scallop. It adds half the stripe's width: with a top
        // of 6 and a height of 8, a full stripe reaches down to 26.
        b.arcTo(QRectF(x, haut + hauteur - l / 2, l, l), 0, -180);
        b.closeSubpath();
        p.setPen(QPen(alpha(TerreFonce, 120), 0.8));
        p.setBrush(rouge ? Terre : Creme);
        p.drawPath(b);
    }
    p.fillRect(QRectF(gauche, haut, droite - gauche, 2), alpha(TerreFonce, 140));
}

void ustensiles(QPainter &p, double x, double y)
{
    // A rail and three hanging utensils: ladle, whisk, wooden spoon.
    p.setPen(QPen(QColor(0x7A, 0x6A, 0x5A), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + 60, y));
    p.setPen(QPen(QColor(0x7A, 0x6A, 0x5A), 1.5));
    p.setBrush(Qt::NoBrush);
    // The three hooks are lower half-ellipses at 10, 30 and 50 units from the left of the rail,
    // directly above the handles of the ladle, the whisk and the spoon. Moving a utensil means
    // moving its hook too.
    for (double cx : {x + 10, x + 30, x + 50})
        p.drawArc(QRectF(cx - 3, y - 1, 6, 9), 0, -180 * 16);

    const QColor metal(0xA8, 0xA4, 0x9C), metalFonce(0x6A, 0x66, 0x5E);
    // ladle
    p.setPen(QPen(metalFonce, 1.2));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(x + 8, y + 10, 4, 150), 2, 2);
    QRadialGradient louche(QPointF(x + 6, y + 166), 16);
    louche.setColorAt(0, QColor(0xE0, 0xDC, 0xD4));
    louche.setColorAt(1, metalFonce);
    p.setBrush(louche);
    // The chord from 180 degrees over another 180 is the lower half of the circle, the bowl of the
    // ladle. The line after it redraws the flat top at the circle's centre height, 148 + 14 = 162.
    p.drawChord(QRectF(x - 4, y + 148, 28, 28), 180 * 16, 180 * 16);
    p.drawLine(QPointF(x - 4, y + 162), QPointF(x + 24, y + 162));
    // whisk
    p.setBrush(QColor(0x9A, 0x5A, 0x34));
    p.drawRoundedRect(QRectF(x + 27, y + 10, 6, 46), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metalFonce, 1.1));
    // Each pass draws one closed wire from the handle down to 132 and back. The value sets how far
    // the two halves spread, so 3, 7 and 11 give three loops nested in one another.
    for (double e : {3.0, 7.0, 11.0}) {
        QPainterPath fil;
        fil.moveTo(x + 30, y + 56);
        fil.cubicTo(x + 30 - e * 1.4, y + 86, x + 30 - e, y + 128, x + 30, y + 132);
        fil.cubicTo(x + 30 + e, y + 128, x + 30 + e * 1.4, y + 86, x + 30, y + 56);
        p.drawPath(fil);
    }
    // wooden spoon
    const QColor bois(0xC8, 0x94, 0x5C), boisFonce(0x8A, 0x5A, 0x30);
    p.setPen(QPen(boisFonce, 1.2));
    p.setBrush(bois);
    p.drawRoundedRect(QRectF(x + 48, y + 10, 5, 120), 2.5, 2.5);
    p.drawEllipse(QRectF(x + 42, y + 126, 17, 30));
    p.setPen(QPen(alpha(Qt::white, 120), 1.2));
    p.drawLine(QPointF(x + 47, y + 132), QPointF(x + 47, y + 146));
}

void brinHerbes(QPainter &p, QPointF base, double longueur, double angle)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    p.setPen(QPen(OliveFonce, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -longueur));
    // One pair of leaves every 6 units, starting 8 above the base. A sprig of 58 gets nine pairs,
    // at 8 to 56, and those beyond 60 percent of its length (from 38 up) are lighter, like young
    // growth.
    for (double y = 8; y < longueur; y += 6) {
        for (double cote : {-1.0, 1.0}) {
            p.save();
            p.translate(0, -y);
            // Each leaf is turned 55 degrees to its side around its own point on the stem. The
            // inner save and restore undo that before the next leaf, so the angles do not add up.
            p.rotate(cote * 55);
            p.setPen(QPen(OliveFonce, 0.6));
            p.setBrush(y > longueur * 0.6 ? OliveClair : Olive);
            p.drawEllipse(QRectF(-1.8, -9, 3.6, 9));
            p.restore();
        }
    }
    p.restore();
}

void titreMijotine(QPainter &p, QPointF centre, double taille)
{
    const QFont f = police(QStringLiteral("DejaVu Serif"), taille, true, true);
    const QPainterPath titre = texteCentre(QStringLiteral("Mijotine"), f, centre);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 70));
    p.drawPath(titre.translated(1.5, 2));
    // The cream halo is a pen centred on the letters' contour: 46 / 8 = 5.75 pixels, of which
    // about 2.9 fall outside. The inner half would eat into the letters, so the filled drawing has
    // to come after it.
    p.setPen(QPen(Creme, taille / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(titre);
    QLinearGradient g(0, centre.y() - taille / 2, 0, centre.y() + taille / 2);
    g.setColorAt(0, TerreClair);
    g.setColorAt(0.55, Terre);
    g.setColorAt(1, TerreFonce);
    p.setPen(QPen(TerreFonce, 0.8));
    p.setBrush(g);
    p.drawPath(titre);
}

QImage peauPrincipale()
{
    QImage image(1024, 771, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(0, 0, 1024, 771), 5, 12);
    // The specks go on the bare paper before the panels, which then stay smooth under the
    // program's texts. The seed is this skin's own, so its texture can be changed without touching
    // the others.
    grain(p, QRectF(6, 6, 1012, 759), 16000, Encre, 7);
    auvent(p, 6, 1018, 6, 8);

    // Title, in the upper band left of the frame buttons.
    dessinerMotif(p, Motif::Marmite, QRectF(560, 44, 60, 60));
    titreMijotine(p, QPointF(748, 72), 46);
    p.setPen(OliveFonce);
    p.setFont(police(QStringLiteral("Comic Neue"), 14, true, true));
    p.drawText(QRectF(640, 96, 220, 18), Qt::AlignCenter,
               QStringLiteral("le carnet de recettes qui mijote"));

    // Sort buttons: a rail along the left.
    const QRectF rail(6, 127, 101, 520);
    p.setPen(QPen(alpha(OliveFonce, 120), 1.0));
    p.setBrush(alpha(OliveClair, 70));
    p.drawRoundedRect(rail, 8, 8);

    // The two lists and their titles.
    bandeauTitre(p, QRectF(106, 113, 347, 24));
    cadreCreux(p, QRectF(108, 139, 343, 558), QColor(0xFF, 0xFB, 0xF3));
    // This band crosses the middle of the frame just drawn and marks the second list. It has to
    // come after cadreCreux, which would otherwise paint over it.
    bandeauTitre(p, QRectF(108, 402, 343, 24));

    // The column of tools 5 to 10.
    const QRectF colonne(459, 127, 72, 465);
    p.setPen(QPen(alpha(OliveFonce, 120), 1.0));
    p.setBrush(alpha(OliveClair, 70));
    p.drawRoundedRect(colonne, 8, 8);

    // The recipe panel and its title.
    bandeauTitre(p, QRectF(531, 115, 413, 24));
    cadreCreux(p, QRectF(533, 142, 409, 529), QColor(0xFF, 0xFB, 0xF3));

    // The rail spans 952 to 1012, in the strip between the frame of the recipe panel, which ends
    // at 945, and the window's border.
    ustensiles(p, 952, 150);

    // Bottom: a gingham cloth and a word of welcome.
    QPainterPath nappe;
    nappe.addRoundedRect(QRectF(6, 730, 1012, 35), 10, 10);
    QPainterPath hautCarre;
    // The extra rectangle squares the upper corners of the cloth, so it meets the line above it
    // across the full width; the lower corners stay round to follow the paper.
    hautCarre.addRect(QRectF(6, 730, 1012, 12));
    vichy(p, nappe.united(hautCarre), 7, QColor(0xB8, 0x43, 0x2F));
    p.fillRect(QRectF(6, 728, 1012, 2), alpha(TerreFonce, 160));
    p.setPen(QPen(alpha(Encre, 40), 1.0));
    p.setFont(police(QStringLiteral("Comic Neue"), 22, true, true));
    p.setPen(Terre);
    p.drawText(QRectF(700, 684, 300, 36), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Bon appétit !"));
    return image;
}

QImage peauSplash()
{
    // The splash is 601 x 453 pixels, from its size in twips. The strips at the bottom subtract
    // from the image's height, but the texts and the body use fixed pixel positions.
    const QRect taille = depuisTwips(0, 0, 9015, 6795);
    QImage image(taille.width(), taille.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(image.rect()), 5, 12);
    grain(p, QRectF(6, 6, image.width() - 12, image.height() - 12), 4200, Encre, 11);

    // Header: the name, left of the close button.
    dessinerMotif(p, Motif::Marmite, QRectF(18, 20, 36, 36));
    titreMijotine(p, QPointF(128, 40), 30);
    p.setPen(OliveFonce);
    p.setFont(police(QStringLiteral("Comic Neue"), 14, true, true));
    p.drawText(QRectF(210, 28, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("le carnet de recettes qui mijote"));

    // The wording of the start-up check box, right of its box.
    const QRect choix = depuisTwips(3270, 1090, 2655, 255);
    p.setPen(Encre);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 11));
    p.drawText(QRectF(choix.x() + 20, choix.y(), choix.width() - 20, choix.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Afficher au démarrage"));

    // Body: a big casserole and a few words.
    const QRectF corps(14, 98, 444, 222);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(OliveClair, 50));
    p.drawRoundedRect(corps, 10, 10);
    p.save();
    p.translate(116, 278);
    // Squashing the height to 16 percent turns the round shadow into a flat ellipse, 172 wide and
    // about 28 high, lying under the pot. The gradient is squashed with it, so it still fades
    // evenly to the rim.
    p.scale(1, 0.16);
    ombrePortee(p, QPointF(0, 0), 86, 70);
    p.restore();
    dessinerMotif(p, Motif::Marmite, QRectF(30, 120, 170, 170));
    brinHerbes(p, QPointF(210, 304), 58, 12);
    brinHerbes(p, QPointF(216, 306), 46, 32);
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("Comic Neue"), 22, true));
    p.drawText(QRectF(228, 118, 224, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vos recettes"));
    p.drawText(QRectF(228, 146, 224, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("à portée de main"));
    p.setPen(Encre);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 11));
    p.drawText(QRectF(228, 186, 224, 60), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Saisissez-les à la main ou\nimportez-les du site partenaire,\n"
                              "classez-les, retrouvez-les\net imprimez leurs fiches."));

    // The strip of buttons at the right: a calm column.
    const QRect bande = depuisTwips(6960, 980, 1935, 4980);
    p.setPen(QPen(alpha(OliveFonce, 120), 1.0));
    p.setBrush(alpha(OliveClair, 70));
    p.drawRoundedRect(QRectF(bande).adjusted(-1, -1, 1, 1), 6, 6);

    // Footer.
    const double basCorps = 400;
    p.setPen(Terre);
    p.setFont(police(QStringLiteral("Comic Neue"), 17, true, true));
    p.drawText(QRectF(14, basCorps + 2, image.width() - 28, 22), Qt::AlignCenter,
               QStringLiteral("Bon appétit !"));
    QPainterPath nappe;
    // The cloth runs from 426 to 6 pixels above the image's lower edge: its height is the image's
    // less 432, which is 21 for 453.
    nappe.addRoundedRect(QRectF(6, 426, image.width() - 12, image.height() - 432), 10, 10);
    QPainterPath hautCarre;
    hautCarre.addRect(QRectF(6, 426, image.width() - 12, 8));
    vichy(p, nappe.united(hautCarre), 6, QColor(0xB8, 0x43, 0x2F));
    p.fillRect(QRectF(6, 424, image.width() - 12, 2), alpha(TerreFonce, 160));
    return image;
}

// The close button of the tool windows (search, about): larger than the main window's.
QImage boutonFermer(bool survol)
{
    const QRect r = depuisTwips(0, 0, 540, 465);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF tuile(1, 1, r.width() - 2.5, r.height() - 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 60));
    p.drawRoundedRect(tuile.translated(0.8, 1.2), 6, 6);
    // As in boutonCadre, hovering changes the colours alone. The tile is smaller than the image by
    // enough for the shadow, which moves by 0.8 and 1.2.
    const QColor haut = survol ? QColor(0xF0, 0x6A, 0x48) : TerreClair;
    const QColor bas = survol ? QColor(0xC0, 0x30, 0x22) : Terre;
    p.setPen(QPen(QColor(0x6A, 0x2E, 0x18), 1.0));
    p.setBrush(degradeVertical(tuile.top(), tuile.bottom(), haut, bas));
    p.drawRoundedRect(tuile, 6, 6);
    p.setPen(QPen(survol ? QColor(Qt::white) : Creme, 3.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = tuile.center();
    p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
    p.drawLine(c + QPointF(7, -7), c + QPointF(-7, 7));
    return image;
}

// The search button of the search window: a magnifier and its word on a terracotta tile.
QImage boutonRechercher(bool survol)
{
    const QRect r = depuisTwips(0, 0, 1935, 795);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF tuile(1.0, 1.0, r.width() - 3.0, r.height() - 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 70));
    p.drawRoundedRect(tuile.translated(1, 1.5), 10, 10);
    QLinearGradient fond(0, tuile.top(), 0, tuile.bottom());
    fond.setColorAt(0, survol ? QColor(0xDE, 0x86, 0x58) : QColor(0xCF, 0x76, 0x4A));
    fond.setColorAt(1, survol ? QColor(0xBE, 0x60, 0x38) : QColor(0xAE, 0x54, 0x30));
    p.setPen(QPen(QColor(0x74, 0x34, 0x1C), 1.2));
    p.setBrush(fond);
    p.drawRoundedRect(tuile, 10, 10);
    p.setPen(QPen(alpha(QColor(0xFF, 0xD8, 0xB8), 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tuile.adjusted(1.5, 1.5, -1.5, -1.5), 8.5, 8.5);
    // The magnifier takes the tile's height less 11 pixels above and below, 28 of 50 here. The
    // word is then centred in what is left: it starts 8 pixels after that width and stops 4 before
    // the right edge.
    const double cote = tuile.height() - 22;
    dessinerMotif(p, Motif::Loupe, QRectF(tuile.left() + 7, tuile.top() + 11, cote, cote));
    p.setPen(survol ? QColor(Qt::white) : Creme);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12, true));
    p.drawText(QRectF(tuile.left() + cote + 8, tuile.top(), tuile.width() - cote - 12,
                      tuile.height()),
               Qt::AlignCenter, QStringLiteral("Rechercher"));
    return image;
}

// The wording of an option or a check box of the search window, right of its box.
void libelleCase(QPainter &p, int gauche, int haut, const QString &texte)
{
    // The position is that of the option box in the window, in twips. The words start 20 pixels to
    // its right and have 167 pixels before the drawing area ends; a height of 255 twips is 17
    // pixels, widened by one above and below.
    const QRect r = depuisTwips(gauche, haut, 2800, 255);
    p.setPen(Encre);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12));
    p.drawText(QRectF(r.x() + 20, r.y() - 1, r.width() - 20, r.height() + 2),
               Qt::AlignLeft | Qt::AlignVCenter, texte);
}

void titreZone(QPainter &p, const QRectF &zone, const QString &texte)
{
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12, true));
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, texte);
    p.setPen(QPen(alpha(TerreFonce, 90), 1.0));
    // The rule has a fixed length of 330 pixels, the width of the zones passed in, and does not
    // follow a zone of another width.
    p.drawLine(QPointF(zone.left(), zone.bottom()), QPointF(zone.left() + 330, zone.bottom()));
}

QImage peauRecherche()
{
    const QRect taille = depuisTwips(0, 0, 15345, 11535);
    QImage image(taille.width(), taille.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(image.rect()), 5, 12);
    grain(p, QRectF(6, 6, image.width() - 12, image.height() - 12), 15000, Encre, 13);
    auvent(p, 6, image.width() - 6, 6, 8);

    // Header: what the window is for, left of the close button.
    dessinerMotif(p, Motif::Loupe, QRectF(52, 44, 52, 52));
    p.setPen(Terre);
    p.setFont(police(QStringLiteral("Comic Neue"), 34, true));
    p.drawText(QRectF(116, 44, 500, 52), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Recherche multicritères"));
    titreMijotine(p, QPointF(860, 72), 34);

    // The criteria, on a calm panel at the left.
    const QRectF criteres(40, 120, 380, 580);
    p.setPen(QPen(alpha(OliveFonce, 120), 1.0));
    p.setBrush(alpha(OliveClair, 60));
    p.drawRoundedRect(criteres, 10, 10);

    titreZone(p, QRectF(64, 132, 330, 22), QStringLiteral("Texte à rechercher"));
    const QRect saisie = depuisTwips(1030, 2520, 4740, 260);
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x46), 1.5));
    // Black surrounds the input field by 6 pixels at the sides and 4 above and below. The field is
    // at (69, 168) and 316 x 17, so the dark box goes from 63 to 391 and from 164 to 189.
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(saisie).adjusted(-6, -4, 6, 4), 4, 4);
    libelleCase(p, 960, 2840, QStringLiteral("commence par"));
    libelleCase(p, 3360, 2840, QStringLiteral("contient"));

    // Opt_Liste(0..4).
    libelleCase(p, 950, 3330, QStringLiteral("Ingrédients"));
    libelleCase(p, 950, 4070, QStringLiteral("Durées de cuisson"));
    libelleCase(p, 4000, 4065, QStringLiteral("Durées de réalisation"));
    libelleCase(p, 950, 4760, QStringLiteral("Recettes"));
    libelleCase(p, 4000, 4760, QStringLiteral("Nombres de personnes"));
    p.setPen(QPen(alpha(TerreFonce, 90), 1.0));
    // The rules fall between the rows of options, whose labels start near 222, 271 and 317.
    p.drawLine(QPointF(64, 250), QPointF(394, 250));
    p.drawLine(QPointF(64, 302), QPointF(394, 302));

    // The recipes' filters and their two lists.
    titreZone(p, QRectF(64, 344, 330, 20), QStringLiteral("Filtres des recettes"));
    libelleCase(p, 960, 5560, QStringLiteral("Difficulté"));
    libelleCase(p, 4000, 5560, QStringLiteral("Coût"));
    for (const QRect &l : {depuisTwips(960, 5990, 2020, 2430), depuisTwips(3960, 5990, 2020, 2430)})
        cadreCreux(p, QRectF(l), Qt::black);

    // The hits, under their title band.
    const QRect liste = depuisTwips(8160, 2160, 5850, 7965);
    bandeauTitre(p, QRectF(liste.x() - 2, liste.y() - 28, liste.width() + 4, 24));
    p.setPen(Encre);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 13, true));
    p.drawText(QRectF(liste.x() + 8, liste.y() - 28, liste.width() - 16, 22),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Résultats"));
    p.setPen(alpha(Encre, 170));
    p.setFont(police(QStringLiteral("DejaVu Sans"), 11, false, true));
    // QRect::bottom() is the last pixel inside, 674, not the edge at 675. Adding 6 puts the hint
    // at 680, just under the frame, which reaches 679.
    p.drawText(QRectF(liste.x(), liste.bottom() + 6, liste.width(), 18), Qt::AlignCenter,
               QStringLiteral("Un double clic sur un résultat l'affiche dans la fenêtre principale"));
    cadreCreux(p, QRectF(liste), QColor(148, 173, 214));

    ustensiles(p, 952, 150);

    // Bottom: the gingham cloth of the other windows.
    const double bas = image.height() - 41;
    QPainterPath nappe;
    nappe.addRoundedRect(QRectF(6, bas, image.width() - 12, 35), 10, 10);
    QPainterPath hautCarre;
    hautCarre.addRect(QRectF(6, bas, image.width() - 12, 12));
    vichy(p, nappe.united(hautCarre), 7, QColor(0xB8, 0x43, 0x2F));
    p.fillRect(QRectF(6, bas - 2, image.width() - 12, 2), alpha(TerreFonce, 160));
    return image;
}

// The maker's banner of the about window: a ribbon that leads to the maker's site.
QImage banniereAuteur()
{
    const QRect r = depuisTwips(0, 0, 6820, 1095);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF ruban(2, 4, r.width() - 5, r.height() - 9);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 60));
    p.drawRoundedRect(ruban.translated(1, 2), 12, 12);
    QLinearGradient fond(0, ruban.top(), 0, ruban.bottom());
    fond.setColorAt(0, QColor(0x8E, 0x9A, 0x5C));
    fond.setColorAt(1, OliveFonce);
    p.setPen(QPen(QColor(0x3A, 0x42, 0x1E), 1.2));
    p.setBrush(fond);
    p.drawRoundedRect(ruban, 12, 12);
    p.setPen(QPen(alpha(Creme, 130), 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed seam is 4 pixels inside the ribbon, and its radius is reduced from 12 to 9 so
    // that it runs nearly parallel to the border around the corners.
    p.drawRoundedRect(ruban.adjusted(4, 4, -4, -4), 9, 9);
    dessinerMotif(p, Motif::Auteur, QRectF(14, 10, 52, 52));
    p.setPen(Creme);
    p.setFont(police(QStringLiteral("Comic Neue"), 24, true));
    p.drawText(QRectF(78, 8, ruban.width() - 90, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Les logiciels de la marmite"));
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12));
    p.setPen(alpha(Creme, 230));
    p.drawText(QRectF(80, 40, ruban.width() - 92, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Découvrez-les sur www.mijotine.example"));
    return image;
}

// One button of the about window's strip: a cream card with the program's picture and
// name; the two small ones hold their words only.
QImage boutonLogiciel(int largeur, int hauteur, Motif motif, bool avecMotif, const QString &nom,
                      const QString &sousTitre)
{
    const QRect r = depuisTwips(0, 0, largeur, hauteur);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF carte(1.5, 1.5, r.width() - 4, r.height() - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 60));
    p.drawRoundedRect(carte.translated(1, 1.5), 8, 8);
    QLinearGradient fond(0, carte.top(), 0, carte.bottom());
    fond.setColorAt(0, QColor(0xFF, 0xFB, 0xF2));
    fond.setColorAt(1, QColor(0xF0, 0xDE, 0xBC));
    p.setPen(QPen(QColor(0xB0, 0x80, 0x58), 1.2));
    p.setBrush(fond);
    p.drawRoundedRect(carte, 8, 8);
    // haut is the running top of the content. It moves down by the motif's height when there is
    // one, so the name follows the picture or starts at the top of the card.
    double haut = carte.top() + 3;
    if (avecMotif) {
        // The motif leaves 30 pixels of the card's height for the two lines of text: a card 69
        // high gets a motif of 39.
        const double cote = carte.height() - 30;
        dessinerMotif(p, motif, QRectF(carte.center().x() - cote / 2, haut, cote, cote));
        haut += cote;
    }
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("Comic Neue"), avecMotif ? 15 : 13, true));
    p.drawText(QRectF(carte.left() + 2, haut, carte.width() - 4, avecMotif ? 16 : 18),
               Qt::AlignCenter, nom);
    p.setPen(Encre);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 9));
    // The subtitle is placed from the bottom of the card, not after the name. On the small buttons
    // the name's box ends at 22.5, which is also where this one starts (38.5 - 16).
    p.drawText(QRectF(carte.left() + 2, carte.bottom() - (avecMotif ? 13 : 16), carte.width() - 4,
                      12),
               Qt::AlignCenter, sousTitre);
    return image;
}

// The OK button of the display-mode dialog: a grey tile for the caption the program draws.
QImage boutonOK()
{
    const QRect r = depuisTwips(0, 0, 1095, 855);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    // The tile is 5 pixels smaller than the image and starts at 2, which leaves 3 at the right and
    // bottom for a shadow shifted by 1.5.
    const QRectF tuile(2, 2, r.width() - 5, r.height() - 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRoundedRect(tuile.translated(1.5, 1.5), 6, 6);
    QLinearGradient fond(0, tuile.top(), 0, tuile.bottom());
    fond.setColorAt(0, QColor(0xD8, 0xD8, 0xD8));
    fond.setColorAt(1, QColor(0xA8, 0xA8, 0xA8));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.0));
    p.setBrush(fond);
    p.drawRoundedRect(tuile, 6, 6);
    p.setPen(QPen(alpha(Qt::white, 200), 1.0));
    p.drawLine(QPointF(tuile.left() + 6, tuile.top() + 1.5),
               QPointF(tuile.right() - 6, tuile.top() + 1.5));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Pictures of the sample recipes, 640 x 384.

void tranchePomme(QPainter &p, QPointF centre, double angle, double longueur, double largeur)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath tranche;
    // A crescent: the peel along the outer curve, the flesh caramelised towards the tips.
    tranche.moveTo(-longueur / 2, 0);
    // A quadratic curve reaches only half the height of its control point. The outer curve
    // therefore rises to largeur and the inner one to 0.35 of it: for 36, that is 36 and 12.6.
    // Both bulge to the same side, towards negative y, which gives the crescent.
    tranche.quadTo(0, -largeur * 2.0, longueur / 2, 0);
    tranche.quadTo(0, -largeur * 0.7, -longueur / 2, 0);
    QRadialGradient chair(QPointF(0, -largeur * 0.7), longueur * 0.55);
    chair.setColorAt(0, QColor(0xF8, 0xDA, 0x8C));
    chair.setColorAt(0.55, QColor(0xEC, 0xB0, 0x54));
    chair.setColorAt(1, QColor(0xA8, 0x5C, 0x1C));
    p.setPen(QPen(QColor(0x9A, 0x5A, 0x20, 170), 0.9));
    p.setBrush(chair);
    p.drawPath(tranche);
    QPainterPath peau;
    peau.moveTo(-longueur / 2 + 3, -1.5);
    // The peel follows the outer curve a little inside it, with its ends pulled in by 3 pixels so
    // that the round caps do not stick out past the tips.
    peau.quadTo(0, -largeur * 2.0 + 2.2, longueur / 2 - 3, -1.5);
    p.setPen(QPen(QColor(0x9A, 0x2A, 0x1C), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(peau);
    p.setPen(QPen(QColor(255, 250, 225, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath reflet;
    reflet.moveTo(-longueur / 4, -largeur * 0.72);
    reflet.quadTo(0, -largeur * 0.95, longueur / 5, -largeur * 0.8);
    p.drawPath(reflet);
    p.restore();
}

void couronneTranches(QPainter &p, QPointF c, double rayon, int nombre, double longueur,
                      double largeur, double decalage)
{
    // The slices are spread evenly and each is drawn over the one before, the last one also over
    // the first. Overlap needs slices longer than their spacing: 30 of them at radius 110 stand 23
    // pixels apart and are 72 long.
    for (int i = 0; i < nombre; ++i) {
        const double a = 2 * Pi * i / nombre + decalage;
        const QPointF pos = c + QPointF(rayon * std::cos(a), rayon * std::sin(a));
        // The peel faces outward; a small tilt lays each slice over the next like scales.
        tranchePomme(p, pos, a * 180 / Pi + 90 + 8, longueur, largeur);
    }
}

void pommeEntiere(QPainter &p, QPointF c, double r)
{
    // The shadow is moved right and down while the highlight of the skin is up and to the left, so
    // the light agrees with that of the tart.
    ombrePortee(p, c + QPointF(6, 8), r * 1.15, 80);
    QRadialGradient peau(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    peau.setColorAt(0, QColor(0xF0, 0x6A, 0x4A));
    peau.setColorAt(0.5, QColor(0xC4, 0x2E, 0x24));
    peau.setColorAt(1, QColor(0x6E, 0x14, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(peau);
    p.drawEllipse(c, r, r * 0.95);
    p.setBrush(alpha(Qt::white, 110));
    p.drawEllipse(c - QPointF(r * 0.42, r * 0.45), r * 0.16, r * 0.1);
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x1E), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(4, -r * 0.3));
    p.setPen(QPen(QColor(0x4E, 0x6A, 0x22), 1));
    p.setBrush(QColor(0x6E, 0x96, 0x32));
    QPainterPath feuille;
    feuille.moveTo(c + QPointF(4, -r * 0.28));
    feuille.quadTo(c + QPointF(20, -r * 0.6), c + QPointF(36, -r * 0.34));
    feuille.quadTo(c + QPointF(18, -r * 0.12), c + QPointF(4, -r * 0.28));
    p.drawPath(feuille);
}

void batonCannelle(QPainter &p, QPointF a, QPointF b, double epaisseur)
{
    // The gradient is fixed around the height of point a and is used as the pen's brush, which
    // shades the thick line from top to bottom. Where the stick climbs above that range it keeps
    // the first, lightest colour.
    QLinearGradient g(a + QPointF(0, -epaisseur), a + QPointF(0, epaisseur));
    g.setColorAt(0, QColor(0xB0, 0x6A, 0x3A));
    g.setColorAt(0.5, QColor(0x8A, 0x48, 0x22));
    g.setColorAt(1, QColor(0x5A, 0x2C, 0x14));
    p.setPen(QPen(g, epaisseur, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x4A, 0x22, 0x10, 150), 1));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6E, 0x36, 0x1A));
    p.drawEllipse(b, epaisseur * 0.25, epaisseur * 0.5);
}

// A star anise: eight pods around a centre.
void badiane(QPainter &p, QPointF c, double r, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 70));
    p.drawEllipse(QPointF(3, 4), r, r);
    for (int i = 0; i < 8; ++i) {
        p.save();
        // Each pod is described pointing up and turned by a multiple of 45 degrees. Its own save
        // and restore bring the painter back to the star's frame, so the turns do not accumulate.
        p.rotate(i * 45);
        QPainterPath gousse;
        gousse.moveTo(0, 0);
        gousse.cubicTo(r * 0.35, -r * 0.3, r * 0.25, -r * 0.9, 0, -r);
        gousse.cubicTo(-r * 0.25, -r * 0.9, -r * 0.35, -r * 0.3, 0, 0);
        QLinearGradient g(0, 0, 0, -r);
        g.setColorAt(0, QColor(0x4A, 0x22, 0x10));
        g.setColorAt(1, QColor(0x9A, 0x52, 0x26));
        p.setPen(QPen(QColor(0x3A, 0x1A, 0x0A), 0.8));
        p.setBrush(g);
        p.drawPath(gousse);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC8, 0x8A, 0x4A));
        p.drawEllipse(QPointF(0, -r * 0.5), r * 0.08, r * 0.14);
        p.restore();
    }
    p.restore();
}

QImage photoTarte()
{
    QImage image(640, 384, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    // Six planks of 64 pixels fill the 384 pixels of height exactly. As the first step it also
    // gives every pixel a defined, opaque colour.
    boisTable(p, QRectF(0, 0, 640, 384), QColor(0xB8, 0x86, 0x56), 64, 21);

    // A linen cloth under the tart.
    QPainterPath linge;
    // The cloth starts above the image and ends below it, so its rounded corners and its two short
    // edges are out of sight and it seems to run across the table.
    linge.addRoundedRect(QRectF(110, -20, 420, 430), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 40));
    p.drawPath(linge.translated(4, 4));
    vichy(p, linge, 12, QColor(0xA8, 0x46, 0x34));
    // A thin brown veil over the finished gingham lowers its contrast, so that the cloth stays
    // behind the tart.
    p.fillPath(linge, QColor(0x80, 0x50, 0x30, 40));

    const QPointF c(320, 192);
    ombrePortee(p, c + QPointF(8, 10), 188, 110);

    // Fluted crust.
    QPainterPath croute;
    for (int i = 0; i <= 720; ++i) {
        const double a = 2 * Pi * i / 720;
        // The radius swings between 168.5 and 175.5 thirty times around, which makes the fluted
        // edge. With 720 steps each flute gets 24 points, enough for the straight segments to look
        // curved.
        const double r = 172 + 3.5 * std::cos(30 * a);
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            croute.moveTo(pt);
        else
            croute.lineTo(pt);
    }
    QRadialGradient dore(c, 176);
    // The colour stops start at 80 percent of the radius, about 141 pixels, because the filling of
    // radius 148 covers everything further in. The outer stop, 176, lies just past the highest
    // flute.
    dore.setColorAt(0.80, QColor(0xE2, 0xA6, 0x52));
    dore.setColorAt(0.88, QColor(0xF2, 0xC8, 0x7A));
    dore.setColorAt(1.0, QColor(0xA8, 0x62, 0x26));
    p.setPen(QPen(QColor(0x8A, 0x4E, 0x1C), 1.2));
    p.setBrush(dore);
    p.drawPath(croute);
    for (int i = 0; i < 30; ++i) {
        // The half step puts the creases in the hollows of the edge: there 30 times the angle is
        // an odd multiple of pi, so the cosine is -1. Changing the number of flutes means changing
        // it here as well.
        const double a = 2 * Pi * (i + 0.5) / 30;
        p.setPen(QPen(QColor(0x9A, 0x58, 0x20, 90), 1.4));
        p.drawLine(c + QPointF(150 * std::cos(a), 150 * std::sin(a)),
                   c + QPointF(170 * std::cos(a), 170 * std::sin(a)));
    }
    QRadialGradient creme(c, 148);
    creme.setColorAt(0, QColor(0xF0, 0xCC, 0x84));
    creme.setColorAt(0.9, QColor(0xE2, 0xB0, 0x62));
    creme.setColorAt(1, QColor(0xB8, 0x7A, 0x36));
    p.setPen(Qt::NoPen);
    p.setBrush(creme);
    p.drawEllipse(c, 148, 148);

    // The rings go from the outside in, so that each lies over the inner ends of the one before.
    // The outer ring reaches about 110 + 36 = 146, just inside the filling. The last argument
    // turns each ring a little, in radians, so that the joints do not line up.
    couronneTranches(p, c, 110, 30, 72, 36, 0);
    couronneTranches(p, c, 80, 22, 64, 32, 0.1);
    couronneTranches(p, c, 52, 17, 54, 28, 0.2);
    couronneTranches(p, c, 27, 11, 40, 22, 0.3);
    QRadialGradient coeur(c, 22);
    coeur.setColorAt(0, QColor(0xF6, 0xD8, 0x92));
    coeur.setColorAt(1, QColor(0xC4, 0x80, 0x34));
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x2A), 0.8));
    p.setBrush(coeur);
    p.drawEllipse(c, 20, 20);
    for (int i = 0; i < 6; ++i)
        tranchePomme(p, c + QPointF(9 * std::cos(i * Pi / 3), 9 * std::sin(i * Pi / 3)),
                     i * 60 + 90 + 20, 22, 6);

    // Glaze and a little sugar.
    QRadialGradient nappage(c - QPointF(60, 70), 200);
    nappage.setColorAt(0, QColor(255, 255, 240, 80));
    nappage.setColorAt(0.6, QColor(255, 240, 200, 20));
    nappage.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(nappage);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 150, 150);
    QRandomGenerator hasard(5);
    for (int i = 0; i < 260; ++i) {
        const double a = hasard.generateDouble() * 2 * Pi;
        // The square root spreads the sugar evenly over the disc, because area grows with the
        // square of the radius: half of the grains lie beyond 99 pixels of 140. Without it half
        // would lie within 70 and crowd the centre.
        const double r = std::sqrt(hasard.generateDouble()) * 140;
        p.setBrush(QColor(255, 255, 250, 90 + hasard.bounded(120)));
        p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), 0.8, 0.8);
    }

    pommeEntiere(p, QPointF(60, 300), 46);
    batonCannelle(p, QPointF(530, 54), QPointF(628, 30), 13);
    batonCannelle(p, QPointF(536, 74), QPointF(632, 58), 12);
    badiane(p, QPointF(584, 318), 26, 10);
    badiane(p, QPointF(548, 350), 18, 40);

    // A soft vignette.
    QRadialGradient vignette(QPointF(320, 192), 420);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(image.rect(), vignette);
    return image;
}

void potiron(QPainter &p, QPointF c, double r)
{
    ombrePortee(p, c + QPointF(8, 10), r * 1.1, 90);
    for (int i = 0; i < 7; ++i) {
        // Seven ribs fan out around the upright direction in steps of 0.42 radian, about 24
        // degrees, the fourth being vertical. The outermost lean 72 degrees to each side.
        const double a = -Pi / 2 + (i - 3) * 0.42;
        QRadialGradient cote(c + QPointF(r * 0.5 * std::cos(a), r * 0.5 * std::sin(a)), r);
        cote.setColorAt(0, QColor(0xF8, 0x9C, 0x3A));
        cote.setColorAt(1, QColor(0xB8, 0x52, 0x12));
        p.setPen(QPen(QColor(0x9A, 0x42, 0x10, 160), 1.2));
        p.setBrush(cote);
        p.save();
        p.translate(c);
        // The angle is measured from the x axis while the rib's ellipse is described upright,
        // hence the extra 90 degrees, which gives no turn at all for the middle rib.
        p.rotate(a * 180 / Pi + 90);
        p.drawEllipse(QPointF(0, -r * 0.1), r * 0.42, r * 0.95);
        p.restore();
    }
    QPainterPath tige;
    tige.moveTo(c + QPointF(-6, 4));
    tige.cubicTo(c + QPointF(-10, -14), c + QPointF(-24, -22), c + QPointF(-34, -18));
    tige.lineTo(c + QPointF(-32, -10));
    tige.cubicTo(c + QPointF(-20, -12), c + QPointF(-8, -4), c + QPointF(6, 4));
    tige.closeSubpath();
    p.setPen(QPen(QColor(0x3A, 0x34, 0x16), 1));
    p.setBrush(QColor(0x6E, 0x6A, 0x30));
    p.drawPath(tige);
}

QImage photoVeloute()
{
    QImage image(640, 384, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    boisTable(p, QRectF(0, 0, 640, 384), QColor(0x6E, 0x4A, 0x30), 72, 33);

    // A gingham napkin across the lower left.
    QPainterPath serviette;
    // Three of the napkin's corners lie outside the picture, at x = -20 or y = 420, so the cloth
    // seems to continue past the lower left edge.
    serviette.moveTo(-20, 230);
    serviette.lineTo(250, 300);
    serviette.lineTo(200, 420);
    serviette.lineTo(-20, 420);
    serviette.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 60));
    p.drawPath(serviette.translated(3, 5));
    vichy(p, serviette, 12, QColor(0x7A, 0x84, 0x50));

    // Drawn before the bowl and centred near the upper right corner, so part of it is cut by the
    // edge of the picture.
    potiron(p, QPointF(590, 40), 74);

    const QPointF c(290, 192);
    ombrePortee(p, c + QPointF(12, 14), 188, 130);
    // The bowl's rim, glazed olive outside and cream inside.
    QRadialGradient bord(c - QPointF(50, 60), 220);
    bord.setColorAt(0, QColor(0xFF, 0xFA, 0xEE));
    bord.setColorAt(0.7, QColor(0xEE, 0xE2, 0xC8));
    bord.setColorAt(1, QColor(0xC8, 0xB8, 0x98));
    p.setPen(QPen(OliveFonce, 5));
    p.setBrush(bord);
    p.drawEllipse(c, 168, 168);
    p.setPen(QPen(alpha(Olive, 180), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 160, 160);
    QRadialGradient creux(c, 142);
    // The ring of shade is clear up to about 121 pixels and darkens towards 142. The soup, drawn
    // later with radius 134, hides its inner part, so what shows is a narrow dark band at the
    // inside of the rim.
    creux.setColorAt(0.85, QColor(0, 0, 0, 0));
    creux.setColorAt(1, QColor(0x6A, 0x5A, 0x40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(creux);
    p.drawEllipse(c, 143, 143);

    // The soup.
    QRadialGradient soupe(c - QPointF(30, 30), 160);
    soupe.setColorAt(0, QColor(0xFA, 0xAE, 0x4E));
    soupe.setColorAt(0.7, QColor(0xEC, 0x84, 0x26));
    soupe.setColorAt(1, QColor(0xC4, 0x5E, 0x14));
    p.setBrush(soupe);
    p.drawEllipse(c, 134, 134);
    // The centre of this shade is moved 40 pixels right and down, so the far side, at the upper
    // left, is the one that darkens, like the shadow of the rim on the soup.
    QRadialGradient ombreBol(c + QPointF(40, 40), 150);
    ombreBol.setColorAt(0.75, QColor(0, 0, 0, 0));
    ombreBol.setColorAt(1, QColor(0x60, 0x20, 0x00, 70));
    p.setBrush(ombreBol);
    p.drawEllipse(c, 134, 134);

    // A swirl of cream.
    QPainterPath spirale;
    for (int i = 0; i <= 260; ++i) {
        // The spiral goes from 0 to 13 radians, a little over two turns, while its radius grows
        // from 3 to 70.6. Successive turns are about 33 pixels apart, so soup stays visible
        // between the 7-pixel strokes of cream.
        const double a = i * 0.05;
        const double r = 3 + a * 5.2;
        const QPointF pt = c + QPointF(-8, -4) + QPointF(r * std::cos(a), r * std::sin(a) * 0.92);
        if (i == 0)
            spirale.moveTo(pt);
        else
            spirale.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE0, 0x80, 0x30, 120), 10, Qt::SolidLine, Qt::RoundCap));
    // The same path is stroked three times: a wide translucent orange edge shifted down and right,
    // the cream, and a thin white highlight shifted up and left. The order gives the relief.
    p.drawPath(spirale.translated(1.5, 2));
    p.setPen(QPen(QColor(0xFF, 0xF4, 0xE0), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spirale);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spirale.translated(-1.2, -1.4));

    // Toasted pumpkin seeds, herbs and pepper.
    QRandomGenerator hasard(17);
    for (int i = 0; i < 14; ++i) {
        // The seeds lie between -0.9 and 0.7 radian, that is on the right side of the bowl, 40 to
        // 110 pixels from its centre and so within the soup's radius of 134.
        const double a = -0.9 + hasard.generateDouble() * 1.6;
        const double r = 40 + hasard.generateDouble() * 70;
        const QPointF g = c + QPointF(r * std::cos(a), r * std::sin(a));
        p.save();
        p.translate(g);
        p.rotate(hasard.bounded(180));
        p.setPen(QPen(QColor(0x3E, 0x4A, 0x1A), 0.8));
        p.setBrush(QColor(0x7E, 0x8E, 0x3A));
        p.drawEllipse(QRectF(-7, -3.5, 14, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xB8, 0xC2, 0x6A, 180));
        p.drawEllipse(QRectF(-4, -2, 7, 2.5));
        p.restore();
    }
    for (int i = 0; i < 22; ++i) {
        const double a = hasard.generateDouble() * 2 * Pi;
        const double r = 20 + hasard.generateDouble() * 100;
        const QPointF g = c + QPointF(r * std::cos(a), r * std::sin(a));
        p.save();
        p.translate(g);
        p.rotate(hasard.bounded(180));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3E, 0x7A, 0x22));
        p.drawEllipse(QRectF(-3, -1.6, 6, 3.2));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const double a = hasard.generateDouble() * 2 * Pi;
        // The radius is drawn evenly here, unlike the sugar of the tart, so the pepper gathers
        // towards the middle of the bowl.
        const double r = hasard.generateDouble() * 120;
        p.setBrush(QColor(0x2A, 0x1A, 0x10, 180));
        p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), 0.9, 0.9);
    }
    QRadialGradient lustre(QPointF(c.x() - 62, c.y() - 84), 40);
    lustre.setColorAt(0, QColor(255, 255, 255, 90));
    lustre.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(lustre);
    p.drawEllipse(QPointF(c.x() - 62, c.y() - 84), 44, 20);

    // A wooden spoon on the right.
    p.save();
    p.translate(522, 204);
    // The spoon is described upright around its own origin and turned 8 degrees to the left. Its
    // shadow is drawn in the same frame first, so it follows the spoon when the angle changes.
    p.rotate(-8);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 80));
    p.drawRoundedRect(QRectF(-6, -150, 16, 240), 7, 7);
    p.drawEllipse(QRectF(-24, 84, 48, 72));
    QLinearGradient bois(-8, 0, 8, 0);
    bois.setColorAt(0, QColor(0xD8, 0xA8, 0x70));
    bois.setColorAt(1, QColor(0x9A, 0x64, 0x34));
    p.setPen(QPen(QColor(0x7A, 0x4A, 0x22), 1));
    p.setBrush(bois);
    p.drawRoundedRect(QRectF(-9, -156, 14, 244), 7, 7);
    QRadialGradient cuiller(QPointF(-6, 110), 40);
    cuiller.setColorAt(0, QColor(0xE4, 0xB8, 0x82));
    cuiller.setColorAt(1, QColor(0x9A, 0x64, 0x34));
    p.setBrush(cuiller);
    p.drawEllipse(QRectF(-26, 80, 46, 70));
    p.restore();

    QRadialGradient vignette(QPointF(320, 192), 420);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 100));
    p.fillRect(image.rect(), vignette);
    return image;
}


// ---------------------------------------------------------------------------------------------
// The picture workshop: its skin and its seven command buttons.

// A small framed photograph: a sky, a hill and a sun.
void petitePhoto(QPainter &p, const QRectF &r, double t)
{
    p.setPen(trait(t));
    p.setBrush(Creme);
    p.drawRoundedRect(r, 3, 3);
    // The picture is inset by a tenth of each dimension, and the hill and the sun are placed as
    // shares of this inner view, so the motif works for a box of any proportion. The outline width
    // is not scaled with the box.
    const QRectF vue = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1,
                                  -r.height() * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(vue.top(), vue.bottom(), QColor(0xB8, 0xD6, 0xEC), Ciel));
    p.drawRect(vue);
    QPainterPath colline;
    colline.moveTo(vue.bottomLeft());
    colline.lineTo(vue.left(), vue.bottom() - vue.height() * 0.3);
    colline.quadTo(vue.center().x(), vue.top() + vue.height() * 0.2, vue.right(),
                   vue.bottom() - vue.height() * 0.35);
    colline.lineTo(vue.bottomRight());
    colline.closeSubpath();
    p.setBrush(Olive);
    p.drawPath(colline);
    p.setBrush(Ocre);
    p.drawEllipse(QPointF(vue.right() - vue.width() * 0.22, vue.top() + vue.height() * 0.25),
                  vue.width() * 0.1, vue.width() * 0.1);
}

// A thick arrow along a quarter circle; sens +1 clockwise, -1 counter-clockwise.
void flecheQuart(QPainter &p, QPointF c, double r, int sens, double t)
{
    // Angles are counted counter-clockwise from the right, so going from 150 down to 30 passes
    // over the top from left to right, which is clockwise on screen. The arc covers 120 degrees.
    const double debut = sens > 0 ? 150 : 30;
    const double fin = sens > 0 ? 30 : 150;
    QPainterPath arc;
    for (int i = 0; i <= 40; ++i) {
        const double a = (debut + (fin - debut) * i / 40.0) * Pi / 180;
        const QPointF pt = c + QPointF(r * std::cos(a), -r * std::sin(a));
        if (i == 0)
            arc.moveTo(pt);
        else
            arc.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(TerreFonce, t * 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(TerreClair, t * 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    const double a = fin * Pi / 180;
    const QPointF bout = c + QPointF(r * std::cos(a), -r * std::sin(a));
    // The direction of travel at the end of the arc, with y pointing down. Clockwise at 30 degrees
    // it is (0.5, 0.87), right and down; the other way, at 150 degrees, it is (-0.5, 0.87), left
    // and down. The head is built on it and on the radius direction, so it turns with the arc.
    const QPointF tangente(-sens * std::sin(a) * -1, -sens * std::cos(a) * -1);
    const QPointF normale(std::cos(a), -std::sin(a));
    QPainterPath tete;
    tete.moveTo(bout + tangente * (r * 0.42));
    tete.lineTo(bout + normale * (r * 0.3));
    tete.lineTo(bout - normale * (r * 0.3));
    tete.closeSubpath();
    p.setPen(QPen(TerreFonce, t));
    p.setBrush(Terre);
    p.drawPath(tete);
}

// A straight double-headed arrow from a to b.
void flecheDouble(QPainter &p, QPointF a, QPointF b, double t)
{
    // Unit vector from a to b, from which the perpendicular n follows. The two points must differ,
    // since their distance is the divisor.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    p.setPen(QPen(TerreFonce, t * 5, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 10 units before each tip, inside heads that are 14 long, so its flat ends
    // stay hidden under the triangles painted afterwards.
    p.drawLine(a + d * 10, b - d * 10);
    p.setPen(QPen(TerreClair, t * 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a + d * 10, b - d * 10);
    p.setPen(QPen(TerreFonce, t));
    p.setBrush(Terre);
    // Each head is built from its tip towards the middle of the arrow, which is d at the first end
    // and -d at the second.
    for (const auto &[pointe, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
        QPainterPath tete;
        tete.moveTo(pointe);
        tete.lineTo(pointe + dir * 14 + n * 9);
        tete.lineTo(pointe + dir * 14 - n * 9);
        tete.closeSubpath();
        p.drawPath(tete);
    }
}

void dossierOuvert(QPainter &p, double t)
{
    p.setPen(trait(t));
    p.setBrush(QColor(0xC8, 0x94, 0x5C));
    QPainterPath dos;
    dos.moveTo(8, 80);
    dos.lineTo(8, 22);
    dos.lineTo(34, 22);
    dos.lineTo(40, 30);
    dos.lineTo(88, 30);
    dos.lineTo(88, 80);
    dos.closeSubpath();
    p.drawPath(dos);
    // The photograph goes between the back and the front of the folder: it spans 16 to 50, and the
    // front, which starts at 44, covers its lower edge.
    petitePhoto(p, QRectF(30, 16, 42, 34), t * 0.8);
    p.setBrush(degradeVertical(42, 86, Ocre, QColor(0xB0, 0x7A, 0x28)));
    QPainterPath face;
    face.moveTo(8, 86);
    face.lineTo(20, 44);
    face.lineTo(96, 44);
    face.lineTo(86, 86);
    face.closeSubpath();
    p.drawPath(face);
}

void scanner(QPainter &p, double t)
{
    p.setPen(trait(t));
    p.setBrush(degradeVertical(20, 44, QColor(0x9A, 0x96, 0x8E), QColor(0x6A, 0x66, 0x5E)));
    QPainterPath couvercle;
    couvercle.moveTo(10, 48);
    couvercle.lineTo(22, 18);
    couvercle.lineTo(92, 18);
    couvercle.lineTo(90, 48);
    couvercle.closeSubpath();
    p.drawPath(couvercle);
    p.setBrush(degradeVertical(48, 82, QColor(0xD8, 0xD4, 0xCC), QColor(0x9A, 0x96, 0x8E)));
    p.drawRoundedRect(QRectF(6, 48, 88, 32), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xE0, 0x7C));
    p.drawRect(QRectF(12, 56, 76, 5));
    p.setBrush(Terre);
    p.drawEllipse(QPointF(82, 71), 4, 4);
}

void motifAtelier(QPainter &p, int index, double t)
{
    // The index is a row of BoutonsAtelier, so both have to keep the same order. The default
    // branch draws the scanner for row 6 and for any row added without a case of its own.
    switch (index) {
    case 0:
    case 1:
        petitePhoto(p, QRectF(24, 36, 52, 42), t);
        // Row 0 turns counter-clockwise and row 1 clockwise, to match their captions.
        flecheQuart(p, QPointF(50, 50), 40, index == 0 ? -1 : 1, t);
        break;
    case 2: dossierOuvert(p, t); break;
    case 3: disque(p, QRectF(14, 10, 72, 78), t); break;
    case 4:
        petitePhoto(p, QRectF(22, 12, 56, 46), t);
        flecheDouble(p, QPointF(6, 78), QPointF(94, 78), t);
        break;
    case 5:
        petitePhoto(p, QRectF(8, 24, 56, 46), t);
        flecheDouble(p, QPointF(84, 6), QPointF(84, 94), t);
        break;
    default: scanner(p, t); break;
    }
}

struct BoutonAtelier
{
    QRect place; // twips
    // UTF-8 text, converted when it is drawn. A line break in it counts as a caption line when
    // boutonAtelier shares out the height.
    const char *legende;
};

// A row's position gives the file number, bouton0.png to bouton6.png, and selects the drawing in
// motifAtelier. Reordering the rows changes both.
const BoutonAtelier BoutonsAtelier[] = {
    {{240, 2760, 1515, 1965}, "Pivoter\nà gauche"},  {{240, 6000, 1515, 2085}, "Pivoter\nà droite"},
    {{240, 1680, 1395, 900}, "Ouvrir"},              {{13080, 9000, 1635, 1140}, "Enregistrer"},
    {{13080, 6120, 1635, 1965}, "Miroir"},           {{13200, 2880, 1515, 1965}, "Retourner"},
    {{6480, 1440, 1995, 795}, "Numériser"},
};

// A cream tile with the command's picture and its caption below it (or beside it for the
// wide, low buttons).
QImage boutonAtelier(int index)
{
    const BoutonAtelier &b = BoutonsAtelier[index];
    const QRect r = depuisTwips(b.place.x(), b.place.y(), b.place.width(), b.place.height());
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    const QRectF tuile(1.5, 1.0, r.width() - 3.0, r.height() - 3.0);
    tuileCreme(p, tuile, 9);
    const QString legende = QString::fromUtf8(b.legende);
    const QFont f = police(QStringLiteral("DejaVu Sans"), 12, true);
    // The caption goes beside the picture when the tile is more than 1.6 times as wide as high.
    // "Ouvrir" is just under it with 90 x 57 and keeps its caption below; "Numériser", 130 x 50,
    // is the one that passes.
    const bool large = tuile.width() > tuile.height() * 1.6;
    QRectF zoneMotif, zoneTexte;
    if (large) {
        const double cote = tuile.height() - 12;
        zoneMotif = QRectF(tuile.left() + 8, tuile.top() + 6, cote, cote);
        zoneTexte = QRectF(zoneMotif.right() + 4, tuile.top(), tuile.right() - zoneMotif.right() - 8,
                           tuile.height());
    } else {
        const int lignes = int(legende.count(QLatin1Char('\n'))) + 1;
        const double hauteurTexte = lignes * 16 + 6;
        // The picture is a square limited by the width or by what the caption leaves. "Pivoter à
        // gauche" has two lines, 38 pixels, so its tile of 98 x 128 gives min(82, 78) = 78;
        // "Ouvrir" gives min(74, 23) = 23.
        const double cote = std::min(tuile.width() - 16, tuile.height() - hauteurTexte - 12);
        zoneMotif = QRectF(tuile.center().x() - cote / 2, tuile.top() + 8, cote, cote);
        zoneTexte = QRectF(tuile.left(), tuile.bottom() - hauteurTexte - 2, tuile.width(),
                           hauteurTexte);
    }
    p.save();
    p.translate(zoneMotif.topLeft());
    p.scale(zoneMotif.width() / 100.0, zoneMotif.height() / 100.0);
    // The last factor makes the outline 1.2 pixels wide whatever the size of the picture, unlike
    // dessinerMotif, where it grows with the zone.
    motifAtelier(p, index, 100.0 / zoneMotif.width() * 1.2);
    p.restore();
    p.setFont(f);
    p.setPen(Encre);
    p.drawText(zoneTexte, Qt::AlignCenter, legende);
    return image;
}

QImage peauAtelier()
{
    QImage image(1024, 771, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(0, 0, 1024, 771), 5, 12);
    grain(p, QRectF(6, 6, 1012, 759), 16000, Encre, 11);
    auvent(p, 6, 1018, 6, 8);

    dessinerMotif(p, Motif::Appareil, QRectF(40, 36, 52, 52));
    const QFont f = police(QStringLiteral("DejaVu Serif"), 34, true, true);
    const QPainterPath titre = texteCentre(QStringLiteral("L'atelier photo"), f, QPointF(250, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 70));
    p.drawPath(titre.translated(1.5, 2));
    p.setPen(QPen(TerreFonce, 0.8));
    p.setBrush(degradeVertical(40, 84, TerreClair, TerreFonce));
    p.drawPath(titre);

    // The two columns of commands and the frame of the preview.
    p.setPen(QPen(alpha(OliveFonce, 120), 1.0));
    p.setBrush(alpha(OliveClair, 70));
    // Both columns are placed by hand around the buttons of BoutonsAtelier: the left ones span 16
    // to 117 across and 112 to 539 down, the right ones 872 to 981 and 192 to 676.
    p.drawRoundedRect(QRectF(8, 104, 116, 452), 8, 8);
    p.drawRoundedRect(QRectF(866, 182, 122, 500), 8, 8);
    const QRect cadre = depuisTwips(2040, 2520, 10635, 7515);
    cadreCreux(p, QRectF(cadre), QColor(0xFF, 0xFB, 0xF3));
    // The lambda is called on the spot to build the clip path of the cloth, a plain rectangle
    // here, with no rounded corners.
    vichy(p, [] {
        QPainterPath bande;
        bande.addRect(QRectF(6, 728, 1012, 37));
        return bande;
    }(), 8, Terre);
    return image;
}

// ---------------------------------------------------------------------------------------------

QImage icone(Motif m, int taille)
{
    QImage image = toileVide(taille, taille);
    QPainter p(&image);
    preparer(p);
    dessinerMotif(p, m, QRectF(0, 0, taille, taille));
    return image;
}

// ---------------------------------------------------------------------------------------------
// The creation windows: the manual entry window, the web import window and its review panel.

struct Legende
{
    // These boxes repeat the positions of the window's controls. A control moved in the window
    // without its row here would leave its caption and halo behind.
    QRect boite; // the box it names, twips (inside the window or the panel)
    const char *texte;
};

// The caption of a box, just above it, in ink on the paper.
void legendes(QPainter &p, const Legende *debut, const Legende *fin, QPointF decalage = {})
{
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12, true));
    for (const Legende *l = debut; l != fin; ++l) {
        const QRectF b = QRectF(depuisTwips(l->boite.x(), l->boite.y(), l->boite.width(),
                                            l->boite.height()))
                             .translated(decalage);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Encre, 50));
        p.drawRoundedRect(b.adjusted(-3, -3, 3, 3), 4, 4);
        p.setPen(TerreFonce);
        // The caption fills 16 pixels and ends 3 above the box, where the halo starts: a box at
        // 142 has its caption from 123 to 139. The extra 60 pixels of width let a caption be
        // longer than a narrow box.
        p.drawText(QRectF(b.left(), b.top() - 19, b.width() + 60, 16),
                   Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8(l->texte));
    }
}

void enTeteCreation(QPainter &p, const QString &titre, const QString &sousTitre, double largeur)
{
    dessinerMotif(p, Motif::Marmite, QRectF(22, 30, 56, 56));
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("DejaVu Serif"), 30, true, true));
    p.drawText(QRectF(90, 30, 420, 36), Qt::AlignLeft | Qt::AlignVCenter, titre);
    p.setPen(OliveFonce);
    p.setFont(police(QStringLiteral("Comic Neue"), 15, true, true));
    p.drawText(QRectF(92, 66, 420, 22), Qt::AlignLeft | Qt::AlignVCenter, sousTitre);
    // The image's width matters for this rule alone, which stops 14 pixels from both sides; the
    // motif and the two texts have fixed places.
    p.fillRect(QRectF(14, 100, largeur - 28, 2), alpha(TerreFonce, 120));
}

void nappeDuBas(QPainter &p, const QRectF &zone)
{
    QPainterPath nappe;
    nappe.addRoundedRect(zone, 10, 10);
    QPainterPath hautCarre;
    hautCarre.addRect(QRectF(zone.left(), zone.top(), zone.width(), 10));
    vichy(p, nappe.united(hautCarre), 7, QColor(0xB8, 0x43, 0x2F));
    // The line lies 2 pixels above the zone, so that strip has to be free of anything the caller
    // wants to keep.
    p.fillRect(QRectF(zone.left(), zone.top() - 2, zone.width(), 2), alpha(TerreFonce, 160));
}

const Legende LegendesManuelle[] = {
    {{8760, 2130, 4815, 250}, "Nom de la recette"},
    {{8670, 4100, 4935, 3495}, "Préparation"},
    {{8690, 8360, 4935, 1335}, "Compléments"},
    {{540, 6150, 3135, 315}, "Durée de réalisation"},
    {{4050, 6150, 3135, 315}, "Durée de cuisson"},
    {{530, 6970, 3135, 315}, "Nombre de personnes"},
    {{4050, 6990, 3135, 315}, "Type de plat"},
    {{540, 7900, 1815, 330}, "Coût"},
    {{2800, 7900, 2055, 330}, "Difficulté"},
    {{5370, 7900, 2055, 330}, "Conseil vin"},
};

QImage peauManuelle()
{
    const QRect taille = depuisTwips(0, 0, 15360, 11520);
    QImage image(taille.width(), taille.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(image.rect()), 5, 12);
    grain(p, QRectF(6, 6, image.width() - 12, image.height() - 12), 16000, Encre, 23);
    auvent(p, 6, image.width() - 6, 6, 8);
    enTeteCreation(p, QStringLiteral("Création manuelle"),
                   QStringLiteral("une nouvelle recette dans votre carnet"), image.width());
    legendes(p, std::begin(LegendesManuelle), std::end(LegendesManuelle));
    // The picture frame and the rows' area.
    cadreCreux(p, QRectF(depuisTwips(480, 2040, 6135, 3135)), CremeFonce);
    cadreCreux(p, QRectF(depuisTwips(525, 8745, 7240, 1680)), QColor(0x2A, 0x1E, 0x14));
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12, true));
    p.drawText(QRectF(32, 116, 300, 16), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Photo (cliquez pour la choisir)"));
    // The cloth starts at 730 and is the image's height less 736, here 32 pixels, so it ends 6
    // above the lower edge.
    nappeDuBas(p, QRectF(6, 730, image.width() - 12, image.height() - 736));
    return image;
}

// Positions are relative to the review panel and not to the window that holds it, so they are
// drawn on the panel's own background in fondRevue and not on the window's skin.
const Legende LegendesFond[] = {
    {{8640, 550, 4815, 260}, "Nom de la recette"},
    {{8640, 2600, 4880, 3430}, "Préparation"},
    {{8670, 6855, 4860, 1275}, "Astuce"},
    {{520, 4630, 3015, 260}, "Durée de réalisation"},
    {{4080, 4630, 3015, 260}, "Durée de cuisson"},
    {{520, 5480, 3015, 260}, "Nombre de personnes"},
    {{4030, 5480, 3015, 260}, "Type de plat"},
    {{530, 6390, 1695, 260}, "Coût"},
    {{2800, 6390, 1695, 260}, "Difficulté"},
    {{5350, 6390, 1695, 260}, "Conseil vin"},
};

QImage peauFacile()
{
    const QRect taille = depuisTwips(0, 0, 15360, 11520);
    QImage image(taille.width(), taille.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    cadreFenetre(p, QRectF(image.rect()), 5, 12);
    grain(p, QRectF(6, 6, image.width() - 12, image.height() - 12), 16000, Encre, 29);
    auvent(p, 6, image.width() - 6, 6, 8);
    enTeteCreation(p, QStringLiteral("Création facile"),
                   QStringLiteral("les recettes du site partenaire, en un clic"), image.width());
    // The browser's place and the status line under it.
    cadreCreux(p, QRectF(depuisTwips(200, 1630, 14960, 8330)), Creme);
    nappeDuBas(p, QRectF(6, 730, image.width() - 12, image.height() - 736));
    return image;
}

// The review panel's own background, in the panel's coordinates.
QImage fondRevue()
{
    const QRect taille = depuisTwips(0, 0, 15210, 8630);
    QImage image(taille.width(), taille.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    preparer(p);
    QLinearGradient fond(0, 0, 0, image.height());
    fond.setColorAt(0, QColor(0xFD, 0xF7, 0xEA));
    fond.setColorAt(1, QColor(0xF4, 0xE7, 0xCD));
    // This background has no wooden frame, so the full fill with opaque paper colours takes the
    // place of cadreFenetre as the step that defines every pixel.
    p.fillRect(image.rect(), fond);
    grain(p, QRectF(image.rect()), 9000, Encre, 31);
    p.setPen(QPen(alpha(TerreFonce, 140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 8, 8);
    legendes(p, std::begin(LegendesFond), std::end(LegendesFond));
    cadreCreux(p, QRectF(depuisTwips(480, 480, 6135, 3255)), CremeFonce);
    cadreCreux(p, QRectF(depuisTwips(480, 7305, 7095, 1335)), QColor(0x2A, 0x1E, 0x14));
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 12, true));
    // Aligned by hand with the right-hand column of the panel: 576 is the 8640 twips of the boxes
    // above and below it.
    p.drawText(QRectF(576, 86, 321, 18), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Sous-titre de la page"));
    return image;
}

// A button of the creation windows: a tile with a motif and a word, or a word alone.
QImage boutonCreation(QSize taille, const QString &texte, std::optional<Motif> motif, bool survol,
                      bool fonce = false)
{
    QImage image = toileVide(taille.width(), taille.height());
    QPainter p(&image);
    preparer(p);
    const QRectF tuile(1.0, 1.0, taille.width() - 3.0, taille.height() - 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Encre, 60));
    p.drawRoundedRect(tuile.translated(0.8, 1.6), 8, 8);
    QLinearGradient g(0, tuile.top(), 0, tuile.bottom());
    // fonce selects the terracotta version for the main actions, with cream text; otherwise the
    // tile is cream with dark text. Hovering changes the gradient in both, and also the border's
    // colour and width.
    if (fonce) {
        g.setColorAt(0, survol ? QColor(0xE8, 0x84, 0x54) : TerreClair);
        g.setColorAt(1, survol ? QColor(0xA8, 0x44, 0x22) : Terre);
    } else {
        g.setColorAt(0, survol ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xFF, 0xFB, 0xF2));
        g.setColorAt(1, survol ? QColor(0xF6, 0xE2, 0xB0) : QColor(0xF0, 0xDE, 0xBC));
    }
    p.setPen(QPen(survol ? TerreFonce : QColor(0xB0, 0x80, 0x58), survol ? 1.8 : 1.2));
    p.setBrush(g);
    p.drawRoundedRect(tuile, 8, 8);
    const QColor encre = fonce ? Creme : TerreFonce;
    QRectF zoneTexte = tuile.adjusted(4, 2, -4, -2);
    if (motif) {
        // The motif is limited by the tile's height less 10 or by 42 percent of its width, so that
        // words still fit beside it. A tile of 102 x 58 gives min(48, 42.8), and the text area
        // then starts 10 pixels after that width.
        const double cote = std::min(tuile.height() - 10, tuile.width() * 0.42);
        dessinerMotif(p, *motif, QRectF(tuile.left() + 6, tuile.center().y() - cote / 2, cote, cote));
        zoneTexte.setLeft(tuile.left() + cote + 10);
    }
    if (!texte.isEmpty()) {
        p.setPen(encre);
        // The size is 12 beside a motif and 13 alone, lowered on flat tiles so that the text keeps
        // some margin: the limit takes effect below a height of 38.4 or 41.6 pixels.
        p.setFont(police(QStringLiteral("DejaVu Sans"),
                         std::min(motif ? 12.0 : 13.0, tuile.height() / 3.2), true));
        p.drawText(zoneTexte, Qt::AlignCenter | Qt::TextWordWrap, texte);
    }
    return image;
}

// A round arrow (back, forward) for the browser buttons.
QImage boutonFleche(QSize taille, bool avant, bool survol)
{
    // The tile comes from boutonCreation with neither text nor motif. Its painter ended when that
    // function returned, so a second one can be opened on the image; two active painters on one
    // image are not allowed.
    QImage image = boutonCreation(taille, QString(), std::nullopt, survol);
    QPainter p(&image);
    preparer(p);
    const QPointF c(taille.width() / 2.0 - 1, taille.height() / 2.0 - 1);
    const double r = taille.height() * 0.3;
    QPainterPath fleche;
    // The sign mirrors the x coordinates, so one outline serves both directions.
    const double s = avant ? 1 : -1;
    fleche.moveTo(c + QPointF(s * r, 0));
    fleche.lineTo(c + QPointF(s * r * 0.1, -r * 0.9));
    fleche.lineTo(c + QPointF(s * r * 0.1, -r * 0.38));
    fleche.lineTo(c + QPointF(-s * r * 1.1, -r * 0.38));
    fleche.lineTo(c + QPointF(-s * r * 1.1, r * 0.38));
    fleche.lineTo(c + QPointF(s * r * 0.1, r * 0.38));
    fleche.lineTo(c + QPointF(s * r * 0.1, r * 0.9));
    fleche.closeSubpath();
    p.setPen(QPen(TerreFonce, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(survol ? Terre : TerreClair);
    p.drawPath(fleche);
    return image;
}

// The picture above the ingredient rows: the three columns named.
QImage bandeauIngredients()
{
    const QRect r = depuisTwips(0, 0, 3780, 360);
    QImage image = toileVide(r.width(), r.height());
    QPainter p(&image);
    preparer(p);
    // The motif is a square as high as the band less 2 pixels, 22 of 24, and the word starts 4
    // pixels after the band's height.
    dessinerMotif(p, Motif::Ingredient, QRectF(2, 1, r.height() - 2, r.height() - 2));
    p.setPen(TerreFonce);
    p.setFont(police(QStringLiteral("DejaVu Sans"), 13, true));
    p.drawText(QRectF(r.height() + 4, 0, r.width() - r.height() - 4, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ingrédients"));
    return image;
}

void dessinerCreation()
{
    enregistrer(peauManuelle(), QStringLiteral("resources/creation/manuelle.png"));
    enregistrer(peauFacile(), QStringLiteral("resources/creation/facile.png"));
    enregistrer(fondRevue(), QStringLiteral("resources/creation/fond.png"));
    enregistrer(bandeauIngredients(), QStringLiteral("resources/creation/image1.png"));
    const auto px = [](int l, int h) { return depuisTwips(0, 0, l, h).size(); };
    // Both states of a button are drawn with identical arguments apart from the flag, so the two
    // pictures have the same size and the program can swap them in place.
    for (bool survol : {false, true}) {
        // Put in place of %1 in the names: the normal state gives creer.png and the hovered one
        // creer_survol.png.
        const QString s = survol ? QStringLiteral("_survol") : QString();
        enregistrer(boutonCreation(px(1575, 915), QStringLiteral("Créer"), Motif::Crayon, survol, true),
                    QStringLiteral("resources/creation/creer%1.png").arg(s));
        enregistrer(boutonCreation(px(1815, 795), QStringLiteral("Créer"), Motif::Crayon, survol, true),
                    QStringLiteral("resources/creation/creer_facile%1.png").arg(s));
        enregistrer(boutonCreation(px(1815, 1035), QStringLiteral("Revenir au site"), Motif::Globe,
                                   survol),
                    QStringLiteral("resources/creation/revenir%1.png").arg(s));
        enregistrer(boutonFleche(px(1665, 705), false, survol),
                    QStringLiteral("resources/creation/precedent%1.png").arg(s));
        enregistrer(boutonFleche(px(1575, 705), true, survol),
                    QStringLiteral("resources/creation/suivant%1.png").arg(s));
        enregistrer(boutonCreation(px(1450, 705), QString(), Motif::Maison, survol),
                    QStringLiteral("resources/creation/site%1.png").arg(s));
        enregistrer(boutonCreation(px(1620, 705), QStringLiteral("Récupérer la recette"),
                                   std::nullopt, survol, true),
                    QStringLiteral("resources/creation/analyse%1.png").arg(s));
        // The 20 x 23 frame button is stretched to 36 x 31 without keeping its proportions, 1.8
        // times across and about 1.35 down.
        enregistrer(boutonCadre(true, survol).scaled(px(540, 465), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation),
                    QStringLiteral("resources/creation/quitter%1.png").arg(s));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs this object before any font is used, and nearly all the pictures hold text, so
    // nothing may be drawn before it exists.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Without an argument the files go under the current directory. This must stay ahead of the
    // first enregistrer, which reads the value.
    Racine = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(".");

    enregistrer(peauPrincipale(), QStringLiteral("resources/peaux/principal.png"));
    enregistrer(peauSplash(), QStringLiteral("resources/peaux/splash.png"));
    enregistrer(peauAtelier(), QStringLiteral("resources/atelier/peau.png"));
    for (int i = 0; i < int(std::size(BoutonsAtelier)); ++i)
        enregistrer(boutonAtelier(i), QStringLiteral("resources/atelier/bouton%1.png").arg(i));
    enregistrer(peauRecherche(), QStringLiteral("resources/peaux/recherche.png"));
    enregistrer(boutonRechercher(false), QStringLiteral("resources/boutons/rechercher.png"));
    enregistrer(boutonRechercher(true), QStringLiteral("resources/boutons/rechercher_survol.png"));
    enregistrer(boutonFermer(false), QStringLiteral("resources/boutons/fermer.png"));
    enregistrer(boutonFermer(true), QStringLiteral("resources/boutons/fermer_survol.png"));
    enregistrer(boutonOK(), QStringLiteral("resources/boutons/ok.png"));
    enregistrer(banniereAuteur(), QStringLiteral("resources/splash/banniere.png"));
    // The maker's other programs, as installation.ini lists them, and the whole range.
    enregistrer(boutonLogiciel(1695, 1095, Motif::Ingredient, true, QStringLiteral("Potagine"),
                               QStringLiteral("le carnet du potager")),
                QStringLiteral("resources/splash/logiciel0.png"));
    enregistrer(boutonLogiciel(1695, 1095, Motif::DureeRealisation, true,
                               QStringLiteral("Minutine"), QStringLiteral("minuteurs de cuisine")),
                QStringLiteral("resources/splash/logiciel1.png"));
    enregistrer(boutonLogiciel(1575, 1215, Motif::Personnes, true, QStringLiteral("Tablée"),
                               QStringLiteral("plans de table")),
                QStringLiteral("resources/splash/logiciel2.png"));
    enregistrer(boutonLogiciel(1575, 1215, Motif::Cout, true, QStringLiteral("Budgétine"),
                               QStringLiteral("le budget des courses")),
                QStringLiteral("resources/splash/logiciel3.png"));
    // The two small buttons pass false for the picture, so the motif they name is not drawn.
    enregistrer(boutonLogiciel(1575, 615, Motif::Fiche, false, QStringLiteral("Fichelle"),
                               QStringLiteral("fiches à imprimer")),
                QStringLiteral("resources/splash/logiciel4.png"));
    enregistrer(boutonLogiciel(1575, 615, Motif::Marmite, false, QStringLiteral("Tous nos logiciels"),
                               QStringLiteral("www.mijotine.example")),
                QStringLiteral("resources/splash/logiciel5.png"));

    // The tools carry their own file number, while the sort buttons below are numbered by their
    // position in Tris.
    for (const OutilPlace &o : Outils)
        enregistrer(boutonOutil(o), QStringLiteral("resources/boutons/outil%1.png").arg(o.index));
    for (int i = 0; i < int(std::size(Tris)); ++i)
        enregistrer(boutonTri(Tris[i]), QStringLiteral("resources/boutons/tri%1.png").arg(i));
    enregistrer(boutonCadre(false, false), QStringLiteral("resources/boutons/min.png"));
    enregistrer(boutonCadre(false, true), QStringLiteral("resources/boutons/min_survol.png"));
    enregistrer(boutonCadre(true, false), QStringLiteral("resources/boutons/quitter.png"));
    enregistrer(boutonCadre(true, true), QStringLiteral("resources/boutons/quitter_survol.png"));

    // The list icons in the order of the list modes: recipes first, then one per group mode.
    const Motif liste[] = {Motif::Recette,    Motif::DureeCuisson,    Motif::Personnes,
                           Motif::Cout,       Motif::Difficulte,      Motif::TypePlat,
                           Motif::Ingredient, Motif::DureeRealisation};
    // These files count from 1, liste1.png to liste8.png, unlike the sort buttons, which start at
    // 0 for the same motifs.
    for (int i = 0; i < int(std::size(liste)); ++i)
        enregistrer(icone(liste[i], 16), QStringLiteral("resources/icones/liste%1.png").arg(i + 1));
    enregistrer(icone(Motif::Marmite, 64), QStringLiteral("resources/icones/mijotine.png"));
    enregistrer(icone(Motif::Marmite, 32), QStringLiteral("resources/icones/mijotine32.png"));

    // The .jpg suffix makes enregistrer save this one and the next without transparency, which
    // loses nothing because their backgrounds are opaque.
    enregistrer(photoTarte(), QStringLiteral("data/photos/Tarte aux pommes.jpg"));
    enregistrer(photoVeloute(), QStringLiteral("data/photos/Velouté de potiron.jpg"));
    dessinerCreation();
    // Reached when all the pictures have been written, because enregistrer leaves the program at
    // the first failure.
    return 0;
}
