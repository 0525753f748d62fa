/*
 * Takes a page from its bytes to the fields of a recipe. DecoderPage() finds the encoding and
 * gives the text, ModeleDeLaPage() tells the layout from the title marker, and AnalyserPage() runs
 * that layout's reader and then separates the emphasis from the two long texts.
 */
#include "AnalyserPage.h"

#include "AnalyseurModeles.h"
#include "Emphase.h"
#include "TexteImport.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace importation {

namespace {

QString DecoderCp1252(const QByteArray &octets)
{
    QStringDecoder decodeur("windows-1252");
    return decodeur.decode(octets);
}

// Gives nothing on the first sign of malformed input, so that DecoderPage() can fall back on
// windows-1252.
std::optional<QString> DecoderUtf8(const QByteArray &octets)
{
    QStringDecoder decodeur(QStringDecoder::Utf8);
    QString texte = decodeur.decode(octets);
    if (decodeur.hasError())
        return std::nullopt;
    return texte;
}

// The charset a page declares in its first few kilobytes (meta charset or http-equiv).
QString CharsetDeclare(const QByteArray &octets)
{
    static const QRegularExpression charset(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character and cannot fail, so the ASCII markup can be
    // searched before the real charset is known.
    const QString debut = QString::fromLatin1(octets.left(4096));
    const QRegularExpressionMatch m = charset.match(debut);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The encoding a declared label names, as browsers read it: the Latin-1 and ASCII labels
// mean windows-1252, and a UTF-16 label found in the markup means UTF-8 (markup that
// can be read to find it is not UTF-16). Other labels go to the decoders as they stand.
QByteArray EncodageDuLibelle(const QString &libelle)
{
    static const QStringList occidental = {
        QStringLiteral("windows-1252"), QStringLiteral("cp1252"),      QStringLiteral("x-cp1252"),
        QStringLiteral("iso-8859-1"),   QStringLiteral("iso8859-1"),   QStringLiteral("iso88591"),
        QStringLiteral("iso_8859-1"),   QStringLiteral("latin1"),      QStringLiteral("l1"),
        QStringLiteral("us-ascii"),     QStringLiteral("ascii"),       QStringLiteral("cp819"),
        QStringLiteral("ibm819"),       QStringLiteral("csisolatin1"),
    };
    static const QStringList unicode = {
        QStringLiteral("utf-8"),    QStringLiteral("utf8"),      QStringLiteral("utf-16"),
        QStringLiteral("utf-16le"), QStringLiteral("utf-16be"),  QStringLiteral("unicode"),
        QStringLiteral("ucs-2"),    QStringLiteral("csunicode"),
    };
    // No declaration: the empty result sends DecoderPage() on to its trials.
    if (libelle.isEmpty())
        return QByteArray();
    if (occidental.contains(libelle))
        return QByteArrayLiteral("windows-1252");
    if (unicode.contains(libelle))
        return QByteArrayLiteral("UTF-8");
    return libelle.toLatin1();
}

} // namespace

Modele ModeleDeLaPage(const QString &balisage)
{
    const bool importable = balisage.contains(QStringLiteral("<!-- TITRE RECETTE -->")) ||
                            balisage.contains(QStringLiteral("<!--DEBUT  TITRE DE LA RECETTE -->"));
    if (!importable)
        return Modele::Aucun;
    // A page with both markers counts as layout B. The two blanks after "DEBUT" are part of the
    // marker.
    return balisage.contains(QStringLiteral("DEBUT  TITRE DE LA RECETTE ")) ? Modele::B : Modele::A;
}

QStringList LignesDuTexte(const QString &texte)
{
    QStringList lignes;
    // Each line is copied, so the list does not depend on texte staying alive.
    PourChaqueLigne(texte, [&](QStringView ligne) { lignes.append(ligne.toString()); });
    return lignes;
}

QString DecoderPage(const QByteArray &octets)
{
    // A byte order mark outweighs any declared charset and is cut off before decoding.
    if (octets.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(octets.mid(3));
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        QStringDecoder decodeur(octets.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE);
        return decodeur.decode(octets.mid(2));
    }
    const QByteArray encodage = EncodageDuLibelle(CharsetDeclare(octets));
    // A page declared as UTF-8 is decoded as such even with faulty bytes, which become replacement
    // characters; windows-1252 is not tried.
    if (encodage == "UTF-8")
        return QString::fromUtf8(octets);
    if (!encodage.isEmpty()) {
        // Qt's own decoders, and every other one through ICU.
        QStringDecoder decodeur(encodage.constData());
        // A label no decoder knows falls through to the trials below.
        if (decodeur.isValid())
            return decodeur.decode(octets);
    }
    // The strict test must come first: windows-1252 would also accept UTF-8 bytes and show "é" as
    // "Ã©", whereas a lone E9 byte before a letter is an error in UTF-8.
    if (const std::optional<QString> texte = DecoderUtf8(octets))
        return *texte;
    return DecoderCp1252(octets);
}

ChampsRevue AnalyserPage(const QString &balisage, const QString &adressePage,
                         const QString &adressePartenaire)
{
    const Modele modele = ModeleDeLaPage(balisage);
    if (modele == Modele::Aucun)
        return {};
    ChampsRevue champs = modele == Modele::B
                             ? AnalyserTexteModeleB(balisage, adressePage, adressePartenaire)
                             : AnalyserTexteModeleA(balisage, adressePage, adressePartenaire);
    champs.modele = modele;
    // emphases[i] belongs to saisie[i], so both are replaced together; the tooltips keep the text
    // as the reader left it.
    for (int i = 0; i < 2; ++i) {
        TexteEmphase emphase = Emphaser(champs.saisie[i].texte);
        champs.saisie[i].texte = std::move(emphase.texte);
        champs.emphases[i] = std::move(emphase.passages);
    }
    return champs;
}

} // namespace importation
