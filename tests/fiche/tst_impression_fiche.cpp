// The printed page of the card at 600 dpi, R = 0.3125: the boxes of every block,
// then the same page rendered on an image and read back pixel by pixel.
#include "FicheDessin.h"

using namespace fiche;

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

constexpr int Largeur = 4800; // Letter at 600 dpi, without its quarter-inch margins
constexpr int Hauteur = 6300;
constexpr int Dpi = 600;

std::optional<BoiteImprimee> boite(const ImpressionFiche &impression, const QString &texte)
{
    for (const BoiteImprimee &b : impression.boites())
        if (b.texte == texte)
            return b;
    return std::nullopt;
}

QImage pageVierge()
{
    QImage page(Largeur, Hauteur, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(Dpi / 0.0254));
    page.setDotsPerMeterY(qRound(Dpi / 0.0254));
    page.fill(Qt::white);
    return page;
}

bool encre(QRgb p)
{
    return p != qRgb(255, 255, 255);
}

// Inked pixels of the rectangle [Left, Right) × [Top, Bottom).
int encreDans(const QImage &page, const Rectangle &z)
{
    int n = 0;
    for (int y = std::max(0, z.Top); y < std::min(page.height(), z.Bottom); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = std::max(0, z.Left); x < std::min(page.width(), z.Right); ++x)
            n += encre(ligne[x]);
    }
    return n;
}

} // namespace

class TestImpressionFiche : public QObject
{
    Q_OBJECT

private slots:
    void rapport();
    void boites_data();
    void boites();
    void photo();
    void pageRendue();
    void policesALaMesureDesBoites();
    void valeursSurUneLigne();
    void titreSurDeuxLignes();
    void titreLongCoupe();
    void sansPhotoNiLigne();
};

void TestImpressionFiche::rapport()
{
    ImpressionFiche impression(nullptr, Largeur, Dpi);
    impression.Imprimer(FicheDessin());
    QCOMPARE(impression.rapport(), 0.3125);
    QCOMPARE(impression.cadreTitre(), (Rectangle{75, 100, 4650, 236}));
    QCOMPARE(impression.zonePhoto(), (Rectangle{75, 266, 1542, 1508}));
}

void TestImpressionFiche::boites_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("haut");
    QTest::addColumn<int>("droite"); // -1: not fixed by the design figures
    QTest::addColumn<int>("bas");
    QTest::addColumn<int>("drapeaux"); // 0x15 centred, 0x10 wrapped, 0x8020 one line

    QTest::newRow("titre") << "Poulet basquaise" << 75 << 100 << 4650 << 236 << 0x15;
    QTest::newRow("titre Coût") << "Coût" << 1792 << 336 << 1951 << 411 << 0x10;
    QTest::newRow("valeur Coût") << "Moyen" << 1792 << 411 << 2397 << 528 << 0x8020;
    QTest::newRow("titre Difficulté") << "Difficulté" << 2497 << 336 << -1 << 411 << 0x10;
    QTest::newRow("valeur Difficulté") << "Facile" << 2497 << 411 << 3102 << 528 << 0x8020;
    QTest::newRow("titre Conseil en Vin") << "Conseil en Vin" << 3202 << 336 << -1 << 411 << 0x10;
    QTest::newRow("valeur Conseil en Vin") << "Rouge léger" << 3202 << 411 << 4332 << 528 << 0x8020;
    QTest::newRow("titre Durée de Cuisson")
        << "Durée de Cuisson" << 1792 << 593 << -1 << 668 << 0x10;
    QTest::newRow("valeur cuisson") << "1 heure" << 1792 << 668 << 4332 << 785 << 0x8020;
    QTest::newRow("titre Nombre de Personnes")
        << "Nombre de Personnes" << 1792 << 850 << -1 << 925 << 0x10;
    QTest::newRow("valeur personnes") << "4 personnes" << 1792 << 925 << 4332 << 1042 << 0x8020;
    QTest::newRow("titre Type de Plat") << "Type de Plat" << 1792 << 1107 << -1 << 1182 << 0x10;
    QTest::newRow("valeur type de plat")
        << "Plat principal" << 1792 << 1182 << 4332 << 1299 << 0x8020;
    QTest::newRow("titre Ingrédients") << "Ingrédients" << 75 << 1549 << -1 << 1624 << 0x10;
    QTest::newRow("ligne 0 quantité") << "1" << 75 << 1624 << 530 << 1741 << 0x8020;
    QTest::newRow("ligne 0 ingrédient") << "poulet" << 1230 << 1624 << 4373 << 1741 << 0x8020;
    QTest::newRow("ligne 1 ingrédient") << "Sel & poivre" << 1230 << 1741 << 4373 << 1858 << 0x8020;
    QTest::newRow("titre Préparation") << "Préparation" << 75 << 1958 << -1 << 2033 << 0x10;
    QTest::newRow("texte préparation")
        << "Dorer le poulet puis mijoter." << 75 << 2033 << 4467 << 3425 << 0x10;
    QTest::newRow("titre Compléments") << "Compléments" << 75 << 3525 << -1 << 3600 << 0x10;
    QTest::newRow("texte compléments") << "Servir chaud." << 75 << 3600 << 4467 << 4167 << 0x10;
}

