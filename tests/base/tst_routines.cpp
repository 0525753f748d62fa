/*
 * Exercises the database routines that add, rename, delete, list and search entries, change recipe
 * fields and replace ingredient lines. Each test body builds its own BaseTemporaire first, fills
 * it through the helpers below, calls a routine and reads the result back through a new
 * connection. The routines receive no connection: they open the database named by the current
 * parameters, which is what the absent-database test redirects. Rows come from the matching _data
 * functions, which run before the body, so calls that need a database are stored there as
 * functions and run later.
 */
#include "BaseTemporaire.h"
#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"
#include "base/RoutinesBase.h"
#include "base/Texte.h"

#include <QFile>
#include <QTest>
#include <functional>

using namespace base;

namespace {

// Three parts of an ingredient line (NQuantite, NMesure, NIngre), named by a letter.
struct Parts
{
    qint64 q, m, i;
};

// The letters let a whole recipe be written as a short string. B and D differ only in the measure,
// and C has key 0 for quantity and measure. Another letter, such as the 'X' used below, gives
// parts that match none of the stored lines.
Parts parts(QChar lettre)
{
    switch (lettre.toLatin1()) {
    case 'A':
        return {1, 1, 1};
    case 'B':
        return {2, 1, 3};
    case 'C':
        return {0, 0, 4};
    case 'D':
        return {2, 2, 3};
    default:
        return {9, 9, 9}; // a line no recipe holds
    }
}

// Inverse of parts(), found by trying the four letters in turn. A line with mixed parts, such as
// (1, 1, 3) left by a half-done change from B to A, reads as '?' and so shows up when the strings
// are compared.
QChar lettre(qint64 q, qint64 m, qint64 i)
{
    for (QChar l : QStringLiteral("ABCD")) {
        const Parts p = parts(l);
        if (p.q == q && p.m == m && p.i == i)
            return l;
    }
    return QLatin1Char('?');
}

// The test's own writes and reads, each on a connection closed before a routine runs.
void ajouterLignes(qint64 numero, const QString &lettres)
{
    // The string order is the insertion order, so lines() added as "CBA" read back as "ABC".
    Connexion c = Connexion::ouvrir();
    for (QChar l : lettres) {
        const Parts p = parts(l);
        c.ajouter("Ingre",
                  {{"Numero", numero}, {"NQuantite", p.q}, {"NMesure", p.m}, {"NIngre", p.i}});
    }
}

// A recipe's lines as the recipe display reads them.
QString lignes(qint64 numero)
{
    Connexion c = Connexion::ouvrir();
    // The rows selected share one Numero, so the sort column can't tell them apart. The tests
    // count on the descending order giving the newest line first.
    JeuEnregistrements j =
        c.ouvrirResultat({"Ingre", "Numero = ?", {numero}, "Numero", Sens::Decroissant});
    QString lu;
    for (; !j.fin(); j.suivant())
        lu += lettre(j.champ("NQuantite").toLongLong(), j.champ("NMesure").toLongLong(),
                     j.champ("NIngre").toLongLong());
    return lu;
}

// Gives the labels consecutive keys from premiereCle. It relies on the naming pattern of the
// lookup tables: the label column is named like the table and the key column has an "N" in front.
// An invalid QVariant makes an entry without a value.
void ajouterEntrees(const QString &table, const QVariantList &libelles, qint64 premiereCle = 1)
{
    Connexion c = Connexion::ouvrir();
    qint64 cle = premiereCle;
    for (const QVariant &libelle : libelles)
        c.ajouter(table, {{"N" + table, cle++}, {table, libelle}});
}

// Reads one field by its column position, counted from 0. A missing row gives the text "<absent>",
// so it can't be mistaken for a field that is null, empty or blank.
QVariant lireChamp(const QString &table, const QString &champCle, qint64 cle, int champ)
{
    Connexion c = Connexion::ouvrir();
    JeuEnregistrements j = c.ouvrirResultat({table, champCle + " = ?", {cle}});
    return j.fin() ? QVariant(QStringLiteral("<absent>")) : j.champ(champ);
}

int compter(const QString &table)
{
    Connexion c = Connexion::ouvrir();
    return c.ouvrirResultat({table}).nombre();
}

// The photo is set to a known name so that modifierChampSiRempli() can tell an untouched field
// from a changed one.
void ajouterRecette(qint64 numero, const QVariant &titre)
{
    Connexion c = Connexion::ouvrir();
    c.ajouter("Cocktails", {{"Numero", numero}, {"Recette", titre}, {"Photo", "tarte.jpg"}});
}

// A routine called by a failure test: the failure's message, empty on success.
using Appel = std::function<QString()>;

// Works for Resultat of any type and for Statut alike, since it needs just ok() and erreur(). An
// empty return means success, so a failure test that looks for an extract also fails when the call
// wrongly succeeds.
template <typename R> QString message(const R &resultat)
{
    return resultat.ok() ? QString() : resultat.erreur().message;
}

// Joins key, text and icon, for example "N  12|Poulet|7", so one list comparison checks the three
// values and the order of the entries.
QStringList enTexte(const QList<EntreeAffichee> &entrees)
{
    QStringList t;
    for (const EntreeAffichee &e : entrees)
        t << e.cle + "|" + e.texte + "|" + QString::number(e.icone);
    return t;
}

} // namespace

