#include "TexteImport.h"

#include <algorithm>
#include <optional>

namespace importation {

namespace {

// Markers are comments, and the "!" of their "<!--" is rare in a page: one vectorised scan
// for that character finds the few places where a marker may stand far faster than a
// string search, mostly none. The first place from `depuis` where `trouve` holds, tried
// where the needle's first "!" would stand; nothing when the needle holds no "!".
template <typename Test>
std::optional<qsizetype> ParPointDExclamation(QStringView texte, QStringView aiguille,
                                              qsizetype depuis, Test trouve)
{
    const auto point = std::find(aiguille.begin(), aiguille.end(), u'!');
    if (point == aiguille.end())
        return std::nullopt;
    const qsizetype k = point - aiguille.begin();
    for (qsizetype b = texte.indexOf(u'!', depuis + k); b >= 0; b = texte.indexOf(u'!', b + 1)) {
        if (trouve(texte.sliced(b - k)))
            return b - k;
    }
    return -1;
}

} // namespace

qsizetype Chercher(QStringView texte, QStringView aiguille, qsizetype depuis)
{
    if (depuis > texte.size())
        return -1;
    if (const std::optional<qsizetype> p = ParPointDExclamation(
            texte, aiguille, depuis, [&](QStringView ici) { return ici.startsWith(aiguille); }))
        return *p;
    if (aiguille.size() < 2)
        return texte.indexOf(aiguille, depuis);
    // The needles here are short: a vectorised scan for their first character, then a
    // comparison there, costs far less than the string search's rolling hash.
    const QChar premier = aiguille.front();
    for (qsizetype p = texte.indexOf(premier, depuis); p >= 0; p = texte.indexOf(premier, p + 1)) {
        if (texte.sliced(p).startsWith(aiguille))
            return p;
    }
    return -1;
}

qsizetype ChercherSansCasse(QStringView texte, QStringView aiguille, qsizetype depuis)
{
    if (depuis > texte.size())
        return -1;
    if (const std::optional<qsizetype> p =
            ParPointDExclamation(texte, aiguille, depuis, [&](QStringView ici) {
                return ici.startsWith(aiguille, Qt::CaseInsensitive);
            }))
        return *p;
    // A needle opening with a character that has no case ("</td>", "<IMG") can only match
    // where that character stands: one vectorised scan for it, then a caseless comparison
    // there, is much cheaper than a caseless search.
    const char16_t premier = aiguille.isEmpty() ? u'a' : aiguille.front().unicode();
    const bool sansCassePremier = premier < 0x80 && !(premier >= u'a' && premier <= u'z') &&
                                  !(premier >= u'A' && premier <= u'Z');
    if (!sansCassePremier)
        return texte.indexOf(aiguille, depuis, Qt::CaseInsensitive);
    for (qsizetype p = texte.indexOf(QChar(premier), depuis); p >= 0;
         p = texte.indexOf(QChar(premier), p + 1)) {
        if (texte.sliced(p).startsWith(aiguille, Qt::CaseInsensitive))
            return p;
    }
    return -1;
}

qsizetype Suivant::depuis(qsizetype position)
{
    // The last answer holds for any later position up to the place it found.
    if (m_cherche >= 0 && position >= m_cherche && (m_trouve < 0 || m_trouve >= position))
        return m_trouve;
    m_cherche = position;
    m_trouve = m_sansCasse ? ChercherSansCasse(m_texte, m_aiguille, position)
                           : Chercher(m_texte, m_aiguille, position);
    return m_trouve;
}

bool EstNombre(QStringView texte)
{
    QStringView nombre = VueRognee(texte);
    if (nombre.startsWith(u'+') || nombre.startsWith(u'-'))
        nombre = nombre.sliced(1);
    bool virgule = false;
    bool unChiffre = false;
    for (const QChar c : nombre) {
        if (c >= u'0' && c <= u'9')
            unChiffre = true;
        else if (c == u',' && !virgule)
            virgule = true;
        else
            return false;
    }
    return unChiffre;
}

std::optional<double> LireNombre(QStringView texte)
{
    if (!EstNombre(texte))
        return std::nullopt;
    QString chiffres = RognerVue(texte);
    chiffres.replace(u',', u'.');
    if (chiffres.endsWith(u'.'))
        chiffres.chop(1);
    // The syntax is settled: a refusal here is only a value out of range, given saturated.
    return chiffres.toDouble(); // C locale: "." is the separator
}

QStringView CouperVue(QStringView texte, qsizetype debut, qsizetype longueur)
{
    debut = std::max<qsizetype>(debut, 0);
    if (debut >= texte.size())
        return QStringView();
    const qsizetype reste = texte.size() - debut;
    return texte.sliced(debut, longueur < 0 ? reste : std::min(longueur, reste));
}

QString Couper(QStringView texte, qsizetype debut, qsizetype longueur)
{
    return CouperVue(texte, debut, longueur).toString();
}

QStringView VueRognee(QStringView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == u' ')
        ++debut;
    while (fin > debut && texte.at(fin - 1) == u' ')
        --fin;
    return texte.sliced(debut, fin - debut);
}

QString RognerVue(QStringView texte)
{
    return VueRognee(texte).toString();
}

std::optional<double> NombreApres(QStringView texte, QStringView marque)
{
    const qsizetype p = texte.indexOf(marque);
    if (p < 0)
        return std::nullopt;
    return LireNombre(Couper(texte, p + marque.size(), 2));
}

std::optional<QStringView> EntreMarqueurs(QStringView ligne, QStringView debut, QStringView fin)
{
    const qsizetype p = debut.isEmpty() ? 0 : ChercherSansCasse(ligne, debut, 0);
    if (p < 0)
        return std::nullopt;
    // The end is searched from the start marker's second character, not from its end.
    const bool image = fin.compare(u".jpg", Qt::CaseInsensitive) == 0;
    qsizetype q = ChercherSansCasse(ligne, fin, p + 1);
    if (q < 0)
        q = ChercherSansCasse(ligne, image ? u".gif" : u"</td>", p + 1);
    const qsizetype texte = p + debut.size();
    if (q < 0)
        return VueRognee(CouperVue(ligne, texte));
    if (image)
        return VueRognee(CouperVue(ligne, texte + 1, std::max<qsizetype>(q - p - 1, 0)));
    return VueRognee(CouperVue(ligne, texte, std::max<qsizetype>(q - texte, 0)));
}

void ExtraireEntre(QStringView ligne, QStringView debut, QStringView fin, QString &zone)
{
    if (!zone.isEmpty())
        return;
    if (const std::optional<QStringView> texte = EntreMarqueurs(ligne, debut, fin))
        zone = texte->toString();
}

} // namespace importation
