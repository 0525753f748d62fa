#pragma once

#include "ChampsRevue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace importation {

// The layout of a page's markup: none (the page is not importable) unless it holds one of
// the two title markers; then B when it holds "DEBUT  TITRE DE LA RECETTE ", else A.
Modele ModeleDeLaPage(const QString &balisage);

// The lines of a page: CR LF, CR and LF each end a line; the break is not part of it.
// A final break opens no further line.
QStringList LignesDuTexte(const QString &texte);

// The text of a page as served: a byte-order mark or the charset its markup declares
// decides the encoding, read as browsers read the label (ISO-8859-1 and ASCII as
// windows-1252, UTF-16 as UTF-8) and decoded by Qt or ICU; without either, or with a
// label no decoder knows, UTF-8 when the bytes are valid UTF-8, else windows-1252.
QString DecoderPage(const QByteArray &octets);

// The whole import of one page: its layout chosen from the markup, that layout's parser
// over its lines, then the emphasis of the two rich texts. A page of no layout gives
// empty fields and Modele::Aucun.
ChampsRevue AnalyserPage(const QString &balisage, const QString &adressePage,
                         const QString &adressePartenaire);

} // namespace importation
