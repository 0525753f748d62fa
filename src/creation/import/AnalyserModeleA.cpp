#include "AnalyseurModeles.h"
#include "Ingredients.h"
#include "OutilsModeles.h"
#include "TablesWeb.h"
#include "TexteImport.h"
#include "base/Texte.h"

namespace importation {

namespace {

// Start and end markers of layout A; blanks and accents count.
const QString TypeDebut = QStringLiteral("<!-- TYPE DE PLAT -->");
const QString TypeFin = QStringLiteral("<!-- FIN TYPE DE PLAT -->");
const QString PersonnesDebut = QStringLiteral("<!-- nombre de personnes -->");
const QString PersonnesFin = QStringLiteral("<!-- fin nombre de personnes -->");
const QString IngredientDebut = QStringLiteral("<!-- debut ingredient -->");
const QString IngredientFin = QStringLiteral("<!-- fin ingredient -->");
const QString PreparationDebut = QStringLiteral("<!-- Préparation -->");
const QString PreparationFin = QStringLiteral("<!-- fin durée préparation -->");
const QString CuissonDebut = QStringLiteral("<!--Cuisson -->");
const QString CuissonFin = QStringLiteral("<!-- fin Cuisson -->");
const QString CoutDebut = QStringLiteral("<!-- Cout de la recette -->");
const QString CoutFin = QStringLiteral("<!-- fin cout de la recette -->");
const QString DifficulteDebut = QStringLiteral("<!-- DIFFICULTE -->");
const QString DifficulteFin = QStringLiteral("<!-- FIN DIFFICULTE -->");
const QString VinDebut = QStringLiteral("<!-- CONSEIL VIN -->");
const QString VinFin = QStringLiteral("<!-- FIN CONSEIL VIN -->");
const QString ImagesDebut = QStringLiteral("<!-- IMAGES RECETTE -->");
const QString ImagesFin = QStringLiteral("<!-- FIN IMAGES RECETTE -->");
const QString RecetteFin = QStringLiteral("<!-- FIN RECETTE -->");
const QString Titre = QStringLiteral("<!-- TITRE RECETTE -->");

QString MotCout(QStringView code)
{
    if (code == u"01")
        return QStringLiteral("Peu Cher");
    if (code == u"02")
        return QStringLiteral("Moyen");
    if (code == u"03")
        return QStringLiteral("Cher");
    if (code == u"04")
        return QStringLiteral("Très Cher");
    return QString();
}

class AnalyseA : public AnalyseCommune
{
public:
    using AnalyseCommune::AnalyseCommune;
    void ligne(const QString &ligne);

private:
    void titre(const QString &ligne);
    void cout(const QString &ligne);
    void difficulte(const QString &ligne);
    void typeDuPlat(const QString &ligne);
    void ingredients(const QString &ligne);
    void etapes(const QString &ligne);

