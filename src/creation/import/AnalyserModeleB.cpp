#include "AnalyseurModeles.h"
#include "Ingredients.h"
#include "OutilsModeles.h"
#include "TablesWeb.h"
#include "TexteImport.h"
#include "base/Texte.h"

namespace importation {

namespace {

// Start and end markers of layout B; blanks and accents count.
const QString TitreDebut = QStringLiteral("<!--DEBUT  TITRE DE LA RECETTE -->");
const QString TitreFin = QStringLiteral("<!-- FIN TITRE DE LA RECETTE -->");
const QString ImageDebut = QStringLiteral("<!--DEBUT IMAGE DE LA RECETTE -->");
const QString ImageFin = QStringLiteral("<!-- FIN IMAGE DE LA RECETTE -->");
const QString PersonnesDebut = QStringLiteral("<!-- DEBUT NOMBRE DE PERSONNE -->");
const QString PersonnesFin = QStringLiteral("<!-- FIN NOMBRE PERSONNE -->");
const QString CoutDebut = QStringLiteral("<!-- A REPETER SI PLUS CHERE -->");
const QString CoutFin = QStringLiteral("Budget</FONT>");
const QString DifficulteDebut = QStringLiteral("<!-- A REPETER SI PLUS DIFFICILE -->");
const QString DifficulteFin = QStringLiteral("Difficultés</FONT>");
const QString RealisationDebut = QStringLiteral("<!-- DEBUT DUREE DE DUREE DE REALISATION -->");
const QString RealisationFin = QStringLiteral("<!-- FIN DUREE DE DUREE DE REALISATION -->");
const QString CuissonDebut = QStringLiteral("<!-- DEBUT DUREE CUISSON -->");
const QString CuissonFin = QStringLiteral("<!-- FIN DUREE CUISSON -->");
const QString VinDebut = QStringLiteral("<!-- DEBUT CONSEIL VIN -->");
const QString VinFin = QStringLiteral("<!-- FIN CONSEIL VIN -->");
const QString IngredientsDebut = QStringLiteral("<!-- DEBUT INGREDIENTS  -->");
const QString IngredientsFin = QStringLiteral("<!-- FIN INGREDIENTS -->");
const QString IngredientFin = QStringLiteral("<!-- FIN INGREDIENT -->");
const QString ExplicationDebut = QStringLiteral("<!-- DEBUT EXPLICATION RECETTE -->");
const QString ExplicationFin = QStringLiteral("<!-- FIN EXPLICATION RECETTE -->");

// Occurrences of `image` in texte from its second character on.
int CompterImages(const QString &texte, const QString &image)
{
    int n = 0;
    for (qsizetype p = texte.indexOf(image, 1); p >= 0; p = texte.indexOf(image, p + 1))
        ++n;
    return n;
}

class AnalyseB : public AnalyseCommune
{
public:
    using AnalyseCommune::AnalyseCommune;
    void ligne(const QString &ligne);

private:
    void titre(const QString &ligne);
    void images(const QString &ligne, const QString &debut, const QString &fin,
                const QString &image, const QString (&mots)[4], ChampRevue &champ);
    void ingredients(const QString &ligne);
    void explication(const QString &ligne);

