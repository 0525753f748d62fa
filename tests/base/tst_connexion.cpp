/*
 * Checks how a book is opened, queried, compared, sorted and changed through a connection. A test
 * that needs a book creates its own temporary one, passes its parameters to Connexion::ouvrir and
 * walks the results row by row, while failures arrive as an ErreurBase whose French message is
 * checked. A book accepts one connection at a time, so a connection must end before the next open;
 * those created as temporaries end with their statement. The count of key derivations is shared by
 * the whole process, so tests compare it with an earlier reading.
 */
#include "BaseTemporaire.h"
#include "base/CleDerivee.h"
#include "base/Collation.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/RaisonMoteur.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace base;

class TestConnexion : public QObject
{
    Q_OBJECT

private slots:
    void ouvertureRefusee_data();
    void ouvertureRefusee();
    void secondeConnexionRefusee();
    void raisonsEnFrancais_data();
    void raisonsEnFrancais();
    void valeurRefuseeEnFrancais();
    void cleDeriveeUneFoisParFichier();
    void ordreDesLignes();
    void parcoursCommeSelection();
    void comparaisonFrancaise_data();
    void comparaisonFrancaise();
    void triFrancais();
    void clesDeTriCommeLeCollateur();
    void apostropheStockeeUneFois();
    void modificationEtSuppression();
    void transactionAnnuleeSansValidation();
};

// In the last two extracts "@" stands for the temporary folder, whose path is known only once the
// test runs; the test puts it in before comparing.
void TestConnexion::ouvertureRefusee_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("extrait");
    QTest::newRow("fichier absent") << "absent"
                                    << "introuvable";
    QTest::newRow("mauvais mot de passe") << "mdp"
                                          << "mot de passe";
    QTest::newRow("fichier texte") << "texte"
                                   << "n'est pas une base";
    QTest::newRow("fichier trop court") << "court"
                                        << "n'est pas une base";
    // Without its installation file the password was empty: the message blamed it.
    QTest::newRow("fichier d'installation absent")
        << "sans installation"
        << "le fichier d'installation « @/installation.ini » est introuvable";
    QTest::newRow("fichier d'installation illisible")
        << "installation illisible"
        << "le fichier d'installation « @/installation.ini » ne peut pas être lu";
}

