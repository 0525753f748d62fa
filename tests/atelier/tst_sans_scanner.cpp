#include "ConfigurationSane.h"
#include "atelier/ScannerSane.h"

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
};

void TestSansScanner::aucunPeripherique()
{
    SessionSane session;
    QVERIFY(session.peripheriques().isEmpty());
}

QTEST_GUILESS_MAIN(TestSansScanner)
#include "tst_sans_scanner.moc"