void TestImpressionFiche::boites()
{
    QFETCH(QString, texte);
    QFETCH(int, gauche);
    QFETCH(int, haut);
    QFETCH(int, droite);
    QFETCH(int, bas);
    QFETCH(int, drapeaux);

    ImpressionFiche impression(nullptr, Largeur, Dpi);
    impression.Imprimer(FicheDessin());
    const std::optional<BoiteImprimee> b = boite(impression, texte);
    QVERIFY(b);
    QCOMPARE(b->zone.Left, gauche);
    QCOMPARE(b->zone.Top, haut);
    if (droite >= 0)
        QCOMPARE(b->zone.Right, droite);
    QCOMPARE(b->zone.Bottom, bas);
    QCOMPARE(b->drapeaux, drapeaux);
}

void TestImpressionFiche::photo()
{
    // w = 0.3125 × 4455, h = 0.3125 × 3735; the spare room is rounded, then halved
    // without remainder.
    ImpressionFiche impression(nullptr, Largeur, Dpi);
    impression.Imprimer(FicheDessin());
    QCOMPARE(impression.placePhoto(), QRectF(112, 303, 1392.1875, 1167.1875));
}

void TestImpressionFiche::pageRendue()
{
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(FicheDessin());
    peintre.end();

    // The title's outline stands on its box's edges.
    const QRgb noir = qRgb(0, 0, 0);
    for (const QPoint &p :
         {QPoint(75, 100), QPoint(4650, 100), QPoint(75, 236), QPoint(4650, 236), QPoint(2000, 100),
          QPoint(75, 168), QPoint(4650, 168), QPoint(2000, 236)})
        QCOMPARE(page.pixel(p), noir);
    QCOMPARE(page.pixel(74, 168), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(4651, 168), qRgb(255, 255, 255));

    // The picture fills its place, and nothing of it passes it.
    QCOMPARE(page.pixel(112 + 696, 303 + 583), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(110, 303 + 583), qRgb(255, 255, 255));

    // Every text is inked inside its box...
    for (const BoiteImprimee &b : impression.boites())
        QVERIFY2(encreDans(page, b.zone) > 0, qPrintable(b.texte));

    // ...and nothing is inked outside the boxes, the outline and the picture.
    QList<QRect> permis;
    for (const BoiteImprimee &b : impression.boites())
        permis.append(
            QRect(QPoint(b.zone.Left, b.zone.Top), QPoint(b.zone.Right - 1, b.zone.Bottom - 1)));
    const Rectangle t = impression.cadreTitre();
    permis.append(QRect(QPoint(t.Left, t.Top), QPoint(t.Right, t.Bottom)));
    permis.append(impression.placePhoto().toAlignedRect());
    int horsBoite = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (encre(page.pixel(x, y)) &&
                std::none_of(permis.begin(), permis.end(),
                             [&](const QRect &r) { return r.contains(x, y); }))
                ++horsBoite;
    QCOMPARE(horsBoite, 0);

    // The headings print in their colour &HFF8080.
    const std::optional<BoiteImprimee> cout = boite(impression, QStringLiteral("Coût"));
    QVERIFY(cout);
    bool bleu = false;
    for (int y = cout->zone.Top; y < cout->zone.Bottom && !bleu; ++y)
        for (int x = cout->zone.Left; x < cout->zone.Right && !bleu; ++x)
            bleu = page.pixel(x, y) == qRgb(0x80, 0x80, 0xFF);
    QVERIFY(bleu);
}

void TestImpressionFiche::policesALaMesureDesBoites()
{
    // A 9.75-point heading becomes 9.75 × 20 × 0.3125 pixels high: one line of it fits
    // the 75-pixel box made for it, as a value fits its 117-pixel box.
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(FicheDessin());
    for (const BoiteImprimee &b : impression.boites()) {
        const QFontMetricsF mesure(b.police, &page);
        QVERIFY2(mesure.height() <= b.zone.Bottom - b.zone.Top, qPrintable(b.texte));
    }
    const auto pixels = [](const BoiteImprimee &b) { return b.police.pointSizeF() * Dpi / 72; };
    const std::optional<BoiteImprimee> cout = boite(impression, QStringLiteral("Coût"));
    QCOMPARE(pixels(*cout), 9.75 * 20 * 0.3125);
    QVERIFY(cout->police.bold());
    QVERIFY(cout->police.underline());
    const std::optional<BoiteImprimee> titre =
        boite(impression, QStringLiteral("Poulet basquaise"));
    QCOMPARE(pixels(*titre), 12 * 20 * 0.3125);
    const std::optional<BoiteImprimee> valeur = boite(impression, QStringLiteral("Moyen"));
    QVERIFY(!valeur->police.bold());
}