void TestConnexion::ouvertureRefusee()
{
    QFETCH(QString, cas);
    QFETCH(QString, extrait);
    BaseTemporaire base;
    ParametresBase p = base.parametres();
    if (cas == "absent") {
        p.chemin = base.dossier() + "/absent.mdb";
    } else if (cas == "mdp") {
        p.motDePasse = "PanaisDuJardin";
    } else if (cas.contains("installation")) {
        // A folder named installation.ini exists but cannot be read as a file. This gives the
        // unreadable case without relying on permissions, which a privileged user would bypass.
        if (cas == "installation illisible")
            QVERIFY(QDir(base.dossier()).mkdir("installation.ini"));
        // Here the parameters are read from the folder, as opposed to the cases above, which alter
        // ready-made ones. That reading is what meets the missing or unreadable file.
        p = ParametresBase::duDossier(base.dossier());
        extrait.replace('@', base.dossier());
    } else {
        p.chemin = base.dossier() + "/faux.mdb";
        QFile f(p.chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One file is long enough to hold a salt, the other is not. Both must be called something
        // other than a book, and neither may be blamed on the password.
        f.write(cas == "texte" ? QByteArray(4096, 'x') : QByteArray("abc"));
    }
    try {
        Connexion::ouvrir(p);
        QFAIL("l'ouverture aurait dû échouer");
    } catch (const ErreurBase &e) {
        QVERIFY2(e.erreur().message.contains(extrait), qPrintable(e.erreur().message));
    }
    // The right parameters still open the file afterwards.
    Connexion::ouvrir(base.parametres());
}

void TestConnexion::secondeConnexionRefusee()
{
    BaseTemporaire base;
    {
        // The inner block ends this connection before the last open, which then has to succeed.
        // The refusal therefore lasts only as long as the first connection, and it applies even
        // within one process.
        Connexion premiere = Connexion::ouvrir(base.parametres());
        try {
            Connexion::ouvrir(base.parametres());
            QFAIL("une seconde connexion aurait dû être refusée");
        } catch (const ErreurBase &e) {
            QVERIFY2(e.erreur().message.contains("en cours d'utilisation"),
                     qPrintable(e.erreur().message));
        }
    }
    Connexion::ouvrir(base.parametres());
}

void TestConnexion::raisonsEnFrancais_data()
{
    // The numbers are SQLite result codes, written as figures so that the test does not rest on
    // the program's own constants.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("raison");
    QTest::newRow("ouverture impossible") << 14 << "ne peut pas être ouvert";
    QTest::newRow("erreur de disque") << 10 << "erreur de lecture ou d'écriture";
    // An extended code keeps the primary one in its low byte: 10 | (4 << 8) is 1034, and 1034 &
    // 255 is 10 again. It must therefore give the same sentence as plain 10.
    QTest::newRow("erreur de disque étendue")
        << (10 | (4 << 8)) << "erreur de lecture ou d'écriture";
    QTest::newRow("contrainte") << 19 << "a refusé la valeur";
    // 19 | (8 << 8) is 2067, the code SQLite gives for a broken UNIQUE constraint; its low byte is
    // 19.
    QTest::newRow("contrainte d'unicité") << (19 | (8 << 8)) << "a refusé la valeur";
    QTest::newRow("lecture seule") << 8 << "ne peut pas être modifiée";
    QTest::newRow("disque plein") << 13 << "le disque est plein";
    QTest::newRow("endommagée") << 11 << "endommagé";
    QTest::newRow("en cours d'utilisation") << 5 << "en cours d'utilisation";
    QTest::newRow("verrouillée") << 6 << "en cours d'utilisation";
    // SQLite uses 26 for a file that is not a database. An encrypted book read with the wrong key
    // looks just like that, so the sentence speaks of the password.
    QTest::newRow("mauvais mot de passe") << 26 << "mot de passe";
    // A code without a sentence of its own must still give a French text, with the number in it.
    QTest::newRow("autre code") << 23 << "l'erreur numéro 23";
}

// The engine's own texts ("disk I/O error", "UNIQUE constraint failed …") are
// English: the user reads a French sentence for every code.
void TestConnexion::raisonsEnFrancais()
{
    QFETCH(int, code);
    QFETCH(QString, raison);
    const QString texte = RaisonMoteur(code);
    QVERIFY2(texte.contains(raison), qPrintable(texte));
}

void TestConnexion::valeurRefuseeEnFrancais()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    c.ajouter("Mesure", {{"NMesure", 1}, {"Mesure", "g"}});
    try {
        // Same number as the row just added, with another label, so the number is the only
        // possible cause of the refusal.
        c.ajouter("Mesure", {{"NMesure", 1}, {"Mesure", "kg"}});
        QFAIL("un numéro déjà pris aurait dû être refusé");
    } catch (const ErreurBase &e) {
        // The whole message is compared: the start names the operation that failed and the rest
        // gives the reason for the code.
        QCOMPARE(e.erreur().message,
                 QStringLiteral("Écriture refusée : la base a refusé la valeur (un numéro déjà "
                                "pris ou une valeur interdite)."));
    }
}

// Deriving the key costs tens of milliseconds and every operation opens the book:
// the key is derived once per run, and again only for another salt (a new file).
void TestConnexion::cleDeriveeUneFoisParFichier()
{
    BaseTemporaire base;
    Connexion::ouvrir(base.parametres());
    // Read after the first open, which may itself derive the key. The twenty opens that follow
    // must add nothing.
    const int apresPremiere = NombreDerivations();
    for (int i = 0; i < 20; ++i)
        Connexion::ouvrir(base.parametres());
    QCOMPARE(NombreDerivations(), apresPremiere);
    // The first book still exists, so this is a second file with a salt of its own. The password
    // alone is not enough to reuse a key.
    BaseTemporaire autre;
    Connexion::ouvrir(autre.parametres());
    QCOMPARE(NombreDerivations(), apresPremiere + 1);
}