// QTest keeps column values in QVariant, which needs std::function to be a known metatype. The
// macro has to stand outside the namespaces and before the first addColumn<Appel>.
Q_DECLARE_METATYPE(Appel)

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    void entreeDeCleZeroGardee_data();
    void entreeDeCleZeroGardee();
    void entreeDeCleZeroHorsDesRecherches();
    void cleSuivante_data();
    void cleSuivante();
    void ajoutDansVerreEtDoublon();
    void apostropheStockeeUneFoisEtTrouvee();

    void chargerCombo_data();
    void chargerCombo();
    void chargerComboColonne_data();
    void chargerComboColonne();
    void renommageEtTriFrancais();

    void modifierChamp_data();
    void modifierChamp();
    void modifierChampCleAbsente();
    void modifierChampSiRempli_data();
    void modifierChampSiRempli();

    void remplacerLigne_data();
    void remplacerLigne();
    void remplacementEchoueGardeLAncienneLigne();

    void supprimerEnregistrements_data();
    void supprimerEnregistrements();

    void remplirListeRecherche_data();
    void remplirListeRecherche();

    void nomsHorsSchemaRefuses_data();
    void nomsHorsSchemaRefuses();
    void baseAbsente_data();
    void baseAbsente();
};

// --- AjouterEntree -------------------------------------------------------------------

void TestRoutines::cleSuivante_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<qint64>>("cles");
    // As 0 means that nothing is deleted, a row can't ask for the deletion of key 0.
    QTest::addColumn<qint64>("supprimee"); // 0: none
    QTest::addColumn<qint64>("attendue");
    QTest::newRow("table vide") << "Categorie" << QList<qint64>{} << qint64(0) << qint64(1);
    QTest::newRow("clés 2, 5, 7") << "Categorie" << QList<qint64>{2, 5, 7} << qint64(0)
                                  << qint64(8);
    // The next key is the highest present plus one, not a running counter: with 7 gone, 2 and 5
    // remain and 7 is not remembered, so 6 comes next.
    QTest::newRow("après suppression de 7")
        << "Categorie" << QList<qint64>{2, 5, 7} << qint64(7) << qint64(6);
    // A gap is not filled: 5 and 7 remain, which gives 8 and not 2.
    QTest::newRow("après suppression de 2")
        << "Categorie" << QList<qint64>{2, 5, 7} << qint64(2) << qint64(8);
    // The blank entry counts as a row with key 0, so the first real entry gets 1, just as in an
    // empty table.
    QTest::newRow("entrée blanche de clé 0")
        << "Quantite" << QList<qint64>{0} << qint64(0) << qint64(1);
}

void TestRoutines::cleSuivante()
{
    QFETCH(QString, table);
    QFETCH(QList<qint64>, cles);
    QFETCH(qint64, supprimee);
    QFETCH(qint64, attendue);
    BaseTemporaire base;
    // Added one at a time because ajouterEntrees() numbers its labels consecutively and these keys
    // have gaps.
    for (qint64 cle : cles)
        ajouterEntrees(table, {"entrée " + QString::number(cle)}, cle);
    if (supprimee != 0)
        QVERIFY(SupprimerEnregistrements(table, supprimee, "N" + table).ok());

    const Resultat<qint64> cle = AjouterEntree("  Nouvelle ", table, "N" + table);
    QVERIFY2(cle.ok(), cle.ok() ? "" : qPrintable(cle.erreur().message));
    QCOMPARE(*cle, attendue);
    // Stored as typed, blanks included.
    QCOMPARE(lireChamp(table, "N" + table, attendue, 1).toString(), QString("  Nouvelle "));
}

void TestRoutines::ajoutDansVerreEtDoublon()
{
    BaseTemporaire base;
    // Adding doesn't look for an existing label, unlike RechercherNumero: the same text twice
    // makes two entries, with keys 1 and 2.
    QCOMPARE(*AjouterEntree("4 personnes", "Verre", "NVerre"), qint64(1));
    QCOMPARE(*AjouterEntree("4 personnes", "Verre", "NVerre"), qint64(2));
    for (qint64 cle : {1, 2}) {
        QCOMPARE(lireChamp("Verre", "NVerre", cle, 1).toString(), QString("4 personnes"));
        // This table has further columns after the label. They must hold one blank each, not null.
        for (int champ : {2, 3, 4})
            QCOMPARE(lireChamp("Verre", "NVerre", cle, champ), QVariant(QString(" ")));
    }
}

