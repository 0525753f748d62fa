// The two page layouts: fixture pages field by field, the parsers' edge cases, the
// layout choice, the page decoding, the bounds on long pages and the analyser-page
// program.

#include "FormesDePage.h"
#include "creation/import/AnalyserPage.h"
#include "creation/import/AnalyseurModeles.h"
#include "creation/import/Telechargement.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace importation;
using base::LigneIngredient;

namespace {

// Checks how a recipe page becomes a ChampsRevue, entering at three depths. The helpers A and B
// hand lines straight to one layout's parser, AnalyserPage takes a whole decoded page and picks
// the layout itself, and the last tests run the ANALYSER_PAGE program as a child process and read
// its JSON. In a ChampsRevue, a field has a text and an optional tool tip, the ingredients also
// come as rows of three parts, and raccourcie tells that a bound cut something. Many expected
// texts keep leftover markup on purpose: they fix what the parsers do with irregular pages.
const QString Partenaire = QStringLiteral("https://www.recettes-partenaires.example");

// Reads a fixture through DecoderPage, the same decoding that decoderPage checks. A missing
// fixture stops the whole program with qFatal, since an empty page would otherwise show up as many
// misleading field failures.
QString Page(const QString &nom)
{
    QFile f(QStringLiteral(PAGES_TEST "/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("page de test absente : %s", qPrintable(nom));
    return DecoderPage(f.readAll());
}

// Finds a field by the name used in the data rows and in the program's JSON. It returns a
// reference into c, so c must outlive it.
const ChampRevue &Champ(const ChampsRevue &c, const QString &nom)
{
    if (nom == u"TitreRecette")
        return c.titreRecette;
    if (nom == u"calorie")
        return c.calorie;
    if (nom == u"NomPhoto")
        return c.nomPhoto;
    if (nom == u"DReal")
        return c.dReal;
    if (nom == u"Ingredients")
        return c.ingredients;
    // "Liste(" has 6 characters, so the digit is at 6; "Saisie(" has 7. Just one digit is read,
    // enough for Liste(0) to Liste(5). A name that matches nothing above ends in the saisie
    // lookup, so a new field needs its own case here.
    if (nom.startsWith(u"Liste("))
        return c.liste.at(nom.mid(6, 1).toInt());
    return c.saisie.at(nom.mid(7, 1).toInt());
}

// The passages count in the text of saisie i, without tags, so both must be read at the same
// index.
QStringList Emphases(const ChampsRevue &c, int i)
{
    QStringList e;
    for (const Passage &p : c.emphases.at(i))
        e << c.saisie.at(i).texte.mid(p.debut, p.longueur);
    return e;
}

// One line per text: the parsers' inline cases.
ChampsRevue A(const QStringList &lignes, const QString &adresse = QString())
{
    // Calls the parser directly, so neither the choice of layout nor the later work of
    // AnalyserPage takes place: a line needs no title marker to be parsed.
    return AnalyserModeleA(lignes, adresse, Partenaire);
}
ChampsRevue B(const QStringList &lignes, const QString &adresse = QString())
{
    return AnalyserModeleB(lignes, adresse, Partenaire);
}

// Given to value_or, it keeps an unset tool tip apart from one set to an empty text, and a failing
// comparison prints it readably.
const QString Aucune = QStringLiteral("\x01aucune"); // a box whose tool tip is not set

} // namespace

// Lets QList<LigneIngredient> be the type of a test column, whose values Qt Test stores by
// meta-type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LigneIngredient)

class TestModeles : public QObject
{
    Q_OBJECT

private slots:
    // The slots named after A or B mostly go through the helper of that name; those before them
    // work on whole pages, and those from etapesSansBrBornees on deal with bounds, repeated
    // markers and the program.
    void pageChampParChamp_data();
    void pageChampParChamp();
    void pageLignes_data();
    void pageLignes();
    void choixDuModele_data();
    void choixDuModele();
    void lignesDuTexte_data();
    void lignesDuTexte();
    void decoderPage_data();
    void decoderPage();

    void titreA_data();
    void titreA();
    void photoA();
    void codesA_data();
    void codesA();
    void typeDuPlatA_data();
    void typeDuPlatA();
    void personnesExactesA();
    void ingredientsA();
    void etapesA_data();
    void etapesA();
    void astuceA();
    void pageVideA();

    void titreB_data();
    void titreB();
    void imagesB_data();
    void imagesB();
    void ingredientsB_data();
    void ingredientsB();
    void explicationB();
    void explicationSansFinNeDebordePas();
    void explicationSecondePasseB();
    void astuceB();

    void etapesSansBrBornees();
    void bornes_data();
    void bornes();
    void ingredientsAuFilDesFins();
    void blocAuDelaDesBornes();

    void analyserPageProgramme();
    void analyserPageFichierIllisible();
    void analyserPageBornes();
};

void TestModeles::pageChampParChamp_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("infobulle");
    const QString a = QStringLiteral("modele-a.htm");
    // No groupid here, so the dish type has to come from the page's own block. That is why
    // Liste(5) below has the raw picture tag, with its type-03, as tool tip.
    const QString adresseA = QStringLiteral("https://www.recettes-partenaires.example/r.asp?id=3");
    // One row per field, so that a failure names the field, as in "A Liste(2)". The page is parsed
    // again for each row, which keeps the rows independent.
    const auto ligneA = [&](const char *champ, const QString &texte, const QString &infobulle) {
        QTest::addRow("A %s", champ) << a << adresseA << champ << texte << infobulle;
    };
    ligneA("TitreRecette", "Tarte aux pommes", Aucune);
    ligneA("calorie", "Facile et rapide", "Facile et rapide");
    ligneA("NomPhoto", Partenaire + "/images/p12.jpg", Aucune);
    ligneA("DReal", "130,environ", "130,environ");
    ligneA("Liste(0)", "Cher", "Cher");
    ligneA("Liste(1)", "Moyen", "Moyen");
    ligneA("Liste(2)", "Cidre brut\r\nou vin blanc doux", "Cidre brut\r\nou vin blanc doux");
    ligneA("Liste(3)", "45 min, four chaud", "45 min, four chaud");
    ligneA("Liste(4)", "6 personnes", "6 personnes");
    ligneA("Liste(5)", "Desserts", "<IMG src=\"images/type-03.gif\">");
    // The text has lost its "<B>" tags while the tool tip still has them; the passage itself is
    // checked in pageLignes.
    ligneA("Saisie(0)", "- Eplucher les pommes.\r\n\r\n- Cuire 30 minutes à four chaud.",
           "- Eplucher les pommes.\r\n\r\n- Cuire <B>30 minutes</B> à four chaud.");
    ligneA("Saisie(1)", "Servir tiède\r\navec une crème fraîche.", Aucune);
    // The rows follow each other with no line break, and "- " is all that marks where one begins.
    ligneA("Ingredients", "- 250 g de farine- 1 cuil. à soupe d' huile- 3 pommes", Aucune);

    const QString b = QStringLiteral("modele-b.htm");
    const QString adresseB =
        QStringLiteral("https://www.recettes-partenaires.example/r.asp?id=12&groupid=18");
    const auto ligneB = [&](const char *champ, const QString &texte, const QString &infobulle) {
        QTest::addRow("B %s", champ) << b << adresseB << champ << texte << infobulle;
    };
    ligneB("TitreRecette", "Gratin dauphinois", Aucune);
    ligneB("calorie", "Pour l'hiver", "Pour l'hiver");
    ligneB("NomPhoto", Partenaire + "/photos/gratin.jpg", Aucune);
    ligneB("DReal", "20 min,repos 1 h", "20 min,repos 1 h");
    ligneB("Liste(0)", "Moyen", "Moyen");
    ligneB("Liste(1)", "Difficile", "Difficile");
    ligneB("Liste(2)", "Un rouge léger", "Un rouge léger");
    ligneB("Liste(3)", "1 h,thermostat 6", "1 h,thermostat 6");
    ligneB("Liste(4)", "4 personnes", "4 personnes");
    ligneB("Liste(5)", "Légumes", Aucune);
    ligneB(
        "Saisie(0)",
        "- Eplucher et émincer les pommes de terre.\r\n\r\n- Attention\r\n four chaud : cuire 1 h.",
        "- Eplucher et émincer les pommes de terre.\r\n\r\n- <B>Attention</B>\r\n four chaud : "
        "cuire 1 h.");
    ligneB("Saisie(1)", "Frotter le plat avec l'ail.\r\nServir bien doré.", Aucune);
    // The first dash has nothing but a line end after it. It still counts as a row, the empty one
    // that pageLignes expects first.
    ligneB("Ingredients",
           "-\r\n- 1 kg. de pommes de terre- 50 cl. de lait demi-écrémé(ou de crème)- 2 gousses "
           "d'ail- sel et un peu de poivre",
           Aucune);
}

void TestModeles::pageChampParChamp()
{
    QFETCH(QString, page);
    QFETCH(QString, adresse);
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QString, infobulle);
    const ChampsRevue c = AnalyserPage(Page(page), adresse, Partenaire);
    const ChampRevue &trouve = Champ(c, champ);
    QCOMPARE(trouve.texte, texte);
    QCOMPARE(trouve.infobulle.value_or(Aucune), infobulle);
}

