// The emphasis of the two rich texts: passages between "<B>" and "</B>" bold and coloured.

#include "creation/import/Emphase.h"

#include <QColor>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace importation;

// Checks that Emphaser splits a tagged text into plain text and a list of passages, and that
// HtmlEmphase turns that pair into HTML which a QTextDocument shows with the same characters, the
// two colours asked for, and bold only inside the passages. A passage is a start and a length in
// the text without its tags, so the tests cut it out of that text. Qt Test calls a slot's _data
// twin first, then runs the slot once per row; QFETCH reads the columns by name.
class TestEmphase : public QObject
{
    Q_OBJECT

private slots:
    void emphaser_data();
    void emphaser();
    void htmlColoreEtGraisse_data();
    void htmlColoreEtGraisse();
    void htmlGardeBlancsEtLignes_data();
    void htmlGardeBlancsEtLignes();
};

void TestEmphase::emphaser_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QStringList>("passages");
    QTest::newRow("un passage") << "Mélanger. <B>Attention</B> chaud"
                                << "Mélanger. Attention chaud" << QStringList{"Attention"};
    QTest::newRow("deux passages") << "<B>a</B> b <B>c</B>"
                                   << "a b c" << QStringList{"a", "c"};
    QTest::newRow("ouvrante sans fermante : rien d'emphasé, balise retirée")
        << "a<B>b"
        << "ab" << QStringList{};
    QTest::newRow("ouvrante dans un passage : du même passage") << "<B>x<B>y</B>z"
                                                                << "xyz" << QStringList{"xy"};
    QTest::newRow("minuscules ni emphasées ni retirées") << "a <b>b</b> c"
                                                         << "a <b>b</b> c" << QStringList{};
    QTest::newRow("fermante seule reste visible") << "a</B>b"
                                                  << "a</B>b" << QStringList{};
    // An opening tag anywhere makes the stray closing tag before it go too: the text becomes "abc"
    // and the passage starts at 2 with length 1. In the row above, with no opening tag, the same
    // "</B>" stays.
    QTest::newRow("fermante égarée retirée quand une ouvrante existe") << "a</B>b<B>c</B>"
                                                                       << "abc" << QStringList{"c"};
    QTest::newRow("passage vide") << "<B></B>x"
                                  << "x" << QStringList{};
    // Text joined by a removal is not searched again. Taking out "<B>" at 2 leaves "</" next to
    // "B>x", which reads as a closing tag but is kept, and the passage is "B>x", 3 characters from
    // 2.
    QTest::newRow("balise coupée au bord d'un passage reste") << "</<B>B>x</B>"
                                                              << "</B>x" << QStringList{"B>x"};
    QTest::newRow("sans balise") << "Cuire."
                                 << "Cuire." << QStringList{};
}

void TestEmphase::emphaser()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QFETCH(QStringList, passages);
    const TexteEmphase e = Emphaser(texte);
    QCOMPARE(e.texte, attendu);
    QStringList trouves;
    // Starts and lengths are compared through the words they cut out, so a wrong offset fails even
    // when the number of passages is right.
    for (const Passage &p : e.passages)
        trouves << e.texte.mid(p.debut, p.longueur);
    QCOMPARE(trouves, passages);
}

void TestEmphase::htmlColoreEtGraisse_data()
{
    QTest::addColumn<unsigned>("couleur");
    QTest::addColumn<unsigned>("emphase");
    QTest::newRow("préparation : cyan, rouge") << CouleurPreparation << CouleurPreparationEmphase;
    QTest::newRow("astuce : blanc, bleu") << CouleurAstuce << CouleurAstuceEmphase;
}

void TestEmphase::htmlColoreEtGraisse()
{
    QFETCH(unsigned, couleur);
    QFETCH(unsigned, emphase);
    const TexteEmphase e = Emphaser(QStringLiteral("Mélanger. <B>Attention</B> chaud"));
    QTextDocument document;
    document.setHtml(HtmlEmphase(e, couleur, emphase));
    QCOMPARE(document.toPlainText(), QStringLiteral("Mélanger. Attention chaud"));
    // Every character in its colour; "Attention" bold through its last letter.
    for (int i = 0; i < e.texte.size(); ++i) {
        QTextCursor c(&document);
        c.setPosition(i);
        // QTextCursor::charFormat gives the format of the character just before the position, so
        // the cursor must end at i + 1 to read character i.
        c.setPosition(i + 1, QTextCursor::KeepAnchor);
        // "Mélanger. " takes positions 0 to 9 and "Attention" has 9 letters, hence 10 to 18.
        const bool dedans = i >= 10 && i < 19;
        const QTextCharFormat f = c.charFormat();
        QCOMPARE(f.foreground().color(), QColor::fromRgb(dedans ? emphase : couleur));
        QCOMPARE(f.fontWeight() >= QFont::Bold, dedans);
    }
}

void TestEmphase::htmlGardeBlancsEtLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("blancs, CR LF, CR, LF, caractères du HTML")
        << "- a  <B>b</B>\r\n\r\n-  <c> & \"d\"\re\nf"
        << "- a  b\n\n-  <c> & \"d\"\ne\nf";
    // The CR is the last character of the passage and the LF the first one after it, so HTML made
    // passage by passage must still see the pair as one line end.
    QTest::newRow("CR LF coupé au bord d'un passage : un seul saut") << "<B>a\r</B>\nb"
                                                                     << "a\nb";
    QTest::newRow("passage en fin de texte") << "x <B>fin</B>"
                                             << "x fin";
}

void TestEmphase::htmlGardeBlancsEtLignes()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QTextDocument document;
    document.setHtml(HtmlEmphase(Emphaser(texte), CouleurPreparation, CouleurPreparationEmphase));
    // toPlainText gives a line break as LF whatever the source had, which is why no expected text
    // holds a CR.
    QCOMPARE(document.toPlainText(), attendu);
}

int main(int argc, char *argv[])
{
    // QTextDocument works with fonts, which need a QGuiApplication to exist first; a core
    // application would not do.
    QGuiApplication application(argc, argv);
    TestEmphase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_emphase.moc"
