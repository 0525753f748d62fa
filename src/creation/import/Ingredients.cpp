#include "Ingredients.h"

#include "TexteImport.h"

namespace importation {

base::LigneIngredient DecouperIngredient(QStringView ligne, const QStringList &mesures)
{
    base::LigneIngredient resultat;
    for (const QString &mesure : mesures) {
        const qsizetype p = ligne.indexOf(mesure);
        if (p < 0)
            continue;
        const qsizetype finTete = p + mesure.size();
        resultat.ingredient = ligne.sliced(finTete).toString();
        const QStringView tete = ligne.first(finTete);
        const qsizetype blanc = tete.indexOf(u' ');
        if (blanc < 0) {
            resultat.mesure = tete.toString();
        } else if (EstNombre(tete.first(blanc + 1))) {
            resultat.quantite = tete.first(blanc + 1).toString();
            resultat.mesure = tete.sliced(blanc + 1).toString();
        } else {
            resultat.quantite = tete.toString();
        }
        return resultat;
    }
    const qsizetype blanc = ligne.indexOf(u' ');
    if (blanc > 0 && EstNombre(ligne.first(blanc + 1))) {
        resultat.quantite = ligne.first(blanc + 1).toString();
        resultat.ingredient = ligne.sliced(blanc + 1).toString();
    } else {
        resultat.ingredient = ligne.toString();
    }
    return resultat;
}

QList<base::LigneIngredient>
ConstruireLignesIngredients(QStringView bloc, const QStringList &mesures, bool *raccourci)
{
    QList<base::LigneIngredient> lignes;
    qsizetype tiret = bloc.indexOf(u'-');
    while (tiret >= 0) {
        if (lignes.size() == LignesIngredientsMax) {
            if (raccourci)
                *raccourci = true;
            break;
        }
        const qsizetype suivant = bloc.indexOf(u'-', tiret + 1);
        const QStringView texte =
            suivant < 0 ? bloc.sliced(tiret + 1) : bloc.sliced(tiret + 1, suivant - tiret - 1);
        QString rangee = RognerVue(texte);
        rangee.remove(QStringLiteral("\r\n"));
        lignes.append(DecouperIngredient(rangee, mesures));
        tiret = suivant;
    }
    return lignes;
}

namespace {

// A motif is found anew only this far before the place where the text changed: the
// longest motif, once for the join and once for each replacement, whose output may
// complete a motif that begins before it.
constexpr qsizetype Marge = 64;

// The first place at or after `depuis` where a motif begins, or the text's length. Every
// motif holds a "<" first or second: only the places of a "<" are tried.
qsizetype PremierMotif(QStringView texte, qsizetype depuis, const QList<Remplacement> &regles)
{
    for (qsizetype b = texte.indexOf(u'<', depuis); b >= 0; b = texte.indexOf(u'<', b + 1)) {
        qsizetype premier = -1;
        for (const Remplacement &r : regles) {
            const qsizetype p = b - r.motif.indexOf(u'<');
            if (p >= depuis && (premier < 0 || p < premier) && texte.sliced(p).startsWith(r.motif))
                premier = p;
        }
        if (premier >= 0)
            return premier;
    }
    return texte.size();
}

} // namespace

TexteIngredients::TexteIngredients(std::initializer_list<Remplacement> regles, bool rogner)
    : TexteIngredients(QList<Remplacement>(regles), rogner)
{}

TexteIngredients::TexteIngredients(const QList<Remplacement> &regles, bool rogner)
    : m_regles(regles), m_rogner(rogner)
{
    qsizetype marge = 0;
    for (const Remplacement &r : m_regles) {
        marge += r.motif.size();
        Q_ASSERT(r.motif.indexOf(u'<') == 0 || r.motif.indexOf(u'<') == 1);
    }
    Q_ASSERT(marge + 8 <= Marge);
}

void TexteIngredients::ajouter(QStringView morceau)
{
    if (m_fige)
        return;
    const qsizetype avant = m_texte.size();
    m_texte += morceau;
    // Where no motif stood, the new text may hold none either: nothing for a cleaning.
    if (m_stable >= avant) {
        m_stable = PremierMotif(m_texte, std::max<qsizetype>(avant - 8, 0), m_regles);
        figerSiComplet();
    }
}

void TexteIngredients::remplacerTout(const QString &texte)
{
    *this = TexteIngredients(m_regles, m_rogner);
    m_texte = texte;
}

void TexteIngredients::nettoyer()
{
    if (m_fige) {
        m_nettoye = m_texte.size();
        return;
    }
    if (m_rogner) {
        qsizetype fin = m_texte.size();
        while (fin > 0 && m_texte.at(fin - 1) == u' ')
            --fin;
        m_texte.truncate(fin);
        m_compte = std::min(m_compte, fin); // blanks only went: the dashes counted stay
        qsizetype debut = 0;
        while (debut < fin && m_texte.at(debut) == u' ')
            ++debut;
        if (debut > 0) {
            m_texte.remove(0, debut);
            m_stable = std::max<qsizetype>(m_stable - debut, 0);
            m_compte = 0;
            m_tirets = 0;
            m_tiretFinal = -1;
        }
    }
    m_stable = std::min(m_stable, m_texte.size());
    const qsizetype depuis = std::max<qsizetype>(m_stable - Marge, 0);
    // Where no motif stands, no replacement changes anything, nor forms a motif.
    if (PremierMotif(m_texte, depuis, m_regles) < m_texte.size()) {
        QString reste = m_texte.sliced(depuis);
        for (const Remplacement &r : std::as_const(m_regles))
            reste.replace(r.motif.data(), r.motif.size(), r.par.data(), r.par.size());
        m_texte.truncate(depuis);
        m_texte += reste;
    }
    m_stable = PremierMotif(m_texte, depuis, m_regles);
    m_nettoye = m_texte.size();
    figerSiComplet();
}

void TexteIngredients::figerSiComplet()
{
    // No cleaning reaches back before this: a motif may stand only from m_stable, a join
    // only at the end, and each reaches back less than the margin.
    const qsizetype fixe = m_stable - Marge;
    if (fixe <= 0 || (m_rogner && m_texte.startsWith(u' ')))
        return;
    const QStringView texte = QStringView(m_texte).first(fixe);
    while (m_tiretFinal < 0 && m_compte < fixe) {
        const qsizetype p = texte.indexOf(u'-', m_compte);
        m_compte = p < 0 ? fixe : p + 1;
        if (p >= 0 && ++m_tirets > LignesIngredientsMax)
            m_tiretFinal = p;
    }
    if (m_tiretFinal < 0)
        return;
    // What the import shows of the block: the text past the bound, and the dash past the
    // last row, so that both are known to be cut.
    const qsizetype garde = std::max(TailleMaxChamp + 1, m_tiretFinal + 1);
    // Trimming the end could reach back no further than a character other than a blank.
    qsizetype plein = garde + Marge;
    if (m_rogner) {
        while (plein < fixe && texte.at(plein) == u' ')
            ++plein;
    }
    if (plein >= fixe)
        return;
    m_texte.truncate(garde);
    if (m_nettoye >= 0)
        m_nettoye = garde;
    m_fige = true;
}

std::optional<QString> TexteIngredients::bloc() const
{
    if (m_nettoye < 0)
        return std::nullopt;
    return m_texte.left(m_nettoye);
}

} // namespace importation
