#include "TexteDansBoite.h"

#include "base/Texte.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace fiche {

namespace {

// Sizes tried for a title between its own and the smallest one.
constexpr int NombreEssais = 24;

QString sansBlancs(QString texte, bool debut, bool fin)
{
    while (fin && texte.endsWith(QLatin1Char(' ')))
        texte.chop(1);
    while (debut && texte.startsWith(QLatin1Char(' ')))
        texte.remove(0, 1);
    return texte;
}

// Wraps within `boite` at its words: nothing passes the box's width or height.
bool tientDans(const QString &texte, const QFont &police, const QSizeF &boite,
               QPaintDevice *appareil)
{
    const QFontMetricsF mesure(police, appareil);
    const QRectF place = mesure.boundingRect(QRectF(QPointF(0, 0), boite),
                                             Qt::AlignHCenter | Qt::TextWordWrap, texte);
    return place.width() <= boite.width() && place.height() <= boite.height();
}

// The lines that fit in `boite`, broken at the words; the last of them holds the rest
// of the text, cut with an ellipsis.
QString lignesQuiTiennent(const QString &texte, const QFont &police, const QSizeF &boite,
                          QPaintDevice *appareil)
{
    const QFontMetricsF mesure(police, appareil);
    const int lignes = std::max(1, int(boite.height() / mesure.lineSpacing()));
    QTextLayout mise(texte, police, appareil);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(option);
    QStringList vues;
    int reste = 0;
    mise.beginLayout();
    for (int i = 0; i < lignes - 1; ++i) {
        QTextLine ligne = mise.createLine();
        if (!ligne.isValid())
            break;
        ligne.setLineWidth(boite.width());
        vues.append(sansBlancs(texte.mid(ligne.textStart(), ligne.textLength()), false, true));
        reste = ligne.textStart() + ligne.textLength();
    }
    mise.endLayout();
    vues.append(mesure.elidedText(sansBlancs(texte.mid(reste), true, false), Qt::ElideRight,
                                  boite.width()));
    return vues.join(QLatin1Char('\n'));
}

} // namespace

QString SurUneLigne(const QString &texte, const QFont &police, qreal largeur,
                    QPaintDevice *appareil)
{
    const QFontMetricsF mesure(police, appareil);
    if (texte != base::Pointilles())
        return mesure.elidedText(texte, Qt::ElideRight, largeur);
    // The placeholder is a dotted line across the field, not a text cut short.
    const qreal point = mesure.horizontalAdvance(QLatin1Char('.'));
    qsizetype n = point > 0 ? std::min(texte.size(), qsizetype(largeur / point)) : 0;
    while (n > 0 && mesure.horizontalAdvance(texte.left(n)) > largeur)
        --n;
    return texte.left(n);
}

TexteAjuste AjusterTitre(const QString &texte, const QFont &police, const QSizeF &boite,
                         QPaintDevice *appareil, qreal plancher)
{
    QFont essai = police;
    const qreal taille = police.pointSizeF();
    const qreal plusPetite = std::min(taille, plancher);
    for (int i = 0; i <= NombreEssais; ++i) {
        essai.setPointSizeF(taille - (taille - plusPetite) * i / NombreEssais);
        if (tientDans(texte, essai, boite, appareil))
            return {essai, texte, true};
    }
    return {essai, lignesQuiTiennent(texte, essai, boite, appareil), false};
}

} // namespace fiche
