// The writes behind the recipe panel's editors, on the known book of LivreTest:
// linked fields found or created, and ingredient lines replaced by their stored numbers.
#include "LivreExemples.h"
#include "LivreTest.h"
#include "ShellStandard.h"
#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"
#include "base/Texte.h"
#include "principal/EditionRecette.h"
#include "principal/LectureRecette.h"

#include <QTest>

using namespace principal;
using namespace base;

namespace {

// Lists a lookup table as "key=label" in key order, relying on the key column being named "N" plus
// the table name, as NMesure in Mesure. Labels are not trimmed, so a blank entry reads "3= " and
// stored spaces stay visible.
QStringList labels(const QString &table)
{
    Connexion c = Connexion::ouvrir();
    JeuEnregistrements j = c.ouvrirResultat({table, {}, {}, "N" + table});
    QStringList lus;
    for (; !j.fin(); j.suivant())
        lus << QString::number(j.champ(0).toLongLong()) + "=" + j.champ(1).toString();
    return lus;
}

// Reads one column of a recipe straight from Cocktails, past the code under test. position is the
// index LierChampRecette takes, and numero must be a recipe the book holds, since the row's
// presence is not checked.
QVariant champRecette(qint64 numero, int position)
{
    Connexion c = Connexion::ouvrir();
    JeuEnregistrements j = c.ouvrirResultat({"Cocktails", "Numero = ?", {numero}});
    return j.champ(position);
}

// A recipe's lines in display order, each "quantité/mesure/ingrédient" by number.
QStringList lignes(qint64 numero)
{
    QStringList lues;
    for (const LigneAffichee &l : LireIngredients(numero)) {
        // The spare row at the end has no stored line, hence no numbers to list.
        if (l.stockee)
            lues << QString("%1/%2/%3")
                        .arg(l.stockee->ligne.nQuantite)
                        .arg(l.stockee->ligne.nMesure)
                        .arg(l.stockee->ligne.nIngre);
    }
    return lues;
}

// A recipe's rows as the panel shows them, "quantité|mesure|ingrédient", "…" for the
// placeholder; the spare row left out.
QStringList rangees(qint64 numero)
{
    QStringList lues;
    for (const LigneAffichee &l : LireIngredients(numero)) {
        if (!l.stockee)
            continue;
        QStringList parties;
        // Pointers spare a copy of the three parts, and their order sets the order of the text.
        for (const PartieLigne *p : {&l.quantite, &l.mesure, &l.ingredient})
            parties << (p->legende == Pointilles() ? QStringLiteral("…") : p->legende);
        lues << parties.join('|');
    }
    return lues;
}

// Rows 0 to 11 of recipe 1 in the example book, in display order. The tests address lines by these
// indexes: 5 is the second sub-heading, 7 the lemon, and 12 would be the first line added.
const QStringList TarteAuxPommes{
    "…|…|Pour la pâte :", "250|g|farine",           "125|g|beurre",
    "1|pincée|sel",       "5|cl|eau froide",        "…|…|Pour la garniture :",
    "6|…|pommes",         "1/2|…|citron",           "50|g|sucre",
    "30|g|beurre",        "1|sachet|sucre vanillé", "1|cuillère à café|cannelle"};
const QStringList BoeufBourguignon{"1,5|kg|bœuf à braiser",
                                   "75|cl|vin rouge",
                                   "200|g|lardons",
                                   "250|g|champignons de Paris",
                                   "3|…|carottes",
                                   "2|…|oignons",
                                   "2|gousses|ail",
                                   "1|…|bouquet garni",
                                   "2|cuillères à soupe|farine",
                                   "30|g|beurre",
                                   "…|…|sel et poivre"};

// The list comes by value, so the constants above stay as they are. i must be an index within the
// list.
QStringList remplacee(QStringList lignes, int i, const QString &ligne)
{
    lignes[i] = ligne;
    return lignes;
}

} // namespace

// Each slot opens its own book, so what one case writes is not seen by the next, and the expected
// keys of new entries can be written as fixed numbers.
class TestEditionRecette : public QObject
{
    Q_OBJECT

private slots:
    void lierChamp_data();
    void lierChamp();
    void pointillesCreeUneFois();
    void recetteAbsenteNeCreeRien();
    void lignesLuesAvecLeursNumeros();
    void partieLigne_data();
    void partieLigne();
    void placeDesLignes_data();
    void placeDesLignes();
    void deuxLignesDeReserve();
};

