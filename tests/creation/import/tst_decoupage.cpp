// The marker extractor, the number test, the ingredient splitter and the row builder.

#include "creation/import/Ingredients.h"
#include "creation/import/OutilsModeles.h"
#include "creation/import/TablesWeb.h"
#include "creation/import/TexteImport.h"

#include <QLocale>
#include <QTest>
#include <limits>

using namespace importation;
using base::LigneIngredient;

// Lets the struct travel in a QVariant, which the data columns and QFETCH rely on.
Q_DECLARE_METATYPE(LigneIngredient)

namespace QTest {
// QCOMPARE calls this to print both sides of a failed comparison. The brackets and bars make
// leading and trailing blanks visible, which matter in these results. QtTest frees the returned
// string, so it must be a heap copy made by qstrdup.
template <> char *toString(const LigneIngredient &l)
{
    return qstrdup(
        QStringLiteral("[%1|%2|%3]").arg(l.quantite, l.mesure, l.ingredient).toUtf8().constData());
}
} // namespace QTest

// Table-driven tests: each function ending in _data supplies the rows for the test of the same
// name. The tests share no member state, so each can run alone.
class TestDecoupage : public QObject
{
    Q_OBJECT

private slots:
    void extraireEntre_data();
    void extraireEntre();
    void extraireEntreGardeUneZonePleine();
    void lireNombre_data();
    void lireNombre();
    void lireNombreIgnoreLaLangueDeLaMachine();
    void tables();
    void decouperIngredient_data();
    void decouperIngredient();
    void construireLignes_data();
    void construireLignes();
    void motHote_data();
    void motHote();
    void adresseComplete_data();
    void adresseComplete();
};

void TestDecoupage::extraireEntre_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<QString>("attendu");
    // The text between the markers loses its outer blanks.
    QTest::newRow("entre les marqueurs, rogné") << "x<!-- A --> 6 pers. <!-- B -->y"
                                                << "<!-- A -->"
                                                << "<!-- B -->"
                                                << "6 pers.";
    // Markers match whatever their case, but the extracted text keeps its own: "Min" stays "Min".
    QTest::newRow("casse indifférente, texte dans sa casse")
        << "<!--Cuisson -->45 Min<!-- fin cuisson -->"
        << "<!--Cuisson -->"
        << "<!-- fin Cuisson -->"
        << "45 Min";
    QTest::newRow("marqueur de début absent") << "rien ici"
                                              << "<!-- A -->"
                                              << "<!-- B -->"
                                              << "";
    // When both markers are the same, the search for the end starts after the first one; otherwise
    // the start would be taken for its own end.
    QTest::newRow("même marqueur : la seconde occurrence") << "<!-- T -->Tarte<!-- T -->suite"
                                                           << "<!-- T -->"
                                                           << "<!-- T -->"
                                                           << "Tarte";
    // With no second marker the cell's closing tag ends the text, again in either case.
    QTest::newRow("même marqueur une fois : jusqu'à </TD>") << "<!-- T -->Tarte</td>suite"
                                                            << "<!-- T -->"
                                                            << "<!-- T -->"
                                                            << "Tarte";
    QTest::newRow("même marqueur une fois : jusqu'au bout") << "<!-- T -->Tarte "
                                                            << "<!-- T -->"
                                                            << "<!-- T -->"
                                                            << "Tarte";
    QTest::newRow("début vide : depuis le premier caractère") << "  Cuire.<!-- FIN -->"
                                                              << ""
                                                              << "<!-- FIN -->"
                                                              << "Cuire.";
    // With no start marker, an end marker at position 0 counts as not found. The text then runs to
    // the </TD> and keeps the marker itself.
    QTest::newRow("début vide, fin en tête : non trouvée") << "<!-- FIN -->Cuire.</TD>x"
                                                           << ""
                                                           << "<!-- FIN -->"
                                                           << "<!-- FIN -->Cuire.";
    // For a picture the extension is part of the result, although it serves as the end marker, and
    // the quote after src= is left out.
    QTest::newRow("image .jpg, guillemet sauté") << "<IMG src='images/p12.jpg' border=0>"
                                                 << "src="
                                                 << ".jpg"
                                                 << "images/p12.jpg";
    QTest::newRow("image .gif à défaut de .jpg") << "<IMG src=\"images/p12.gif\">"
                                                 << "src="
                                                 << ".jpg"
                                                 << "images/p12.gif";
    // With neither .jpg nor .gif the rest of the line is taken and trimmed, and here the opening
    // quote stays.
    QTest::newRow("image sans extension : tout le reste") << "<IMG src='images/p12.png' > "
                                                          << "src="
                                                          << ".jpg"
                                                          << "'images/p12.png' >";
    QTest::newRow("image, marqueurs en majuscules") << "<IMG SRC=\"A.JPG\">"
                                                    << "src="
                                                    << ".jpg"
                                                    << "A.JPG";
    // The second "aa" starts at 1, inside the first, while the text would start at 2. The end lies
    // before the start, so the result is empty and not the last "a".
    QTest::newRow("fin collée au début : texte vide") << "aaa"
                                                      << "aa"
                                                      << "aa"
                                                      << "";
    // Upper-casing turns ß into SS, so positions found in an upper-cased copy would be one too far
    // in the real line and cut "Rôti" wrongly.
    QTest::newRow("ß : la recherche ne décale pas les positions")
        << "Straße <!-- a -->Rôti<!-- B -->"
        << "<!-- A -->"
        << "<!-- b -->"
        << "Rôti";
    // Same trap with ligatures, each of which becomes two letters in upper case.
    QTest::newRow("ligature avant le marqueur") << "ﬁn ﬂan <!-- a -->Flan<!-- b -->"
                                                << "<!-- A -->"
                                                << "<!-- B -->"
                                                << "Flan";
    QTest::newRow("marqueur de début en fin de ligne") << "texte<!-- A -->"
                                                       << "<!-- A -->"
                                                       << "<!-- B -->"
                                                       << "";
    QTest::newRow("ligne vide") << ""
                                << ""
                                << "<!-- B -->"
                                << "";
}

