/*
 * Reads a recipe page of layout B line by line, with its own markers. ligne() passes each line to
 * the field readers, and fin() then writes out what was gathered over several lines: the steps in
 * m_etapes and the ingredients in m_ingredients. Cost and difficulty come from the number of
 * pictures in their block, not from a code in a file name. Flags carried from line to line tell
 * whether a line lies inside the ingredient or the explanation block, or follows the tip's
 * picture.
 */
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
    // Moving on by one character after each match goes through them all; the loop ends when
    // indexOf() gives -1.
    for (qsizetype p = texte.indexOf(image, 1); p >= 0; p = texte.indexOf(image, p + 1))
        ++n;
    return n;
}

class AnalyseB : public AnalyseCommune
{
public:
    using AnalyseCommune::AnalyseCommune;
    void ligne(QStringView ligne);
    ChampsRevue fin();

private:
    void titre(QStringView ligne);
    void images(QStringView ligne, const QString &debut, const QString &fin, const QString &image,
                const QString (&mots)[4], ChampRevue &champ);
    void ingredients(QStringView ligne);
    void explication(QStringView ligne);

    bool m_dansIngredients = false;
    // Longer patterns stand before the shorter ones they contain: were "<DT>" replaced first,
    // "<DT>(" and " <DT>" would no longer be found. An entry that opens with a bracket gets no
    // dash, so a remark such as "(facultatif)" does not look like an ingredient of its own.
    TexteIngredients m_ingredients{{{u"<DT>(", u"("},
                                    {u" <DT>", u"\r\n- "},
                                    {u"<DT>", u"- "},
                                    {u"<LI>(", u"("},
                                    {u" <LI>", u"\r\n- "},
                                    {u"<LI>", u"- "},
                                    {u"<UL>", u""}},
                                   true};
    TexteEtapes m_etapes; // grows over every line of the explanation block
    // Tells fin() that a line of the explanation was read; otherwise the preparation box is left
    // as it is.
    bool m_explicationVue = false;
    // Holds for one line only: set by the line with the tip's picture, used up by the next.
    bool m_astuce = false;
    // Inside the explanation block. Starts outside at every import, so a page without
    // the block's end marker does not spoil the next one.
    bool m_dansExplication = false;
};

void AnalyseB::ligne(QStringView ligne)
{
    nouvelleLigne(ligne);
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
    // Worked over only on the line that fills the box, whereas layout A goes over its times again
    // on later lines.
    if (remplir(ligne, RealisationDebut, RealisationFin, dReal)) {
        dReal.texte.remove(u'.');
        dReal.texte = RemplacerBr(dReal.texte, QStringLiteral(","));
        dReal.infobulle = dReal.texte;
    }

    ChampRevue &cuisson = m_champs.liste[3];
    // Only line breaks are replaced here; the full stops stay, unlike in the preparation time
    // above.
    if (remplir(ligne, CuissonDebut, CuissonFin, cuisson))
        cuisson.texte = RemplacerBr(cuisson.texte, QStringLiteral(","));
    cuisson.infobulle = cuisson.texte;

    vin(ligne, VinDebut, VinFin);

    typeDuGroupe();

    ChampRevue &personnes = m_champs.liste[4];
    extraire(ligne, PersonnesDebut, PersonnesFin, personnes.texte);
    personnes.infobulle = personnes.texte;

    ingredients(ligne);
    explication(ligne);

    // The tip is read from the one line that follows the picture. Its result replaces whatever the
    // box held, including a text that explication() has just put there.
    if (m_astuce) {
        m_champs.saisie[1].texte = Astuce(ligne);
        m_astuce = false;
    }
    // Set after the test above, so that the picture's own line is not taken for the tip.
    if (Contient(ligne, u"astuces.gif"))
        m_astuce = true;
}

// Call it once, after the last line: the steps reach their box only here, since each line of the
// explanation may still add to them.
ChampsRevue AnalyseB::fin()
{
    if (m_explicationVue) {
        ChampRevue &preparation = m_champs.saisie[0];
        preparation.texte = m_etapes.texte();
        preparation.infobulle = preparation.texte;
        m_champs.raccourcie = m_champs.raccourcie || m_etapes.raccourci();
    }
    finirIngredients(m_ingredients);
    return resultat();
}

void AnalyseB::titre(QStringView ligne)
{
    if (!remplir(ligne, TitreDebut, TitreFin, m_champs.titreRecette))
        return;
    // Each later line would find the same: the title keeps no "<BR>", or keeps it for want
    // of a subtitle, which stays so.
    QString &titre = m_champs.titreRecette.texte;
    const qsizetype br = titre.indexOf(QStringLiteral("<BR>"));
    if (br < 0)
        return;
    ChampRevue &calorie = m_champs.calorie;
    // Trimmed before the empty test, so "Tarte<BR> " counts as having no subtitle. "Tarte<BR>aux
    // pommes" gives the title "Tarte" and "aux pommes" in calorie, also when CouperSousTitre()
    // finds nothing to cut.
    calorie.texte = base::Rogner(titre.mid(br + 4));
    if (calorie.texte.isEmpty())
        return; // no subtitle: the title keeps its "<BR>"
    if (const std::optional<QString> sousTitre = CouperSousTitre(calorie.texte, u"ffcc00"))
        calorie.texte = *sousTitre;
    calorie.infobulle = calorie.texte;
    titre.truncate(br);
}

