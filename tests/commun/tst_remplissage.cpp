// The entries a list fill makes: each keeps its key, text and icon through what the
// windows do to it (rename, re-key, new icon, copy, sort), and the view is told.
#include "commun/RemplissageControles.h"

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace commun;

namespace {

// One flat colour, so a single pixel is enough to recognise the icon later.
QIcon icone(Qt::GlobalColor couleur)
{
    QPixmap p(16, 16);
    p.fill(couleur);
    return QIcon(p);
}

QRgb couleurDe(const QIcon &i)
{
    // Asks for the size the icons were drawn in, so no scaling blurs the centre pixel.
    return i.pixmap(16, 16).toImage().pixel(8, 8);
}

} // namespace

class TestRemplissage : public QObject
{
    Q_OBJECT

private slots:
    void entreesDuRemplissage();
    void changementsDUneEntree();
};

void TestRemplissage::entreesDuRemplissage()
{
    QTreeWidget liste;
    // The last value of an entry is an index into this array: 1 gives Tarte the green icon, and 5,
    // past the two icons, must leave a null one.
    const QIcon icones[] = {icone(Qt::red), icone(Qt::green)};
    AjouterALaListe(
        liste, {{"Tarte", "N  4", 1}, {"Abricots", "N  12", 0}, {"Sans icône", "N  7", 5}}, icones);
    QCOMPARE(liste.topLevelItemCount(), 3);
    QTreeWidgetItem *tarte = liste.topLevelItem(0);
    QCOMPARE(tarte->text(0), QStringLiteral("Tarte"));
    QCOMPARE(CleDe(tarte), QStringLiteral("N  4"));
    QCOMPARE(couleurDe(tarte->icon(0)), QColor(Qt::green).rgb());
    QVERIFY(tarte->flags() & Qt::ItemIsEditable);
    QVERIFY(liste.topLevelItem(2)->icon(0).isNull());
    // Through the model, as the view reads them.
    const QModelIndex index = liste.model()->index(1, 0);
    QCOMPARE(index.data(RoleCle).toString(), QStringLiteral("N  12"));
    QCOMPARE(couleurDe(index.data(Qt::DecorationRole).value<QIcon>()), QColor(Qt::red).rgb());

    // Sorted by text the order is Abricots, Sans icône, Tarte, so the keys must follow their
    // entries to rows 0 and 2.
    liste.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(CleDe(liste.topLevelItem(0)), QStringLiteral("N  12"));
    QCOMPARE(CleDe(liste.topLevelItem(2)), QStringLiteral("N  4"));
}

void TestRemplissage::changementsDUneEntree()
{
    QTreeWidget liste;
    const QIcon icones[] = {icone(Qt::red)};
    AjouterALaListe(liste, {{"Tarte", "N  4", 0}}, icones);
    QTreeWidgetItem *tarte = liste.topLevelItem(0);
    // Created after the fill, so it counts only the changes made below.
    QSignalSpy changements(liste.model(), &QAbstractItemModel::dataChanged);

    // Goes through the model with the default edit role, as an in-place rename in the view does.
    liste.model()->setData(liste.model()->index(0, 0), QStringLiteral("Tarte fine"));
    QCOMPARE(tarte->text(0), QStringLiteral("Tarte fine"));
    QCOMPARE(CleDe(tarte), QStringLiteral("N  4"));

    tarte->setData(0, RoleCle, QStringLiteral("N  9"));
    QCOMPARE(CleDe(tarte), QStringLiteral("N  9"));
    // One signal for the rename and one for the new key.
    QCOMPARE(changements.size(), 2);

    tarte->setIcon(0, icone(Qt::blue));
    QCOMPARE(couleurDe(tarte->icon(0)), QColor(Qt::blue).rgb());
    tarte->setIcon(0, QIcon());
    QVERIFY(tarte->icon(0).isNull());
    // Set again after the clearing, so that the copy below has an icon to carry.
    tarte->setIcon(0, icone(Qt::blue));

    // A clone belongs to no tree, so the test must delete it; tarte itself stays owned by liste.
    std::unique_ptr<QTreeWidgetItem> copie(tarte->clone());
    QCOMPARE(copie->text(0), QStringLiteral("Tarte fine"));
    QCOMPARE(CleDe(copie.get()), QStringLiteral("N  9"));
    QCOMPARE(couleurDe(copie->icon(0)), QColor(Qt::blue).rgb());
}

QTEST_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
