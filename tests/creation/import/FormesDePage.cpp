/*
 * Builds artificial recipe pages of roughly a requested size. Each builder writes an opening with
 * the markers it needs, lets Remplir repeat a motif up to the size, then adds the closing part.
 * Only whole motifs are added, so the result is near the size, not equal to it.
 */
#include "FormesDePage.h"

namespace formes {

namespace {

const QByteArray Entete = "<html><head><meta charset=\"utf-8\"></head><body><table>\r\n";
const QByteArray Pied = "</table></body></html>\r\n";

// `motif` repeated until the page, with what comes after, is about `taille` bytes.
QByteArray Remplir(QByteArray page, const QByteArray &motif, qsizetype taille, qsizetype apres = 0)
{
    // With 100 bytes written, 50 to come and a motif of 64, a size of 1000 gives 850 / 64 = 13
    // repeats, 982 bytes in the end. At least one motif is added even when the size is already
    // passed. The motif must not be empty, as its length is the divisor.
    const qsizetype fois = std::max<qsizetype>((taille - page.size() - apres) / motif.size(), 1);
    page.reserve(page.size() + fois * motif.size() + apres);
    for (qsizetype i = 0; i < fois; ++i)
        page += motif;
    return page;
}

} // namespace

QByteArray EtapesSansBr(qsizetype taille)
{
    // Built first because its length has to be set aside in the fill.
    const QByteArray fin = "<!-- FIN RECETTE --></td></tr>\r\n" + Pied;
    QByteArray page = Entete +
                      "<tr><td><!-- TITRE RECETTE -->Mille \xC3\xA9tapes<!-- TITRE RECETTE "
                      "--></td></tr>\r\n"
                      "<tr><td><!-- nombre de personnes -->4 personnes<!-- fin nombre de "
                      "personnes --></td></tr>\r\n<tr><td>";
    return Remplir(page, "<IMG src=\"images/e.gif\">Remuer.", taille, fin.size()) + fin;
}

QByteArray ChampsSansFin(qsizetype taille)
{
    QByteArray page = Entete + "<tr><td><!-- TITRE RECETTE -->Sans fin<!-- TITRE RECETTE "
                               "--></td></tr>\r\n<tr><td><!-- Cout de la recette -->";
    page = Remplir(page, "Assez cher, ", taille / 4);
    page += "\r\n<tr><td><!-- DIFFICULTE -->";
    // The target counts the whole page so far, so this text runs from about a quarter of the page
    // to its half.
    page = Remplir(page, "Assez difficile, ", taille / 2);
    page += "\r\n";
    return Remplir(page, "<tr><td>Une ligne de la page</td></tr>\r\n", taille, Pied.size()) + Pied;
}

QByteArray PageRepetee(const QByteArray &page, qsizetype taille)
{
    // Copies are never cut, so a page larger than the size still appears once.
    return Remplir(QByteArray(), page, taille);
}

QByteArray ExplicationLongue(qsizetype taille)
{
    const QByteArray fin = "<!-- FIN EXPLICATION RECETTE -->\r\n" + Pied;
    QByteArray page = Entete +
                      "<TR><TD><!--DEBUT  TITRE DE LA RECETTE -->Longue explication<!-- FIN "
                      "TITRE DE LA RECETTE --></TD></TR>\r\n"
                      "<!-- DEBUT EXPLICATION RECETTE -->\r\n";
    return Remplir(page, "<IMG src=\"images/puce.gif\">Remuer doucement.<BR>\r\n", taille,
                   fin.size()) +
           fin;
}

QByteArray Tirets(qsizetype taille)
{
    const QByteArray fin = "</UL><!-- fin ingredient --></td></tr>\r\n" + Pied;
    QByteArray page = Entete + "<tr><td><!-- TITRE RECETTE -->Tirets<!-- TITRE RECETTE "
                               "--></td></tr>\r\n<tr><td><!-- debut ingredient -->\r\n";
    // 62 dashes and the CR LF make a motif of 64 bytes.
    return Remplir(page, QByteArray(62, '-') + "\r\n", taille, fin.size()) + fin;
}

} // namespace formes