void TestDecoupage::extraireEntre()
{
    QFETCH(QString, ligne);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    QFETCH(QString, attendu);
    QString zone;
    ExtraireEntre(ligne, debut, fin, zone);
    QCOMPARE(zone, attendu);
}

void TestDecoupage::extraireEntreGardeUneZonePleine()
{
    QString zone = QStringLiteral("déjà là");
    // The markers do match here, so only the text already in zone prevents the write. Called line
    // after line with the same zone, the extractor therefore keeps the first text it found.
    ExtraireEntre(u"<!-- A -->autre<!-- B -->", u"<!-- A -->", u"<!-- B -->", zone);
    QCOMPARE(zone, QStringLiteral("déjà là"));
}

void TestDecoupage::lireNombre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("nombre");
    // Compared only in rows where nombre is true; the 0.0 of the others is a filler.
    QTest::addColumn<double>("valeur");
    QTest::newRow("entier et blanc") << "2 " << true << 2.0;
    QTest::newRow("250") << "250 " << true << 250.0;
    // The comma is the decimal sign; the row with a point further down is refused.
    QTest::newRow("virgule décimale") << "1,5 " << true << 1.5;
    QTest::newRow("signe") << "-3" << true << -3.0;
    QTest::newRow("zéro en tête") << "09" << true << 9.0;
    QTest::newRow("blancs autour") << "  7  " << true << 7.0;
    QTest::newRow("virgule finale") << "1," << true << 1.0;
    QTest::newRow("fraction") << "1/2 " << false << 0.0;
    QTest::newRow("intervalle") << "2-3 " << false << 0.0;
    QTest::newRow("mot") << "quelques " << false << 0.0;
    QTest::newRow("point décimal") << "1.5" << false << 0.0;
    QTest::newRow("deux virgules") << "1,5,2" << false << 0.0;
    QTest::newRow("vide") << "" << false << 0.0;
    QTest::newRow("signe seul") << "-" << false << 0.0;
    // Only blanks are tolerated around the number, not a tab.
    QTest::newRow("tabulation") << "\t2" << false << 0.0;
    QTest::newRow("chiffre et esperluette") << "9&" << false << 0.0;
    // Beyond the range of a double, 400 digits used to read as no number.
    QTest::newRow("400 chiffres") << QString(400, u'9') + u' ' << true
                                  << std::numeric_limits<double>::infinity();
}

