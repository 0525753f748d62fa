#include "OutilsModeles.h"

#include "TablesWeb.h"
#include "TexteImport.h"
#include "base/Texte.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>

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

void TexteEtapes::ajouter(QStringView morceau)
{
    const qsizetype place = TailleMaxChamp - m_texte.size();
    if (morceau.size() > place) {
        morceau = morceau.first(std::max<qsizetype>(place, 0));
        m_raccourci = true;
    }
    m_texte += morceau;
}

namespace {

// A line and its "<BR>": any part of it that neither begins nor ends inside a "<BR>",
// without them. A part that holds none is the line itself; one that holds some is copied
// without them while the copies stay within the line's length, then cut from the line
// made once without them, so that parts sharing their end cost no more than the line.
class SansBr
{
public:
    explicit SansBr(QStringView ligne) : m_ligne(ligne), m_reste(ligne.size())
    {
        for (qsizetype p = Chercher(ligne, u"<BR>"); p >= 0; p = Chercher(ligne, u"<BR>", p + 4))
            m_br.append(p);
    }
    qsizetype dernier() const { return m_br.isEmpty() ? -1 : m_br.back(); }

    // Valid until the next call.
    QStringView partie(qsizetype debut, qsizetype fin)
    {
        const qsizetype *i = std::lower_bound(m_br.cbegin(), m_br.cend(), debut);
        const qsizetype *j = std::lower_bound(i, m_br.cend(), fin);
        if (i == j)
            return m_ligne.sliced(debut, fin - debut);
        if (m_propre.isNull() && fin - debut <= m_reste) {
            m_reste -= fin - debut;
            m_copie.resize(0);
            for (; i != j; ++i) {
                m_copie += m_ligne.sliced(debut, *i - debut);
                debut = *i + 4;
            }
            m_copie += m_ligne.sliced(debut, fin - debut);
            return m_copie;
        }
        if (m_propre.isNull()) {
            m_propre = m_ligne.toString();
            m_propre.remove(QStringLiteral("<BR>"));
        }
        const qsizetype d = ici(debut);
        return QStringView(m_propre).sliced(d, ici(fin) - d);
    }

private:
    qsizetype ici(qsizetype p) const
    {
        return p - 4 * (std::lower_bound(m_br.cbegin(), m_br.cend(), p) - m_br.cbegin());
    }
    QStringView m_ligne;
    QVarLengthArray<qsizetype, 8> m_br;
    qsizetype m_reste; // what the copies may still take
    QString m_copie;
    QString m_propre; // the line without its "<BR>", once made
};

} // namespace

void PasseEtapes(QStringView t, QStringView condition, QStringView balise, bool regleB,
                 bool sansCommentaires, TexteEtapes &etapes)
{
    // Steps often share their end (the rest of the line, the next "<IMG"): each search and
    // each trim is done once, and a step is copied only as far as the steps text still
    // has room.
    Suivant conditions(t, condition);
    if (conditions.depuis(0) < 0)
        return;
    SansBr sansBr(t);
    const qsizetype dernierBr = sansBr.dernier();
    Suivant balises(t, balise);
    Suivant images(t, u"<IMG", true);
    Suivant cellules(t, u"</td>", true);
    Suivant gras(t, u"</B>");
    qsizetype finBrute = -1; // the last step end met, and that end without its blanks
    qsizetype finRognee = -1;
    qsizetype depuis = 0;
    while (conditions.depuis(depuis) >= 0) {
        const qsizetype position = balises.depuis(depuis);
        if (position < 0)
            break;
        depuis = position + 1;
        qsizetype debut = position + balise.size();
        qsizetype fin = t.size();
        if (dernierBr >= position) {
            // The step as ExtraireEntre cuts it: up to "<IMG" or "</TD>", trimmed.
            qsizetype q = images.depuis(position + 1);
            if (q < 0)
                q = cellules.depuis(position + 1);
            if (q >= 0)
                fin = std::max(q, debut);
            while (debut < fin && t.at(debut) == u' ')
                ++debut;
            if (fin != finBrute) {
                finBrute = fin;
                finRognee = fin;
                while (finRognee > 0 && t.at(finRognee - 1) == u' ')
                    --finRognee;
            }
            fin = std::max(finRognee, debut);
        }
        if (regleB && debut == fin)
            continue;
        if (etapes.plein()) {
            etapes.marquerRaccourci();
            break;
        }
        etapes.ajouter(etapes.vide() ? QStringView(u"- ") : QStringView(u"\r\n\r\n- "));
        const qsizetype fermante = regleB ? gras.depuis(debut) : -1;
        if (fermante >= 0 && fermante + 4 <= fin) {
            etapes.ajouter(sansBr.partie(debut, fermante + 4));
            etapes.ajouter(Crlf);
            etapes.ajouter(sansBr.partie(fermante + 4, fin));
        } else if (sansCommentaires) {
            // Four characters at most become one: this much of the step fills the room.
            const qsizetype place = TailleMaxChamp - etapes.texte().size();
            const QStringView etape = sansBr.partie(debut, fin);
            QString partie = etape.first(std::min(etape.size(), 4 * place + 8)).toString();
            etapes.ajouter(partie.replace(QStringLiteral("<!--"), QStringLiteral(" ")));
        } else {
            etapes.ajouter(sansBr.partie(debut, fin));
        }
    }
}

