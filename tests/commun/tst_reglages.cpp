/*
 * Drives the settings store through its public calls: values go in with ecrire and come back
 * through lire, lireEntier and modeAffichage, while the raw ini file and a separate QSettings show
 * what reached the disk. The run is redirected to a temporary configuration folder, so the user's
 * own settings stay out of it. That redirection must come before the first access to the store.
 * The store is then emptied before each test function and each data row, so no case depends on
 * values left by another.
 */
#include "commun/Reglages.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace commun;

class TestReglages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void absentDonneLeDefaut();
    void ecritAussitotSurLeDisque();
    void lectureEntiere_data();
    void lectureEntiere();

private:
    // Removes the folder when the test object is destroyed, so it has to outlive the last test.
    QTemporaryDir m_configuration;
};

void TestReglages::initTestCase()
{
    // A failure here ends the run before a test function can touch a store outside the temporary
    // folder.
    QVERIFY(m_configuration.isValid());
    // Before the first QSettings: the store's folder is read once per process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
    QCOMPARE(Reglages::fichier(),
             m_configuration.filePath(QStringLiteral("Mijotine/Mijotine.ini")));
}

void TestReglages::init()
{
    // The unnamed QSettings dies at the end of the statement, and its destructor writes the
    // emptied state to disk.
    QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
}

void TestReglages::absentDonneLeDefaut()
{
    // QCOMPARE holds null and empty strings equal, so either passes as the missing value.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto), QString());
    QCOMPARE(
        Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto, QStringLiteral("Vrai")),
        QStringLiteral("Vrai"));
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleTris, 0), 0);
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleMainTop, -1), -1);
    QCOMPARE(Reglages::modeAffichage(), 0);
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSplash, Reglages::CleSplash, 0), 0);
    // Reading writes nothing.
    QVERIFY(!QFile::exists(Reglages::fichier()) ||
            QSettings(Reglages::fichier(), QSettings::IniFormat).allKeys().isEmpty());
}

void TestReglages::ecritAussitotSurLeDisque()
{
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleSplashAuto, QStringLiteral("Vrai"));
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, 99);
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleMainTop, -1500);
    Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, 2);

    // The file already holds every value as text, in its section: the process may end
    // right after a write.
    QFile fichier(Reglages::fichier());
    // Read as plain bytes because QSettings objects of one process share unsaved changes and would
    // hide a missing write.
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(fichier.readAll());
    QVERIFY2(contenu.contains(QStringLiteral("[Settings]")), qPrintable(contenu));
    QVERIFY2(contenu.contains(QStringLiteral("SplashAuto=Vrai")), qPrintable(contenu));
    QVERIFY2(contenu.contains(QStringLiteral("Tris=99")), qPrintable(contenu));
    QVERIFY2(contenu.contains(QStringLiteral("MainTop=-1500")), qPrintable(contenu));
    // Matching header and key as one string proves that Mode sits in [Patch].
    QVERIFY2(contenu.contains(QStringLiteral("[Patch]\nMode=2")), qPrintable(contenu));

    const QSettings relu(Reglages::fichier(), QSettings::IniFormat);
    QCOMPARE(relu.value(QStringLiteral("Settings/SplashAuto")).toString(), QStringLiteral("Vrai"));
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleTris, 0), 99);
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleMainTop, 0), -1500);
    QCOMPARE(Reglages::modeAffichage(), 2);
}

void TestReglages::lectureEntiere_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("lu"); // the default is 7
    QTest::newRow("chiffres") << QStringLiteral("6") << 6;
    QTest::newRow("négatif") << QStringLiteral("-1000") << -1000;
    QTest::newRow("blancs autour") << QStringLiteral(" 3 ") << 3;
    QTest::newRow("mot") << QStringLiteral("Vrai") << 7;
    // A decimal is not cut down to 1: it gives the default, like a word.
    QTest::newRow("décimal") << QStringLiteral("1.5") << 7;
    QTest::newRow("vide") << QString() << 7;
}

void TestReglages::lectureEntiere()
{
    QFETCH(QString, texte);
    QFETCH(int, lu);
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, texte);
    QCOMPARE(Reglages::lireEntier(Reglages::SectionSettings, Reglages::CleTris, 7), lu);
    // The stored text stays as written: " 3 " keeps its blanks even though it reads as 3.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), texte);
}

QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
