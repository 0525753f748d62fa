#pragma once

// What the two layout parsers share. Internal to the import.

#include "ChampsRevue.h"

#include <QString>
#include <QStringView>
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

// One pass over the steps text t of the recipe's end: each `balise` ("gif\">" or
// "border=0>") standing where `condition` is still found opens a step, which runs to the
// next "<IMG" when a "<BR>" follows, else to the end. Appends "- " and the step to etapes,
// steps two line breaks apart. With `regleB`, a line break follows the step's first
// "</B>" and empty steps are dropped. Returns the position of the last balise, or -1.
qsizetype PasseEtapes(QStringView t, QStringView condition, QStringView balise, bool regleB,
                      QString &etapes);

// The state and the steps that both layouts share, for one run over a page.
class AnalyseCommune
{
public:
    ChampsRevue resultat() { return std::move(m_champs); }

    AnalyseCommune(const QString &adressePage, const QString &adressePartenaire);

protected:
    // NomPhoto from the line's picture block; the first block found is searched for
    // "src=" ... ".jpg" and the address completed.
    void photo(QStringView ligne, QStringView debut, QStringView fin);
    // The wine advice, its "<BR>" as line breaks.
    void vin(QStringView ligne, QStringView debut, QStringView fin);
    // The dish type from the page address while its box is empty.
    void typeDuGroupe();

    ChampsRevue m_champs;

private:
    const QString m_adressePage;
    const QString m_partenaire;
    const QString m_motHote;
    QString m_blocPhoto;
};

inline const QString Crlf = QStringLiteral("\r\n");

} // namespace importation