bool AnalyseCommune::remplir(QStringView ligne, QStringView debut, QStringView fin,
                             ChampRevue &champ) const
{
    if (!champ.texte.isEmpty())
        return false;
    extraire(ligne, debut, fin, champ.texte);
    return !champ.texte.isEmpty();
}

AnalyseCommune::AnalyseCommune(const QString &adressePage, const QString &adressePartenaire)
    : m_partenaire(adressePartenaire), m_motHote(MotHote(adressePartenaire)),
      m_typeDuGroupe(TypeDuGroupe(adressePage))
{}

ChampsRevue AnalyseCommune::resultat()
{
    ChampsRevue champs = std::move(m_champs);
    const auto couper = [&](ChampRevue &champ) {
        for (QString *texte : {&champ.texte, champ.infobulle ? &*champ.infobulle : nullptr}) {
            if (texte && texte->size() > TailleMaxChamp) {
                texte->truncate(TailleMaxChamp);
                champs.raccourcie = true;
            }
        }
    };
    for (ChampRevue *champ : {&champs.titreRecette, &champs.calorie, &champs.nomPhoto,
                              &champs.dReal, &champs.ingredients})
        couper(*champ);
    for (ChampRevue &champ : champs.liste)
        couper(champ);
    for (ChampRevue &champ : champs.saisie)
        couper(champ);
    return champs;
}

void AnalyseCommune::photo(QStringView ligne, QStringView debut, QStringView fin)
{
    QString &nomPhoto = m_champs.nomPhoto.texte;
    extraire(ligne, debut, fin, nomPhoto);
    if (!m_blocPhoto.isEmpty() || nomPhoto.isEmpty())
        return;
    m_blocPhoto = nomPhoto;
    nomPhoto.clear();
    ExtraireEntre(m_blocPhoto, u"src=", u".jpg", nomPhoto);
    nomPhoto = AdresseComplete(nomPhoto, m_partenaire, m_motHote);
}

void AnalyseCommune::vin(QStringView ligne, QStringView debut, QStringView fin)
{
    ChampRevue &vin = m_champs.liste[2];
    if (remplir(ligne, debut, fin, vin))
        vin.texte = RemplacerBr(vin.texte, Crlf);
    vin.infobulle = vin.texte;
}

void AnalyseCommune::finirIngredients(const TexteIngredients &ingredients)
{
    const std::optional<QString> bloc = ingredients.bloc();
    if (!bloc)
        return;
    m_champs.ingredients.texte = *bloc;
    m_champs.lignes = ConstruireLignesIngredients(*bloc, ListeIngre(), &m_champs.raccourcie);
}

void AnalyseCommune::typeDuGroupe()
{
    if (m_champs.liste[5].texte.isEmpty())
        m_champs.liste[5].texte = m_typeDuGroupe;
}

} // namespace importation