void TestRoutines::apostropheStockeeUneFoisEtTrouvee()
{
    BaseTemporaire base;
    // The apostrophe has to be stored once, not doubled as it would be written inside an SQL
    // literal.
    const qint64 cle = *AjouterEntree("Quart d'heure", "Categorie", "NCategorie");
    QCOMPARE(lireChamp("Categorie", "NCategorie", cle, 1).toString(), QString("Quart d'heure"));

    // The label passes two filters: the bound value in the statement, which matches despite its
    // lower-case q, then the search text "d'h", looked for anywhere because the fourth argument is
    // 0.
    const auto trouves =
        RemplirListeRecherche("SELECT NCategorie, Categorie FROM Categorie WHERE Categorie = ?",
                              {"quart d'heure"}, 0, 0, "d'h");
    QVERIFY(trouves.ok());
    QCOMPARE(enTexte(*trouves), QStringList{"N  1|Quart d'heure|0"});

    QVERIFY(RenommerEntree("Categorie", cle, "L'heure d'été", "NCategorie").ok());
    QCOMPARE(lireChamp("Categorie", "NCategorie", cle, 1).toString(), QString("L'heure d'été"));
}

// --- ChargerCombo, ChargerComboColonne, RenommerEntree ---------------------------------

void TestRoutines::chargerCombo_data()
{
    QTest::addColumn<QVariantList>("libelles"); // added in this order, keys 1, 2, ...
    QTest::addColumn<QStringList>("attendus");
    const QString p = Pointilles();
    // A blank label isn't listed as it is: the dotted entry takes its place, and appears once.
    QTest::newRow("un seul blanc") << QVariantList{" "} << QStringList{p};
    QTest::newRow("table vide") << QVariantList{} << QStringList{};
    // The null and empty labels are passed over. Three rows therefore give a single dotted entry.
    QTest::newRow("sans valeur ni texte") << QVariantList{QVariant(), "", "  "} << QStringList{p};
    // É sorts as an E, between "eau" and "farine", where a comparison by character code would put
    // it after "Zeste". The dotted entry comes last, outside the alphabetical order, and is there
    // although none of these labels is blank. Only a table without rows lists nothing.
    QTest::newRow("ordre alphabétique sans casse")
        << QVariantList{"farine", "Écrevisse", "abricot", "eau", "Zeste", "Beurre"}
        << QStringList{"abricot", "Beurre", "eau", "Écrevisse", "farine", "Zeste", p};
    // Trimming comes before sorting, or "  Ail" would keep its blanks. It takes off spaces alone:
    // the tab after "Thym" stays.
    QTest::newRow("blancs rognés, tabulation gardée")
        << QVariantList{"Sel  ", "  Ail", "Thym\t"} << QStringList{"Ail", "Sel", "Thym\t", p};
    // One upper-case mark, opening or closing, is enough to leave a label out, while the same mark
    // in lower case lets it through.
    QTest::newRow("marques écartées, minuscules offertes")
        << QVariantList{"<B>Pâte :</B>", "Farine",    "<b>Garniture</b>",
                        "<I>note",       "sucre</I>", "Lait"}
        << QStringList{"<b>Garniture</b>", "Farine", "Lait", p};
}

void TestRoutines::chargerCombo()
{
    QFETCH(QVariantList, libelles);
    QFETCH(QStringList, attendus);
    BaseTemporaire base;
    ajouterEntrees("Ingredient", libelles);
    const Resultat<QStringList> liste = ChargerCombo("Ingredient", "Ingredient");
    QVERIFY2(liste.ok(), liste.ok() ? "" : qPrintable(liste.erreur().message));
    QCOMPARE(*liste, attendus);
}

void TestRoutines::chargerComboColonne_data()
{
    QTest::addColumn<QVariantList>("libelles");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("table vide") << QVariantList{} << QStringList{};
    // Here a blank is trimmed to an empty entry and kept, and no dotted entry is added, in
    // contrast to ChargerCombo.
    QTest::newRow("un blanc: entrée vide, sans pointillés") << QVariantList{" "} << QStringList{""};
    // Null and empty are told apart: the row without a value is skipped, the empty text is listed
    // and sorts first.
    QTest::newRow("sans valeur passé, vide gardé")
        << QVariantList{"kg", QVariant(), ""} << QStringList{"", "kg"};
    QTest::newRow("rognés") << QVariantList{" g ", "  cl"} << QStringList{"cl", "g"};
    // Each of the four labels carries a different mark, so each mark is shown to exclude a label
    // by itself.
    QTest::newRow("quatre marques écartées")
        << QVariantList{"<B>x", "y</B>", "<I>z", "w</I>", "pincée", "<i>dé</i>"}
        << QStringList{"<i>dé</i>", "pincée"};
}

