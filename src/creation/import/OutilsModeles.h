#pragma once

// What the two layout parsers share. Internal to the import.

#include "ChampsRevue.h"
#include "Ingredients.h"
#include "TexteImport.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace importation {

// The partner site's host word, as the address is written: the label of the host before
// its top-level domain ("www.Recettes.example" -> "Recettes"); the whole host when it has
// no dot or is an IP address.
QString MotHote(const QString &adressePartenaire);

// A picture address that lacks the host word, behind the partner address and one "/".
QString AdresseComplete(const QString &adresse, const QString &adressePartenaire,
                        const QString &motHote);

// The dish type that the page address carries after "&groupid=", or empty.
QString TypeDuGroupe(const QString &adressePage);

// The subtitle inside its font tag: from 7 characters after the colour code (from the
// 7th character without it) up to the next "</FONT>"; nothing without that "</FONT>".
std::optional<QString> CouperSousTitre(const QString &legende, QStringView couleur);

// The tip a line shows between "size=-2>" and "</FONT>", its "<BR>" as line breaks.
QString Astuce(QStringView ligne);

// Every "<BR>" in texte replaced by `par`.
QString RemplacerBr(QString texte, const QString &par);

// The steps text as the preparation box shows it, "<BR>" removed, built step by step and
// never longer than TailleMaxChamp: what goes past is dropped and `raccourci` set.
class TexteEtapes
{
public:
    bool vide() const { return m_texte.isEmpty(); }
    bool plein() const { return m_texte.size() >= TailleMaxChamp; }
    void ajouter(QStringView morceau);
    void marquerRaccourci() { m_raccourci = true; }
    const QString &texte() const { return m_texte; }
    bool raccourci() const { return m_raccourci; }

private:
    QString m_texte;
    bool m_raccourci = false;
};

// One pass over the steps text t of the recipe's end: each `balise` ("gif\">" or
// "border=0>") standing where `condition` is still found opens a step, which runs to the
// next "<IMG" (or "</TD>") trimmed when a "<BR>" follows, else to the end untrimmed.
// Appends "- " and the step to etapes, steps two line breaks apart, each step's "<BR>"
// removed and, with `sansCommentaires`, its "<!--" then made blanks. With `regleB`, a line
// break follows the step's first "</B>" and empty steps are dropped. Goes over t once,
// however many steps share its end, and stops where the steps text is full.
void PasseEtapes(QStringView t, QStringView condition, QStringView balise, bool regleB,
                 bool sansCommentaires, TexteEtapes &etapes);

// The state and the steps that both layouts share, for one run over a page.
class AnalyseCommune
{
public:
    // The fields, each text cut at TailleMaxChamp (`raccourcie` then set).
    ChampsRevue resultat();

    AnalyseCommune(const QString &adressePage, const QString &adressePartenaire);

protected:
    // Each line first. Every marker is a comment, and most lines hold none: the searches
    // for a marker are skipped on a line without a "!", and on the others start where the
    // line's first "!" allows, the text before it being searched once only.
    void nouvelleLigne(QStringView ligne) { m_premierPoint = ligne.indexOf(u'!'); }
    void extraire(QStringView ligne, QStringView debut, QStringView fin, QString &zone) const
    {
        if (m_premierPoint >= 0)
            ExtraireEntre(ouPeutEtre(ligne, debut), debut, fin, zone);
    }
    bool contient(QStringView ligne, QStringView marqueur) const
    {
        return m_premierPoint >= 0 && Contient(ouPeutEtre(ligne, marqueur), marqueur);
    }
    bool contientSansCasse(QStringView ligne, QStringView marqueur) const
    {
        return m_premierPoint >= 0 && ChercherSansCasse(ouPeutEtre(ligne, marqueur), marqueur) >= 0;
    }
    // Sets champ from ligne between the marker debut and fin and tells whether this line
    // filled it: work on a box's text that no later line can change is done then only.
    bool remplir(QStringView ligne, QStringView debut, QStringView fin, ChampRevue &champ) const;

    // NomPhoto from the line's picture block; the first block found is searched for
    // "src=" ... ".jpg" and the address completed.
    void photo(QStringView ligne, QStringView debut, QStringView fin);
    // The wine advice, its "<BR>" as line breaks.
    void vin(QStringView ligne, QStringView debut, QStringView fin);
    // The dish type from the page address while its box is empty.
    void typeDuGroupe();
    // The ingredient block and its rows, from the text the last end marker cleaned.
    void finirIngredients(const TexteIngredients &ingredients);

    ChampsRevue m_champs;

private:
    // The part of the line where the marker can begin: its "!" at the line's first or later.
    QStringView ouPeutEtre(QStringView ligne, QStringView marqueur) const
    {
        const auto point = std::find(marqueur.begin(), marqueur.end(), u'!');
        if (point == marqueur.end())
            return ligne;
        return ligne.sliced(std::max<qsizetype>(m_premierPoint - (point - marqueur.begin()), 0));
    }

    qsizetype m_premierPoint = 0; // the line's first "!", -1 for none
    const QString m_partenaire;
    const QString m_motHote;
    const QString m_typeDuGroupe; // the page address never changes during a run
    QString m_blocPhoto;
};

// A layout's run (a class with ligne() and fin()) over a list of lines, or over the lines
// of a whole text as PourChaqueLigne cuts them.
template <typename Analyse>
ChampsRevue AnalyserLignes(const QStringList &lignes, const QString &adressePage,
                           const QString &adressePartenaire)
{
    Analyse analyse(adressePage, adressePartenaire);
    for (const QString &ligne : lignes)
        analyse.ligne(ligne);
    return analyse.fin();
}
template <typename Analyse>
ChampsRevue AnalyserTexte(QStringView texte, const QString &adressePage,
                          const QString &adressePartenaire)
{
    Analyse analyse(adressePage, adressePartenaire);
    PourChaqueLigne(texte, [&](QStringView ligne) { analyse.ligne(ligne); });
    return analyse.fin();
}

inline const QString Crlf = QStringLiteral("\r\n");

} // namespace importation