void TestDecoupage::lireNombre()
{
    QFETCH(QString, texte);
    QFETCH(bool, nombre);
    QFETCH(double, valeur);
    const std::optional<double> lu = LireNombre(texte);
    // Must come before the dereference: a failed QCOMPARE leaves the function, so *lu is read only
    // when it holds a value.
    QCOMPARE(lu.has_value(), nombre);
    if (nombre)
        QCOMPARE(*lu, valeur);
}

void TestDecoupage::lireNombreIgnoreLaLangueDeLaMachine()
{
    // An English machine locale must not turn "1,5" into 15 or refuse it.
    const QLocale avant;
    // The default locale belongs to the whole process, so it is changed only around the two calls
    // under test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::optional<double> lu = LireNombre(u"1,5");
    const base::LigneIngredient ligne = DecouperIngredient(u"1,5 kg. de sucre", ListeIngre());
    // Restored before the checks, since a failing one returns at once and would leave the English
    // locale to the tests that follow.
    QLocale::setDefault(avant);
    QVERIFY(lu.has_value());
    QCOMPARE(*lu, 1.5);
    QCOMPARE(ligne.quantite, QStringLiteral("1,5 "));
}

void TestDecoupage::tables()
{
    // The sizes and the end entries pin the tables down, so adding or removing a phrase means
    // updating these numbers. The cast gives both sides of the comparison the same type.
    QCOMPARE(MesuresWeb().size(), size_t(51));
    QCOMPARE(ListeIngre().size(), 39);
    QCOMPARE(ListeIngre().first(), QStringLiteral("cuil. à soupe d' "));
    QCOMPARE(ListeIngre().last(), QStringLiteral("l. "));
    QVERIFY(MesuresWeb()[39].isEmpty() && MesuresWeb()[50].isEmpty());
    QCOMPARE(CategorieDuGroupe(54), std::optional<QString>(QStringLiteral("Cocktails & Alcools")));
    QCOMPARE(CategorieDuGroupe(9), std::optional<QString>(QStringLiteral("Poissons")));
    // A group without a category gives no value at all, which differs from an empty name.
    QCOMPARE(CategorieDuGroupe(12), std::nullopt);
}

