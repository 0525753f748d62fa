#include "ImpressionFiche.h"

#include "TexteDansBoite.h"

#include <QPainter>
#include <cmath>

namespace fiche {

namespace {

constexpr int DtCentre = 0x01;
constexpr int DtCentreVertical = 0x04;
constexpr int DtCoupureMots = 0x10;
constexpr int DtLigneSeule = 0x20;
constexpr int DtPointsSuspension = 0x8000;
constexpr int DrapeauxTitre = DtCentre | DtCentreVertical | DtCoupureMots;
// A value keeps to one line of its box, cut with an ellipsis.
constexpr int DrapeauxValeur = DtLigneSeule | DtPointsSuspension;

// To the nearest pixel, halves to the even neighbour.
qint32 arrondi(double valeur)
{
    return qint32(std::nearbyint(valeur));
}

// A box `largeur` × `hauteur` twips scaled from (gauche, haut) pixels.
Rectangle boite(qint32 gauche, qint32 haut, const ControleImprime &c, double r)
{
    return {gauche, haut, arrondi(r * c.largeur + gauche), arrondi(r * c.hauteur + haut)};
}

QRect versQRect(const Rectangle &z)
{
    return QRect(z.Left, z.Top, z.Right - z.Left, z.Bottom - z.Top);
}

} // namespace

ImpressionFiche::ImpressionFiche(QPainter *imprimante, int largeurImprimable, double resolution)
    : m_imprimante(imprimante), m_largeurImprimable(largeurImprimable), m_resolution(resolution)
{
    if (m_imprimante)
        m_police = m_imprimante->font();
    // Without a printer, texts are measured on a page of the same resolution.
    m_mesure.setDotsPerMeterX(qRound(m_resolution / 0.0254));
    m_mesure.setDotsPerMeterY(qRound(m_resolution / 0.0254));
}

QPaintDevice *ImpressionFiche::appareil()
{
    return m_imprimante && m_imprimante->device() ? m_imprimante->device() : &m_mesure;
}

void ImpressionFiche::SetupFontPrinter(const ControleImprime &Police)
{
    m_couleur = Police.couleur;
    // Only the attributes: the face stays the printer's. A size in points on the
    // card becomes points × 20 twips, scaled to pixels as every other length.
    const double pixels = Police.police.pointSizeF() * 20 * m_rapport;
    m_police.setBold(Police.police.bold());
    m_police.setItalic(Police.police.italic());
    m_police.setUnderline(Police.police.underline());
    if (pixels > 0 && m_resolution > 0)
        m_police.setPointSizeF(pixels * 72 / m_resolution);
}

void ImpressionFiche::dessiner(const QString &texte, int drapeaux)
{
    const QRect zone = versQRect(ZoneImpression);
    const bool ligneSeule = drapeaux & DtLigneSeule;
    const QString trace =
        ligneSeule ? SurUneLigne(texte, m_police, zone.width(), appareil()) : texte;
    m_boites.append({trace, ZoneImpression, drapeaux, m_police});
    if (!m_imprimante || trace.isEmpty())
        return;
    // DrawText with word break: the vertical centre holds for a single line only, so
    // wrapped texts stand at the top; what passes the box's bottom is cut.
    int alignement = Qt::AlignTop | (ligneSeule ? Qt::TextSingleLine : Qt::TextWordWrap);
    alignement |= (drapeaux & DtCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
    m_imprimante->save();
    m_imprimante->setClipRect(zone);
    m_imprimante->setFont(m_police);
    m_imprimante->setPen(m_couleur);
    m_imprimante->drawText(zone, alignement, trace);
    m_imprimante->restore();
}

void ImpressionFiche::Imprimer(const FicheImprimee &f)
{
    m_boites.clear();
    const double r = m_largeurImprimable / f.largeurFenetre;
    m_rapport = r;

    // Title: the right margin is twice the left one.
    const qint32 gaucheTitre = arrondi(r * f.Recette.gauche);
    ZoneImpression = {gaucheTitre, 100, arrondi(m_largeurImprimable - 2.0 * gaucheTitre),
                      arrondi(r * f.Recette.hauteur + 100)};
    m_cadreTitre = ZoneImpression;
    if (m_imprimante) {
        m_imprimante->save();
        m_imprimante->setPen(QPen(Qt::black, 1));
        m_imprimante->setBrush(Qt::NoBrush);
        m_imprimante->drawRect(versQRect(ZoneImpression));
        m_imprimante->restore();
    }
    SetupFontPrinter(f.Recette);
    // The title keeps within its box: smaller when it needs two lines, as on the card.
    const double points = f.Recette.police.pointSizeF();
    const double echelle = points > 0 ? m_police.pointSizeF() / points : 1;
    const TexteAjuste titre =
        AjusterTitre(f.Recette.texte, m_police, versQRect(ZoneImpression).size().toSizeF(),
                     appareil(), TaillePlancherTitre * echelle);
    m_police = titre.police;
    dessiner(titre.texte, DrapeauxTitre);
    const qint32 infoTop = ZoneImpression.Bottom + 100;

    // The picture, R times its size on the card, centred in the scaled frame.
    const qint32 gauchePhoto = arrondi(r * f.CadrePhoto.gauche);
    ZoneImpression = boite(gauchePhoto, ZoneImpression.Bottom + 30, f.CadrePhoto, r);
    m_zonePhoto = ZoneImpression;
    const double w = r * f.Photo.largeur;
    const double h = r * f.Photo.hauteur;
    const qint32 x =
        ZoneImpression.Left + arrondi((ZoneImpression.Right - ZoneImpression.Left) - w) / 2;
    const qint32 y =
        ZoneImpression.Top + arrondi((ZoneImpression.Bottom - ZoneImpression.Top) - h) / 2;
    m_placePhoto = QRectF(x, y, w, h);
    if (m_imprimante && !f.image.isNull() && w > 0 && h > 0)
        m_imprimante->drawImage(m_placePhoto, f.image);

    const qint32 RL = ZoneImpression.Right + 250;
    ZoneImpression.Left = RL;

    // Three columns side by side, each 100 pixels right of the previous value box.
    const std::array<std::pair<const ControleImprime *, const ControleImprime *>, 3> colonnes{{
        {&f.Libelle[8], &f.Cout},
        {&f.Libelle[9], &f.Diff},
        {&f.Libelle[10], &f.Teneur},
    }};
    qint32 gauche = RL;
    for (const auto &[titre, valeur] : colonnes) {
        ZoneImpression = boite(gauche, infoTop, *titre, r);
        SetupFontPrinter(*titre);
        dessiner(titre->texte, DtCoupureMots);
        ZoneImpression = boite(gauche, ZoneImpression.Bottom, *valeur, r);
        SetupFontPrinter(*valeur);
        dessiner(valeur->texte, DrapeauxValeur);
        gauche = ZoneImpression.Right + 100;
    }
    const qint32 LargeurChamp = ZoneImpression.Right - RL;

    PlacerCatego(f.Libelle[7], f.Data[1], RL, ZoneImpression.Bottom, r, LargeurChamp);
    PlacerCatego(f.Libelle[1], f.Data[2], RL, ZoneImpression.Bottom, r, LargeurChamp);
    PlacerCatego(f.Libelle[2], f.Data[3], RL, ZoneImpression.Bottom, r, LargeurChamp);

    const qint32 RLeft = arrondi(r * f.Libelle[0].gauche);
    ZoneImpression = boite(RLeft, ZoneImpression.Bottom + 250, f.Libelle[0], r);
    SetupFontPrinter(f.Libelle[0]);
    dessiner(f.Libelle[0].texte, DtCoupureMots);

    for (const auto &ligne : f.lignes)
        PlacerInfo(ligne, r, RLeft);

    PlacerDesc(f.Libelle[3], f.Prepa, r, RLeft);
    PlacerDesc(f.Libelle[5], f.Deco, r, RLeft);
}

void ImpressionFiche::PlacerCatego(const ControleImprime &libelle, const ControleImprime &data,
                                   qint32 RL, qint32 &RB, double Rapport, qint32 LargeurChamp)
{
    // RB may be ZoneImpression's own Bottom: read it before the box changes.
    const qint32 haut = RB + 65;
    ZoneImpression = boite(RL, haut, libelle, Rapport);
    SetupFontPrinter(libelle);
    dessiner(libelle.texte, DtCoupureMots);
    const qint32 hautValeur = ZoneImpression.Bottom;
    ZoneImpression = {RL, hautValeur, LargeurChamp + RL,
                      arrondi(Rapport * data.hauteur + hautValeur)};
    SetupFontPrinter(data);
    dessiner(data.texte, DrapeauxValeur);
    RB = ZoneImpression.Bottom;
}

void ImpressionFiche::PlacerInfo(const std::array<ControleImprime, 3> &ligne, double Rapport,
                                 qint32 RLeft)
{
    const qint32 haut = ZoneImpression.Bottom;
    ZoneImpression = boite(RLeft, haut, ligne[0], Rapport);
    SetupFontPrinter(ligne[0]);
    dessiner(ligne[0].texte, DrapeauxValeur);
    ZoneImpression = boite(ZoneImpression.Right + 10, haut, ligne[1], Rapport);
    SetupFontPrinter(ligne[1]);
    dessiner(ligne[1].texte, DrapeauxValeur);
    const qint32 gauche = ZoneImpression.Right + 10;
    ZoneImpression = {gauche, haut, arrondi(Rapport * ligne[2].largeur + gauche - 30),
                      arrondi(Rapport * ligne[2].hauteur + haut)};
    SetupFontPrinter(ligne[2]);
    dessiner(ligne[2].texte, DrapeauxValeur);
}

void ImpressionFiche::PlacerDesc(const ControleImprime &libelle, const ControleImprime &NomChamp,
                                 double Rapport, qint32 RLeft)
{
    ZoneImpression = boite(RLeft, ZoneImpression.Bottom + 100, libelle, Rapport);
    SetupFontPrinter(libelle);
    dessiner(libelle.texte, DtCoupureMots);
    ZoneImpression = boite(RLeft, ZoneImpression.Bottom, NomChamp, Rapport);
    SetupFontPrinter(NomChamp);
    dessiner(NomChamp.texte, DtCoupureMots);
}

} // namespace fiche
