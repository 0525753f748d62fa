#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace importation {

// Whether a text reads as a number, by its characters alone: without the blanks
// (character 32) at its ends, an optional sign, at least one digit and at most one
// decimal comma, however many digits. The French form whatever the machine's locale:
// "1,5" reads, "1.5", "1/2" and "2-3" do not.
bool EstNombre(QStringView texte);

// Calls f with each line of texte, a view into it: CR LF, CR and LF each end a line and
// are not part of it; a final break opens no further line.
template <typename F> void PourChaqueLigne(QStringView texte, F &&f)
{
    // The next CR and the next LF, each by a vectorised scan, again only once passed.
    const qsizetype n = texte.size();
    const auto suivant = [&](char16_t c, qsizetype depuis) {
        const qsizetype p = texte.indexOf(QChar(c), depuis);
        return p < 0 ? n : p;
    };
    qsizetype cr = suivant(u'\r', 0);
    qsizetype lf = suivant(u'\n', 0);
    qsizetype debut = 0;
    while (debut < n) {
        if (cr < debut)
            cr = suivant(u'\r', debut);
        if (lf < debut)
            lf = suivant(u'\n', debut);
        const qsizetype fin = std::min(cr, lf);
        f(texte.sliced(debut, fin - debut));
        debut = fin + (fin == cr && lf == fin + 1 ? 2 : 1);
    }
}

// The value of a text that reads as a number (infinite past the range of a double).
std::optional<double> LireNombre(QStringView texte);

// The longueur characters of texte from debut (0-based; a negative longueur: to the end),
// clamped to the text: a start past the end gives the empty text.
QString Couper(QStringView texte, qsizetype debut, qsizetype longueur = -1);
QStringView CouperVue(QStringView texte, qsizetype debut, qsizetype longueur = -1);

// The text with the blanks (character 32) at both ends removed, and nothing else.
QString RognerVue(QStringView texte);
QStringView VueRognee(QStringView texte);

// The number read from the two characters after the first marque in texte, when texte
// holds marque and those characters read as a number.
std::optional<double> NombreApres(QStringView texte, QStringView marque);

// The position of aiguille in texte from `depuis`, or -1; quick on lines without markers.
qsizetype Chercher(QStringView texte, QStringView aiguille, qsizetype depuis = 0);
inline bool Contient(QStringView texte, QStringView aiguille)
{
    return Chercher(texte, aiguille) >= 0;
}

// The next place of aiguille in texte at or after a position, for positions that never go
// back from one call to the next: each part of the text is searched once, however many
// times it is asked about. As Chercher, or ChercherSansCasse with `sansCasse`.
class Suivant
{
public:
    Suivant(QStringView texte, QStringView aiguille, bool sansCasse = false)
        : m_texte(texte), m_aiguille(aiguille), m_sansCasse(sansCasse)
    {}
    qsizetype depuis(qsizetype position);

private:
    QStringView m_texte;
    QStringView m_aiguille;
    bool m_sansCasse;
    qsizetype m_cherche = -1; // where the last search began; -1 before the first
    qsizetype m_trouve = -1;
};

// The position of aiguille in texte from `depuis` without regard to letter case, or -1.
// The search runs on the text itself, never on an upper-cased copy, whose length may
// differ ("ß" -> "SS").
qsizetype ChercherSansCasse(QStringView texte, QStringView aiguille, qsizetype depuis = 0);

// Sets zone from the text of ligne between the start marker debut (empty: the line's
// start) and the end marker fin, trimmed, unless zone already holds text. Markers match
// in any letter case; the text keeps the line's own. Without fin after debut the text
// runs to ".gif" (when fin is ".jpg") or "</TD>", else to the end of the line. With fin
// ".jpg" (picture mode) the character right after debut is skipped and the text ends
// with the four-character extension.
void ExtraireEntre(QStringView ligne, QStringView debut, QStringView fin, QString &zone);
// The text ExtraireEntre would take, as a part of ligne; nothing without debut.
std::optional<QStringView> EntreMarqueurs(QStringView ligne, QStringView debut, QStringView fin);

} // namespace importation
