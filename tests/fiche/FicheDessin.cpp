/*
 * Builds a fixed recipe card for printing tests, with its texts, fonts, sizes and picture filled
 * in directly, without a window or a database. Each control goes through one helper that sets its
 * left edge, width, height, text and font; a second helper builds on it for the headings. Only the
 * number of ingredient lines varies. No vertical position is given here.
 */
#include "FicheDessin.h"

using namespace fiche;

namespace {

// Sizes are in twips and the font size in points. The default of 9.75 is fractional, hence
// setPointSizeF().
ControleImprime controle(double gauche, double largeur, double hauteur, const QString &texte,
                         double points = 9.75, bool gras = false)
{
    ControleImprime c;
    c.gauche = gauche;
    c.largeur = largeur;
    c.hauteur = hauteur;
    c.texte = texte;
    c.police = QFont(QStringLiteral("Verdana"));
    c.police.setPointSizeF(points);
    c.police.setBold(gras);
    return c;
}

ControleImprime titre(double gauche, double largeur, const QString &texte)
{
    ControleImprime c = controle(gauche, largeur, 240, texte, 9.75, true);
    c.police.setUnderline(true);
    // The hexadecimal value in the note is in blue, green, red order, so its FF is the blue
    // component.
    c.couleur = QColor(0x80, 0x80, 0xFF); // &HFF8080
    return c;
}

} // namespace

FicheImprimee FicheDessin(int lignes)
{
    FicheImprimee f;
    f.Recette = controle(240, 14175, 435, QStringLiteral("Poulet basquaise"), 12, true);
    f.CadrePhoto = controle(240, 4695, 3975, QString());
    // The picture sits 120 inside its frame on every side: 4695 - 240 = 4455 wide and 3975 - 240 =
    // 3735 high.
    f.Photo = controle(120, 4455, 3735, QString());
    f.image = QImage(40, 30, QImage::Format_RGB32);
    f.image.fill(Qt::red);
    f.Libelle[8] = titre(5280, 510, QStringLiteral("Coût"));
    f.Libelle[9] = titre(8040, 1005, QStringLiteral("Difficulté"));
    f.Libelle[10] = titre(10680, 1470, QStringLiteral("Conseil en Vin"));
    f.Libelle[7] = titre(5280, 1770, QStringLiteral("Durée de Cuisson"));
    f.Libelle[1] = titre(5280, 2085, QStringLiteral("Nombre de Personnes"));
    f.Libelle[2] = titre(9120, 1290, QStringLiteral("Type de Plat"));
    f.Libelle[4] = titre(5280, 2115, QStringLiteral("Durée de Réalisation"));
    f.Libelle[0] = titre(240, 1215, QStringLiteral("Ingrédients"));
    f.Libelle[3] = titre(240, 1245, QStringLiteral("Préparation"));
    f.Libelle[5] = titre(240, 1350, QStringLiteral("Compléments"));
    f.Cout = controle(5280, 1935, 375, QStringLiteral("Moyen"));
    f.Diff = controle(8040, 1935, 375, QStringLiteral("Facile"));
    f.Teneur = controle(10680, 3615, 375, QStringLiteral("Rouge léger"));
    f.Data[0] = controle(5280, 9015, 375, QStringLiteral("20 minutes"));
    f.Data[1] = controle(5280, 9015, 375, QStringLiteral("1 heure"));
    f.Data[2] = controle(5280, 3495, 375, QStringLiteral("4 personnes"));
    f.Data[3] = controle(9120, 5175, 375, QStringLiteral("Plat principal"));
    const QString ingredients[] = {QStringLiteral("poulet"), QStringLiteral("Sel & poivre")};
    // Quantities count from 1 and the two ingredients alternate: three lines give "poulet", "Sel &
    // poivre", "poulet". With 0 the card has no lines.
    for (int i = 0; i < lignes; ++i)
        f.lignes.append({controle(240, 1455, 375, QString::number(i + 1)),
                         controle(1800, 2175, 375, QStringLiteral("g")),
                         controle(4140, 10155, 375, ingredients[i % 2])});
    f.Prepa = controle(240, 14055, 4455, QStringLiteral("Dorer le poulet puis mijoter."), 9);
    f.Deco = controle(240, 14055, 1815, QStringLiteral("Servir chaud."), 9);
    return f;
}
