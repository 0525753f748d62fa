/*
 * Turns text carrying "<B>" and "</B>" tags into plain text plus a list of bold ranges, then
 * renders such a pair as HTML. Emphaser cuts, strips and measures; HtmlEmphase walks the result
 * once and relies on the ranges being in ascending order, disjoint and non-empty, as Emphaser
 * builds them.
 */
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
    // Masked to 24 bits and padded to six digits: 0x0000FF gives "#0000ff".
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
        // The closing tag opens the next plain piece, where it is stripped: "a<B>b</B>c" is cut
        // into "a", "<B>b" and "</B>c", giving "abc" with one passage at 1, length 1.
        fait = q;
        depuis = q + 1;
    }
    morceaux.append({texte.mid(fait), false});

    TexteEmphase resultat;
    for (const Morceau &m : morceaux) {
        const QString propre = SansBalises(m.texte);
        // An empty passage would never meet its end in HtmlEmphase and leave its span open. The
        // offset is the length so far, so this comes before the append.
        if (m.emphase && !propre.isEmpty())
            resultat.passages.append({resultat.texte.size(), propre.size()});
        resultat.texte += propre;
    }
    return resultat;
}

QString HtmlEmphase(const TexteEmphase &texte, unsigned couleur, unsigned couleurEmphase)
{
    const QString ouvrante = QStringLiteral("<span style=\"color:%1; font-weight:bold;\">")
                                 .arg(CouleurCss(couleurEmphase));
    const QString &t = texte.texte;
    QString corps;
    qsizetype k = 0;
    bool dedans = false;
    bool apresCr = false; // a CR LF pair is one break, also across a passage's edge
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Closing comes before opening, as one passage may start where the last ended.
        if (dedans && i == texte.passages[k].debut + texte.passages[k].longueur) {
            corps += QStringLiteral("</span>");
            dedans = false;
            ++k;
        }
        if (!dedans && k < texte.passages.size() && i == texte.passages[k].debut) {
            corps += ouvrante;
            dedans = true;
        }
        const QChar c = t.at(i);
        const bool lf = c == u'\n' && apresCr;
        apresCr = c == u'\r';
        if (lf)
            continue;
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
            corps += QStringLiteral("<br />");
            break;
        case u'<':
            corps += QStringLiteral("&lt;");
            break;
        case u'>':
            corps += QStringLiteral("&gt;");
            break;
        case u'&':
            corps += QStringLiteral("&amp;");
            break;
        case u'"':
            corps += QStringLiteral("&quot;");
            break;
        default:
            corps += c;
        }
    }
    // A passage reaching the end of the text is not closed in the loop.
    if (dedans)
        corps += QStringLiteral("</span>");
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; color:%1;\">%2</p>")
        .arg(CouleurCss(couleur), corps);
}

} // namespace importation