void TestDecoupage::decouperIngredient_data()
{
    QTest::addColumn<QString>("ligne");
    // In each row below, the three parts joined together give the line back, blanks included. A
    // change to the splitter that trims a part breaks this.
    QTest::addColumn<LigneIngredient>("attendu");
    // "g de " is found after "250 ", which reads as a number and so becomes the quantity; what
    // follows the phrase is the ingredient.
    QTest::newRow("grammes") << "250 g de farine" << LigneIngredient{"250 ", "g de ", "farine"};
    QTest::newRow("phrase avec blanc final d'abord")
        << "1 cuil. à soupe d' huile" << LigneIngredient{"1 ", "cuil. à soupe d' ", "huile"};
    // The line has no blank after the apostrophe, so the phrase matches without its final blank
    // and the ingredient starts right behind it.
    QTest::newRow("phrase sans blanc ensuite")
        << "2 cuil. à soupe d'huile" << LigneIngredient{"2 ", "cuil. à soupe d'", "huile"};
    // The measure ends before the blank, which therefore opens the ingredient.
    QTest::newRow("litre, ingrédient après un blanc")
        << "1 l. de lait" << LigneIngredient{"1 ", "l. de", " lait"};
    // LireNombre refuses this word, yet it lands in the quantity, and the measure stays empty.
    QTest::newRow("quelques") << "quelques brins de persil"
                              << LigneIngredient{"quelques ", "", "brins de persil"};
    // "sel et " is no number, so the text up to the end of the phrase goes to the quantity and the
    // measure stays empty.
    QTest::newRow("phrase au milieu, tête non numérique")
        << "sel et un peu de poivre" << LigneIngredient{"sel et un peu ", "", "de poivre"};
    // Without a known phrase, a leading number is still split off at the blank.
    QTest::newRow("nombre sans phrase") << "3 oeufs" << LigneIngredient{"3 ", "", "oeufs"};
    QTest::newRow("un mot") << "sel" << LigneIngredient{"", "", "sel"};
    QTest::newRow("pas de nombre") << "Pour la pâte :" << LigneIngredient{"", "", "Pour la pâte :"};
    // "1/2" does not pass the number test, so the line stays whole as the ingredient.
    QTest::newRow("fraction") << "1/2 citron" << LigneIngredient{"", "", "1/2 citron"};
    QTest::newRow("décimale française")
        << "1,5 kg. de sucre" << LigneIngredient{"1,5 ", "kg. de ", "sucre"};
    QTest::newRow("phrase en tête, sans blanc avant")
        << "gr.de sel" << LigneIngredient{"", "gr.de", " sel"};
    // "grandes " lies between the number and the phrase "feuilles de " and joins the measure, so
    // no text is lost.
    QTest::newRow("texte entre le nombre et la phrase")
        << "2 grandes feuilles de menthe"
        << LigneIngredient{"2 ", "grandes feuilles de ", "menthe"};
    // The capital keeps the phrase from matching, leaving only the number to split off. Markers,
    // by contrast, match in either case.
    QTest::newRow("la casse compte")
        << "2 Pincée de sel" << LigneIngredient{"2 ", "", "Pincée de sel"};
    QTest::newRow("vide") << "" << LigneIngredient{"", "", ""};
    // Such a number reads as infinity but still counts as one. The quantity keeps the digits as
    // text, so nothing is rounded.
    QTest::newRow("quantité de 400 chiffres")
        << QString(400, u'7') + QStringLiteral(" g de farine")
        << LigneIngredient{QString(400, u'7') + u' ', "g de ", "farine"};
}

void TestDecoupage::decouperIngredient()
{
    QFETCH(QString, ligne);
    QFETCH(LigneIngredient, attendu);
    QCOMPARE(DecouperIngredient(ligne, ListeIngre()), attendu);
}

void TestDecoupage::construireLignes_data()
{
    QTest::addColumn<QString>("bloc");
    QTest::addColumn<QList<LigneIngredient>>("attendu");
    // Each dash opens a row that runs to the next dash. "Pour 4 :" stands before the first and is
    // dropped, and the hyphen of "demi-écrémé" cuts like the others, giving three rows.
    QTest::newRow("texte avant le premier tiret perdu, tiret dans un mot")
        << "Pour 4 :- 250 g de farine- 1 l. de lait demi-écrémé"
        << QList<LigneIngredient>{
               {"250 ", "g de ", "farine"}, {"1 ", "l. de", " lait demi"}, {"", "", "écrémé"}};
    QTest::newRow("sans tiret, pas de rangée") << "250 g de farine" << QList<LigneIngredient>{};
    // Nothing stands between the two dashes, and that nothing is kept as an empty row.
    QTest::newRow("deux tirets de suite, rangée vide")
        << "-- 3 oeufs" << QList<LigneIngredient>{{"", "", ""}, {"3 ", "", "oeufs"}};
    QTest::newRow("CR LF retirés après le rognage")
        << "-\r\n- 2 oeufs\r\n"
        << QList<LigneIngredient>{{"", "", ""}, {"2 ", "", "oeufs"}};
    // Only the CR LF pair is removed; a line feed alone stays inside the ingredient.
    QTest::newRow("LF seul gardé")
        << "- sel\npoivre" << QList<LigneIngredient>{{"", "", "sel\npoivre"}};
    // The last dash opens a row that has no text.
    QTest::newRow("tiret final") << "- sel-"
                                 << QList<LigneIngredient>{{"", "", "sel"}, {"", "", ""}};
}

void TestDecoupage::construireLignes()
{
    QFETCH(QString, bloc);
    QFETCH(QList<LigneIngredient>, attendu);
    QCOMPARE(ConstruireLignesIngredients(bloc, ListeIngre()), attendu);
}