void TestRoutines::chargerComboColonne()
{
    QFETCH(QVariantList, libelles);
    QFETCH(QStringList, attendus);
    BaseTemporaire base;
    ajouterEntrees("Mesure", libelles);
    // The last argument is the position of the column to list, counted from 0: position 1 is the
    // label, after the key.
    const Resultat<QStringList> liste = ChargerComboColonne("Mesure", "Mesure", 1);
    QVERIFY2(liste.ok(), liste.ok() ? "" : qPrintable(liste.erreur().message));
    QCOMPARE(*liste, attendus);
}

void TestRoutines::renommageEtTriFrancais()
{
    BaseTemporaire base;
    ajouterEntrees("Ingredient", {"abricot", "eau", "farine", "Zeste", "Miel"});
    // Key 3 was "farine". Its new name must move it in the sorted list to between "eau" and
    // "Miel".
    QVERIFY(RenommerEntree("Ingredient", 3, "Écrevisse", "NIngredient").ok());
    // Table and column names are accepted whatever their case.
    QVERIFY(RenommerEntree("ingredient", 1, "ABRICOT SEC", "nIngredient").ok());
    QCOMPARE(*ChargerCombo("Ingredient", "Ingredient"),
             (QStringList{"ABRICOT SEC", "eau", "Écrevisse", "Miel", "Zeste", Pointilles()}));

    // The label as given, even empty: the combo then passes it over.
    QVERIFY(RenommerEntree("Ingredient", 5, "", "NIngredient").ok());
    QCOMPARE(lireChamp("Ingredient", "NIngredient", 5, 1), QVariant(QString("")));

    // Renaming a key that has no row is an error, not a silent success, and must not create the
    // entry: the count stays at 5.
    const Statut absente = RenommerEntree("Ingredient", 42, "Poivre", "NIngredient");
    QVERIFY(!absente.ok());
    QVERIFY2(absente.erreur().message.contains("n'existe pas"),
             qPrintable(absente.erreur().message));
    QCOMPARE(compter("Ingredient"), 5);
}

// --- ModifierChamp, ModifierChampSiRempli -------------------------------------------

void TestRoutines::modifierChamp_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QVariant>("stocke");
    // An empty text is stored as one blank, so the field never ends up empty by this path.
    QTest::newRow("texte vide: un blanc") << 4 << QVariant(QString()) << QVariant(QString(" "));
    QTest::newRow("un blanc") << 4 << QVariant(QString(" ")) << QVariant(QString(" "));
    QTest::newRow("texte riche") << 6 << QVariant(QString("<p>Battre l'œuf</p>"))
                                 << QVariant(QString("<p>Battre l'œuf</p>"));
    // The value goes in as an int and may come back as a wider integer, which is why the test
    // compares texts.
    QTest::newRow("code de coût") << 8 << QVariant(3) << QVariant(qlonglong(3));
    // An invalid value must be stored as null, not turned into a blank as the empty text is.
    QTest::newRow("lien sans valeur") << 2 << QVariant() << QVariant();
}

void TestRoutines::modifierChamp()
{
    QFETCH(int, champ);
    QFETCH(QVariant, valeur);
    QFETCH(QVariant, stocke);
    BaseTemporaire base;
    ajouterRecette(4, "Tarte");
    ajouterRecette(5, "Flan");
    {
        // Gives both recipes a category, column 2, so that the null row has a value to erase and
        // recipe 5 has one to keep. The block closes the connection before the routine opens its
        // own.
        Connexion c = Connexion::ouvrir();
        c.executer("UPDATE Cocktails SET NCategorie = 2");
    }
    QVERIFY(ModifierChamp("Cocktails", 4, valeur, "Numero", champ).ok());
    const QVariant lu = lireChamp("Cocktails", "Numero", 4, champ);
    // Null and empty both convert to an empty string, so the text comparison alone would let one
    // pass for the other.
    QCOMPARE(lu.isNull(), stocke.isNull());
    QCOMPARE(lu.toString(), stocke.toString());
    // The other recipe keeps its value.
    QCOMPARE(lireChamp("Cocktails", "Numero", 5, 1).toString(), QString("Flan"));
    QCOMPARE(lireChamp("Cocktails", "Numero", 5, 2).toInt(), 2);
}

