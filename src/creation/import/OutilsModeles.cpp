#include "OutilsModeles.h"

#include "TablesWeb.h"
#include "TexteImport.h"
#include "base/Texte.h"

#include <QStringList>

namespace importation {

QString MotHote(const QString &adressePartenaire)
{
    // Read from the setting's own text, in its own letter case: picture addresses are
    // searched for the word case-sensitively.
    QStringView hote = adressePartenaire;
    const qsizetype schema = hote.indexOf(u"://");
    if (schema >= 0)
        hote = hote.sliced(schema + 3);
    for (const char16_t fin : {u'/', u'?', u'#'}) {
        const qsizetype p = hote.indexOf(fin);
        if (p >= 0)
            hote = hote.first(p);
    }
    const qsizetype utilisateur = hote.lastIndexOf(u'@');
    if (utilisateur >= 0)
        hote = hote.sliced(utilisateur + 1);
    if (hote.startsWith(u'[')) { // IPv6
        const qsizetype fin = hote.indexOf(u']');
        return (fin < 0 ? hote.sliced(1) : hote.sliced(1, fin - 1)).toString();
    }
    const qsizetype port = hote.indexOf(u':');
    if (port >= 0)
        hote = hote.first(port);
    const QList<QStringView> etiquettes = hote.split(u'.');
    bool adresseIp = true;
    for (const QStringView e : etiquettes) {
        bool nombre = false;
        static_cast<void>(e.toUInt(&nombre));
        adresseIp = adresseIp && nombre;
    }
    if (etiquettes.size() < 2 || adresseIp)
        return hote.toString();
    return etiquettes.at(etiquettes.size() - 2).toString();
}

QString AdresseComplete(const QString &adresse, const QString &adressePartenaire,
                        const QString &motHote)
{
    if (adresse.isEmpty() || adresse.contains(motHote))
        return adresse;
    // One "/" between the two, also when the partner address already ends with one.
    QString prefixe = adressePartenaire;
    if (!prefixe.endsWith(u'/'))
        prefixe += u'/';
    return prefixe + (adresse.startsWith(u'/') ? adresse.mid(1) : adresse);
}

QString TypeDuGroupe(const QString &adressePage)
{
    const std::optional<double> groupe = NombreApres(adressePage, u"&groupid=");
    if (!groupe)
        return QString();
    return CategorieDuGroupe(*groupe).value_or(QString());
}

std::optional<QString> CouperSousTitre(const QString &legende, QStringView couleur)
{
    const qsizetype code = legende.indexOf(couleur);
    const qsizetype debut = code < 0 ? 6 : code + 7; // 0-based
    const qsizetype fin = legende.indexOf(QStringLiteral("</FONT>"), debut);
    if (fin < 0)
        return std::nullopt;
    return legende.mid(debut, fin - debut);
}

QString Astuce(QStringView ligne)
{
    QString astuce;
    ExtraireEntre(ligne, u"size=-2>", u"</FONT>", astuce);
    return RemplacerBr(astuce, Crlf);
}

QString RemplacerBr(QString texte, const QString &par)
{
    return texte.replace(QStringLiteral("<BR>"), par);
}

qsizetype PasseEtapes(QStringView t, QStringView condition, QStringView balise, bool regleB,
                      QString &etapes)
{
    const qsizetype dernierBr = t.lastIndexOf(u"<BR>");
    bool vide = base::Rogner(etapes).isEmpty();
    qsizetype derniere = -1;
    qsizetype depuis = 0;
    while (t.indexOf(condition, depuis) >= 0) {
        const qsizetype position = t.indexOf(balise, depuis);
        if (position < 0)
            break;
        derniere = position;
        const QStringView partie = t.sliced(position);
        QString etape;
        if (dernierBr < position)
            etape = partie.sliced(balise.size()).toString();
        else
            ExtraireEntre(partie, balise, u"<IMG", etape);
        if (regleB) {
            const qsizetype fermante = etape.indexOf(QStringLiteral("</B>"));
            if (fermante >= 0)
                etape.insert(fermante + 4, Crlf);
        }
        if (!regleB || !etape.isEmpty()) {
            if (vide)
                etapes = QStringLiteral("- ") + etape;
            else
                etapes += Crlf + Crlf + QStringLiteral("- ") + etape;
            vide = false;
        }
        depuis = position + 1;
    }
    return derniere;
}

AnalyseCommune::AnalyseCommune(const QString &adressePage, const QString &adressePartenaire)
    : m_adressePage(adressePage), m_partenaire(adressePartenaire),
      m_motHote(MotHote(adressePartenaire))
{}

void AnalyseCommune::photo(QStringView ligne, QStringView debut, QStringView fin)
{
    QString &nomPhoto = m_champs.nomPhoto.texte;
    ExtraireEntre(ligne, debut, fin, nomPhoto);
    if (!m_blocPhoto.isEmpty())
        return;
    m_blocPhoto = nomPhoto;
    nomPhoto.clear();
    ExtraireEntre(m_blocPhoto, u"src=", u".jpg", nomPhoto);
    nomPhoto = AdresseComplete(nomPhoto, m_partenaire, m_motHote);
}

void AnalyseCommune::vin(QStringView ligne, QStringView debut, QStringView fin)
{
    ChampRevue &vin = m_champs.liste[2];
    ExtraireEntre(ligne, debut, fin, vin.texte);
    vin.texte = RemplacerBr(vin.texte, Crlf);
    vin.infobulle = vin.texte;
}

void AnalyseCommune::typeDuGroupe()
{
    // The page address never changes during a run: once per line is enough.
    if (m_champs.liste[5].texte.isEmpty())
        m_champs.liste[5].texte = TypeDuGroupe(m_adressePage);
}

} // namespace importation
