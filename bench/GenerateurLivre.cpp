/*
 * Builds a reproducible recipe book for the benches: word lists are combined by index arithmetic
 * into labels and titles, and one seeded generator supplies the shuffles and draws. GenererLivre
 * runs the schema, then fills the lookup tables, the recipes and last their ingredient lines,
 * because later rows carry keys of earlier ones. Those keys are not read back from the base: the
 * loops number the rows themselves, so a draw within the entry count points at an existing row.
 * Rows pass through Inserteur, which groups them into large statements.
 */
#include "GenerateurLivre.h"

#include "base/Connexion.h"
#include "base/ErreurBase.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>

namespace banc {

namespace {

// With the 40 entries of Garnitures and the 8 of Origines, these 40 dishes make 12,800 titles
// before a number has to be added.
const QStringList Plats{
    "Tarte",      "Gratin",     "Velouté",  "Soupe",     "Poulet",  "Épaule",     "Filet",
    "Crème",      "Gâteau",     "Mousse",   "Salade",    "Quiche",  "Rôti",       "Bœuf",
    "Œufs",       "Terrine",    "Pâté",     "Clafoutis", "Crumble", "Risotto",    "Blanquette",
    "Potée",      "Courgettes", "Tourte",   "Feuilleté", "Flan",    "Brochettes", "Côtelettes",
    "Écrevisses", "Moules",     "Cake",     "Charlotte", "Daube",   "Navarin",    "Fricassée",
    "Compote",    "Galette",    "Omelette", "Purée",     "Tajine"};
const QStringList Garnitures{
    "aux pommes",        "de potiron",      "à l'oignon",    "aux poireaux",
    "au chocolat",       "aux champignons", "de la mer",     "aux lardons",
    "au citron",         "à l'ail",         "aux carottes",  "au fromage de chèvre",
    "aux fruits rouges", "à la provençale", "au curry",      "aux herbes",
    "à l'estragon",      "aux noix",        "de légumes",    "au miel",
    "aux poires",        "à la moutarde",   "au cidre",      "aux épinards",
    "à la crème",        "aux olives",      "de saison",     "au beurre blanc",
    "aux amandes",       "à l'orange",      "aux échalotes", "au four",
    "en croûte",         "à la vapeur",     "aux marrons",   "à l'ancienne",
    "aux abricots",      "au basilic",      "aux cèpes",     "façon grand-mère"};
// The entries carry their own leading blank because the title code appends them without a
// separator; the empty one then leaves no trailing blank.
const QStringList Origines{"",           " de Lucie", " du dimanche", " d'Élodie",
                           " du marché", " express",  " d'été",       " d'hiver"};

// These 100 products times the 50 entries of Qualites give 5,000 names, exactly the default number
// of ingredients, so a default book needs no numbered ones.
const QStringList Produits{"carottes",
                           "pommes de terre",
                           "oignons",
                           "échalotes",
                           "ail",
                           "poireaux",
                           "courgettes",
                           "aubergines",
                           "tomates",
                           "poivrons",
                           "épinards",
                           "champignons",
                           "céleri",
                           "navets",
                           "potiron",
                           "haricots verts",
                           "petits pois",
                           "lentilles",
                           "riz",
                           "farine",
                           "sucre",
                           "beurre",
                           "crème fraîche",
                           "lait",
                           "œufs",
                           "fromage râpé",
                           "chèvre",
                           "gruyère",
                           "lardons",
                           "jambon",
                           "poulet",
                           "bœuf",
                           "veau",
                           "agneau",
                           "porc",
                           "saumon",
                           "cabillaud",
                           "crevettes",
                           "moules",
                           "pommes",
                           "poires",
                           "citrons",
                           "oranges",
                           "fraises",
                           "framboises",
                           "abricots",
                           "amandes",
                           "noix",
                           "noisettes",
                           "chocolat",
                           "miel",
                           "vanille",
                           "cannelle",
                           "muscade",
                           "thym",
                           "laurier",
                           "romarin",
                           "persil",
                           "ciboulette",
                           "estragon",
                           "basilic",
                           "coriandre",
                           "menthe",
                           "huile d'olive",
                           "huile de noix",
                           "vinaigre",
                           "moutarde",
                           "bouillon de volaille",
                           "bouillon de bœuf",
                           "vin blanc",
                           "vin rouge",
                           "cidre",
                           "rhum",
                           "levure",
                           "pâte brisée",
                           "pâte feuilletée",
                           "pain de mie",
                           "chapelure",
                           "olives",
                           "câpres",
                           "cornichons",
                           "sel",
                           "poivre",
                           "paprika",
                           "curry",
                           "safran",
                           "gingembre",
                           "sucre glace",
                           "cassonade",
                           "maïzena",
                           "gélatine",
                           "yaourt",
                           "mascarpone",
                           "ricotta",
                           "parmesan",
                           "comté",
                           "roquefort",
                           "emmental",
                           "marrons",
                           "cèpes"};
const QStringList Qualites{"",
                           "frais",
                           "nouveaux",
                           "bio",
                           "du jardin",
                           "de saison",
                           "surgelés",
                           "en conserve",
                           "râpés",
                           "émincés",
                           "hachés",
                           "en dés",
                           "en rondelles",
                           "séchés",
                           "fumés",
                           "entiers",
                           "moulus",
                           "concassés",
                           "blanchis",
                           "épluchés",
                           "du marché",
                           "fermiers",
                           "doux",
                           "forts",
                           "demi-sel",
                           "allégés",
                           "extra",
                           "fins",
                           "gros",
                           "petits",
                           "mûrs",
                           "verts",
                           "rouges",
                           "jaunes",
                           "blancs",
                           "noirs",
                           "de Bretagne",
                           "de Provence",
                           "d'Alsace",
                           "du Sud-Ouest",
                           "de Normandie",
                           "d'Auvergne",
                           "de Savoie",
                           "du Périgord",
                           "de Bourgogne",
                           "du Jura",
                           "des Landes",
                           "de Corse",
                           "de l'Ardèche",
                           "du Pays basque"};
const QStringList SousTitres{"<B>Pour la pâte :</B>", "<B>Pour la garniture :</B>",
                             "<B>Pour la sauce :</B>", "<B>Pour le décor :</B>",
                             "<B>Pour la marinade :</B>"};

const QStringList Phrases{"Préchauffez le four à 180 °C.",
                          "Épluchez les légumes et coupez-les en morceaux réguliers.",
                          "Faites fondre le beurre dans une cocotte à feu doux.",
                          "Ajoutez l'oignon émincé et laissez-le blondir quelques minutes.",
                          "Versez le bouillon, couvrez et laissez mijoter une demi-heure.",
                          "Salez, poivrez et rectifiez l'assaisonnement à la fin de la cuisson.",
                          "Battez les œufs avec la crème et versez sur la préparation.",
                          "Étalez la pâte dans un moule beurré et piquez le fond à la fourchette.",
                          "Enfournez et surveillez la coloration du dessus.",
                          "Mixez finement et passez au chinois pour un velouté bien lisse.",
                          "Laissez reposer au frais pendant une heure avant de servir.",
                          "Arrosez régulièrement la viande de son jus de cuisson.",
                          "Parsemez d'herbes fraîches ciselées au moment de servir.",
                          "Faites revenir les lardons à sec dans une poêle chaude.",
                          "Incorporez délicatement les blancs montés en neige.",
                          "Déglacez au vin blanc en grattant bien les sucs du fond."};

const QStringList Categories{"10 minutes", "15 minutes", "20 minutes", "30 minutes",
                             "45 minutes", "1 heure",    "1 heure 30", "2 heures",
                             "3 heures",   "4 heures",   "5 heures",   "7 heures"};
const QStringList Personnes{"1 personne",   "2 personnes",  "3 personnes",  "4 personnes",
                            "5 personnes",  "6 personnes",  "8 personnes",  "10 personnes",
                            "12 personnes", "15 personnes", "20 personnes", "25 personnes"};
const QStringList TypesPlats{"Entrée",         "Plat principal", "Dessert",        "Soupe",
                             "Accompagnement", "Goûter",         "Apéritif",       "Sauce",
                             "Boisson",        "Confiserie",     "Petit-déjeuner", "Salade"};
const QStringList Vins{"Bordeaux rouge",       "Bourgogne rouge", "Bourgogne blanc",
                       "Côtes-du-Rhône rouge", "Alsace blanc",    "Beaujolais",
                       "Vin blanc sec",        "Cidre brut",      "Vin doux naturel",
                       "Rosé de Provence",     "Champagne brut",  "Vin de Loire blanc"};
const QStringList Quantites{"1/4", "1/2", "1",   "1,5", "2",   "3",  "4",  "5",
                            "6",   "8",   "10",  "12",  "20",  "25", "50", "75",
                            "100", "125", "150", "200", "250", "500"};
const QStringList Mesures{"g",
                          "kg",
                          "cl",
                          "dl",
                          "l",
                          "cuillère à café",
                          "cuillère à soupe",
                          "cuillères à soupe",
                          "pincée",
                          "brins",
                          "gousses",
                          "tranches",
                          "sachet",
                          "verre",
                          "botte"};

// The first n labels of a list, cycling with a number when the list is shorter.
QStringList prendre(const QStringList &liste, int n)
{
    // With 12 labels and n = 14, items 12 and 13 are the first two labels followed by 2, since 12
    // / 12 + 1 = 2. The list must not be empty when n is above 0, as its size is the divisor.
    QStringList resultat;
    for (int i = 0; i < n; ++i)
        resultat.append(i < liste.size() ? liste.at(i)
                                         : liste.at(i % liste.size()) + QLatin1Char(' ') +
                                               QString::number(i / liste.size() + 1));
    return resultat;
}

// Multi-row INSERTs of at most 900 bound values each (the engine's limit is 999): one
// statement per batch instead of one per row. vider() writes the last batch.
class Inserteur
{
public:
    // Table and field names go into the SQL as they are; only values are bound. m_parLot is
    // computed from m_champs, so m_champs must stay declared before it: members are initialised in
    // declaration order. Two fields give 450 rows a batch, four give 225, twelve give 75.
    Inserteur(base::Connexion &connexion, const QString &table, const QStringList &champs)
        : m_connexion(connexion), m_champs(int(champs.size())),
          m_debut(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                  champs.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")),
          m_parLot(900 / m_champs)
    {
        QStringList marques(m_champs, QStringLiteral("?"));
        m_ligne = QLatin1Char('(') + marques.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    void ajouter(const QVariantList &valeurs)
    {
        // Rows are stored flat, value after value, so each must hold exactly one value per field,
        // in the constructor's order; a short or long one would shift the rows after it.
        m_valeurs += valeurs;
        if (m_valeurs.size() / m_champs >= m_parLot)
            vider();
    }

    // Must be called after the last ajouter(), as no destructor writes the rows still held. For
    // 100,000 four-field rows, ajouter() sends 444 full batches and the last 100 rows wait for
    // this call.
    void vider()
    {
        const int lignes = int(m_valeurs.size()) / m_champs;
        // Nothing is held when the rows filled an exact number of batches or there were none; an
        // INSERT with nothing after VALUES would be a syntax error.
        if (lignes == 0)
            return;
        QStringList toutes(lignes, m_ligne);
        m_connexion.executer(m_debut + toutes.join(QStringLiteral(", ")), m_valeurs);
        m_valeurs.clear();
    }

private:
    base::Connexion &m_connexion;
    int m_champs;
    QString m_debut;
    QString m_ligne;
    int m_parLot;
    QVariantList m_valeurs;
};

// Relies on the schema's naming: the label column bears the table's name, and the key column that
// name after an N, as in NCategorie and Categorie.
void remplirListe(base::Connexion &c, const QString &table, const QStringList &libelles,
                  bool entreeVide)
{
    Inserteur ins(c, table, {QLatin1Char('N') + table, table});
    if (entreeVide)
        ins.ajouter({0, QStringLiteral(" ")});
    // Keys are set here rather than left to the engine, index 0 getting key 1, so 0 stays free for
    // the blank entry and callers can draw keys without a query.
    for (int i = 0; i < libelles.size(); ++i)
        ins.ajouter({i + 1, libelles.at(i)});
    ins.vider();
}

QString schema()
{
    QFile f(QStringLiteral(MIJOTINE_SCHEMA));
    if (!f.open(QIODevice::ReadOnly))
        throw base::ErreurBase(QStringLiteral("Schéma introuvable : ") + f.fileName());
    return QString::fromUtf8(f.readAll());
}

} // namespace

void GenererLivre(const base::ParametresBase &parametres, const TailleLivre &taille)
{
    // This generator serves the shuffles and the draws in turn, so adding, removing or moving a
    // single draw changes what is generated after it, and timings would then be taken on a
    // different book.
    std::mt19937 alea(20240611);
    // Gives 0 to n - 1. As n is the divisor it must not be 0, so entreesAutres and ingredients
    // must be at least 1 when recipes and lines are asked for.
    auto tirer = [&alea](int n) { return int(alea() % unsigned(n)); };

    base::Connexion c = base::Connexion::creer(parametres);
    c.executerScript(schema());
    // Opened once the tables exist. A single commit for some 115,000 rows spares the engine a
    // commit per statement.
    base::Transaction transaction(c);

    const int n = taille.entreesAutres;
    remplirListe(c, QStringLiteral("Categorie"), prendre(Categories, n), false);
    remplirListe(c, QStringLiteral("DureeReal"), prendre(Categories, n), false);
    remplirListe(c, QStringLiteral("Verre"), prendre(Personnes, n), false);
    remplirListe(c, QStringLiteral("Realisation"), prendre(TypesPlats, n), false);
    remplirListe(c, QStringLiteral("VIN"), prendre(Vins, n), false);
    // These two lists are used whole even when n is smaller: the default 12 still gives 22
    // quantities and 15 measures. The counts are kept because the ingredient lines draw their keys
    // from them.
    const int quantites = int(std::max<qsizetype>(n, Quantites.size()));
    const int mesures = int(std::max<qsizetype>(n, Mesures.size()));
    remplirListe(c, QStringLiteral("Quantite"), prendre(Quantites, quantites), true);
    remplirListe(c, QStringLiteral("Mesure"), prendre(Mesures, mesures), true);

    // Ingredient names in a shuffled order of entry, as a book grows; one in 500 a
    // sub-heading, one in 50 typed with blanks around it.
    QStringList ingredients;
    // The products are run through first, with the next quality every 100 entries: 21 is beurre,
    // 121 beurre frais, 321 beurre bio. From 5,000 on the pairs repeat and a number tells them
    // apart, 5,000 giving carottes 2.
    for (int i = 0; i < taille.ingredients; ++i) {
        const QString produit = Produits.at(i % Produits.size());
        const QString qualite = Qualites.at((i / Produits.size()) % Qualites.size());
        QString nom = qualite.isEmpty() ? produit : produit + QLatin1Char(' ') + qualite;
        if (i >= Produits.size() * Qualites.size())
            nom += QLatin1Char(' ') + QString::number(i / (Produits.size() * Qualites.size()) + 1);
        ingredients.append(nom);
    }
    // Shuffled before the sub-headings and blanks are placed, so that those keep their regular
    // positions whatever names surround them.
    std::shuffle(ingredients.begin(), ingredients.end(), alea);
    for (int i = 0; i < ingredients.size(); ++i) {
        // The heading replaces the name that stood there. Index 7 takes the first heading and ends
        // up with key 8, index 507 the second with key 508. After five they come round again, so a
        // book can hold equal labels under different keys.
        if (i % 500 == 7)
            ingredients[i] = SousTitres.at((i / 500) % SousTitres.size());
        else if (i % 50 == 3)
            ingredients[i] = QStringLiteral("  ") + ingredients.at(i) + QLatin1Char(' ');
    }
    remplirListe(c, QStringLiteral("Ingredient"), ingredients, true);

    {
        Inserteur ins(c, QStringLiteral("Cocktails"),
                      {"Numero", "Recette", "NCategorie", "Nverre", "Photo", "Nreal", "preparation",
                       "Deco", "Cout", "difficulte", "Teneur", "NDureeReal"});
        // A permutation of 0 to recettes - 1: each value serves once, so titles do not repeat, yet
        // they follow no order along the recipe numbers.
        QList<int> ordre(taille.recettes);
        std::iota(ordre.begin(), ordre.end(), 0);
        std::shuffle(ordre.begin(), ordre.end(), alea);
        const int combinaisons = int(Plats.size() * Garnitures.size());
        for (int numero = 1; numero <= taille.recettes; ++numero) {
            // The digits of k in mixed bases choose the parts. For k = 1,641: 1,641 % 40 = 1 is
            // Gratin, 1,641 / 40 = 41 leaves 1, de potiron, and 1,641 / 1,600 = 1 is de Lucie,
            // hence Gratin de potiron de Lucie.
            const int k = ordre.at(numero - 1);
            QString titre = Plats.at(k % Plats.size()) + QLatin1Char(' ') +
                            Garnitures.at((k / Plats.size()) % Garnitures.size()) +
                            Origines.at((k / combinaisons) % Origines.size());
            // Needs more than 12,800 recipes: k = 12,800 wraps round to Tarte aux pommes and
            // becomes Tarte aux pommes 2.
            if (k >= combinaisons * Origines.size())
                titre +=
                    QLatin1Char(' ') + QString::number(k / (combinaisons * Origines.size()) + 1);
            QString preparation;
            // The count, 3 to 5, is drawn once in the loop's initialiser; in the condition it
            // would be drawn again on each pass. Both sentences of a paragraph may be the same.
            for (int p = 0, paragraphes = 3 + tirer(3); p < paragraphes; ++p)
                preparation += QStringLiteral("<p>") + Phrases.at(tirer(int(Phrases.size()))) +
                               QLatin1Char(' ') + Phrases.at(tirer(int(Phrases.size()))) +
                               QStringLiteral("</p>");
            const QString deco = QStringLiteral("<p>") + Phrases.at(tirer(int(Phrases.size()))) +
                                 QStringLiteral("</p>");
            // One recipe in ten names a picture after its title, though no image is written here.
            // The others hold one blank, not an empty text.
            const QString photo =
                numero % 10 == 0 ? titre + QStringLiteral(".jpg") : QStringLiteral(" ");
            // The values follow the field list above. Inside braces the draws are evaluated from
            // left to right, an order that ordinary function arguments would not guarantee. Keys
            // run from 1 to n, while Cout gets 0 to 4 and difficulte 0 to 5.
            ins.ajouter({numero, titre, 1 + tirer(n), 1 + tirer(n), photo, 1 + tirer(n),
                         preparation, deco, tirer(5), tirer(6), 1 + tirer(n), 1 + tirer(n)});
        }
        ins.vider();
    }
    {
        Inserteur ins(c, QStringLiteral("Ingre"), {"Numero", "NQuantite", "NMesure", "NIngre"});
        // A recipe's lines are written together, as the recipe writers do.
        for (int i = 0; i < taille.lignes; ++i)
            ins.ajouter({1 + int(qint64(i) * taille.recettes / taille.lignes), tirer(quantites + 1),
                         tirer(mesures + 1), 1 + tirer(taille.ingredients)});
        ins.vider();
    }
    // Comes after each inserter's final vider(), or its last rows would miss the commit.
    transaction.valider();
}

} // namespace banc