void TestDecoupage::motHote_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("mot");
    QTest::newRow("domaine") << "https://www.recettes-partenaires.example/"
                             << "recettes-partenaires";
    QTest::newRow("sans www") << "http://cuisine.fr"
                              << "cuisine";
    // With no dot to cut at, the host is taken whole, without its port.
    QTest::newRow("hôte sans point") << "http://intranet:8080/recettes"
                                     << "intranet";
    // An IPv4 address is not cut at its dots, which would leave only "192".
    QTest::newRow("adresse IPv4") << "http://192.168.1.20/"
                                  << "192.168.1.20";
    // The brackets and the port are dropped, but the colons of the address stay.
    QTest::newRow("adresse IPv6") << "http://[::1]:8080/"
                                  << "::1";
    // QUrl reads such text as a path with an empty host, so an address typed without a scheme
    // needs its own handling.
    QTest::newRow("sans schéma") << "www.cuisine.fr"
                                 << "cuisine";
    // QUrl gives hosts in lower case, so the word has to come from the typed text.
    QTest::newRow("en capitales, tel que saisi") << "http://WWW.RECETTES-TEST.FR"
                                                 << "RECETTES-TEST";
    QTest::newRow("utilisateur et port") << "http://chef@www.Cuisine.fr:8080/a?b#c"
                                         << "Cuisine";
}

void TestDecoupage::motHote()
{
    QFETCH(QString, adresse);
    QFETCH(QString, mot);
    QCOMPARE(MotHote(adresse), mot);
}

void TestDecoupage::adresseComplete_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("partenaire");
    QTest::addColumn<QString>("attendu");
    // This row and the next two join with exactly one slash, whether neither side, the partner or
    // both bring one.
    QTest::newRow("relative") << "images/p12.jpg"
                              << "http://www.cuisine.fr"
                              << "http://www.cuisine.fr/images/p12.jpg";
    QTest::newRow("un seul / quand le partenaire en finit par un")
        << "images/p12.jpg"
        << "http://www.cuisine.fr/"
        << "http://www.cuisine.fr/images/p12.jpg";
    QTest::newRow("depuis la racine") << "/images/p12.jpg"
                                      << "http://www.cuisine.fr/"
                                      << "http://www.cuisine.fr/images/p12.jpg";
    // The word "cuisine" in the address is enough for it to count as complete, even on another
    // host of the site.
    QTest::newRow("porte le mot de l'hôte") << "http://img.cuisine.fr/p.jpg"
                                            << "http://www.cuisine.fr"
                                            << "http://img.cuisine.fr/p.jpg";
    // The host word decides, not the scheme: "cuisine" does not occur here, so even a full address
    // gets the prefix.
    QTest::newRow("autre site, préfixé quand même")
        << "http://ailleurs.com/p.jpg"
        << "http://www.cuisine.fr"
        << "http://www.cuisine.fr/http://ailleurs.com/p.jpg";
    // The host word used to be lower-cased, so an address in capitals got the prefix again.
    QTest::newRow("partenaire en capitales, adresse complète")
        << "http://WWW.RECETTES-TEST.FR/images/p12.jpg"
        << "http://WWW.RECETTES-TEST.FR"
        << "http://WWW.RECETTES-TEST.FR/images/p12.jpg";
    QTest::newRow("partenaire en capitales, adresse relative")
        << "images/p12.jpg"
        << "http://WWW.RECETTES-TEST.FR"
        << "http://WWW.RECETTES-TEST.FR/images/p12.jpg";
    // A missing picture must not turn into the partner's bare address.
    QTest::newRow("vide reste vide") << ""
                                     << "http://www.cuisine.fr"
                                     << "";
}

void TestDecoupage::adresseComplete()
{
    QFETCH(QString, adresse);
    QFETCH(QString, partenaire);
    QFETCH(QString, attendu);
    // The word comes from MotHote, so a change there shows up in these rows too.
    QCOMPARE(AdresseComplete(adresse, partenaire, MotHote(partenaire)), attendu);
}

// Text work needs no window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestDecoupage)
#include "tst_decoupage.moc"
