/*
 * Reads a recipe page of layout A, one line at a time. For each line, ligne() runs the field
 * readers in a fixed order; they cut out the text between two marker comments and turn picture
 * codes into words. Ingredients build up over several lines, and the steps wait until fin(), which
 * works them out from the last line holding the recipe's end. The two functions at the bottom hand
 * the class to the drivers shared with layout B, one for a list of lines and one for a whole text.
 */
#include "AnalyseurModeles.h"
#include "Ingredients.h"
#include "OutilsModeles.h"
#include "TablesWeb.h"
#include "TexteImport.h"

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
// Given to remplir() as start and end marker alike: the title stands between two copies of it.
const QString Titre = QStringLiteral("<!-- TITRE RECETTE -->");

// Takes the two characters that follow "prix-". Another code, or a single character, gives a null
// text, on which cout() leaves the box as extracted.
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

// m_astuce and the two stable flags are not put back once set, so an instance is good for one page
// only.
class AnalyseA : public AnalyseCommune
{
public:
    using AnalyseCommune::AnalyseCommune;
    void ligne(QStringView ligne);
    ChampsRevue fin();

private:
    void titre(QStringView ligne);
    void cout(QStringView ligne);
    void difficulte(QStringView ligne);
    void durees(QStringView ligne);
    void typeDuPlat(QStringView ligne);
    void ingredients(QStringView ligne);
    void etapes(QStringView ligne);
    // A box whose text every line works over again after the extraction: a tag formed by
    // the removal of another goes at the next line. Once a line changes nothing, none will.
    template <typename Travail>
    void retravailler(QStringView ligne, QStringView debut, QStringView fin, ChampRevue &champ,
                      bool &stable, Travail travail);

    // True from the line after the start marker up to the line with the end marker.
    bool m_dansIngredients = false;
    // Never emptied during the run.
    TexteIngredients m_ingredients{
        {{u" <LI>", u"\r\n- "}, {u"<LI>", u"- "}, {u"<UL>", u""}, {u"<DT>", u"\r\n- "}}, false};
    bool m_astuce = false; // never set back
    // Set once a line has left an already filled box unchanged; from then on retravailler()
    // returns at once for that box.
    bool m_dRealStable = false;
    bool m_cuissonStable = false;
    // Each line holding the recipe's end replaces the steps of the one before: only the
    // last one's are worked out.
    std::optional<QStringView> m_finRecette;
};

template <typename Travail>
void AnalyseA::retravailler(QStringView ligne, QStringView debut, QStringView fin,
                            ChampRevue &champ, bool &stable, Travail travail)
{
    if (stable)
        return;
    // A box filled by this very line is not called stable yet, even if the work leaves its text
    // alone; that takes a line which finds it already filled.
    const bool avant = !champ.texte.isEmpty();
    extraire(ligne, debut, fin, champ.texte);
    if (champ.texte.isEmpty()) {
        champ.infobulle = QString();
        return;
    }
    // travail gets its own copy, so the text before the work is still there for the comparison.
    QString texte = travail(champ.texte);
    stable = avant && texte == champ.texte;
    champ.texte = std::move(texte);
    champ.infobulle = champ.texte;
}

void AnalyseA::ligne(QStringView ligne)
{
    nouvelleLigne(ligne);
    titre(ligne);
    photo(ligne, ImagesDebut, ImagesFin);
    cout(ligne);
    difficulte(ligne);
    durees(ligne);
    vin(ligne, VinDebut, VinFin);

    // Goes before typeDuPlat(), which leaves a box that already holds text alone.
    typeDuGroupe();
    typeDuPlat(ligne);

    if (contient(ligne, PersonnesDebut)) {
        ChampRevue &personnes = m_champs.liste[4];
        extraire(ligne, PersonnesDebut, PersonnesFin, personnes.texte);
        personnes.infobulle = personnes.texte;
    }

    ingredients(ligne);
    // Only a view is kept, so the characters of the line must stay alive until fin() has read
    // them.
    if (contient(ligne, RecetteFin))
        m_finRecette = ligne;

    // The flag is tested before it is set, so the line with the picture is not itself read for the
    // tip. The search starts on the next line and goes on until a line gives a text that is not
    // empty.
    if (m_astuce && m_champs.saisie[1].texte.isEmpty())
        m_champs.saisie[1].texte = Astuce(ligne);
    if (Contient(ligne, u"astuces.gif"))
        m_astuce = true;
}

// Call it once, after the last line. Without any line holding the recipe's end, the preparation
// box is left untouched.
ChampsRevue AnalyseA::fin()
{
    if (m_finRecette)
        etapes(*m_finRecette);
    finirIngredients(m_ingredients);
    return resultat();
}