void TestModeles::pageLignes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<LigneIngredient>>("lignes");
    QTest::addColumn<QStringList>("preparation");
    QTest::addColumn<QStringList>("astuce");
    // The parts keep their blanks, so that joined they give back the row: "1 " + "cuil. à soupe d'
    // " + "huile". The middle part is empty when no unit is found, as for the 3 apples.
    QTest::newRow("A") << "modele-a.htm"
                       << QList<LigneIngredient>{{"250 ", "g de ", "farine"},
                                                 {"1 ", "cuil. à soupe d' ", "huile"},
                                                 {"3 ", "", "pommes"}}
                       << QStringList{"30 minutes"} << QStringList{};
    // Any dash opens a row, even one inside a word: "50 cl. de lait demi-écrémé(ou de crème)"
    // gives a row ending in "lait demi" and another with "écrémé(ou de crème)". In the last row no
    // number leads, and "sel et un peu " lands in the first part.
    QTest::newRow("B") << "modele-b.htm"
                       << QList<LigneIngredient>{{"", "", ""},
                                                 {"1 ", "kg. de ", "pommes de terre"},
                                                 {"50 ", "cl. de ", "lait demi"},
                                                 {"", "", "écrémé(ou de crème)"},
                                                 {"2 ", "gousses d'", "ail"},
                                                 {"sel et un peu ", "", "de poivre"}}
                       << QStringList{"Attention"} << QStringList{"avec l'ail"};
}

void TestModeles::pageLignes()
{
    QFETCH(QString, page);
    QFETCH(QList<LigneIngredient>, lignes);
    QFETCH(QStringList, preparation);
    QFETCH(QStringList, astuce);
    const ChampsRevue c = AnalyserPage(Page(page), QString(), Partenaire);
    QCOMPARE(c.lignes, lignes);
    QCOMPARE(Emphases(c, 0), preparation);
    QCOMPARE(Emphases(c, 1), astuce);
}

// The layout B marker has two blanks after DEBUT, and that spacing counts. With one blank it is no
// marker: the page falls to A if it has A's marker, and is otherwise not importable. Layout A's
// marker must be in capitals.
void TestModeles::choixDuModele_data()
{
    QTest::addColumn<QString>("balisage");
    QTest::addColumn<int>("modele");
    QTest::newRow("A") << "<!-- TITRE RECETTE -->x<!-- TITRE RECETTE -->" << int(Modele::A);
    QTest::newRow("B") << "<!--DEBUT  TITRE DE LA RECETTE -->x" << int(Modele::B);
    QTest::newRow("B l'emporte sur A")
        << "<!-- TITRE RECETTE -->\n<!--DEBUT  TITRE DE LA RECETTE -->" << int(Modele::B);
    QTest::newRow("un seul blanc après DEBUT : A")
        << "<!-- TITRE RECETTE -->\n<!--DEBUT TITRE DE LA RECETTE -->" << int(Modele::A);
    QTest::newRow("A en minuscules : pas importable")
        << "<!-- titre recette -->" << int(Modele::Aucun);
    QTest::newRow("B à un blanc seul : pas importable")
        << "<!--DEBUT TITRE DE LA RECETTE -->" << int(Modele::Aucun);
    QTest::newRow("page quelconque") << "<html></html>" << int(Modele::Aucun);
}