    bool m_dansIngredients = false;
    QString m_ingredients; // never emptied during the run
    bool m_astuce = false; // never set back
};

void AnalyseA::ligne(const QString &ligne)
{
    titre(ligne);
    photo(ligne, ImagesDebut, ImagesFin);
    cout(ligne);
    difficulte(ligne);

    ChampRevue &dReal = m_champs.dReal;
    ExtraireEntre(ligne, PreparationDebut, PreparationFin, dReal.texte);
    dReal.texte.remove(u'.');
    dReal.texte = RemplacerBr(dReal.texte, QStringLiteral(","));
    dReal.texte.remove(QStringLiteral("<FONT size=-2>"));
    dReal.texte.remove(QStringLiteral("</FONT>"));
    dReal.infobulle = dReal.texte;

    ChampRevue &cuisson = m_champs.liste[3];
    ExtraireEntre(ligne, CuissonDebut, CuissonFin, cuisson.texte);
    cuisson.texte = RemplacerBr(cuisson.texte, QStringLiteral(","));
    cuisson.texte.replace(QStringLiteral("<FONT size=-2>"), QStringLiteral(" "));
    cuisson.texte.remove(QStringLiteral("</FONT>"));
    cuisson.infobulle = cuisson.texte;

    vin(ligne, VinDebut, VinFin);

    typeDuGroupe();
    typeDuPlat(ligne);

    if (Contient(ligne, PersonnesDebut)) {
        ChampRevue &personnes = m_champs.liste[4];
        ExtraireEntre(ligne, PersonnesDebut, PersonnesFin, personnes.texte);
        personnes.infobulle = personnes.texte;
    }

    ingredients(ligne);
    etapes(ligne);

    if (m_astuce && m_champs.saisie[1].texte.isEmpty())
        m_champs.saisie[1].texte = Astuce(ligne);
    if (ligne.contains(QStringLiteral("astuces.gif")))
        m_astuce = true;
}

void AnalyseA::titre(const QString &ligne)
{
    QString &titre = m_champs.titreRecette.texte;
    ExtraireEntre(ligne, Titre, Titre, titre);
    const qsizetype br = titre.indexOf(QStringLiteral("<BR>"));
    if (br < 0)
        return;
    ChampRevue &calorie = m_champs.calorie;
    calorie.texte = titre.mid(br + 4);
    if (const std::optional<QString> sousTitre = CouperSousTitre(calorie.texte, u"663300")) {
        calorie.texte = *sousTitre;
        calorie.infobulle = calorie.texte;
    }
    titre.truncate(br);
}

void AnalyseA::cout(const QString &ligne)
{
    ChampRevue &cout = m_champs.liste[0];
    ExtraireEntre(ligne, CoutDebut, CoutFin, cout.texte);
    cout.infobulle = cout.texte;
    const qsizetype prix = cout.texte.indexOf(QStringLiteral("prix-"));
    if (prix < 0)
        return;
    const QString mot = MotCout(QStringView(cout.texte)
                                    .sliced(prix + 5)
                                    .first(std::min<qsizetype>(2, cout.texte.size() - prix - 5)));
    if (!mot.isEmpty())
        cout.texte = mot;
}

void AnalyseA::difficulte(const QString &ligne)
{
    ChampRevue &difficulte = m_champs.liste[1];
    ExtraireEntre(ligne, DifficulteDebut, DifficulteFin, difficulte.texte);
    if (difficulte.texte.isEmpty())
        return;
    difficulte.infobulle = difficulte.texte;
    static const QString mots[] = {QStringLiteral("Facile"), QStringLiteral("Moyen"),
                                   QStringLiteral("Difficile"), QStringLiteral("Très Difficile")};
    const std::optional<double> code = NombreApres(difficulte.texte, u"difficulte-");
    for (int i = 1; code && i <= 4; ++i) {
        if (*code == i)
            difficulte.texte = mots[i - 1];
    }
}

void AnalyseA::typeDuPlat(const QString &ligne)
{
    ChampRevue &type = m_champs.liste[5];
    if (!type.texte.isEmpty())
        return;
    ExtraireEntre(ligne, TypeDebut, TypeFin, type.texte);
    type.infobulle = type.texte;
    static const QString mots[] = {QStringLiteral("Entrée"), QStringLiteral("Plat"),
                                   QStringLiteral("Desserts")};
    const std::optional<double> code = NombreApres(type.texte, u"type-");
    for (int i = 1; code && i <= 3; ++i) {
        if (*code == i)
            type.texte = mots[i - 1];
    }
}

void AnalyseA::ingredients(const QString &ligne)
{
    if (m_dansIngredients && !ligne.contains(QStringLiteral("DL")) &&
        !ligne.contains(QStringLiteral("DD")) && !ligne.contains(QStringLiteral("UL")))
        m_ingredients += ligne;
    if (Contient(ligne, IngredientDebut))
        m_dansIngredients = true;
    if (!Contient(ligne, IngredientFin))
        return;
    qsizetype coupe = ligne.indexOf(QStringLiteral("</DT>"));
    if (coupe < 0)
        coupe = ligne.indexOf(QStringLiteral("</LI>"));
    if (coupe >= 0)
        m_ingredients += ligne.left(coupe);
    m_ingredients.replace(QStringLiteral(" <LI>"), Crlf + QStringLiteral("- "));
    m_ingredients.replace(QStringLiteral("<LI>"), QStringLiteral("- "));
    m_ingredients.remove(QStringLiteral("<UL>"));
    m_ingredients.replace(QStringLiteral("<DT>"), Crlf + QStringLiteral("- "));
    m_champs.ingredients.texte = m_ingredients;
    m_dansIngredients = false;
    m_champs.lignes = ConstruireLignesIngredients(m_ingredients, ListeIngre());
}

void AnalyseA::etapes(const QString &ligne)
{
    if (!Contient(ligne, RecetteFin))
        return;
    QString t;
    ExtraireEntre(ligne, u"", RecetteFin, t);
    ChampRevue &preparation = m_champs.saisie[0];
    QString etapes;
    PasseEtapes(t, u".gif\">", u"gif\">", false, etapes);
    preparation.texte = RemplacerBr(etapes, QString());
    preparation.infobulle = preparation.texte;
    if (!base::Rogner(preparation.texte).isEmpty())
        return;
    etapes.clear();
    PasseEtapes(t, u"border=0>", u"border=0>", false, etapes);
    preparation.texte = RemplacerBr(etapes, QString());
    preparation.texte.replace(QStringLiteral("<!--"), QStringLiteral(" "));
    preparation.infobulle = preparation.texte;
}

} // namespace

ChampsRevue AnalyserModeleA(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire)
{
    AnalyseA analyse(adressePage, adressePartenaire);
    for (const QString &ligne : lignes)
        analyse.ligne(ligne);
    return analyse.resultat();
}

} // namespace importation