void AnalyseA::titre(QStringView ligne)
{
    if (!remplir(ligne, Titre, Titre, m_champs.titreRecette))
        return;
    QString &titre = m_champs.titreRecette.texte;
    // In "Tarte<BR>aux pommes" the tag is at 5, so the rest is read from 9 on and the title is cut
    // to "Tarte". Where CouperSousTitre() finds nothing, the whole rest stays in calorie, without
    // a tooltip from here.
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

void AnalyseA::cout(QStringView ligne)
{
    ChampRevue &cout = m_champs.liste[0];
    const bool rempli = remplir(ligne, CoutDebut, CoutFin, cout);
    cout.infobulle = cout.texte;
    const qsizetype prix = rempli ? cout.texte.indexOf(QStringLiteral("prix-")) : -1;
    if (prix < 0)
        return;
    // In "images/prix-02.gif" the match is at 7 and the code starts at 12: "02" gives "Moyen". The
    // minimum keeps first() within the text when fewer than two characters follow "prix-".
    const QString mot = MotCout(QStringView(cout.texte)
                                    .sliced(prix + 5)
                                    .first(std::min<qsizetype>(2, cout.texte.size() - prix - 5)));
    if (!mot.isEmpty())
        cout.texte = mot;
}

void AnalyseA::difficulte(QStringView ligne)
{
    ChampRevue &difficulte = m_champs.liste[1];
    const bool rempli = remplir(ligne, DifficulteDebut, DifficulteFin, difficulte);
    if (difficulte.texte.isEmpty())
        return;
    difficulte.infobulle = difficulte.texte;
    if (!rempli)
        return;
    static const QString mots[] = {QStringLiteral("Facile"), QStringLiteral("Moyen"),
                                   QStringLiteral("Difficile"), QStringLiteral("Très Difficile")};
    // The code is compared as a number with 1 to 4: "difficulte-3" gives mots[2], "Difficile". A
    // missing code, a fraction or a number out of range leaves the extracted text in the box.
    const std::optional<double> code = NombreApres(difficulte.texte, u"difficulte-");
    for (int i = 1; code && i <= 4; ++i) {
        if (*code == i)
            difficulte.texte = mots[i - 1];
    }
}

void AnalyseA::durees(QStringView ligne)
{
    // Full stops go first, then each line break becomes a comma, then the small-print tags are
    // dropped without leaving a blank.
    retravailler(ligne, PreparationDebut, PreparationFin, m_champs.dReal, m_dRealStable,
                 [](QString texte) {
                     texte.remove(u'.');
                     texte = RemplacerBr(texte, QStringLiteral(","));
                     texte.remove(QStringLiteral("<FONT size=-2>"));
                     texte.remove(QStringLiteral("</FONT>"));
                     return texte;
                 });
    // Unlike the preparation time, this one keeps its full stops and puts a blank where the
    // opening tag stood: "20 mn<FONT size=-2>env.</FONT>" becomes "20 mn env.".
    retravailler(ligne, CuissonDebut, CuissonFin, m_champs.liste[3], m_cuissonStable,
                 [](QString texte) {
                     texte = RemplacerBr(texte, QStringLiteral(","));
                     texte.replace(QStringLiteral("<FONT size=-2>"), QStringLiteral(" "));
                     texte.remove(QStringLiteral("</FONT>"));
                     return texte;
                 });
}

// The first text found stays: once the box is filled, later lines change neither it nor its
// tooltip here. The tooltip is copied before the word is chosen, so "type-2" shows "Plat" in the
// box and the extracted text in the tooltip. Codes other than 1 to 3 leave the box as extracted.
void AnalyseA::typeDuPlat(QStringView ligne)
{
    ChampRevue &type = m_champs.liste[5];
    if (!type.texte.isEmpty())
        return;
    extraire(ligne, TypeDebut, TypeFin, type.texte);
    type.infobulle = type.texte;
    static const QString mots[] = {QStringLiteral("Entrée"), QStringLiteral("Plat"),
                                   QStringLiteral("Desserts")};
    const std::optional<double> code = NombreApres(type.texte, u"type-");
    for (int i = 1; code && i <= 3; ++i) {
        if (*code == i)
            type.texte = mots[i - 1];
    }
}

void AnalyseA::ingredients(QStringView ligne)
{
    // Most lines hold neither a "D" nor a "U": one quick look settles the three tests.
    const auto sans = [&](QStringView deux) {
        return !ligne.contains(deux.front()) || !Contient(ligne, deux);
    };
    // Runs before the start marker is looked for, so the line that opens the block is not added
    // here.
    if (m_dansIngredients && sans(u"DL") && sans(u"DD") && sans(u"UL"))
        m_ingredients.ajouter(ligne);
    if (contient(ligne, IngredientDebut))
        m_dansIngredients = true;
    if (!contient(ligne, IngredientFin))
        return;
    // On the closing line the text before "</DT>" is taken; "</LI>" counts only when there is no
    // "</DT>".
    qsizetype coupe = Chercher(ligne, u"</DT>");
    if (coupe < 0)
        coupe = Chercher(ligne, u"</LI>");
    if (coupe >= 0)
        m_ingredients.ajouter(ligne.first(coupe));
    m_ingredients.nettoyer();
    m_dansIngredients = false;
}

void AnalyseA::etapes(QStringView ligne)
{
    // Unwrapped without a test: fin() passes only a line in which ligne() found RecetteFin.
    const QStringView t = *EntreMarqueurs(ligne, u"", RecetteFin);
    TexteEtapes etapes;
    PasseEtapes(t, u".gif\">", u"gif\">", false, false, etapes);
    // Steps are first looked for behind the ends of picture tags. If that gives nothing but
    // blanks, a fresh TexteEtapes drops them before the second pass, which goes by "border=0>"
    // instead.
    if (VueRognee(etapes.texte()).isEmpty()) {
        etapes = TexteEtapes();
        PasseEtapes(t, u"border=0>", u"border=0>", false, true, etapes);
    }
    ChampRevue &preparation = m_champs.saisie[0];
    preparation.texte = etapes.texte();
    preparation.infobulle = preparation.texte;
    // Joined with the value already there, so a shortening noted elsewhere is not lost.
    m_champs.raccourcie = m_champs.raccourcie || etapes.raccourci();
}

} // namespace

ChampsRevue AnalyserModeleA(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire)
{
    return AnalyserLignes<AnalyseA>(lignes, adressePage, adressePartenaire);
}

// The way AnalyserPage() comes in, with the whole markup as one text.
ChampsRevue AnalyserTexteModeleA(QStringView texte, const QString &adressePage,
                                 const QString &adressePartenaire)
{
    return AnalyserTexte<AnalyseA>(texte, adressePage, adressePartenaire);
}

} // namespace importation