// Cost and difficulty: the number of pictures shown in the block gives the word.
void AnalyseB::images(QStringView ligne, const QString &debut, const QString &fin,
                      const QString &image, const QString (&mots)[4], ChampRevue &champ)
{
    const bool rempli = remplir(ligne, debut, fin, champ);
    if (champ.texte.isEmpty())
        return;
    champ.infobulle = champ.texte;
    // Counting is for the line that has just filled the box; on later lines the text may already
    // be one of the words.
    if (!rempli || !champ.texte.contains(image))
        return;
    // Two pictures counted in the cost block give mots[1], "Moyen". A count of 0 or above 4 has no
    // word, and the extracted text stays.
    const int n = CompterImages(champ.texte, image);
    if (n >= 1 && n <= 4)
        champ.texte = mots[n - 1];
}

void AnalyseB::ingredients(QStringView ligne)
{
    // Set before the line is looked at, unlike in layout A, so that an ingredient on the same line
    // as the start marker is taken too.
    if (contient(ligne, IngredientsDebut))
        m_dansIngredients = true;
    static const QString exclus[] = {QStringLiteral("<DL>"),   QStringLiteral("DD"),
                                     QStringLiteral("<UL"),    QStringLiteral("border=0"),
                                     QStringLiteral("<TBODY"), QStringLiteral("<TR"),
                                     QStringLiteral("<TD")};
    // A line holding one of these tags is passed over whole, even inside the block.
    if (m_dansIngredients && std::none_of(std::begin(exclus), std::end(exclus),
                                          [&](const QString &e) { return Contient(ligne, e); })) {
        const qsizetype li = Chercher(ligne, u"</LI>");
        const qsizetype dt = Chercher(ligne, u"</DT>");
        const qsizetype debut = Chercher(ligne, IngredientsDebut);
        // The first case that fits wins: the text before "</LI>", else before "</DT>", else what
        // follows the start marker, else the whole line.
        if (li >= 0) {
            m_ingredients.ajouter(ligne.first(li));
        } else if (dt >= 0) {
            m_ingredients.ajouter(ligne.first(dt));
        } else if (debut >= 0) {
            const QStringView reste = ligne.sliced(debut + IngredientsDebut.size());
            // The first ingredient gets its dash here if the page gave none: "200 g de farine"
            // becomes "- 200 g de farine", while "- sel" stays as it is.
            if (!VueRognee(reste).startsWith(u"- "))
                m_ingredients.ajouter(u"- ");
            m_ingredients.ajouter(reste);
        } else {
            // A line without an end tag carries on the text before it; the blank keeps the last
            // word of one line from running into the first of the next.
            m_ingredients.ajouter(u" ");
            m_ingredients.ajouter(ligne);
        }
    }
    const bool fin = contient(ligne, IngredientsFin);
    // With both markers on one line the whole list is there: the text between them, its line
    // breaks turned into dashes and its commas into blanks, takes the place of what the cases
    // above gathered.
    if (fin && contient(ligne, IngredientsDebut)) {
        QString bloc;
        ExtraireEntre(ligne, IngredientsDebut, IngredientsFin, bloc);
        m_ingredients.remplacerTout(RemplacerBr(bloc, QStringLiteral("- ")).replace(u',', u' '));
        m_dansIngredients = false;
    }
    // Either end marker closes the block; lines after it are passed over until IngredientsDebut
    // comes again.
    if (!fin && !contient(ligne, IngredientFin))
        return;
    m_ingredients.nettoyer();
    m_dansIngredients = false;
}

void AnalyseB::explication(QStringView ligne)
{
    // These two markers are looked for without regard to letter case.
    const bool debut = contientSansCasse(ligne, ExplicationDebut);
    const bool fin = contientSansCasse(ligne, ExplicationFin);
    if (!debut && !fin && !m_dansExplication)
        return;
    // Unwrapped on every line of the block, so EntreMarqueurs() must give a value for an empty
    // start marker even when the end marker is not on the line.
    const QStringView t = *EntreMarqueurs(ligne, u"", ExplicationFin);
    m_explicationVue = true;
    PasseEtapes(t, u".gif\">", u"gif\">", true, false, m_etapes);
    // The second way is tried only on lines after the one that opened the block, and only while no
    // step has been found; m_dansExplication is still the state left by the line before.
    if (m_dansExplication && m_etapes.vide()) {
        PasseEtapes(t, u"border=0>", u"border=0>", false, false, m_etapes);
        // The pass went through every "border=0>": its last one.
        const qsizetype derniere = t.lastIndexOf(u"border=0>");
        if (derniere >= 0) {
            const qsizetype br = t.indexOf(u"<BR>", derniere);
            // "border=0>" has 9 characters, so at least one must stand between it and the "<BR>".
            // In "border=0>Servir.<BR>Bon" the tag is at 16, and "Bon", from 20 on, goes to the
            // second box.
            if (br > derniere + 9)
                m_champs.saisie[1].texte = RemplacerBr(t.sliced(br + 4).toString(), Crlf);
        }
    }
    if (debut)
        m_dansExplication = true;
    // Tested after the start, so a block that opens and closes on one line leaves the flag false.
    if (fin)
        m_dansExplication = false;
}

} // namespace

ChampsRevue AnalyserModeleB(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire)
{
    return AnalyserLignes<AnalyseB>(lignes, adressePage, adressePartenaire);
}

ChampsRevue AnalyserTexteModeleB(QStringView texte, const QString &adressePage,
                                 const QString &adressePartenaire)
{
    return AnalyserTexte<AnalyseB>(texte, adressePage, adressePartenaire);
}

} // namespace importation