void TestRoutines::modifierChampCleAbsente()
{
    BaseTemporaire base;
    ajouterRecette(4, "Tarte");
    // No recipe has key 44. An update that touches no row must be reported, with the key in the
    // message.
    const Statut r = ModifierChamp("Cocktails", 44, "Gâteau", "Numero", 1);
    QVERIFY(!r.ok());
    QVERIFY2(r.erreur().message.contains("44"), qPrintable(r.erreur().message));
    QCOMPARE(compter("Cocktails"), 1);
    // The failed call closed its connection.
    QVERIFY(ModifierChamp("Cocktails", 4, "Gâteau", "Numero", 1).ok());
    QCOMPARE(lireChamp("Cocktails", "Numero", 4, 1).toString(), QString("Gâteau"));
}

void TestRoutines::modifierChampSiRempli_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QString>("photo");
    // An empty value means "leave the field alone" and still succeeds, whereas one blank is a real
    // value that overwrites the photo.
    QTest::newRow("vide: rien") << QVariant(QString("")) << "tarte.jpg";
    QTest::newRow("un blanc retire la photo") << QVariant(QString(" ")) << " ";
    QTest::newRow("chemin complet")
        << QVariant(QString("/home/léa/photos/flan.jpg")) << "/home/léa/photos/flan.jpg";
}

void TestRoutines::modifierChampSiRempli()
{
    QFETCH(QVariant, valeur);
    QFETCH(QString, photo);
    BaseTemporaire base;
    ajouterRecette(4, "Tarte");
    // The argument order differs from ModifierChamp: the value comes first and no key column is
    // given. The first 4 is the recipe number, the second the position of the photo column.
    QVERIFY(ModifierChampSiRempli(valeur, "Cocktails", 4, 4).ok());
    QCOMPARE(lireChamp("Cocktails", "Numero", 4, 4).toString(), photo);
}

// --- RemplacerLigneIngredient ---------------------------------------------------------

void TestRoutines::remplacerLigne_data()
{
    // Lines are added in the order given (the writers add the last form row first) and
    // read back newest first, as the recipe display reads them.
    // An edited line moved to the front of its recipe's lines, scrambling its groups.
    QTest::addColumn<QString>("ajoutees");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QChar>("ancienne");
    QTest::addColumn<QChar>("nouvelle");
    QTest::addColumn<QString>("apres");
    QTest::newRow("première ligne changée: à sa place")
        << "CBA"
        << "ABC" << QChar('A') << QChar('D') << "DBC";
    QTest::newRow("B changée en D: à sa place") << "CBA"
                                                << "ABC" << QChar('B') << QChar('D') << "ADC";
    QTest::newRow("dernière ligne changée: à sa place")
        << "CBA"
        << "ABC" << QChar('C') << QChar('D') << "ABD";
    QTest::newRow("ligne inchangée: à sa place") << "CBA"
                                                 << "ABC" << QChar('C') << QChar('C') << "ABC";
    // Added as B, A, B, the lines read "BAB" from newest to oldest. The last B read is the first
    // one added, and it alone becomes D.
    QTest::newRow("deux identiques: la plus ancienne remplacée")
        << "BAB"
        << "BAB" << QChar('B') << QChar('D') << "BAD";
    // Changing B to the values of A leaves two equal lines: they are not merged and the existing A
    // is not touched.
    QTest::newRow("valeurs d'une autre ligne: les deux restent")
        << "CBA"
        << "ABC" << QChar('B') << QChar('A') << "AAC";
    // X matches no line, so D is added. Unlike an ordinary insertion, which would read back first
    // as "DABC", it must appear after the lines already there.
    QTest::newRow("aucune ligne ancienne: ajout après les lignes")
        << "CBA"
        << "ABC" << QChar('X') << QChar('D') << "ABCD";
    QTest::newRow("recette sans ligne") << ""
                                        << "" << QChar('A') << QChar('B') << "B";
}

void TestRoutines::remplacerLigne()
{
    QFETCH(QString, ajoutees);
    QFETCH(QString, avant);
    QFETCH(QChar, ancienne);
    QFETCH(QChar, nouvelle);
    QFETCH(QString, apres);
    BaseTemporaire base;
    // B appears as an old line in several rows, so a replacement that matched on the parts but not
    // on the recipe would change this line too.
    ajouterLignes(8, "B"); // another recipe holding the same line
    ajouterLignes(7, ajoutees);
    // Checks the starting order first, so that a failure below points to the routine and not to
    // the way the lines were added.
    QCOMPARE(lignes(7), avant);

    const Parts a = parts(ancienne);
    const Parts n = parts(nouvelle);
    // Old and new values alternate part by part: quantity, measure, ingredient. Changing B to D
    // passes 2, 2, then 1, 2, then 3, 3. The arguments are plain numbers, so a swapped pair would
    // compile without a word.
    const Statut r = RemplacerLigneIngredient(7, a.q, n.q, a.m, n.m, a.i, n.i);
    QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.erreur().message));
    QCOMPARE(lignes(7), apres);
    QCOMPARE(lignes(8), QString("B"));
}

