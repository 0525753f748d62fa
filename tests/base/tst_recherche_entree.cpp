// The find-or-create of lookup values behind the editors: what a text finds, what it
// creates, and that a second call finds what the first created.
#include "BaseTemporaire.h"
#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"
#include "base/RechercheEntree.h"
#include "base/Texte.h"

#include <QTest>

using namespace base;

namespace {

// Reads a lookup table as (number, label) pairs, taking the columns by position: 0 for the number,
// 1 for the label. The order is by the number column, named "N" plus the table, so an entry
// numbered above the others comes last.
QList<QPair<qint64, QString>> entrees(const QString &table)
{
    Connexion c = Connexion::ouvrir();
    JeuEnregistrements j = c.ouvrirResultat({table, {}, {}, "N" + table});
    QList<QPair<qint64, QString>> lues;
    for (; !j.fin(); j.suivant())
        lues.append({j.champ(0).toLongLong(), j.champ(1).toString()});
    return lues;
}

} // namespace

class TestRechercheEntree : public QObject
{
    Q_OBJECT

private slots:
    void rechercherNumero_data();
    void rechercherNumero();
    void creeeUneSeuleFois_data();
    void creeeUneSeuleFois();
    void tablesHorsListesRefusees_data();
    void tablesHorsListesRefusees();
};

void TestRechercheEntree::rechercherNumero_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<qint64>("numero");   // -1: none
    QTest::addColumn<QString>("ajoutee"); // the label of the new entry; "" none
    // The label is stored under keys 1 and 4, and the lower key is expected.
    QTest::newRow("entrée existante") << "Plat principal" << qint64(1) << "";
    QTest::newRow("casse seule") << "PLAT D'ÉTÉ" << qint64(2) << "";
    QTest::newRow("blancs saisis autour") << "  Plat principal " << qint64(1) << "";
    QTest::newRow("blancs stockés autour") << "tomate" << qint64(3) << "";
    // Accents count while case doesn't, so "plat d'ete" misses entry 2. It becomes a new entry,
    // numbered one above the highest key: 5 + 1 = 6.
    QTest::newRow("accent distinct") << "plat d'ete" << qint64(6) << "plat d'ete";
    QTest::newRow("nouvelle, apostrophe") << "Pâte d'amande" << qint64(6) << "Pâte d'amande";
    QTest::newRow("nouvelle, blancs saisis") << "  Gâteau " << qint64(6) << "Gâteau";
    // The dotted text stands for a blank label and finds entry 5, stored as two blanks, whereas
    // typed blanks find no number and add nothing.
    QTest::newRow("pointillés: l'entrée blanche") << Pointilles() << qint64(5) << "";
    QTest::newRow("blancs seuls") << "   " << qint64(-1) << "";
    QTest::newRow("vide") << "" << qint64(-1) << "";
}

void TestRechercheEntree::rechercherNumero()
{
    QFETCH(QString, saisi);
    QFETCH(qint64, numero);
    QFETCH(QString, ajoutee);
    BaseTemporaire base;
    base.executer("INSERT INTO Realisation VALUES (1, 'Plat principal'), (2, 'Plat d''été'), "
                  "(3, '  tomate '), (4, 'Plat principal'), (5, '  ');");
    const auto avant = entrees("Realisation");
    const auto trouve = RechercherNumero(saisi, "Realisation", "NRealisation");
    // QVERIFY2 may evaluate its message even when the check passes, so erreur() is reached only on
    // a failed result.
    QVERIFY2(trouve.ok(), trouve.ok() ? "" : qPrintable(trouve.erreur().message));
    QCOMPARE(trouve->value_or(-1), numero);
    auto attendues = avant;
    // Appending is enough because a new entry gets 6, above the five seeded keys, and entrees()
    // sorts by number. With no new label, the table must read exactly as before.
    if (!ajoutee.isEmpty())
        attendues.append({numero, ajoutee});
    QCOMPARE(entrees("Realisation"), attendues);
}

void TestRechercheEntree::creeeUneSeuleFois_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("stocke");
    // The dotted text is stored as one blank, not as the dots themselves.
    QTest::newRow("pointillés") << Pointilles() << " ";
    QTest::newRow("apostrophe") << "Plat d'été"
                                << "Plat d'été";
    QTest::newRow("puis en majuscules") << "PLAT D'ÉTÉ"
                                        << "PLAT D'ÉTÉ";
}

void TestRechercheEntree::creeeUneSeuleFois()
{
    QFETCH(QString, saisi);
    QFETCH(QString, stocke);
    BaseTemporaire base;
    // An empty table: the first entry takes number 1.
    const auto premier = RechercherNumero(saisi, "DureeReal", "NDureeReal");
    QVERIFY(premier.ok());
    QCOMPARE(premier->value_or(-1), qint64(1));
    // The second lookup is in lower case: "PLAT D'ÉTÉ" must be found through "plat d'été",
    // accented capitals included, instead of adding entry 2.
    const auto second = RechercherNumero(saisi.toLower(), "DureeReal", "NDureeReal");
    QVERIFY(second.ok());
    QCOMPARE(second->value_or(-1), qint64(1));
    QCOMPARE(entrees("DureeReal"), (QList<QPair<qint64, QString>>{{1, stocke}}));
}

void TestRechercheEntree::tablesHorsListesRefusees_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("champ");
    QTest::newRow("table des recettes") << "Cocktails"
                                        << "Numero";
    // The name starts with a real table and goes on with a second statement, so it must be refused
    // as a whole.
    QTest::newRow("table inconnue") << "Realisation; DROP TABLE Ingre"
                                    << "NRealisation";
    // Both names exist as text, but the key column has to be the one that belongs to the table.
    QTest::newRow("autre colonne de numéro") << "Realisation"
                                             << "NVIN";
}

void TestRechercheEntree::tablesHorsListesRefusees()
{
    QFETCH(QString, table);
    QFETCH(QString, champ);
    BaseTemporaire base;
    const auto trouve = RechercherNumero("Plat", table, champ);
    QVERIFY(!trouve.ok());
    // A refusal must come before anything is written: "Plat" may not have been added to the table.
    QVERIFY(entrees("Realisation").isEmpty());
}

QTEST_GUILESS_MAIN(TestRechercheEntree)
#include "tst_recherche_entree.moc"
