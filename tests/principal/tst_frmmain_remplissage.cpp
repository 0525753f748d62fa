// A large book in the main window: a sort button's switch, the start-up's included,
// shows the first screenful and the count at once and adds the rest as the event loop
// turns; whatever the user does meanwhile finds the whole list, as before.
#include "ControlesFrmmain.h"
#include "LivreTest.h"
#include "RepondeurTest.h"
#include "base/DossierProgramme.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"
#include "principal/RemplissageListes.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

namespace {

// The known book and 300 more recipes: more than a fill shows at once.
constexpr int Ajoutees = 300;
constexpr int Recettes = 4 + Ajoutees;

struct Banc
{
    LivreTest livre;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre;

    Banc()
    {
        livre.executer(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                           "FROM n WHERE i < %1) INSERT INTO Cocktails (Numero, Recette) "
                           "SELECT 100 + i, 'Recette n° ' || i FROM n;")
                .arg(Ajoutees));
        base::DefinirDossierProgramme(livre.dossier());
        QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0"));
        fenetre = std::make_unique<Frmmain>();
        Frmmain::largeurEcran() = [] { return 1024; };
    }
    Frmmain &f() { return *fenetre; }
};

QStringList textes(const QTreeWidget &liste)
{
    QStringList t;
    for (int i = 0; i < liste.topLevelItemCount(); ++i)
        t << liste.topLevelItem(i)->text(0);
    return t;
}

QStringList textesAttendus(ModeListe mode)
{
    const auto contenu = LireListeHaute(mode);
    QStringList t;
    for (const auto &e : contenu->entrees)
        t << e.texte;
    return t;
}

} // namespace

class TestFrmmainRemplissage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void premiereVueEtCompte();
    void saisiePendantLeRemplissage_data();
    void saisiePendantLeRemplissage();
    void autreModePendantLeRemplissage();
};

void TestFrmmainRemplissage::initTestCase()
{
    // The settings store of this test alone.
    static QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
}

void TestFrmmainRemplissage::premiereVueEtCompte()
{
    Banc banc;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    const QStringList attendus = textesAttendus(ModeListe::TrisRecettes);
    QCOMPARE(attendus.size(), Recettes);

    // Shown at once: the first entries, the count of the whole list, the first recipe.
    QVERIFY(f.remplissageEnCours());
    const QStringList premieres = textes(*Liste(f));
    QVERIFY(premieres.size() > 30 && premieres.size() < Recettes);
    QCOMPARE(premieres, attendus.mid(0, premieres.size()));
    QCOMPARE(LBGauche(f)->text(), base::AvecSigne(Recettes) + QStringLiteral(" Recette(s) ..."));
    QCOMPARE(Liste(f)->currentItem(), Liste(f)->topLevelItem(0));
    QCOMPARE(f.cleSurlignee(), CleDe(Liste(f)->topLevelItem(0)));
    QCOMPARE(LTDroit(f)->text(), attendus.first());
    QVERIFY(f.recetteAffichee());

    // The rest comes in without anything else changing.
    QTRY_VERIFY(!f.remplissageEnCours());
    QCOMPARE(textes(*Liste(f)), attendus);
    QCOMPARE(LBGauche(f)->text(), base::AvecSigne(Recettes) + QStringLiteral(" Recette(s) ..."));
    QCOMPARE(Liste(f)->currentItem(), Liste(f)->topLevelItem(0));
    QCOMPARE(f.cleSurlignee(), CleDe(Liste(f)->topLevelItem(0)));
}

void TestFrmmainRemplissage::saisiePendantLeRemplissage_data()
{
    QTest::addColumn<bool>("touche"); // the End key on the list, else a click on its first entry
    QTest::newRow("touche Fin") << true;
    QTest::newRow("clic") << false;
}

void TestFrmmainRemplissage::saisiePendantLeRemplissage()
{
    // An input made while the list fills finds it whole: End goes to the last recipe of
    // the book, not of the part read so far.
    QFETCH(bool, touche);
    Banc banc;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QVERIFY(f.remplissageEnCours());
    const QStringList attendus = textesAttendus(ModeListe::TrisRecettes);
    if (touche) {
        QTest::keyClick(Liste(f), Qt::Key_End);
        QCOMPARE(Liste(f)->currentItem()->text(0), attendus.last());
    } else {
        const QRect premiere = Liste(f)->visualItemRect(Liste(f)->topLevelItem(0));
        QTest::mousePress(Liste(f)->viewport(), Qt::LeftButton, {}, premiere.center());
        QCOMPARE(Liste(f)->topLevelItemCount(), Recettes);
        QTest::mouseRelease(Liste(f)->viewport(), Qt::LeftButton, {}, premiere.center());
    }
    QVERIFY(!f.remplissageEnCours());
    QCOMPARE(textes(*Liste(f)), attendus);
}

void TestFrmmainRemplissage::autreModePendantLeRemplissage()
{
    // Another mode chosen while the list fills: the recipes read later never reach it.
    Banc banc;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QVERIFY(f.remplissageEnCours());
    Bouton(f, 1)->setEnfonce(true);
    QVERIFY(!f.remplissageEnCours());
    QCoreApplication::processEvents();
    QCOMPARE(textes(*Liste(f)), textesAttendus(ModeListe::TrisDureeCuisson));
}

QTEST_MAIN(TestFrmmainRemplissage)
#include "tst_frmmain_remplissage.moc"