void TestRoutines::remplacementEchoueGardeLAncienneLigne()
{
    BaseTemporaire base;
    ajouterLignes(7, "CBA");
    // The measure is refused after the quantity was stored: the quantity must be undone.
    base.executer("CREATE TRIGGER refus BEFORE UPDATE OF NMesure ON Ingre "
                  "BEGIN SELECT RAISE(ABORT, 'mesure refusée'); END;");
    const Parts b = parts('B');
    const Parts a = parts('A');
    const Statut r = RemplacerLigneIngredient(7, b.q, a.q, b.m, a.m, b.i, a.i);
    QVERIFY(!r.ok());
    QVERIFY2(r.erreur().message.contains("mesure refusée"), qPrintable(r.erreur().message));
    // Without the undo, line B would keep the new quantity and read as (1, 1, 3), giving "A?C".
    QCOMPARE(lignes(7), QString("ABC"));

    // The same call with the trigger gone must succeed, which shows that the failed attempt left
    // neither an open transaction nor a changed line in the way.
    base.executer("DROP TRIGGER refus;");
    QVERIFY(RemplacerLigneIngredient(7, b.q, a.q, b.m, a.m, b.i, a.i).ok());
    QCOMPARE(lignes(7), QString("AAC"));
}

// --- SupprimerEnregistrements ---------------------------------------------------------

void TestRoutines::supprimerEnregistrements_data()
{
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("reste3");
    QTest::addColumn<QString>("reste4");
    // The key column needn't be unique: one call removes the five lines that share Numero 3, and
    // recipe 4 keeps its two.
    QTest::newRow("cinq lignes d'une recette") << qint64(3) << ""
                                               << "BA";
    // Deleting a number without rows counts as success, unlike renaming or modifying an absent
    // key.
    QTest::newRow("aucune ligne") << qint64(99) << "DCBAA"
                                  << "BA";
}

void TestRoutines::supprimerEnregistrements()
{
    QFETCH(qint64, numero);
    QFETCH(QString, reste3);
    QFETCH(QString, reste4);
    BaseTemporaire base;
    // Added oldest first, so "AABCD" reads back as "DCBAA", the form used in the expected columns.
    ajouterLignes(3, "AABCD");
    ajouterLignes(4, "AB");
    const Statut r = SupprimerEnregistrements("Ingre", numero, "Numero");
    QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.erreur().message));
    QCOMPARE(lignes(3), reste3);
    QCOMPARE(lignes(4), reste4);
}

// --- RemplirListeRecherche ------------------------------------------------------------

void TestRoutines::remplirListeRecherche_data()
{
    QTest::addColumn<qint16>("debutSeulement");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("cles");
    // Rows: 3 pot-au-feu, 12 Poulet, 40 Compote, 41 Potage</I>, 42 no title, 50 CRÈME brûlée.
    QTest::newRow("commence par po") << qint16(-1) << "po" << QStringList{"N  3", "N  12"};
    // -1 asks for titles that begin with the text. 0, and 1 two lines down, look for it anywhere,
    // which adds "Compote" to the two titles starting with "po".
    QTest::newRow("contient po") << qint16(0) << "po" << QStringList{"N  3", "N  12", "N  40"};
    QTest::newRow("contient, autre valeur") << qint16(1) << "ULET" << QStringList{"N  12"};
    QTest::newRow("accents sans casse") << qint16(0) << "crème" << QStringList{"N  50"};
    QTest::newRow("commence, accents") << qint16(-1) << "Crè" << QStringList{"N  50"};
    QTest::newRow("pas au début") << qint16(-1) << "feu" << QStringList{};
    // An empty text matches every listable title. Recipes 41 and 42 are still missing, because a
    // title with an upper-case mark or without a value is left out whatever the search.
    QTest::newRow("texte vide: tout")
        << qint16(-1) << "" << QStringList{"N  3", "N  12", "N  40", "N  50"};
    // Recipe 41 is the one title containing "</", and it is excluded before the text can match.
    QTest::newRow("marque fermante cherchée") << qint16(0) << "</" << QStringList{};
}

