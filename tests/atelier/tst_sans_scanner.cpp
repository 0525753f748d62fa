#include "ConfigurationSane.h"
#include "RepondeurTest.h"
#include "atelier/Acquisition.h"
#include "atelier/ScannerSane.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"

#include <QTest>

using namespace atelier;

// The scanner library reads its configuration once per process: a run without any
// scanner is a test program of its own.
class TestSansScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { utiliserAucunScanner(); }
    void aucunPeripherique();
    void messageDuScanner();
};

void TestSansScanner::aucunPeripherique()
{
    SessionSane session;
    QVERIFY(session.peripheriques().isEmpty());
}

// No scanner: the workshop shows the scanner's critical message and asks nothing else.
void TestSansScanner::messageDuScanner()
{
    commun::RepondeurTest repondeur;
    commun::Dialogues::Remplacement remplacement(repondeur);
    bool choixDemande = false;
    Acquisition::choixSource() = [&](QWidget *, const QList<Peripherique> &) {
        choixDemande = true;
        return std::optional<QString>(QStringLiteral("test:0"));
    };
    Acquisition atelier;
    atelier.show();
    QTest::mouseClick(atelier.Btn_ScanS[6], Qt::LeftButton);
    QVERIFY(!choixDemande);
    QCOMPARE(repondeur.messages.size(), size_t(1));
    QCOMPARE(repondeur.messages.back().icone, commun::Icone::Critique);
    QVERIFY(repondeur.messages.back().texte.contains(QStringLiteral("Une erreur est survenue")));
    QVERIFY(atelier.imageApercu().isNull());
    QVERIFY(!atelier.Btn_ScanS[0]->isEnabled());
}

QTEST_MAIN(TestSansScanner)
#include "tst_sans_scanner.moc"