void TestModeles::choixDuModele()
{
    QFETCH(QString, balisage);
    QFETCH(int, modele);
    // The enumeration is compared as int, so that the data column and the failure message need no
    // support for its type. The next line makes sure AnalyserPage reports the same choice.
    QCOMPARE(int(ModeleDeLaPage(balisage)), modele);
    QCOMPARE(int(AnalyserPage(balisage, QString(), Partenaire).modele), modele);
}

void TestModeles::lignesDuTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    // CR LF counts as one end, taken before a lone CR or LF. Here "a" ends at CR LF, the next CR
    // closes an empty line, "b" ends at LF, and the second LF closes another empty line.
    QTest::newRow("mêlés, lignes vides") << "a\r\n\rb\n\nc" << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("LF CR : deux fins") << "a\n\rb" << QStringList{"a", "", "b"};
    // No text gives no line at all, not one empty line; likewise a line end that closes the text,
    // as in "b\r\n" above, opens no further line.
    QTest::newRow("vide") << "" << QStringList{};
}

void TestModeles::lignesDuTexte()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    QCOMPARE(LignesDuTexte(texte), lignes);
}

void TestModeles::decoderPage_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    QTest::newRow("UTF-8 sans déclaration") << QByteArray("cr\xC3\xA8me") << "crème";
    // \xE8 starts a three-byte UTF-8 sequence, but "m" cannot continue it. The bytes are thus not
    // valid UTF-8 and are read as windows-1252, where \x80 is "€" and \x9C is "œ".
    QTest::newRow("code page occidental sans déclaration")
        << QByteArray("cr\xE8me \x80 \x9C") << "crème € œ";
    // In ISO-8859-1 proper, \x92 is a control character; as windows-1252 it is the apostrophe
    // wanted here.
    QTest::newRow("déclaré iso-8859-1 : lu comme windows-1252")
        << QByteArray("<meta charset=\"ISO-8859-1\">cr\xE8me \x92")
        << "<meta charset=\"ISO-8859-1\">crème ’";
    QTest::newRow("http-equiv windows-1252")
        << QByteArray(
               "<META http-equiv=Content-Type content=\"text/html; charset=windows-1252\">\xE9")
        << "<META http-equiv=Content-Type content=\"text/html; charset=windows-1252\">é";
    QTest::newRow("marque UTF-8") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << "é";
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // The byte order mark chooses the decoding and does not appear in the text.
    QTest::newRow("marque UTF-16LE") << QByteArray("\xFF\xFE\xE9\x00", 4) << "é";
    QTest::newRow("marque UTF-16BE") << QByteArray("\xFE\xFF\x01\x53\x20\xAC", 6) << "œ€";
    QTest::newRow("déclaré UTF-8")
        << QByteArray("<meta charset=utf-8>cr\xC3\xA8me") << "<meta charset=utf-8>crème";
    // ISO-8859-15 puts œ and € where windows-1252 has ½ and ¤.
    QTest::newRow("déclaré ISO-8859-15")
        << QByteArray("<meta charset=\"ISO-8859-15\">B\xBDuf, \xBDufs, 3 \xA4")
        << "<meta charset=\"ISO-8859-15\">Bœuf, œufs, 3 €";
    // A declaration that can be read as ASCII proves the page is not UTF-16. Following the label
    // would pair the bytes up into unrelated characters.
    QTest::newRow("UTF-16 déclaré sur des octets ASCII : lu en UTF-8")
        << QByteArray("<meta charset=\"utf-16\"><p>Gratin</p>")
        << "<meta charset=\"utf-16\"><p>Gratin</p>";
    // An unknown label is treated as if there were none: UTF-8 when the bytes are valid as such,
    // and the Western code page otherwise, as the next row shows.
    QTest::newRow("libellé inconnu : UTF-8 valide")
        << QByteArray("<meta charset=\"x-inconnu\">cr\xC3\xA8me")
        << "<meta charset=\"x-inconnu\">crème";
    QTest::newRow("libellé inconnu : code page occidental")
        << QByteArray("<meta charset=\"x-inconnu\">cr\xE8me \x80")
        << "<meta charset=\"x-inconnu\">crème €";
}

void TestModeles::decoderPage()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QCOMPARE(DecoderPage(octets), texte);
}

void TestModeles::titreA_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("calorie");
    QTest::addColumn<QString>("infobulle");
    QTest::newRow("titre et sous-titre")
        << "<!-- TITRE RECETTE -->Tarte aux pommes<BR><FONT color=#663300>Facile et rapide</FONT>"
           "<!-- TITRE RECETTE -->"
        << "Tarte aux pommes"
        << "Facile et rapide"
        << "Facile et rapide";
    // The tool tip is set only when the subtitle could be cut out. Without "</FONT>" the rest of
    // the block becomes the text, tag included, and the tool tip stays unset.
    QTest::newRow("sans </FONT> : tout le reste, balisage compris")
        << "<!-- TITRE RECETTE -->Tarte<BR><FONT color=#663300>Facile<!-- TITRE RECETTE -->"
        << "Tarte"
        << "<FONT color=#663300>Facile" << Aucune;
    // Without the colour, a fixed 6 characters are skipped: "123456Vite" gives "Vite".
    QTest::newRow("sans couleur : depuis le septième caractère")
        << "<!-- TITRE RECETTE -->Tarte<BR>123456Vite</FONT><!-- TITRE RECETTE -->"
        << "Tarte"
        << "Vite"
        << "Vite";
    // "</FONT>" stands at 2, before the seventh character where the cut would begin, so the text
    // is left whole.
    QTest::newRow("sous-titre court : pas de coupe")
        << "<!-- TITRE RECETTE -->Tarte<BR>ab</FONT><!-- TITRE RECETTE -->"
        << "Tarte"
        << "ab</FONT>" << Aucune;
}

void TestModeles::titreA()
{
    QFETCH(QString, ligne);
    QFETCH(QString, titre);
    QFETCH(QString, calorie);
    QFETCH(QString, infobulle);
    const ChampsRevue c = A({ligne});
    QCOMPARE(c.titreRecette.texte, titre);
    QCOMPARE(c.calorie.texte, calorie);
    QCOMPARE(c.calorie.infobulle.value_or(Aucune), infobulle);
}