void TestRoutines::remplirListeRecherche()
{
    QFETCH(qint16, debutSeulement);
    QFETCH(QString, texte);
    QFETCH(QStringList, cles);
    BaseTemporaire base;
    // Recipe 12 is added before 3, so the expected order can come only from the ORDER BY of the
    // statement, which the routine must preserve.
    const QList<QPair<qint64, QVariant>> recettes{{12, "Poulet"},   {3, "pot-au-feu"},
                                                  {40, "Compote"},  {41, "Potage</I>"},
                                                  {42, QVariant()}, {50, "CRÈME brûlée"}};
    for (const auto &[numero, titre] : recettes)
        ajouterRecette(numero, titre);

    // The list {0} fills the placeholder of the statement. The 7 is the icon, copied into each
    // entry found.
    const auto trouves = RemplirListeRecherche(
        "SELECT Numero, Recette FROM Cocktails WHERE Numero > ? ORDER BY Numero", {0}, 7,
        debutSeulement, texte);
    QVERIFY2(trouves.ok(), trouves.ok() ? "" : qPrintable(trouves.erreur().message));
    QStringList attendus;
    for (const QString &cle : cles) {
        // Turns the key text back into a number, "N  12" into 12, to fetch the title. The test
        // thus also checks that NumeroDeCle() reads the keys this routine writes.
        const qint64 numero = *NumeroDeCle(cle);
        for (const auto &[n, titre] : recettes) {
            if (n == numero)
                attendus << cle + "|" + titre.toString() + "|7";
        }
    }
    QCOMPARE(enTexte(*trouves), attendus);
}

// --- Failures -------------------------------------------------------------------------

void TestRoutines::nomsHorsSchemaRefuses_data()
{
    // The calls are wrapped in functions because these rows are built before the test body has
    // created its database.
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QString>("extrait");
    QTest::newRow("table de ChargerCombo")
        << Appel([] { return message(ChargerCombo("Categorie; DROP TABLE Ingre", "Categorie")); })
        << "Table inconnue";
    // The column exists, but the sort argument must be a bare column name: an added direction
    // makes the whole text unknown.
    QTest::newRow("tri de ChargerCombo")
        << Appel([] { return message(ChargerCombo("Categorie", "Categorie desc")); })
        << "Champ inconnu";
    // Column positions are checked too: this table has a key at 0 and a label at 1, and 2 is
    // refused.
    QTest::newRow("colonne de ChargerComboColonne")
        << Appel([] { return message(ChargerComboColonne("Categorie", "Categorie", 2)); })
        << "Champ inconnu";
    // Placed in a condition as it stands, this text would be true for every row and rename them
    // all.
    QTest::newRow("clé de RenommerEntree")
        << Appel([] { return message(RenommerEntree("Categorie", 1, "x", "1 or 1")); })
        << "Champ inconnu";
    QTest::newRow("champ de ModifierChamp")
        << Appel([] { return message(ModifierChamp("Cocktails", 1, "x", "Numero", 12)); })
        << "Champ inconnu";
    QTest::newRow("table de SupprimerEnregistrements")
        << Appel([] { return message(SupprimerEnregistrements("Recettes", 1, "Numero")); })
        << "Table inconnue";
    // NVerre is a real key column, but of another table: names are checked against the table
    // given.
    QTest::newRow("clé de AjouterEntree")
        << Appel([] { return message(AjouterEntree("x", "Categorie", "NVerre")); })
        << "Champ inconnu";
    QTest::newRow("instruction de recherche")
        << Appel([] { return message(RemplirListeRecherche("SELEC Numero", {}, 0, 0, "")); })
        << "Instruction refusée";
}

void TestRoutines::nomsHorsSchemaRefuses()
{
    QFETCH(Appel, appel);
    QFETCH(QString, extrait);
    BaseTemporaire base;
    ajouterEntrees("Categorie", {"Rapide"});
    ajouterRecette(1, "Tarte");
    ajouterLignes(1, "AB");
    // The database holds one row or more in each table checked below, so a refused call that still
    // deleted, dropped or added something would change a count or the lines.
    const QString erreur = appel();
    QVERIFY2(erreur.contains(extrait), qPrintable(erreur));
    QCOMPARE(compter("Categorie"), 1);
    QCOMPARE(compter("Cocktails"), 1);
    QCOMPARE(lignes(1), QString("BA"));
}