void TestConnexion::ordreDesLignes()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    // The lines go in as 3, 2, 1, all under Numero 7, so the field used for sorting is the same
    // for each and only the order of insertion can separate them.
    for (int ing : {3, 2, 1}) // the writers add the last form row first
        c.ajouter("Ingre", {{"Numero", 7}, {"NQuantite", 0}, {"NMesure", 0}, {"NIngre", ing}});
    auto lire = [&](Sens sens) {
        QList<int> ordre;
        JeuEnregistrements j = c.ouvrirResultat({"Ingre", "Numero = ?", {7}, "Numero", sens});
        for (; !j.fin(); j.suivant())
            ordre << j.champ("NIngre").toInt();
        return ordre;
    };
    // Descending order gives the last added first, hence 1, 2, 3; ascending order gives back the
    // order of insertion. Code that writes lines from last to first relies on this to read them in
    // the order of the recipe.
    QCOMPARE(lire(Sens::Decroissant), (QList<int>{1, 2, 3}));
    QCOMPARE(lire(Sens::Croissant), (QList<int>{3, 2, 1}));
}

void TestConnexion::parcoursCommeSelection()
{
    // Rows handed one by one are the rows of the result, in its order, values bound.
    BaseTemporaire base;
    // The rows include a NULL and an empty text, which must stay distinct in both ways of reading.
    base.executer("INSERT INTO Categorie VALUES (1, 'Crème brûlée'), (2, NULL), (3, ''), "
                  "(4, 'écrevisse');");
    Connexion c = Connexion::ouvrir(base.parametres());
    const QString sql = "SELECT NCategorie, Categorie, CAST(Categorie AS BLOB) FROM Categorie "
                        "WHERE NCategorie > ? ORDER BY NCategorie DESC";
    QStringList parcourues;
    // The bound value 1 leaves out the first row, and the descending order gives 4, 3, 2. The
    // function receives one row at a time and the call returns how many it handed over.
    const int lignes = c.parcourir(sql, {1}, [&](const Connexion::Ligne &l) {
        // estNul is asked first so that a NULL is written as "nul" and an empty text as two
        // quotes. The selection below builds its texts in the same form, so the lists can be
        // compared directly.
        parcourues << QString::number(l.entier(0)) +
                          (l.estNul(1) ? QStringLiteral(" nul") : " '" + l.texte(1) + "'") + " " +
                          QString::fromUtf8(l.octets(2).toHex());
    });
    QStringList selectionnees;
    for (JeuEnregistrements j = c.selectionner(sql, {1}); !j.fin(); j.suivant())
        selectionnees << QString::number(j.champ(0).toLongLong()) +
                             (j.champ(1).isNull() ? QStringLiteral(" nul")
                                                  : " '" + j.champ(1).toString() + "'") +
                             " " + QString::fromUtf8(j.champ(2).toByteArray().toHex());
    QCOMPARE(lignes, 3);
    QCOMPARE(parcourues, selectionnees);
    // Two readings could agree and both be wrong, so one row is fixed outright. Its bytes begin
    // with c3a9, the UTF-8 form of é.
    QCOMPARE(parcourues.first(), QStringLiteral("4 'écrevisse' c3a96372657669737365"));
    // An error in the statement must come out as an exception, not as a walk over zero rows.
    QVERIFY_THROWS_EXCEPTION(
        ErreurBase, c.parcourir("SELECT * FROM Absente", {}, [](const Connexion::Ligne &) {}));
}

// The rows fix the rule for equality: case does not count, even on accented letters, but accents
// do.
void TestConnexion::comparaisonFrancaise_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("cherche");
    QTest::addColumn<bool>("trouve");
    QTest::newRow("majuscules accentuées") << "crème"
                                           << "CRÈME" << true;
    QTest::newRow("É et é") << "Écrevisse"
                            << "écrevisse" << true;
    QTest::newRow("pâte") << "pâte"
                          << "Pâte" << true;
    QTest::newRow("accent distinct") << "pâte"
                                     << "pate" << false;
    QTest::newRow("autre mot") << "crème"
                               << "crime" << false;
}