// Covers the ways a text can end as a link: an entry found despite surrounding blanks or different
// case, an entry created under the next key, the blank entry for the placeholder, or no value at
// all. legende is the text the panel should then show, in its stored spelling when the entry
// existed.
void TestEditionRecette::lierChamp_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QVariant>("cle");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("ajoutee"); // the new entry "n=label"; "" none
    QTest::newRow("cuisson existante") << 2 << "1 heure" << QVariant(2) << "1 heure"
                                       << "";
    QTest::newRow("personnes, blancs saisis")
        << 3 << " 2 personnes  " << QVariant(2) << "2 personnes"
        << "";
    // The match ignores case for accented letters too: É and é are the same here, and "Entrée"
    // comes back as stored.
    QTest::newRow("plat, casse seule") << 5 << "ENTRÉE" << QVariant(3) << "Entrée"
                                       << "";
    QTest::newRow("plat nouveau, apostrophe") << 5 << "Plat d'été" << QVariant(4) << "Plat d'été"
                                              << "4=Plat d'été";
    QTest::newRow("vin nouveau, blancs saisis")
        << 10 << "  Blanc sec " << QVariant(2) << "Blanc sec"
        << "2=Blanc sec";
    QTest::newRow("réalisation, pointillés")
        << 11 << Pointilles() << QVariant(3) << Pointilles() << "3= ";
    // This table already has a blank entry under key 3, so the placeholder links to it and adds
    // nothing.
    QTest::newRow("cuisson, entrée blanche existante")
        << 2 << Pointilles() << QVariant(3) << Pointilles() << "";
    // An empty text differs from the placeholder: the link becomes null and no blank entry is
    // made, though both are shown as the placeholder.
    QTest::newRow("vin vide: sans valeur") << 10 << "" << QVariant() << Pointilles() << "";
}

void TestEditionRecette::lierChamp()
{
    QFETCH(int, position);
    QFETCH(QString, texte);
    QFETCH(QVariant, cle);
    QFETCH(QString, legende);
    QFETCH(QString, ajoutee);
    LivreTest livre;
    const QString table = TableDuChamp(position);
    // Read before the change, so the expected list is the old one plus at most one entry. A new
    // entry takes the highest key, which is why appending it matches the key order of labels().
    QStringList attendues = labels(table);
    if (!ajoutee.isEmpty())
        attendues << ajoutee;
    const auto issue = LierChampRecette(1, position, texte);
    // The condition keeps erreur() from being called on a result that succeeded.
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, legende);
    // Null is compared first, because toLongLong() turns a null value into 0 and would make it
    // look like key 0.
    QCOMPARE(champRecette(1, position).isNull(), cle.isNull());
    if (!cle.isNull())
        QCOMPARE(champRecette(1, position).toLongLong(), cle.toLongLong());
    QCOMPARE(labels(table), attendues);
    // The other recipes keep their links.
    QCOMPARE(champRecette(3, 5).toLongLong(), qint64(2));
}

// The first call has to create the blank entry, 3, and the second has to find it again for another
// recipe. If blank labels were not matched, a "4= " would appear.
void TestEditionRecette::pointillesCreeUneFois()
{
    LivreTest livre;
    QVERIFY(LierChampRecette(1, 11, Pointilles()).ok());
    QVERIFY(LierChampRecette(3, 11, Pointilles()).ok());
    QCOMPARE(labels("DureeReal"), (QStringList{"1=20 minutes", "2=45 minutes", "3= "}));
    QCOMPARE(champRecette(1, 11).toLongLong(), qint64(3));
    QCOMPARE(champRecette(3, 11).toLongLong(), qint64(3));
}

// A write to a recipe that does not exist must fail before it touches the lookup tables; otherwise
// "Soupe" would stay behind as an entry no recipe uses.
void TestEditionRecette::recetteAbsenteNeCreeRien()
{
    LivreTest livre;
    const QStringList avant = labels("Realisation");
    const QStringList lignesAvant = lignes(1);
    QVERIFY(!LierChampRecette(99, 5, "Soupe").ok());
    QVERIFY(!ModifierPartieLigne(99, std::nullopt, PartieIngredient::Ingredient, "Soupe").ok());
    QCOMPARE(labels("Realisation"), avant);
    QVERIFY(!labels("Ingredient").join(',').contains("Soupe"));
    QVERIFY(lignes(99).isEmpty());
}

