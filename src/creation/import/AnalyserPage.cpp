#include "AnalyserPage.h"

#include "AnalyseurModeles.h"
#include "Emphase.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace importation {

namespace {

// windows-1252 at 0x80 to 0x9F; the other bytes are their own code points. The five
// unassigned bytes keep their C1 code points, as browsers do.
constexpr char16_t Cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecoderCp1252(const QByteArray &octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (const char c : octets) {
        const auto o = static_cast<unsigned char>(c);
        *sortie++ = QChar(o >= 0x80 && o < 0xA0 ? Cp1252[o - 0x80] : char16_t(o));
    }
    return texte;
}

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
    const QString debut = QString::fromLatin1(octets.left(4096));
    const QRegularExpressionMatch m = charset.match(debut);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

} // namespace

Modele ModeleDeLaPage(const QString &balisage)
{
    const bool importable = balisage.contains(QStringLiteral("<!-- TITRE RECETTE -->")) ||
                            balisage.contains(QStringLiteral("<!--DEBUT  TITRE DE LA RECETTE -->"));
    if (!importable)
        return Modele::Aucun;
    return balisage.contains(QStringLiteral("DEBUT  TITRE DE LA RECETTE ")) ? Modele::B : Modele::A;
}

QStringList LignesDuTexte(const QString &texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
        if (c == u'\r' && i + 1 < n && texte.at(i + 1) == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

QString DecoderPage(const QByteArray &octets)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(octets.mid(3));
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        QStringDecoder decodeur(octets.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE);
        return decodeur.decode(octets.mid(2));
    }
    const QString declare = CharsetDeclare(octets);
    static const QStringList occidental = {
        QStringLiteral("windows-1252"), QStringLiteral("cp1252"), QStringLiteral("iso-8859-1"),
        QStringLiteral("iso8859-1"),    QStringLiteral("latin1"), QStringLiteral("us-ascii"),
        QStringLiteral("iso-8859-15"),
    };
    if (occidental.contains(declare))
        return DecoderCp1252(octets);
    if (declare == u"utf-8" || declare == u"utf8")
        return QString::fromUtf8(octets);
    if (!declare.isEmpty()) {
        QStringDecoder decodeur(declare.toLatin1().constData());
        if (decodeur.isValid())
            return decodeur.decode(octets);
    }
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
    const QStringList lignes = LignesDuTexte(balisage);
    ChampsRevue champs = modele == Modele::B
                             ? AnalyserModeleB(lignes, adressePage, adressePartenaire)
                             : AnalyserModeleA(lignes, adressePage, adressePartenaire);
    champs.modele = modele;
    for (int i = 0; i < 2; ++i) {
        TexteEmphase emphase = Emphaser(champs.saisie[i].texte);
        champs.saisie[i].texte = std::move(emphase.texte);
        champs.emphases[i] = std::move(emphase.passages);
    }
    return champs;
}

} // namespace importation
