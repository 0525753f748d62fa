#include "TexteImport.h"

namespace importation {

bool SansPointDExclamation(QStringView texte, QStringView aiguille, qsizetype depuis)
{
    // Markers are comments: a line without "!", most of a page, cannot hold one. One
    // vectorised scan for a character settles it far faster than a string search.
    return aiguille.contains(u'!') && texte.indexOf(u'!', depuis) < 0;
}

qsizetype Chercher(QStringView texte, QStringView aiguille, qsizetype depuis)
{
    if (depuis > texte.size() || SansPointDExclamation(texte, aiguille, depuis))
        return -1;
    return texte.indexOf(aiguille, depuis);
}

qsizetype ChercherSansCasse(QStringView texte, QStringView aiguille, qsizetype depuis)
{
    if (depuis > texte.size() || SansPointDExclamation(texte, aiguille, depuis))
        return -1;
    // A marker opening with caseless characters ("<!--") can only match where that exact
    // prefix stands: look for it first, which is much cheaper than a caseless search.
    qsizetype prefixe = 0;
    while (prefixe < aiguille.size()) {
        const char16_t c = aiguille.at(prefixe).unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            break;
        ++prefixe;
    }
    if (prefixe == aiguille.size())
        return texte.indexOf(aiguille, depuis);
    if (prefixe >= 2) {
        const QStringView tete = aiguille.first(prefixe);
        qsizetype p = texte.indexOf(tete, depuis);
        while (p >= 0) {
            if (texte.sliced(p).startsWith(aiguille, Qt::CaseInsensitive))
                return p;
            p = texte.indexOf(tete, p + 1);
        }
        return -1;
    }
    return texte.indexOf(aiguille, depuis, Qt::CaseInsensitive);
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

QString Couper(QStringView texte, qsizetype debut, qsizetype longueur)
{
    debut = std::max<qsizetype>(debut, 0);
    if (debut >= texte.size())
        return QString();
    const qsizetype reste = texte.size() - debut;
    return texte.sliced(debut, longueur < 0 ? reste : std::min(longueur, reste)).toString();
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

void ExtraireEntre(QStringView ligne, QStringView debut, QStringView fin, QString &zone)
{
    if (!zone.isEmpty())
        return;
    const qsizetype p = debut.isEmpty() ? 0 : ChercherSansCasse(ligne, debut, 0);
    if (p < 0)
        return;
    // The end is searched from the start marker's second character, not from its end.
    const bool image = fin.compare(u".jpg", Qt::CaseInsensitive) == 0;
    qsizetype q = ChercherSansCasse(ligne, fin, p + 1);
    if (q < 0)
        q = ChercherSansCasse(ligne, image ? u".gif" : u"</td>", p + 1);
    const qsizetype texte = p + debut.size();
    if (q < 0)
        zone = RognerVue(QStringView(Couper(ligne, texte)));
    else if (image)
        zone = RognerVue(QStringView(Couper(ligne, texte + 1, std::max<qsizetype>(q - p - 1, 0))));
    else
        zone = RognerVue(QStringView(Couper(ligne, texte, std::max<qsizetype>(q - texte, 0))));
}

} // namespace importation
