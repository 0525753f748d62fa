#pragma once

// What the two layout parsers share. Internal to the import.

#include <QString>
#include <QStringView>

namespace importation {

// The partner site's host word: the label of the host before its top-level domain
// ("www.recettes.example" -> "recettes"); the whole host when it has no dot or is an
// IP address.
QString MotHote(const QString &adressePartenaire);

// A picture address that lacks the host word, behind the partner address and one "/".
QString AdresseComplete(const QString &adresse, const QString &adressePartenaire,
                        const QString &motHote);

// The picture step of both layouts for one line: nomPhoto from the line's picture block;
// the first block found is searched for "src=" ... ".jpg" and the address completed.
void EtapePhoto(QStringView ligne, QStringView debut, QStringView fin, QString &nomPhoto,
                QString &bloc, const QString &adressePartenaire, const QString &motHote);

// The dish type that the page address carries after "&groupid=", or empty.
QString TypeDuGroupe(const QString &adressePage);

// Every "<BR>" in texte replaced by `par`.
QString RemplacerBr(QString texte, const QString &par);

// One pass over the steps text t of the recipe's end: each `balise` ("gif\">" or
// "border=0>") standing where `condition` is still found opens a step, which runs to the
// next "<IMG" when a "<BR>" follows, else to the end. Appends "- " and the step to etapes,
// steps two line breaks apart. With `regleB`, a line break follows the step's first
// "</B>" and empty steps are dropped. Returns the position of the last balise, or -1.
qsizetype PasseEtapes(QStringView t, QStringView condition, QStringView balise, bool regleB,
                      QString &etapes);

inline const QString Crlf = QStringLiteral("\r\n");

} // namespace importation