void TestModeles::photoA()
{
    // Only the first picture block is searched for "src="; a later one stays raw.
    const ChampsRevue sansAdresse =
        A({"<!-- IMAGES RECETTE --><IMG alt=x><!-- FIN IMAGES RECETTE -->",
           "<!-- IMAGES RECETTE --><IMG src='b.jpg'><!-- FIN IMAGES RECETTE -->"});
    QCOMPARE(sansAdresse.nomPhoto.texte, QStringLiteral("<IMG src='b.jpg'>"));
    const ChampsRevue surLeSite =
        A({"<!-- IMAGES RECETTE --><IMG src=\"http://img.recettes-partenaires."
           "example/a.gif\"><!-- FIN IMAGES RECETTE -->"});
    // An address that is already absolute is kept as it is, without the partner's address put in
    // front of it.
    QCOMPARE(surLeSite.nomPhoto.texte,
             QStringLiteral("http://img.recettes-partenaires.example/a.gif"));
    // No picture block leaves the field empty.
    QVERIFY(A({"<p>rien</p>"}).nomPhoto.texte.isEmpty());
}

void TestModeles::codesA_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("texte");
    QTest::newRow("coût 03") << "<!-- Cout de la recette -->prix-03<!-- fin cout de la recette -->"
                             << 0 << "Cher";
    // The code needs its two digits here: "prix-3." is shown as found, where "prix-03" above
    // becomes "Cher". An unlisted number such as 05 is shown as found too.
    QTest::newRow("coût 3. reste")
        << "<!-- Cout de la recette -->prix-3.<!-- fin cout de la recette -->" << 0 << "prix-3.";
    QTest::newRow("coût 05 reste")
        << "<!-- Cout de la recette -->prix-05<!-- fin cout de la recette -->" << 0 << "prix-05";
    QTest::newRow("difficulté 04")
        << "<!-- DIFFICULTE -->difficulte-04.gif<!-- FIN DIFFICULTE -->" << 1 << "Très Difficile";
    // Unlike the cost, a difficulty of a single digit is accepted, at least at the end of the
    // text. The 9 in the next row has no wording and stays.
    QTest::newRow("difficulté 4 en fin de texte")
        << "<!-- DIFFICULTE -->difficulte-4<!-- FIN DIFFICULTE -->" << 1 << "Très Difficile";
    QTest::newRow("difficulté 9 reste")
        << "<!-- DIFFICULTE -->difficulte-9<!-- FIN DIFFICULTE -->" << 1 << "difficulte-9";
    // The same "<BR>" becomes ", " in the cooking time but a CR LF in the wine advice of the next
    // row.
    QTest::newRow("cuisson") << "<!--Cuisson -->1 h<BR><FONT size=-2>min</FONT><!-- fin Cuisson -->"
                             << 3 << "1 h, min";
    QTest::newRow("vin") << "<!-- CONSEIL VIN -->Rosé<BR>frais<!-- FIN CONSEIL VIN -->" << 2
                         << "Rosé\r\nfrais";
}

void TestModeles::codesA()
{
    QFETCH(QString, ligne);
    QFETCH(int, liste);
    QFETCH(QString, texte);
    QCOMPARE(A({ligne}).liste.at(liste).texte, texte);
}

void TestModeles::typeDuPlatA_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("bloc");
    QTest::addColumn<QString>("type");
    const QString plat = QStringLiteral("<!-- TYPE DE PLAT -->type-02<!-- FIN TYPE DE PLAT -->");
    // The block says type-02, which alone gives "Plat", so this row tells the two sources apart: a
    // listed groupid wins over the block.
    QTest::newRow("groupe 54 l'emporte")
        << "http://x/r?a=1&groupid=54" << plat << "Cocktails & Alcools";
    QTest::newRow("groupe 09") << "http://x/r?&groupid=09&b" << plat << "Poissons";
    // "9" and "09" name the same group, and the number may end the address as well as stand before
    // another "&".
    QTest::newRow("groupe 9 en fin d'adresse") << "http://x/r?&groupid=9" << plat << "Poissons";
    QTest::newRow("groupe non listé : le bloc décide")
        << "http://x/r?&groupid=12" << plat << "Plat";
    QTest::newRow("groupe illisible") << "http://x/r?&groupid=ab" << plat << "Plat";
    QTest::newRow("ni groupe ni bloc") << "http://x/r?&groupid=12"
                                       << "<p></p>"
                                       << "";
    QTest::newRow("bloc sans code connu") << ""
                                          << "<!-- TYPE DE PLAT -->Soupe<!-- FIN TYPE DE PLAT -->"
                                          << "Soupe";
}

void TestModeles::typeDuPlatA()
{
    QFETCH(QString, adresse);
    QFETCH(QString, bloc);
    QFETCH(QString, type);
    const ChampsRevue c = A({bloc}, adresse);
    QCOMPARE(c.liste[5].texte, type);
    // Only in these rows did the block decide through its code, and the tool tip must then hold
    // the block's raw content.
    if (type == u"Plat")
        QCOMPARE(c.liste[5].infobulle.value_or(Aucune), QStringLiteral("type-02"));
}

void TestModeles::personnesExactesA()
{
    // The persons marker in capitals is ignored, although the extractor alone would match it.
    const ChampsRevue c = A({"<!-- NOMBRE DE PERSONNES -->4<!-- fin nombre de personnes -->",
                             "<!-- nombre de personnes -->6<!-- FIN NOMBRE DE PERSONNES -->"});
    // The case matters for the opening marker alone: this value comes from a line whose end marker
    // is in capitals.
    QCOMPARE(c.liste[4].texte, QStringLiteral("6"));
}

void TestModeles::ingredientsA()
{
    const ChampsRevue c =
        A({"<!-- debut ingredient -->", "<DL><DT>Pâte :</DT><DD><UL>", "<LI>250 g de farine",
           "<LI>2 oeufs", "</UL></DD></DL><!-- fin ingredient -->"});
    // The heading line with "Pâte :" leaves nothing in the text, and each "<LI>" has become "- ".
    QCOMPARE(c.ingredients.texte, QStringLiteral("- 250 g de farine- 2 oeufs"));
    QCOMPARE(c.lignes, (QList<LigneIngredient>{{"250 ", "g de ", "farine"}, {"2 ", "", "oeufs"}}));

    // The end line without DL, DD or UL is appended whole, then its part before "</LI>".
    const ChampsRevue deux =
        A({"<!-- debut ingredient -->", "<LI>sel</LI><!-- fin ingredient -->"});
    QCOMPARE(deux.ingredients.texte, QStringLiteral("- sel</LI><!-- fin ingredient -->- sel"));
}