void TestEditionRecette::lignesLuesAvecLeursNumeros()
{
    LivreTest livre;
    // Display order: the first form row was stored last; the spare row has no line.
    const QList<LigneAffichee> lues = LireIngredients(1);
    // Three stored lines and the spare row.
    QCOMPARE(lues.size(), 4);
    // The fields are the recipe, then the quantity, measure and ingredient numbers, so this is the
    // line written "1/0/1" elsewhere.
    QCOMPARE(lues[0].stockee->ligne, (LigneIngre{1, 1, 0, 1}));
    QCOMPARE(lues[1].stockee->ligne, (LigneIngre{1, 0, 0, 2}));
    QCOMPARE(lues[2].stockee->ligne, (LigneIngre{1, 2, 1, 3}));
    QCOMPARE(lues[3].stockee, std::nullopt);
    // Their places, highest first: the order they are read in.
    QVERIFY(lues[0].stockee->ordre > lues[1].stockee->ordre);
    // The places must differ strictly; with equal ones the order of two lines would not be
    // settled.
    QVERIFY(lues[1].stockee->ordre > lues[2].stockee->ordre);
}

// Each row edits one part of one line and then checks both sides of the write: the recipe's lines
// in order, and one lookup table in full, so that an entry created by mistake shows up. stocke is
// false when the text already matches what the line holds.
void TestEditionRecette::partieLigne_data()
{
    QTest::addColumn<QString>("avant"); // statements run first
    QTest::addColumn<qint64>("recette");
    QTest::addColumn<int>("ligne"); // display row; -1: the spare row
    QTest::addColumn<int>("partie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("stocke");
    QTest::addColumn<QStringList>("apres"); // the lines in display order
    QTest::addColumn<QString>("table");     // the part's table, and what it holds after
    QTest::addColumn<QStringList>("entrees");

    // Two entries are blank, 0 and 3. Lines with no quantity use 0.
    const QStringList quantites{"0= ", "1=1", "2=200", "3= "};
    // Recipe 1: "1/0/1" poulet, "0/0/2" the sub-heading, "2/1/3" tomate.
    QTest::newRow("B changée: A, B', C, toujours trois lignes")
        << "" << qint64(1) << 1 << int(PartieIngredient::Quantite) << "200" << true
        << QStringList{"1/0/1", "2/0/2", "2/1/3"} << "Quantite" << quantites;
    QTest::newRow("sous-titre: quantité changée, une ligne")
        << "" << qint64(1) << 1 << int(PartieIngredient::Quantite) << "1" << true
        << QStringList{"1/0/1", "1/0/2", "2/1/3"} << "Quantite" << quantites;
    // The blanks around the text are dropped before it is stored, and the new entry takes 7, the
    // next key after 0 to 6. The line keeps its quantity and measure.
    QTest::newRow("ingrédient nouveau, apostrophe")
        << "" << qint64(1) << 2 << int(PartieIngredient::Ingredient) << " huile d'olive " << true
        << QStringList{"1/0/1", "0/0/2", "2/1/7"} << "Ingredient"
        << QStringList{"0= ",         "1=poulet",       "2=<B>Pour la sauce :</B>",
                       "3=  tomate ", "4=abricot",      "5=beurre",
                       "6=Écrevisse", "7=huile d'olive"};
    QTest::newRow("même entrée en majuscules: rien")
        << "" << qint64(1) << 0 << int(PartieIngredient::Ingredient) << "POULET" << false
        << QStringList{"1/0/1", "0/0/2", "2/1/3"} << "Quantite" << quantites;
    // The stored label is "  tomate ", so blanks are ignored on the stored side of the comparison
    // as well.
    QTest::newRow("libellé stocké avec des blancs: rien")
        << "" << qint64(1) << 2 << int(PartieIngredient::Ingredient) << "tomate" << false
        << QStringList{"1/0/1", "0/0/2", "2/1/3"} << "Quantite" << quantites;
    // The placeholder typed in a line's part gives key 0, where the measure was 1; the blank entry
    // already exists, so Mesure keeps its three entries.
    QTest::newRow("pointillés: l'entrée blanche de clé 0")
        << "" << qint64(1) << 2 << int(PartieIngredient::Mesure) << Pointilles() << true
        << QStringList{"1/0/1", "0/0/2", "2/0/3"} << "Mesure"
        << QStringList{"0= ", "1=g", "2=cuillère à soupe"};
    // A part stored as 0 whose table has no entry 0: the display shows Pointilles,
    // the line is still found, and no blank entry is made for it.
    QTest::newRow("partie stockée 0 sans entrée 0: une ligne, rien de plus")
        << "DELETE FROM Mesure WHERE NMesure = 0; INSERT INTO Ingre (Numero, NQuantite, NMesure, "
           "NIngre) VALUES (4, 1, 0, 4);"
        << qint64(4) << 0 << int(PartieIngredient::Quantite) << "200" << true
        << QStringList{"2/0/4"} << "Mesure" << QStringList{"1=g", "2=cuillère à soupe"};
    // A null never equals anything in SQL, so a line looked up by comparing its numbers would be
    // missed here. The untouched measure reads as 0 afterwards.
    QTest::newRow("partie sans valeur: la ligne est trouvée")
        << "INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES (4, 1, NULL, 4);"
        << qint64(4) << 0 << int(PartieIngredient::Ingredient) << "beurre" << true
        << QStringList{"1/0/5"} << "Mesure" << QStringList{"0= ", "1=g", "2=cuillère à soupe"};
    // The parts not filled in are written as 0, and the line goes below the three others.
    QTest::newRow("ligne de réserve: une ligne ajoutée en dernier")
        << "" << qint64(1) << -1 << int(PartieIngredient::Mesure) << "g" << true
        << QStringList{"1/0/1", "0/0/2", "2/1/3", "0/1/0"} << "Mesure"
        << QStringList{"0= ", "1=g", "2=cuillère à soupe"};
    QTest::newRow("recette sans ligne: une ligne ajoutée")
        << "" << qint64(4) << -1 << int(PartieIngredient::Ingredient) << "sel" << true
        << QStringList{"0/0/7"} << "Quantite" << quantites;
    // Both lines carry the same numbers, so these alone cannot tell which one was edited. The two
    // cases below change one and then the other, and the untouched twin has to keep its quantity
    // and its position.
    const QString identiques =
        "INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES (4, 1, 1, 4), (4, 1, 1, 4);";
    QTest::newRow("lignes identiques: la première changée")
        << identiques << qint64(4) << 0 << int(PartieIngredient::Quantite) << "200" << true
        << QStringList{"2/1/4", "1/1/4"} << "Quantite" << quantites;
    QTest::newRow("lignes identiques: la seconde changée")
        << identiques << qint64(4) << 1 << int(PartieIngredient::Quantite) << "200" << true
        << QStringList{"1/1/4", "2/1/4"} << "Quantite" << quantites;
}

void TestEditionRecette::partieLigne()
{
    QFETCH(QString, avant);
    QFETCH(qint64, recette);
    QFETCH(int, ligne);
    QFETCH(int, partie);
    QFETCH(QString, texte);
    QFETCH(bool, stocke);
    QFETCH(QStringList, apres);
    QFETCH(QString, table);
    QFETCH(QStringList, entrees);
    LivreTest livre;
    if (!avant.isEmpty())
        livre.executer(avant);
    // Read after the preparing statements, since the line handed to ModifierPartieLigne must
    // describe what the book holds at that moment.
    const QList<LigneAffichee> lues = LireIngredients(recette);
    // No stored line stands for the spare row, which makes the call add a line instead of changing
    // one.
    const std::optional<LigneStockee> stockee = ligne < 0 ? std::nullopt : lues.at(ligne).stockee;
    const auto issue = ModifierPartieLigne(recette, stockee, PartieIngredient(partie), texte);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    // The value inside a successful result tells whether anything was written: false is a success
    // that had nothing to change.
    QCOMPARE(*issue, stocke);
    QCOMPARE(lignes(recette), apres);
    QCOMPARE(labels(table), entrees);
}

// The expected list is the whole recipe with a single row replaced, so a line that moves, doubles
// or vanishes fails the case as surely as a wrong text does.
void TestEditionRecette::placeDesLignes_data()
{
    // An edited line moved to the top of its recipe: a sub-heading's change put "Pour la
    // garniture :" above "Pour la pâte :". On the shipped recipes, every line is checked.
    QTest::addColumn<qint64>("recette");
    QTest::addColumn<int>("ligne"); // display row; -1: the spare row
    QTest::addColumn<int>("partie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("apres");
    // The column holds plain int; placeDesLignes() casts it back to PartieIngredient.
    const int quantite = int(PartieIngredient::Quantite);
    const int mesure = int(PartieIngredient::Mesure);
    const int ingredient = int(PartieIngredient::Ingredient);
    QTest::newRow("première ligne") << qint64(2) << 0 << quantite << "2"
                                    << remplacee(BoeufBourguignon, 0, "2|kg|bœuf à braiser");
    QTest::newRow("vin rouge, 75 devient 250")
        << qint64(2) << 1 << quantite << "250"
        << remplacee(BoeufBourguignon, 1, "250|cl|vin rouge");
    // The quantity of this line stays the placeholder: filling the measure must not touch the
    // other two parts.
    QTest::newRow("dernière ligne, mesure ajoutée")
        << qint64(2) << 10 << mesure << "pincée"
        << remplacee(BoeufBourguignon, 10, "…|pincée|sel et poivre");
    QTest::newRow("sous-titre « Pour la garniture : », quantité")
        << qint64(1) << 5 << quantite << "1"
        << remplacee(TarteAuxPommes, 5, "1|…|Pour la garniture :");
    QTest::newRow("ingrédient nouveau au milieu")
        << qint64(1) << 7 << ingredient << "orange" << remplacee(TarteAuxPommes, 7, "1/2|…|orange");
    // Added after row 11, with the quantity and measure left as placeholders.
    QTest::newRow("ligne de réserve: en dernier")
        << qint64(1) << -1 << ingredient << "sucre glace"
        << TarteAuxPommes + QStringList({"…|…|sucre glace"});
}

void TestEditionRecette::placeDesLignes()
{
    QFETCH(qint64, recette);
    QFETCH(int, ligne);
    QFETCH(int, partie);
    QFETCH(QString, texte);
    QFETCH(QStringList, apres);
    LivreExemples livre;
    // Both recipes are checked before the edit, so that a difference found afterwards comes from
    // the edit and not from the book.
    QCOMPARE(rangees(1), TarteAuxPommes);
    QCOMPARE(rangees(2), BoeufBourguignon);
    const QList<LigneAffichee> lues = LireIngredients(recette);
    // For the spare row, the panel's own last row is passed on, which has no stored line and so
    // leads to an addition.
    const auto issue =
        ModifierPartieLigne(recette, ligne < 0 ? lues.last().stockee : lues.at(ligne).stockee,
                            PartieIngredient(partie), texte);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    // Every case here changes something, so "nothing to change" would be wrong.
    QVERIFY(*issue);
    // Read again from the file, as after a restart; the other recipe is untouched.
    QCOMPARE(rangees(recette), apres);
    QCOMPARE(rangees(recette == 1 ? 2 : 1), recette == 1 ? BoeufBourguignon : TarteAuxPommes);
}

void TestEditionRecette::deuxLignesDeReserve()
{
    // Each line made in the spare row comes after those made before it, then the other
    // recipes' new lines and their edits keep their places too.
    LivreExemples livre;
    // The recipe is not read again between the two additions: the second must find its place below
    // the first from the book itself.
    for (const char *nouveau : {"sucre glace", "amandes"})
        QVERIFY(ModifierPartieLigne(1, std::nullopt, PartieIngredient::Ingredient,
                                    QString::fromUtf8(nouveau))
                    .ok());
    // A line for the other recipe, added in between, must not upset the order of either one.
    QVERIFY(ModifierPartieLigne(2, std::nullopt, PartieIngredient::Ingredient, "persil").ok());
    const QList<LigneAffichee> lues = LireIngredients(1);
    // Index 12 follows the twelve original rows, so this is "sucre glace". Changing its quantity
    // has to leave it above "amandes", though that line was added later.
    QVERIFY(ModifierPartieLigne(1, lues.at(12).stockee, PartieIngredient::Quantite, "2").ok());
    QCOMPARE(rangees(1), TarteAuxPommes + QStringList({"2|…|sucre glace", "…|…|amandes"}));
    QCOMPARE(rangees(2), BoeufBourguignon + QStringList({"…|…|persil"}));
    // The places below the first line's stay plain rows for the stock shell.
    const QString defaut =
        DefautShellStandard(livre.parametres().chemin, livre.parametres().motDePasse, 9,
                            QStringLiteral("INSERT INTO \"Ingre\" VALUES(-1,1,0,0,"));
    // The text looked for starts a row with -1, then recipe 1 with quantity 0 and measure 0. Of
    // the two lines added to that recipe it fits "amandes", as "sucre glace" now has a quantity.
    // An empty defaut means success; otherwise it is the message shown.
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

QTEST_GUILESS_MAIN(TestEditionRecette)
#include "tst_edition_recette.moc"
