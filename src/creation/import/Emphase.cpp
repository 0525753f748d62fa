#include "Emphase.h"

namespace importation {

namespace {

struct Morceau
{
    QString texte;
    bool emphase = false;
};

// The tags go from each run of one format on its own: a tag split across a passage's
// edge is not a tag any more.
QString SansBalises(QString texte)
{
    texte.remove(QStringLiteral("<B>"));
    texte.remove(QStringLiteral("</B>"));
    return texte;
}

QString CouleurCss(unsigned rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

TexteEmphase Emphaser(const QString &texte)
{
    const QString ouvrante = QStringLiteral("<B>");
    const QString fermante = QStringLiteral("</B>");
    if (!texte.contains(ouvrante))
        return {texte, {}};
    QList<Morceau> morceaux;
    qsizetype fait = 0;
    qsizetype depuis = 0;
    for (;;) {
        const qsizetype p = texte.indexOf(ouvrante, depuis);
        if (p < 0)
            break;
        const qsizetype q = texte.indexOf(fermante, p + 1);
        if (q < 0)
            break;
        morceaux.append({texte.mid(fait, p - fait), false});
        morceaux.append({texte.mid(p, q - p), true});
        fait = q;
        depuis = q + 1;
    }
    morceaux.append({texte.mid(fait), false});

    TexteEmphase resultat;
    for (const Morceau &m : morceaux) {
        const QString propre = SansBalises(m.texte);
        if (m.emphase && !propre.isEmpty())
            resultat.passages.append({resultat.texte.size(), propre.size()});
        resultat.texte += propre;
    }
    return resultat;
}

QString HtmlEmphase(const TexteEmphase &texte, unsigned couleur, unsigned couleurEmphase)
{
    const auto morceau = [&](qsizetype debut, qsizetype longueur, bool emphase) {
        QString html = texte.texte.mid(debut, longueur).toHtmlEscaped();
        html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        html.replace(u'\r', u'\n');
        html.replace(u'\n', QStringLiteral("<br />"));
        if (emphase)
            return QStringLiteral("<span style=\"color:%1; font-weight:bold;\">%2</span>")
                .arg(CouleurCss(couleurEmphase), html);
        return html;
    };
    QString corps;
    qsizetype fait = 0;
    for (const Passage &p : texte.passages) {
        corps += morceau(fait, p.debut - fait, false);
        corps += morceau(p.debut, p.longueur, true);
        fait = p.debut + p.longueur;
    }
    corps += morceau(fait, texte.texte.size() - fait, false);
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; color:%1;\">%2</p>")
        .arg(CouleurCss(couleur), corps);
}

} // namespace importation