void TestModeles::etapesA_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("preparation");
    // A step starts after the picture's closing ">" and ends at the "<BR>"; the steps are joined
    // by an empty line. The end marker closes the last one.
    QTest::newRow("deux images .gif") << "<IMG src=\"a.gif\">Eplucher les pommes.<BR><IMG "
                                         "src=\"b.gif\">Cuire.<!-- FIN RECETTE -->"
                                      << "- Eplucher les pommes.\r\n\r\n- Cuire.";
    // With no step picture ending in .gif and a quote, "border=0>" marks the starts instead. The
    // inner "<!--" becomes one blank, hence "Laver x".
    QTest::newRow("border=0> à défaut, <!-- remplacé")
        << "<IMG src=a.png border=0>Laver<!--x<!-- FIN RECETTE -->"
        << "- Laver x";
    // Two pictures side by side still make two steps, so the first is a "- " with nothing after
    // it.
    QTest::newRow("étape vide gardée")
        << "<IMG src=\"a.gif\"><IMG src=\"b.gif\">Cuire.<BR><!-- FIN RECETTE -->"
        << "- \r\n\r\n- Cuire.";
    // The first step runs over the second picture to the end, so "Cuire." appears twice. On a long
    // line this makes the text grow with the square of the steps, which etapesSansBrBornees puts
    // to the test.
    QTest::newRow("sans <BR>, l'étape court jusqu'au bout")
        << "<IMG src=\"a.gif\">Laver.<IMG src=\"b.gif\">Cuire.<!-- FIN RECETTE -->"
        << "- Laver.<IMG src=\"b.gif\">Cuire.\r\n\r\n- Cuire.";
    QTest::newRow("sans image") << "Cuire.<!-- FIN RECETTE -->"
                                << "";
}

void TestModeles::etapesA()
{
    QFETCH(QString, ligne);
    QFETCH(QString, preparation);
    QCOMPARE(A({ligne}).saisie[0].texte, preparation);
}

void TestModeles::astuceA()
{
    // Taken from a line after the tip picture, never from its own line; never replaced.
    const ChampsRevue c = A({"<IMG src=\"astuces.gif\"><FONT size=-2>pas celle-ci</FONT>", "<p>",
                             "<FONT size=-2>Servir tiède.</FONT>", "<FONT size=-2>Autre.</FONT>"});
    QCOMPARE(c.saisie[1].texte, QStringLiteral("Servir tiède."));
}

void TestModeles::pageVideA()
{
    // With no lines at all, the fields must come back empty, not fail.
    const ChampsRevue c = A({});
    QVERIFY(c.titreRecette.texte.isEmpty() && c.lignes.isEmpty() && c.saisie[0].texte.isEmpty());
}

void TestModeles::titreB_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("calorie");
    QTest::newRow("titre et sous-titre")
        << "<!--DEBUT  TITRE DE LA RECETTE -->Gratin<BR> <FONT color=#ffcc00>Pour l'hiver</FONT>"
           "<!-- FIN TITRE DE LA RECETTE -->"
        << "Gratin"
        << "Pour l'hiver";
    // The "<BR>" is removed only together with a subtitle; alone it stays in the title.
    QTest::newRow("sans sous-titre : <BR> gardé")
        << "<!--DEBUT  TITRE DE LA RECETTE -->Gratin<BR><!-- FIN TITRE DE LA RECETTE -->"
        << "Gratin<BR>"
        << "";
    QTest::newRow("sans </FONT> : rogné, balisage compris")
        << "<!--DEBUT  TITRE DE LA RECETTE -->Gratin<BR> <FONT color=#ffcc00>Doux <!-- FIN TITRE "
           "DE "
           "LA RECETTE -->"
        << "Gratin"
        << "<FONT color=#ffcc00>Doux";
}

void TestModeles::titreB()
{
    QFETCH(QString, ligne);
    QFETCH(QString, titre);
    QFETCH(QString, calorie);
    const ChampsRevue c = B({ligne});
    QCOMPARE(c.titreRecette.texte, titre);
    QCOMPARE(c.calorie.texte, calorie);
    // In layout B the tool tip repeats the subtitle even when "</FONT>" is missing, where layout A
    // leaves it unset.
    if (!calorie.isEmpty())
        QCOMPARE(c.calorie.infobulle.value_or(Aucune), calorie);
}

void TestModeles::imagesB_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("texte");
    // The cost is told by how many times the picture is repeated, up to the "Budget" wording that
    // ends the block. Three give "Cher"; five have no wording, so the raw markup is returned.
    const QString cout = QStringLiteral("<!-- A REPETER SI PLUS CHERE -->%1Budget</FONT>");
    const QString image = QStringLiteral("<IMG src=\"images/cout.gif\">");
    QTest::newRow("trois pièces : Cher") << cout.arg(image.repeated(3)) << 0 << "Cher";
    QTest::newRow("cinq pièces : tel quel")
        << cout.arg(image.repeated(5)) << 0 << image.repeated(5);
    QTest::newRow("une image de difficulté : Facile")
        << "<!-- A REPETER SI PLUS DIFFICILE --><IMG src=images/diff.gif>difficultés</font>" << 1
        << "Facile";
    // The path occurs twice, but the occurrence at position 0 does not count, so the result is the
    // wording for one picture.
    QTest::newRow("image au tout premier caractère non comptée")
        << "<!-- A REPETER SI PLUS CHERE -->images/cout images/cout Budget</FONT>" << 0
        << "Peu Cher";
}

void TestModeles::imagesB()
{
    QFETCH(QString, ligne);
    QFETCH(int, liste);
    QFETCH(QString, texte);
    QCOMPARE(B({ligne}).liste.at(liste).texte, texte);
}