// Values wrapped onto a second line cut in half at the box's bottom. Each prints on
// one line of its box, cut with an ellipsis when it is too long, and nothing of it
// passes the box.
void TestImpressionFiche::valeursSurUneLigne()
{
    FicheImprimee f = FicheDessin();
    const QString vin = QStringLiteral("Un rouge de caractère, tannique, long en bouche et fruité");
    const QString ingredient =
        QStringLiteral("poulet fermier de Bresse coupé en huit morceaux ").repeated(3);
    f.Cout.texte = QStringLiteral("Sans Commentaire");
    f.Teneur.texte = vin;
    f.Data[3].texte = QStringLiteral("Plat principal ").repeated(12);
    f.lignes[0][2].texte = ingredient;
    f.lignes[1][1].texte = QStringLiteral("cuillères à soupe bombées");
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(f);
    peintre.end();

    int coupees = 0;
    for (const BoiteImprimee &b : impression.boites()) {
        if (b.drapeaux != 0x8020)
            continue;
        const QFontMetricsF mesure(b.police, &page);
        const Rectangle &z = b.zone;
        QVERIFY2(mesure.horizontalAdvance(b.texte) <= z.Right - z.Left, qPrintable(b.texte));
        // One line: no ink under the first line's height.
        const int basLigne = z.Top + int(std::ceil(mesure.height())) + 1;
        QCOMPARE(encreDans(page, {z.Left, basLigne, z.Right, z.Bottom}), 0);
        coupees += b.texte.endsWith(QChar(0x2026));
    }
    QVERIFY(boite(impression, QStringLiteral("Sans Commentaire")));
    QVERIFY(!boite(impression, vin));
    QVERIFY(!boite(impression, ingredient));
    QCOMPARE(coupees, 4); // the wine, the dish type, the measure and the ingredient
}

// A title of two lines at its own size stood over the box's bottom. It is set
// smaller, whole, within its box.
void TestImpressionFiche::titreSurDeuxLignes()
{
    FicheImprimee f = FicheDessin();
    const QString titre = QStringLiteral(
        "Poulet basquaise aux poivrons rouges et verts, tomates confites, oignons "
        "doux des Cévennes, piment d'Espelette, jambon de Bayonne, chorizo fumé et riz "
        "pilaf au safran de la Mancha");
    f.Recette.texte = titre;
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(f);
    peintre.end();

    const std::optional<BoiteImprimee> b = boite(impression, titre);
    QVERIFY(b);
    const Rectangle &t = impression.cadreTitre();
    const QSizeF taille(t.Right - t.Left, t.Bottom - t.Top);
    // Too long for one line at its size...
    QFont propre = b->police;
    propre.setPointSizeF(12 * 20 * 0.3125 * 72 / Dpi);
    QVERIFY(QFontMetricsF(propre, &page).horizontalAdvance(titre) > taille.width());
    // ...it wraps within its box at a smaller one.
    QVERIFY(b->police.pointSizeF() < propre.pointSizeF());
    const QRectF place = QFontMetricsF(b->police, &page)
                             .boundingRect(QRectF(QPointF(0, 0), taille),
                                           Qt::AlignHCenter | Qt::TextWordWrap, titre);
    QVERIFY(place.height() > QFontMetricsF(b->police, &page).height() * 1.5);
    QVERIFY(place.height() <= taille.height());
    QVERIFY(encreDans(page, {t.Left + 1, t.Bottom - 40, t.Right, t.Bottom}) > 0);
    QCOMPARE(encreDans(page, {t.Left + 1, t.Bottom + 1, t.Right, t.Bottom + 30}), 0);
}

void TestImpressionFiche::titreLongCoupe()
{
    // A title too long even for two lines at the smallest size shows the lines that
    // fit, the last cut with an ellipsis: nothing of it reaches the block under it.
    FicheImprimee f = FicheDessin();
    f.Recette.texte = QStringLiteral("Une recette au titre interminable ").repeated(16);
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(f);
    peintre.end();
    const Rectangle t = impression.cadreTitre();
    QVERIFY(encreDans(page, {t.Left + 1, t.Top + 1, t.Right, t.Top + 40}) > 0);
    QCOMPARE(encreDans(page, {t.Left + 1, t.Bottom + 1, t.Right, t.Bottom + 30}), 0);
    const BoiteImprimee &titre = impression.boites().front();
    QVERIFY(titre.texte.endsWith(QChar(0x2026)));
    QCOMPARE(titre.texte.count(QLatin1Char('\n')), 1);
}

void TestImpressionFiche::sansPhotoNiLigne()
{
    // The same layout with an empty photo area; no ingredient row: the texts follow
    // "Ingrédients" directly.
    FicheImprimee f = FicheDessin(0);
    f.image = QImage();
    QImage page = pageVierge();
    QPainter peintre(&page);
    ImpressionFiche impression(&peintre, Largeur, Dpi);
    impression.Imprimer(f);
    peintre.end();
    QCOMPARE(encreDans(page, impression.zonePhoto()), 0);
    const std::optional<BoiteImprimee> prepa = boite(impression, QStringLiteral("Préparation"));
    QVERIFY(prepa);
    QCOMPARE(prepa->zone.Top, 1624 + 100);
}

QTEST_MAIN(TestImpressionFiche)
#include "tst_impression_fiche.moc"
