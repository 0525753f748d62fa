/*
 * Checks the state of the process once Application::preparer() has run: which installed family
 * stands in for each font name, the title, the default locale and a translated button text.
 * initTestCase() runs before the other slots, so each of them starts from that prepared state.
 */
#include "commun/Application.h"

#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QTest>

using namespace commun;

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void policesDesFenetres_data();
    void policesDesFenetres();
    void francaisParDefaut();
};

void TestApplication::initTestCase()
{
    Application::preparer();
}

void TestApplication::policesDesFenetres_data()
{
    QTest::addColumn<QString>("nommee");
    QTest::addColumn<QString>("installee");
    QTest::newRow("Verdana") << QStringLiteral("Verdana") << QStringLiteral("DejaVu Sans");
    QTest::newRow("MS Sans Serif")
        << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
    QTest::newRow("Microsoft Sans Serif")
        << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Liberation Sans");
    QTest::newRow("Comic Sans MS")
        << QStringLiteral("Comic Sans MS") << QStringLiteral("Comic Neue");
}

void TestApplication::policesDesFenetres()
{
    QFETCH(QString, nommee);
    QFETCH(QString, installee);
    QFont police(nommee);
    // The size is fractional, so it needs setPointSizeF(); setPointSize() takes an int.
    police.setPointSizeF(8.25);
    // QFontInfo tells which family was really matched, while police.family() would just return the
    // requested name. A row therefore passes only where its substitute font is installed.
    QCOMPARE(QFontInfo(police).family(), installee);
}

void TestApplication::francaisParDefaut()
{
    QCOMPARE(Application::titre(), QStringLiteral("Mijotine"));
    QCOMPARE(QLocale().language(), QLocale::French);
    QVERIFY(Application::installerTraductions());
    // The standard buttons of every dialog, in French.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