void TestModeles::ingredientsB_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QList<LigneIngredient>>("rangees");
    // "<BR>" separates rows within a single line. The comma turns into a blank, which with the
    // blank already there makes two in "oeufs  battus".
    QTest::newRow("une ligne")
        << QStringList{"<!-- DEBUT INGREDIENTS  --><BR>250 g de farine<BR>2 oeufs, battus<!-- FIN "
                       "INGREDIENTS -->"}
        << QList<LigneIngredient>{{"250 ", "g de ", "farine"}, {"2 ", "", "oeufs  battus"}};
    // A row that begins with a parenthesis belongs to the one before it: "farine" and
    // "(facultatif)" become a single name.
    QTest::newRow("parenthèse jointe à la rangée d'avant")
        << QStringList{"<!-- DEBUT INGREDIENTS  -->", "<LI>250 g de farine</LI>",
                       "<LI>(facultatif)</LI>", "<TD><!-- FIN INGREDIENTS -->"}
        << QList<LigneIngredient>{{"", "", ""}, {"250 ", "g de ", "farine(facultatif)"}};
    QTest::newRow("fin au singulier, lignes jointes d'un blanc")
        << QStringList{"<!-- DEBUT INGREDIENTS  -->- 3 oeufs", "sel", "<TD><!-- FIN INGREDIENT -->"}
        << QList<LigneIngredient>{{"3 ", "", "oeufs sel"}};
    // Without "<TD>" the end line joins the block as "- sel <!-- FIN INGREDIENT -->". Its dashes
    // then cut it into "sel <!", an empty row, "FIN INGREDIENT", an empty row and ">".
    QTest::newRow("ligne de fin jointe entière, ses tirets ouvrent des rangées")
        << QStringList{"<!-- DEBUT INGREDIENTS  -->- sel", "<!-- FIN INGREDIENT -->"}
        << QList<LigneIngredient>{{"", "", "sel <!"},
                                  {"", "", ""},
                                  {"", "", "FIN INGREDIENT"},
                                  {"", "", ""},
                                  {"", "", ">"}};
}

void TestModeles::ingredientsB()
{
    QFETCH(QStringList, lignes);
    QFETCH(QList<LigneIngredient>, rangees);
    QCOMPARE(B(lignes).lignes, rangees);
}

void TestModeles::explicationB()
{
    const ChampsRevue c = B({"<!-- DEBUT EXPLICATION RECETTE -->", "<IMG src=\"a.gif\">Laver.<BR>",
                             "<IMG src=\"b.gif\">Cuire.<!-- FIN EXPLICATION RECETTE -->",
                             "<IMG src=\"c.gif\">Hors du bloc."});
    // The line that holds the end marker still gives its step, and the picture on the line after
    // it gives none.
    QCOMPARE(c.saisie[0].texte, QStringLiteral("- Laver.\r\n\r\n- Cuire."));
    const ChampsRevue gras =
        B({"<!-- debut explication recette -->", "<IMG src=\"a.gif\"><B>Attention</B> four chaud"});
    // The start marker is accepted in small letters, and a line break is put after "</B>". The
    // tags are still in the text because this is the parser's own result; through AnalyserPage, as
    // in pageChampParChamp, the text comes without them.
    QCOMPARE(gras.saisie[0].texte, QStringLiteral("- <B>Attention</B>\r\n four chaud"));
}

void TestModeles::explicationSansFinNeDebordePas()
{
    // A page whose explanation block has no end marker used to leave the next layout-B
    // import inside the block.
    const QStringList sansFin{
        "<!--DEBUT  TITRE DE LA RECETTE -->Un<!-- FIN TITRE DE LA RECETTE -->",
        "<!-- DEBUT EXPLICATION RECETTE -->", "<IMG src=\"a.gif\">Laver.<BR>"};
    QCOMPARE(AnalyserPage(sansFin.join(u'\n'), QString(), Partenaire).saisie[0].texte,
             QStringLiteral("- Laver."));
    // This page has a picture but no explanation block, so any step found here could only come
    // from a block left open by the previous call. The order of the two calls is what makes the
    // test work.
    const QStringList suivante{
        "<!--DEBUT  TITRE DE LA RECETTE -->Deux<!-- FIN TITRE DE LA RECETTE -->",
        "<IMG src=\"a.gif\">Pas une étape."};
    QVERIFY(AnalyserPage(suivante.join(u'\n'), QString(), Partenaire).saisie[0].texte.isEmpty());
}

void TestModeles::explicationSecondePasseB()
{
    // No ".gif" steps inside the block: the "border=0>" pass, and the tip after its "<BR>".
    const ChampsRevue c = B({"<!-- DEBUT EXPLICATION RECETTE -->",
                             "<IMG src=a.png border=0>Mixer.<IMG src=t.png><BR>Astuce<BR>glacée"});
    QCOMPARE(c.saisie[0].texte, QStringLiteral("- Mixer."));
    // The tip starts after the first "<BR>" that follows the step; the later one is part of the
    // tip and becomes a CR LF.
    QCOMPARE(c.saisie[1].texte, QStringLiteral("Astuce\r\nglacée"));
    const ChampsRevue colle =
        B({"<!-- DEBUT EXPLICATION RECETTE -->", "<IMG src=a.png border=0><BR>rien"});
    // Here the "<BR>" touches the "border=0>", with no step text between them, and what follows it
    // is not taken as a tip.
    QVERIFY(colle.saisie[1].texte.isEmpty());
}

void TestModeles::astuceB()
{
    // Taken from the next line only, and replaced by a later tip picture's next line.
    const ChampsRevue c = B({"<IMG src=astuces.gif>", "<FONT size=-2>Un<BR>deux</FONT>", "<p>",
                             "<IMG src=astuces.gif>", "<p>sans police</p>"});
    // The second tip picture is followed by a line without a font tag, and this empties the tip
    // already found instead of leaving it.
    QVERIFY(c.saisie[1].texte.isEmpty());
    const ChampsRevue d = B({"<IMG src=astuces.gif>", "<FONT size=-2>Un<BR>deux</FONT>"});
    QCOMPARE(d.saisie[1].texte, QStringLiteral("Un\r\ndeux"));
}