void TestConnexion::comparaisonFrancaise()
{
    QFETCH(QString, stocke);
    QFETCH(QString, cherche);
    QFETCH(bool, trouve);
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    c.ajouter("Ingredient", {{"NIngredient", 1}, {"Ingredient", stocke}});
    JeuEnregistrements j = c.ouvrirResultat({"Ingredient", "Ingredient = ?", {cherche}});
    // The table holds a single row, so the count is 1 or 0 and says whether the two texts were
    // taken as equal.
    QCOMPARE(j.nombre() == 1, trouve);
}

void TestConnexion::triFrancais()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    const QStringList noms{"farine", "Écrevisse", "abricot", "Épinard", "eau", "Zeste", "escalope"};
    for (int i = 0; i < noms.size(); ++i)
        c.ajouter("Ingredient", {{"NIngredient", i + 1}, {"Ingredient", noms.at(i)}});
    QStringList lus;
    JeuEnregistrements j = c.ouvrirResultat({"Ingredient", {}, {}, "Ingredient", Sens::Croissant});
    for (; !j.fin(); j.suivant())
        lus << j.champ(1).toString();
    // An accented É sorts among the e's: eau, Écrevisse, Épinard, escalope follow their second
    // letters a, c, p, s. By plain character codes Zeste would come first, ahead of the lower-case
    // words, and the two É last.
    QCOMPARE(lus, (QStringList{"abricot", "eau", "Écrevisse", "Épinard", "escalope", "farine",
                               "Zeste"}));
}

// The sort keys that order the lists and the comparison of the statements must agree
// with the French collator, pair by pair, equalities included.
void TestConnexion::clesDeTriCommeLeCollateur()
{
    QCollator collateur(QLocale(QLocale::French, QLocale::France));
    // The reference has to ignore case as the book does; otherwise "Eau" and "eau" would differ
    // here and be equal there.
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    // The texts are chosen as near neighbours: differing in case, accent, ligature, spaces,
    // punctuation or digits alone, and one word in composed and decomposed form. A new text is
    // compared with all the others without further change.
    const QStringList textes{"",
                             " ",
                             "  ",
                             "a",
                             "A",
                             "à",
                             "À",
                             "â",
                             "abricot",
                             "Abricot",
                             "ABRICOT",
                             "abricots",
                             "eau",
                             "Eau",
                             "écrevisse",
                             "Écrevisse",
                             "ÉCREVISSE",
                             "Ecrevisse",
                             "escalope",
                             "été",
                             "Été",
                             "etre",
                             "être",
                             "pâte",
                             "Pâte",
                             "pate",
                             "pâté",
                             "crème",
                             "CRÈME",
                             "creme",
                             "crime",
                             "cœur",
                             "Cœur",
                             "coeur",
                             "bœuf",
                             "boeuf",
                             "Bœuf",
                             "œuf",
                             "Œufs",
                             "ça",
                             "Ça",
                             "ca",
                             "naïf",
                             "naif",
                             "Zeste",
                             "zeste",
                             "1 heure",
                             "10 minutes",
                             "2 heures",
                             "l'ail",
                             "L'Ail",
                             "lait",
                             "pot-au-feu",
                             "potage",
                             "Pot au feu",
                             "<B>Pour la pâte :</B>",
                             "<b>sauce</b>",
                             "(sel)",
                             "ß",
                             "ss",
                             "æ",
                             "ae",
                             "ﬁlet",
                             "filet",
                             "e\u0301t\u00e9" /* decomposed */,
                             "\u00e9t\u00e9"};
    // A comparison promises a sign, not a size, so the results are reduced to -1, 0 or 1 before
    // they are set side by side.
    const auto signe = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const QString &ta : textes) {
        // Each pair is tried in both directions and each text against itself, which also shows
        // that swapping the texts swaps the sign.
        for (const QString &tb : textes) {
            const int attendu = collateur.compare(ta, tb);
            // The keys are compared as plain bytes, without the collator. Texts that it holds
            // equal must therefore have identical keys, not just neighbouring ones.
            const QByteArray ca = CleTri(ta), cb = CleTri(tb);
            const int parCles = ca < cb ? -1 : (cb < ca ? 1 : 0);
            // Kept in variables because the comparison takes raw pointers, which must remain valid
            // during the call. The sizes count bytes, not letters: "é" counts for 2.
            const QByteArray ua = ta.toUtf8(), ub = tb.toUtf8();
            const int compare =
                ComparerFrancais(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
            QVERIFY2(signe(attendu) == parCles && signe(attendu) == compare,
                     qPrintable(ta + " / " + tb));
        }
    }
}