    bool m_dansIngredients = false;
    QString m_ingredients;
    QString m_etapes; // grows over every line of the explanation block
    bool m_astuce = false;
    // Inside the explanation block. Starts outside at every import, so a page without
    // the block's end marker does not spoil the next one.
    bool m_dansExplication = false;
};

void AnalyseB::ligne(const QString &ligne)
{
    titre(ligne);
    photo(ligne, ImageDebut, ImageFin);
    static const QString couts[4] = {QStringLiteral("Peu Cher"), QStringLiteral("Moyen"),
                                     QStringLiteral("Cher"), QStringLiteral("Très Cher")};
    images(ligne, CoutDebut, CoutFin, QStringLiteral("images/cout"), couts, m_champs.liste[0]);
    static const QString difficultes[4] = {QStringLiteral("Facile"), QStringLiteral("Moyen"),
                                           QStringLiteral("Difficile"),
                                           QStringLiteral("Très Difficile")};
    images(ligne, DifficulteDebut, DifficulteFin, QStringLiteral("images/diff"), difficultes,
           m_champs.liste[1]);

    ChampRevue &dReal = m_champs.dReal;
    ExtraireEntre(ligne, RealisationDebut, RealisationFin, dReal.texte);
    if (!dReal.texte.isEmpty()) {
        dReal.texte.remove(u'.');
        dReal.texte = RemplacerBr(dReal.texte, QStringLiteral(","));
        dReal.infobulle = dReal.texte;
    }

    ChampRevue &cuisson = m_champs.liste[3];
    ExtraireEntre(ligne, CuissonDebut, CuissonFin, cuisson.texte);
    cuisson.texte = RemplacerBr(cuisson.texte, QStringLiteral(","));
    cuisson.infobulle = cuisson.texte;

    vin(ligne, VinDebut, VinFin);

    typeDuGroupe();

    ChampRevue &personnes = m_champs.liste[4];
    ExtraireEntre(ligne, PersonnesDebut, PersonnesFin, personnes.texte);
    personnes.infobulle = personnes.texte;

    ingredients(ligne);
    explication(ligne);

    if (m_astuce) {
        m_champs.saisie[1].texte = Astuce(ligne);
        m_astuce = false;
    }
    if (ligne.contains(QStringLiteral("astuces.gif")))
        m_astuce = true;
}

void AnalyseB::titre(const QString &ligne)
{
    QString &titre = m_champs.titreRecette.texte;
    ExtraireEntre(ligne, TitreDebut, TitreFin, titre);
    const qsizetype br = titre.indexOf(QStringLiteral("<BR>"));
    if (br < 0)
        return;
    ChampRevue &calorie = m_champs.calorie;
    calorie.texte = base::Rogner(titre.mid(br + 4));
    if (calorie.texte.isEmpty())
        return; // no subtitle: the title keeps its "<BR>"
    if (const std::optional<QString> sousTitre = CouperSousTitre(calorie.texte, u"ffcc00"))
        calorie.texte = *sousTitre;
    calorie.infobulle = calorie.texte;
    titre.truncate(br);
}

// Cost and difficulty: the number of pictures shown in the block gives the word.
void AnalyseB::images(const QString &ligne, const QString &debut, const QString &fin,
                      const QString &image, const QString (&mots)[4], ChampRevue &champ)
{
    ExtraireEntre(ligne, debut, fin, champ.texte);
    if (champ.texte.isEmpty())
        return;
    champ.infobulle = champ.texte;
    if (!champ.texte.contains(image))
        return;
    const int n = CompterImages(champ.texte, image);
    if (n >= 1 && n <= 4)
        champ.texte = mots[n - 1];
}

void AnalyseB::ingredients(const QString &ligne)
{
    if (Contient(ligne, IngredientsDebut))
        m_dansIngredients = true;
    static const QString exclus[] = {QStringLiteral("<DL>"),   QStringLiteral("DD"),
                                     QStringLiteral("<UL"),    QStringLiteral("border=0"),
                                     QStringLiteral("<TBODY"), QStringLiteral("<TR"),
                                     QStringLiteral("<TD")};
    if (m_dansIngredients && std::none_of(std::begin(exclus), std::end(exclus),
                                          [&](const QString &e) { return ligne.contains(e); })) {
        const qsizetype li = ligne.indexOf(QStringLiteral("</LI>"));
        const qsizetype dt = ligne.indexOf(QStringLiteral("</DT>"));
        const qsizetype debut = Chercher(ligne, IngredientsDebut);
        if (li >= 0) {
            m_ingredients += ligne.left(li);
        } else if (dt >= 0) {
            m_ingredients += ligne.left(dt);
        } else if (debut >= 0) {
            const QString reste = ligne.mid(debut + IngredientsDebut.size());
            if (!base::Rogner(reste).startsWith(QStringLiteral("- ")))
                m_ingredients += QStringLiteral("- ");
            m_ingredients += reste;
        } else {
            m_ingredients += u' ' + ligne;
        }
    }
    const bool fin = Contient(ligne, IngredientsFin);
    if (fin && Contient(ligne, IngredientsDebut)) {
        QString bloc;
        ExtraireEntre(ligne, IngredientsDebut, IngredientsFin, bloc);
        m_ingredients = RemplacerBr(bloc, QStringLiteral("- ")).replace(u',', u' ');
        m_champs.ingredients.texte = m_ingredients;
        m_dansIngredients = false;
    }
    if (!fin && !Contient(ligne, IngredientFin))
        return;
    m_ingredients = base::Rogner(m_ingredients);
    m_ingredients.replace(QStringLiteral("<DT>("), QStringLiteral("("));
    m_ingredients.replace(QStringLiteral(" <DT>"), Crlf + QStringLiteral("- "));
    m_ingredients.replace(QStringLiteral("<DT>"), QStringLiteral("- "));
    m_ingredients.replace(QStringLiteral("<LI>("), QStringLiteral("("));
    m_ingredients.replace(QStringLiteral(" <LI>"), Crlf + QStringLiteral("- "));
    m_ingredients.replace(QStringLiteral("<LI>"), QStringLiteral("- "));
    m_ingredients.remove(QStringLiteral("<UL>"));
    m_champs.ingredients.texte = m_ingredients;
    m_dansIngredients = false;
    m_champs.lignes = ConstruireLignesIngredients(m_ingredients, ListeIngre());
}

void AnalyseB::explication(const QString &ligne)
{
    const bool debut = ChercherSansCasse(ligne, ExplicationDebut) >= 0;
    const bool fin = ChercherSansCasse(ligne, ExplicationFin) >= 0;
    if (!debut && !fin && !m_dansExplication)
        return;
    QString t;
    ExtraireEntre(ligne, u"", ExplicationFin, t);
    ChampRevue &preparation = m_champs.saisie[0];
    PasseEtapes(t, u".gif\">", u"gif\">", true, m_etapes);
    preparation.texte = RemplacerBr(m_etapes, QString());
    preparation.infobulle = preparation.texte;
    if (m_dansExplication && base::Rogner(preparation.texte).isEmpty()) {
        const qsizetype derniere = PasseEtapes(t, u"border=0>", u"border=0>", false, m_etapes);
        if (derniere >= 0) {
            const qsizetype br = t.indexOf(QStringLiteral("<BR>"), derniere);
            if (br > derniere + 9)
                m_champs.saisie[1].texte = RemplacerBr(t.mid(br + 4), Crlf);
        }
        preparation.texte = RemplacerBr(m_etapes, QString());
        preparation.infobulle = preparation.texte;
    }
    if (debut)
        m_dansExplication = true;
    if (fin)
        m_dansExplication = false;
}

} // namespace

ChampsRevue AnalyserModeleB(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire)
{
    AnalyseB analyse(adressePage, adressePartenaire);
    for (const QString &ligne : lignes)
        analyse.ligne(ligne);
    return analyse.resultat();
}

} // namespace importation