void TestModeles::etapesSansBrBornees()
{
    // One line of step pictures without a "<BR>" after them: each step runs to the end of
    // the line, and the steps text grew with the square of the line until memory ran out.
    const QString page = DecoderPage(formes::EtapesSansBr(300 * 1024));
    const ChampsRevue c = AnalyserPage(page, QString(), Partenaire);
    // Cutting the steps must not cost the other fields: the title and the number of persons are
    // still read.
    QCOMPARE(c.titreRecette.texte, QStringLiteral("Mille étapes"));
    QCOMPARE(c.liste[4].texte, QStringLiteral("4 personnes"));
    QVERIFY(c.raccourcie);

    // The steps as the rule gives them, each from its picture to the end of the line, up
    // to the bound.
    const QStringList lignes = LignesDuTexte(page);
    // The result is dereferenced at once, so the generated page must contain a line with this end
    // marker.
    const QString ligne = *std::find_if(lignes.begin(), lignes.end(), [](const QString &l) {
        return l.contains(QStringLiteral("<!-- FIN RECETTE -->"));
    });
    const QString t = ligne.left(ligne.indexOf(QStringLiteral("<!-- FIN RECETTE -->")));
    QString attendu;
    // Builds the expected text independently of the parser. The searched string has 5 characters,
    // hence p + 5. The loop stops as soon as the bound is reached; building the whole text would
    // bring back the very growth under test.
    for (qsizetype p = t.indexOf(QStringLiteral("gif\">"));
         p >= 0 && attendu.size() < TailleMaxChamp; p = t.indexOf(QStringLiteral("gif\">"), p + 1))
        attendu += (attendu.isEmpty() ? QStringLiteral("- ") : QStringLiteral("\r\n\r\n- ")) +
                   t.mid(p + 5);
    attendu.truncate(TailleMaxChamp);
    QCOMPARE(c.saisie[0].texte.size(), TailleMaxChamp);
    // QVERIFY on the equality keeps texts of this size out of the failure message. The size is
    // compared first, so a wrong length is still reported as a number.
    QVERIFY(c.saisie[0].texte == attendu);
    QVERIFY(c.saisie[0].infobulle == attendu);

    // Ordinary pages must not be reported as shortened.
    QVERIFY(!AnalyserPage(Page(QStringLiteral("modele-a.htm")), QString(), Partenaire).raccourcie);
    QVERIFY(!AnalyserPage(Page(QStringLiteral("modele-b.htm")), QString(), Partenaire).raccourcie);
}

void TestModeles::bornes_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("rangees");
    QTest::addColumn<qsizetype>("vin");
    QTest::addColumn<bool>("raccourcie");
    // Each dash opens one row, so n dashes give n rows. The end line carries "</UL>" so that it is
    // not appended whole, as ingredientsA shows, which would add rows from its own dashes.
    const auto tirets = [](qsizetype n) {
        return QStringList{"<!-- debut ingredient -->", QString(n, u'-'),
                           "</UL><!-- fin ingredient -->"};
    };
    const auto vin = [](qsizetype n) {
        return QStringList{"<!-- CONSEIL VIN -->" + QString(n, u'v') + "<!-- FIN CONSEIL VIN -->"};
    };
    // Reaching a bound exactly is not shortening; one row more is, as the next row shows. The
    // qsizetype(0) matches the column's declared type, which Qt Test checks for each value.
    QTest::newRow("1 000 rangées") << tirets(LignesIngredientsMax) << 1000 << qsizetype(0) << false;
    QTest::newRow("1 001 rangées : 1 000 gardées")
        << tirets(LignesIngredientsMax + 1) << 1000 << qsizetype(0) << true;
    QTest::newRow("un champ de 1 Mo") << vin(TailleMaxChamp) << 0 << TailleMaxChamp << false;
    QTest::newRow("un champ de plus d'1 Mo : coupé")
        << vin(TailleMaxChamp + 10) << 0 << TailleMaxChamp << true;
}

void TestModeles::bornes()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, rangees);
    QFETCH(qsizetype, vin);
    QFETCH(bool, raccourcie);
    const ChampsRevue c = A(lignes);
    QCOMPARE(c.lignes.size(), rangees);
    QCOMPARE(c.liste[2].texte.size(), vin);
    // The tool tip is cut at the same bound as the text. An unset one counts as empty, which suits
    // the ingredient rows, where there is no wine block.
    QCOMPARE(c.liste[2].infobulle.value_or(QString()).size(), vin);
    QCOMPARE(c.raccourcie, raccourcie);
}

void TestModeles::ingredientsAuFilDesFins()
{
    // Each end marker cleans the whole block again, so that a tag formed when "<UL>" was
    // removed from inside it is replaced by the next one, however far back it stands.
    const QString loin = QString(200, u'x');
    const QStringList lignes{"<!-- debut ingredient -->", "<LI>sel",
                             "<L<UL>I>poivre " + loin + "</LI><!-- fin ingredient -->"};
    // The "<LI>" tags are replaced before "<UL>" is removed. "<L<UL>I>" therefore becomes "<LI>"
    // too late for this pass, and stays visible after the first end marker.
    QCOMPARE(A(lignes).ingredients.texte, "- sel<LI>poivre " + loin);
    // The second end marker runs the cleaning once more, and the "<LI>" formed before now turns
    // into "- ", which also opens a second row.
    const ChampsRevue deux = A(lignes + QStringList{"<!-- fin ingredient -->"});
    QCOMPARE(deux.ingredients.texte, "- sel- poivre " + loin);
    QCOMPARE(deux.lignes, (QList<LigneIngredient>{{"", "", "sel"}, {"", "", "poivre " + loin}}));
}

void TestModeles::blocAuDelaDesBornes()
{
    // Past both bounds the block is no longer kept, and what shows of it is unchanged.
    const QString tirets(LignesIngredientsMax + 100, u'-');
    const QString texte(TailleMaxChamp, u'x');
    const QStringList lignes{"<!-- debut ingredient -->",
                             tirets,
                             texte,
                             "</UL><!-- fin ingredient -->",
                             "<!-- debut ingredient -->",
                             "<LI>sel",
                             "</UL><!-- fin ingredient -->"};
    const ChampsRevue c = A(lignes);
    // The second block adds nothing: the text is filled by the first one, and the last row kept is
    // an empty one made by a dash, not "sel".
    QVERIFY(c.ingredients.texte == (tirets + texte).left(TailleMaxChamp));
    QCOMPARE(c.lignes.size(), LignesIngredientsMax);
    QCOMPARE(c.lignes.last(), (LigneIngredient{"", "", ""}));
    QVERIFY(c.raccourcie);
}