void TestConnexion::apostropheStockeeUneFois()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    c.ajouter("Categorie", {{"NCategorie", 1}, {"Categorie", "Quart d'heure"}});
    // The text looked for differs in case and has an apostrophe too, so the search also passes
    // through a bound value and the French comparison.
    JeuEnregistrements j = c.ouvrirResultat({"Categorie", "Categorie = ?", {"quart d'heure"}});
    QCOMPARE(j.nombre(), 1);
    // The text comes back with one apostrophe. If the writer doubled it as for a literal in a
    // statement, the bound value would keep both.
    QCOMPARE(j.champ("Categorie").toString(), QString("Quart d'heure"));
}

void TestConnexion::modificationEtSuppression()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    c.ajouter("Cocktails", {{"Numero", 4}, {"Recette", "Tarte"}});
    JeuEnregistrements j = c.ouvrirResultat({"Cocktails", "Numero = ?", {4}});
    QCOMPARE(j.nombre(), 1);
    // Field 2 is NCategorie, which was not given: it must be NULL and not 0, since 0 is a key in
    // its own right.
    QVERIFY(j.champ(2).isNull());
    // Fields are counted from 0 in the order of the table, so 8 is Cout, the name used to read it
    // back below.
    j.modifier(8, 3);
    // Read through a new result, so the value comes from the book and not from what `j` may keep.
    QCOMPARE(c.ouvrirResultat({"Cocktails", "Numero = ?", {4}}).champ("Cout").toInt(), 3);
    j.supprimer();
    QCOMPARE(c.ouvrirResultat({"Cocktails"}).nombre(), 0);
    // The row behind `j` has been deleted. Changing it must throw, since an update that touches no
    // row would otherwise pass unnoticed.
    QVERIFY_THROWS_EXCEPTION(ErreurBase, j.modifier(1, "x"));
    // A table name cannot be bound as a value can, so a text that names no table has to be
    // refused.
    QVERIFY_THROWS_EXCEPTION(ErreurBase, c.ouvrirResultat({"Table ou 1=1"}));
}

void TestConnexion::transactionAnnuleeSansValidation()
{
    BaseTemporaire base;
    Connexion c = Connexion::ouvrir(base.parametres());
    {
        // The block ends without valider, so the destructor of the transaction undoes the
        // addition. An exception that leaves such a block has the same effect.
        Transaction t(c);
        c.ajouter("Mesure", {{"NMesure", 1}, {"Mesure", "g"}});
    }
    QCOMPARE(c.ouvrirResultat({"Mesure"}).nombre(), 0);
    {
        Transaction t(c);
        // The same number 1 is used again: if the first addition had remained, this one would be
        // refused as already taken.
        c.ajouter("Mesure", {{"NMesure", 1}, {"Mesure", "g"}});
        t.valider();
    }
    // Read after the block has closed, so it also shows that the destructor undoes nothing once
    // valider has been called.
    QCOMPARE(c.ouvrirResultat({"Mesure"}).nombre(), 1);
}

QTEST_GUILESS_MAIN(TestConnexion)
#include "tst_connexion.moc"