void TestRoutines::baseAbsente_data()
{
    // There is no column for an expected extract: the routines must fail with the same opening
    // message, whichever one meets the absent file.
    QTest::addColumn<Appel>("appel");
    QTest::newRow("ChargerComboColonne")
        << Appel([] { return message(ChargerComboColonne("Quantite", "Quantite", 1)); });
    QTest::newRow("ChargerCombo") << Appel([] { return message(ChargerCombo("Verre", "Verre")); });
    QTest::newRow("RenommerEntree")
        << Appel([] { return message(RenommerEntree("Verre", 1, "x", "NVerre")); });
    QTest::newRow("ModifierChamp")
        << Appel([] { return message(ModifierChamp("Cocktails", 1, "x", "Numero", 1)); });
    QTest::newRow("ModifierChampSiRempli")
        << Appel([] { return message(ModifierChampSiRempli(" ", "Cocktails", 1, 4)); });
    QTest::newRow("RemplacerLigneIngredient")
        << Appel([] { return message(RemplacerLigneIngredient(1, 1, 2, 1, 2, 1, 2)); });
    QTest::newRow("SupprimerEnregistrements")
        << Appel([] { return message(SupprimerEnregistrements("Ingre", 1, "Numero")); });
    QTest::newRow("RemplirListeRecherche") << Appel([] {
        return message(
            RemplirListeRecherche("SELECT Numero, Recette FROM Cocktails", {}, 0, 0, ""));
    });
    QTest::newRow("AjouterEntree")
        << Appel([] { return message(AjouterEntree("x", "Categorie", "NCategorie")); });
}

void TestRoutines::baseAbsente()
{
    QFETCH(Appel, appel);
    BaseTemporaire base;
    // Starts from the working parameters and changes the path alone, so the missing file is the
    // only possible cause of the failure. The change takes effect through definirCourants(), since
    // the routines read the current parameters when they open the database.
    ParametresBase absente = base.parametres();
    absente.chemin = base.dossier() + "/absent.mdb";
    ParametresBase::definirCourants(absente);
    const QString erreur = appel();
    QVERIFY2(erreur.startsWith("Impossible d'ouvrir la base de recettes"), qPrintable(erreur));
    QVERIFY2(erreur.contains("introuvable"), qPrintable(erreur));
    // SQLite by default creates a file that it is asked to open and doesn't find, which would
    // leave the user with an empty database in place of an error.
    QVERIFY(!QFile::exists(absente.chemin)); // never created
    // An empty picture name stores nothing and so needs no database.
    QVERIFY(ModifierChampSiRempli("", "Cocktails", 1, 4).ok());
}

void TestRoutines::entreeDeCleZeroGardee_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Quantite") << "Quantite";
    QTest::newRow("Mesure") << "Mesure";
    QTest::newRow("Ingredient") << "Ingredient";
}

// The blank entry of key 0 is the empty part of every line: renamed, it would show
// its name on all of them; deleted, the editors would no longer find those parts.
void TestRoutines::entreeDeCleZeroGardee()
{
    QFETCH(QString, table);
    BaseTemporaire base;
    // Key 0 has to be given explicitly, as the helper starts at 1 by default. The next call then
    // gives "sel" key 1.
    ajouterEntrees(table, {" "}, 0);
    ajouterEntrees(table, {"sel"});
    const QString champCle = "N" + table;
    QVERIFY(message(RenommerEntree(table, 0, "poivre", champCle))
                .contains("ne peut pas être renommée"));
    QVERIFY(message(SupprimerEnregistrements(table, 0, champCle))
                .contains("ne peut pas être supprimée"));
    QCOMPARE(lireChamp(table, champCle, 0, 1), QVariant(" "));
    // The other entries are renamed and deleted as before.
    QVERIFY(RenommerEntree(table, 1, "poivre", champCle).ok());
    QVERIFY(SupprimerEnregistrements(table, 1, champCle).ok());
    QCOMPARE(compter(table), 1);
    // The editors look the blank label up and find key 0 first.
    ajouterEntrees(table, {" "}, 5);
    // Both rows have the same label, so sorting by label leaves a tie that key 0 must win. The
    // connection is a temporary that is gone after this statement: the result set has to remain
    // readable without it.
    JeuEnregistrements j =
        Connexion::ouvrir().ouvrirResultat({table, table + " = ?", {" "}, table});
    QCOMPARE(j.nombre(), 2);
    QCOMPARE(j.champ(0).toLongLong(), qint64(0));
}

void TestRoutines::entreeDeCleZeroHorsDesRecherches()
{
    BaseTemporaire base;
    // Starting at 0 gives the blank label key 0, "sel" key 1 and "poivre" key 2.
    ajouterEntrees("Ingredient", {" ", "sel", "poivre"}, 0);
    const auto trouves = RemplirListeRecherche(
        "SELECT NIngredient, Ingredient FROM Ingredient ORDER BY NIngredient", {}, 7, 0, "");
    QVERIFY(trouves.ok());
    // The statement selects key 0 and an empty search text matches everything, so it is the
    // routine itself that must drop the blank entry.
    QCOMPARE(enTexte(*trouves), (QStringList{"N  1|sel|7", "N  2|poivre|7"}));
}

// Runs the private slots with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRoutines)
#include "tst_routines.moc"