void TestModeles::analyserPageProgramme()
{
    QProcess p;
    p.start(QStringLiteral(ANALYSER_PAGE),
            {QStringLiteral(PAGES_TEST "/modele-b.htm"),
             QStringLiteral("https://www.recettes-partenaires.example/r.asp?id=1&groupid=18"),
             Partenaire});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray sortie = p.readAllStandardOutput();
    // The order of the keys is checked in the raw output, because QJsonObject sorts its keys and
    // would hide it.
    const QStringList ordre{"modele",   "TitreRecette", "calorie",   "NomPhoto",    "DReal",
                            "Liste(0)", "Liste(1)",     "Liste(2)",  "Liste(3)",    "Liste(4)",
                            "Liste(5)", "Saisie(0)",    "Saisie(1)", "Ingredients", "lignes"};
    // indexOf gives -1 for a missing key, which is not greater than the -1 set here, so even the
    // first key cannot be missing unnoticed.
    qsizetype avant = -1;
    for (const QString &nom : ordre) {
        const qsizetype ici = sortie.indexOf('"' + nom.toUtf8() + "\":");
        QVERIFY2(ici > avant, qPrintable(nom));
        avant = ici;
    }
    QJsonParseError erreur;
    const QJsonObject json = QJsonDocument::fromJson(sortie, &erreur).object();
    QCOMPARE(erreur.error, QJsonParseError::NoError);
    QCOMPARE(json["modele"].toString(), QStringLiteral("B"));
    QCOMPARE(json["calorie"]["texte"].toString(), QStringLiteral("Pour l'hiver"));
    QCOMPARE(json["calorie"]["infobulle"].toString(), QStringLiteral("Pour l'hiver"));
    // A tool tip that is not set is left out of the JSON; it is not written as an empty string.
    QVERIFY(!json["TitreRecette"].toObject().contains(QStringLiteral("infobulle")));
    QCOMPARE(json["Liste(5)"]["texte"].toString(), QStringLiteral("Légumes"));
    // The program gives the emphasised words themselves, where ChampsRevue has starts and lengths.
    QCOMPARE(json["Saisie(1)"]["emphases"].toArray(), QJsonArray{QStringLiteral("avec l'ail")});
    QCOMPARE(
        json["lignes"].toArray().at(4).toArray(),
        (QJsonArray{QStringLiteral("2 "), QStringLiteral("gousses d'"), QStringLiteral("ail")}));

    // A Western code-page file with CR line ends reads as the served page would.
    QTemporaryDir dossier;
    QFile page(dossier.filePath(QStringLiteral("p.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows: with the "e" attached it would be read as \xE9e, too large for a char.
    page.write("<!-- TITRE RECETTE -->Cr\xE8me br\xFBl\xE9"
               "e<!-- TITRE RECETTE -->\r"
               "<!-- debut ingredient -->\r<LI>50 cl. de cr\xE8me\r</UL><!-- fin ingredient -->\r");
    // Closing writes out the buffered data, so the child process finds the whole page.
    page.close();
    p.start(QStringLiteral(ANALYSER_PAGE), {page.fileName(), QString(), Partenaire});
    QVERIFY(p.waitForFinished(60000));
    const QJsonObject a = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QCOMPARE(a["modele"].toString(), QStringLiteral("A"));
    QCOMPARE(a["TitreRecette"]["texte"].toString(), QStringLiteral("Crème brûlée"));
    QCOMPARE(a["lignes"].toArray().at(0).toArray().at(2).toString(), QStringLiteral("crème"));

    QFile autre(dossier.filePath(QStringLiteral("autre.htm")));
    QVERIFY(autre.open(QIODevice::WriteOnly));
    autre.write("<html><body>Pas une recette</body></html>");
    autre.close();
    p.start(QStringLiteral(ANALYSER_PAGE), {autre.fileName(), QString(), Partenaire});
    QVERIFY(p.waitForFinished(60000));
    // A page of neither layout is a normal answer: exit code 0 and a single key with an empty
    // value. Exit code 1 is for a file that cannot be used.
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
             (QJsonObject{{"modele", ""}}));
}

void TestModeles::analyserPageFichierIllisible()
{
    QProcess p;
    p.start(QStringLiteral(ANALYSER_PAGE),
            {QStringLiteral("/nulle/part/page.htm"), QString(), Partenaire});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // On failure standard output stays empty, so a reader of the JSON never gets half an answer;
    // the message goes to standard error in UTF-8.
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith(u"Impossible de lire"));
}

void TestModeles::analyserPageBornes()
{
    QTemporaryDir dossier;
    // The caller passes the process in, so that it can read the output and the exit code after the
    // run.
    const auto analyser = [](const QString &chemin, QProcess &p) {
        p.start(QStringLiteral(ANALYSER_PAGE), {chemin, QString(), Partenaire});
        return p.waitForFinished(60000);
    };
    QFile tirets(dossier.filePath(QStringLiteral("tirets.htm")));
    QVERIFY(tirets.open(QIODevice::WriteOnly));
    tirets.write(formes::Tirets(100 * 1024));
    tirets.close();
    QProcess p;
    QVERIFY(analyser(tirets.fileName(), p));
    const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QCOMPARE(json["lignes"].toArray().size(), LignesIngredientsMax);
    QCOMPARE(json["raccourcie"].toBool(), true);

    // A saved page larger than a download may be is refused as the download refuses it.
    QFile grande(dossier.filePath(QStringLiteral("grande.htm")));
    QVERIFY(grande.open(QIODevice::WriteOnly));
    grande.write("<!-- TITRE RECETTE -->Grande<!-- TITRE RECETTE -->\r\n");
    // Enlarges the file to one byte over the limit without writing that much data from the test.
    // The title at its start stays readable for the second run.
    QVERIFY(grande.resize(TailleMaxPage + 1));
    grande.close();
    QVERIFY(analyser(grande.fileName(), p));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(u"dépasse"));
    // One byte less is exactly the limit, and that size is still accepted.
    QVERIFY(grande.resize(TailleMaxPage));
    QVERIFY(analyser(grande.fileName(), p));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QJsonDocument::fromJson(p.readAllStandardOutput())["TitreRecette"]["texte"].toString(),
             QStringLiteral("Grande"));
}

// Nothing here needs fonts or windows, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestModeles)
#include "tst_modeles.moc"
