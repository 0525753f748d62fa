// The main window driven through its named controls: start-up, list modes,
// top-list selection and recipe display, on the small known book of LivreTest.
#include "ControlesFrmmain.h"
#include "LivreTest.h"
#include "QuandModal.h"
#include "RepondeurTest.h"
#include "base/CleDerivee.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/ParametresBase.h"
#include "base/Texte.h"
#include "commun/Application.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/RepondeurQt.h"
#include "commun/Twips.h"
#include "principal/EtatProgramme.h"
#include "principal/Frmmain.h"
#include "principal/LectureRecette.h"
#include "principal/Pop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace principal;
using namespace commun;

// Lets QTest carry the expected ingredient rows as a data column and hand them back through
// QFETCH.
Q_DECLARE_METATYPE(QList<LigneAffichee>)

namespace {

const QString MessageEcran = QStringLiteral(
    "La configuration minimum de 800*600 est nécessaire pour le fonctionnement de Mijotine !");
// The carriage returns are those the program passes to its message function.
// messageReelAvecSautsDeLigne checks that the real box turns each of them into a line feed.
const QString MessageCopie = QStringLiteral(
    "  Mijotine est en cours d'utilsation sur votre machine\r\rPour pouvoir l'utiliser de "
    "nouveau, veuillez fermer la version ouverte !");

// The screens the tests run on (offscreen platform): a primary one that holds the
// window whole, and a second one to its right.
const QRect EcranPrincipal(0, 0, 1280, 900);
// Starts at x = 1280, where the primary screen ends, so the two touch without a gap. A window at x
// = 1400 lies on this one.
const QRect SecondEcran(1280, 0, 1024, 768);

// Records, at each message, whether the hourglass and the loading panel were still
// up: a message must not be shown under a busy pointer.
class RepondeurEtat final : public Repondeur
{
public:
    // Keeps a reference to the scripted responder, which must outlive this object, and a function
    // that tells whether the loading panel is up at the moment of asking.
    RepondeurEtat(RepondeurTest &suite, std::function<bool()> chargementVisible)
        : m_suite(suite), m_chargementVisible(std::move(chargementVisible))
    {}
    // Samples the pointer and the panel before passing the question on. Each flag stays true once
    // set, so one message shown too early is enough to be seen after several.
    Reponse message(QWidget *parent, const QuestionMessage &question) override
    {
        sablierPendantMessage = sablierPendantMessage || QGuiApplication::overrideCursor();
        chargementPendantMessage = chargementPendantMessage || m_chargementVisible();
        return m_suite.message(parent, question);
    }
    // This and the other questions go straight to the scripted responder, so its answers and
    // records work as they do without this layer.
    std::optional<QString> saisie(QWidget *p, const QuestionSaisie &q) override
    {
        return m_suite.saisie(p, q);
    }
    std::optional<QString> fichier(QWidget *p, const QuestionFichier &q) override
    {
        return m_suite.fichier(p, q);
    }
    std::optional<QColor> couleur(QWidget *p, const QColor &c) override
    {
        return m_suite.couleur(p, c);
    }
    bool imprimante(QWidget *p, QPrinter &i) override { return m_suite.imprimante(p, i); }
    void ouvrir(const QUrl &a) override { m_suite.ouvrir(a); }

    bool sablierPendantMessage = false;
    bool chargementPendantMessage = false;

private:
    RepondeurTest &m_suite;
    std::function<bool()> m_chargementVisible;
};

// One test's world: the known book as the program folder, scripted answers, and a
// main window built fresh.
struct Banc
{
    // The members are built in this order and destroyed in reverse: the window goes first, then
    // the replacement, then the responder it refers to, and the book's folder last.
    LivreTest livre;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre = std::make_unique<Frmmain>();

    // The constructor body runs after all the members are built, so the window already exists when
    // the program folder is set. What matters is that the folder is in place before a test calls
    // Charger.
    Banc() { base::DefinirDossierProgramme(livre.dossier()); }
    Frmmain &f() { return *fenetre; }

    // Finds a control by object name and type, with BoutonImage as the default type. The result is
    // null when either does not match, and the callers use it without a check.
    template <typename T = BoutonImage> T *controle(const QString &nom)
    {
        return fenetre->findChild<T *>(nom);
    }
    QTreeWidget *liste(const char *nom) { return controle<QTreeWidget>(QString::fromLatin1(nom)); }
    QString db() const { return livre.dossier() + QStringLiteral("/db.mdb"); }
};

// Stores the list mode that Charger replays, so it has to be called before it. Many tests store
// 99, which starts with both lists empty, and then bring up the display they need themselves.
void reglerTris(const QString &valeur)
{
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, valeur);
}

// The default "<absent>" tells a missing key from one stored with an empty value.
QString tris()
{
    return Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("<absent>"));
}

QStringList textes(const QTreeWidget *liste)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(0);
    return t;
}

// Returns the first entry whose text is exactly the one given, blanks included, or null when there
// is none.
QTreeWidgetItem *entree(const QTreeWidget *liste, const QString &texte)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == texte)
            return liste->topLevelItem(i);
    return nullptr;
}

// Selects an entry of the top list as a click does, then shows it.
void choisir(Frmmain &f, QTreeWidgetItem *item)
{
    // The order matters: ListeHaute shows the entry that is current when it is called.
    Liste(f)->setCurrentItem(item);
    f.ListeHaute();
}

// Either sign counts, bold or a colour of its own, so a highlight taken off by half is still
// reported by surlignees.
bool surlignee(const QTreeWidgetItem *item)
{
    return item->font(0).bold() || item->data(0, Qt::ForegroundRole).isValid();
}

QList<QTreeWidgetItem *> surlignees(const QTreeWidget *liste)
{
    QList<QTreeWidgetItem *> s;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (surlignee(liste->topLevelItem(i)))
            s << liste->topLevelItem(i);
    return s;
}

// A digest of the whole file, used to prove that nothing was written. An unreadable file gives an
// empty array, which parcoursSansEcriture rules out before it compares.
QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The connection is a temporary that ends with the statement. It must not last longer, since a
// connection held open makes the window's own reads fail, as basculeEchouee shows.
void executer(const Banc &banc, const QString &sql, const QVariantList &valeurs = {})
{
    base::Connexion::ouvrir(banc.livre.parametres()).executer(sql, valeurs);
}

// Reads the ingredient rows back from the controls by walking the index upwards. The walk stops at
// the first index with none of the three parts, so rows beyond a gap in the numbering would not be
// seen.
QList<LigneAffichee> lignesAffichees(Frmmain &f)
{
    QList<LigneAffichee> lignes;
    // A part is reduced to what the user can see: its text, its tooltip and whether it is
    // underlined.
    auto partie = [](const BoutonImage *b) {
        return PartieLigne{b->texte(), b->toolTip(), b->police().underline()};
    };
    for (int i = 0;; ++i) {
        auto *q = f.findChild<BoutonImage *>(QStringLiteral("Quantite_%1").arg(i));
        auto *m = f.findChild<BoutonImage *>(QStringLiteral("Mesure_%1").arg(i));
        auto *g = f.findChild<BoutonImage *>(QStringLiteral("Ingre_%1").arg(i));
        if (!q && !m && !g)
            break;
        if (!q || !m || !g)
            return {}; // a row with a part missing: fails the comparison
        lignes.append({partie(q), partie(m), partie(g)});
    }
    return lignes;
}

// A second copy of the program: this test program run again, holding the program
// folder's lock until its input is closed.
struct AutreCopie
{
    QProcess processus;
    // True only once the child has written "pret", which it does after taking the lock. A test
    // that goes on after this can therefore count on the lock being held.
    bool demarrer(const QString &dossier)
    {
        processus.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--tenir-verrou"), dossier + QStringLiteral("/mijotine.verrou")});
        return processus.waitForStarted(5000) && processus.waitForReadyRead(5000) &&
               processus.readAll().startsWith("pret");
    }
    // Closing the input ends the child's reading loop, so it normally leaves by itself and
    // releases the lock. If it has not gone after five seconds it is killed, and the last wait
    // collects it.
    ~AutreCopie()
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.closeWriteChannel();
            if (!processus.waitForFinished(5000))
                processus.kill();
            processus.waitForFinished(1000);
        }
    }
};

// The format is given apart from the file name, so a test can put PNG data in a file called .jpg.
// Missing folders on the way are created. A failed save marks the test as failed but returns only
// from this helper.
void ecrireImage(const QString &chemin, QSize taille, const char *format)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QDir().mkpath(QFileInfo(chemin).path());
    QVERIFY(image.save(chemin, format));
}

} // namespace

// Each test builds its own Banc; what outlives a test, such as the settings store and the replaced
// screen width, is reset around it by init and cleanup.
class TestFrmmain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusAuDemarrage_data();
    void refusAuDemarrage();
    void messageReelAvecSautsDeLigne();
    void dossierEnLectureSeule_data();
    void dossierEnLectureSeule();
    void restesDeRestaurationAuDemarrage_data();
    void restesDeRestaurationAuDemarrage();
    void modeRejoueAuDemarrage_data();
    void modeRejoueAuDemarrage();
    void modeAffichageAuDemarrage_data();
    void modeAffichageAuDemarrage();
    void baseIndisponibleAuDemarrage_data();
    void baseIndisponibleAuDemarrage();
    void positionAuDemarrage_data();
    void positionAuDemarrage();
    void controlesPreparesAuDemarrage();
    void cleDeriveeUneFoisParLancement();

    void modesDeListe_data();
    void modesDeListe();
    void modeSansEntree();

    void entreeDejaAfficheeNeFaitRien();
    void surlignageSuitLaSelection_data();
    void surlignageSuitLaSelection();
    void surlignageParCle();

    void attributs_data();
    void attributs();
    void lectureEchoueeVideLePanneau();
    void popGareeHorsDesEcrans();
    void basculeEchouee();
    void editeursAuPointeurDesListes();
    void lignesIngredients_data();
    void lignesIngredients();
    void textesDuPanneau();
    void photo_data();
    void photo();
    void photoAjusteeDansLeCadre_data();
    void photoAjusteeDansLeCadre();
    void numeroSansRecette();
    void parcoursSansEcriture();
};

// Runs before each test and each data row. The store cleared here lies in the temporary
// configuration folder that main sets up, so the user's own settings are not touched.
void TestFrmmain::init()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, Application::titre(),
              Application::titre())
        .clear();
    // Removes the replacement of the screen width, so that only refusAuDemarrage runs with a
    // made-up one.
    Frmmain::largeurEcran() = nullptr;
}

void TestFrmmain::cleanup()
{
    QSettings magasin(QSettings::IniFormat, QSettings::UserScope, Application::titre(),
                      Application::titre());
    magasin.clear();
    // Writes the emptied store out now, before the next test opens it through other QSettings
    // objects.
    magasin.sync();
    Frmmain::largeurEcran() = nullptr;
    // An hourglass set and not taken off would stay for the following tests. Checking after every
    // test blames the one that left it.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// ---------------------------------------------------------------------------------
// Start-up

void TestFrmmain::refusAuDemarrage_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("autreCopie"); // "", "en cours" or "arrêtée"
    QTest::addColumn<QString>("message");    // "" when the program runs

    // Both sides of the limit are tested: 800 is accepted and 799 refused.
    QTest::newRow("800 px acceptés") << 800 << ""
                                     << "";
    QTest::newRow("799 px refusés") << 799 << "" << MessageEcran;
    QTest::newRow("seconde copie refusée") << 1280 << "en cours" << MessageCopie;
    // Both reasons to refuse hold here, and exactly one message is expected: the width is judged
    // before the lock.
    QTest::newRow("écran étroit d'abord") << 799 << "en cours" << MessageEcran;
    // A lock file whose owner has died must not stop the program from starting.
    QTest::newRow("verrou d'une copie arrêtée") << 1280 << "arrêtée"
                                                << "";
}

// Combines a simulated screen width with a second process holding the folder's lock, then checks
// either a normal start or a refusal that leaves no trace.
void TestFrmmain::refusAuDemarrage()
{
    QFETCH(int, largeur);
    QFETCH(QString, autreCopie);
    QFETCH(QString, message);
    Banc banc;
    Frmmain::largeurEcran() = [largeur] { return largeur; };
    const QString verrou = banc.livre.dossier() + QStringLiteral("/mijotine.verrou");
    // Declared after the bench and so destroyed before it: the child process ends and lets go of
    // its lock while the folder still exists.
    AutreCopie copie;
    if (!autreCopie.isEmpty()) {
        QVERIFY(copie.demarrer(banc.livre.dossier()));
        if (autreCopie == QStringLiteral("arrêtée")) {
            // Killed rather than asked to end, so the child has no chance to remove its lock file.
            // The next checks make sure that the stale file is really there.
            copie.processus.kill();
            QVERIFY(copie.processus.waitForFinished(5000));
            QVERIFY(QFile::exists(verrou)); // left behind by the copy that died
        }
    }

    const Frmmain::Demarrage resultat = banc.f().Charger();

    if (message.isEmpty()) {
        QCOMPARE(resultat, Frmmain::Demarrage::Lance);
        QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
        QVERIFY(banc.f().isVisible());
        // The remaining checks describe a refusal and do not apply to a start that succeeded.
        return;
    }
    QCOMPARE(resultat, Frmmain::Demarrage::Refuse);
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    const QuestionMessage &q = banc.repondeur.messages.front();
    QCOMPARE(q.texte, message);
    QCOMPARE(q.icone, Icone::Critique);
    QCOMPARE(q.boutons, Boutons::Ok);
    QCOMPARE(q.legende, QStringLiteral("Mijotine"));
    // Refused before anything is shown or stored.
    QVERIFY(!banc.f().isVisible());
    QVERIFY(!pop(banc.f())->isVisible());
    // The mode key must still be missing: a refused start may not leave its mark in the settings
    // that the running copy shares.
    QCOMPARE(tris(), QStringLiteral("<absent>"));
    QCOMPARE(Liste(banc.f())->topLevelItemCount(), 0);
    if (autreCopie == QLatin1String("en cours")) {
        // The first copy is untouched.
        QCOMPARE(copie.processus.state(), QProcess::Running);
        QVERIFY(QFile::exists(verrou));
    }
}

// Goes through the real message box instead of the scripted answers, to see the text as the user
// does.
void TestFrmmain::messageReelAvecSautsDeLigne()
{
    Banc banc;
    AutreCopie copie;
    QVERIFY(copie.demarrer(banc.livre.dossier()));
    RepondeurQt reel;
    // Takes the place of the bench's replacement for the rest of the test, so the refusal opens a
    // real QMessageBox.
    Dialogues::Remplacement boitesReelles(reel);
    QString texte;
    QString legende;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Installed before Charger, which does not return until the box is closed. The contents are
    // copied out because the box is gone by the time they are compared.
    QuandModal([&](QWidget *modal) {
        if (auto *boite = qobject_cast<QMessageBox *>(modal)) {
            texte = boite->text();
            legende = boite->windowTitle();
            icone = boite->icon();
            boite->button(QMessageBox::Ok)->click();
        } else {
            // Any other modal window is closed, so that an unexpected one fails the comparisons
            // below instead of blocking the test.
            modal->close();
        }
    });
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Refuse);
    // Each carriage return of the message is a line break in the box.
    QCOMPARE(texte,
             QStringLiteral("  Mijotine est en cours d'utilsation sur votre machine\n\nPour "
                            "pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !"));
    QCOMPARE(legende, QStringLiteral("Mijotine"));
    QCOMPARE(icone, QMessageBox::Critical);
}

void TestFrmmain::dossierEnLectureSeule_data()
{
    QTest::addColumn<bool>("verrouLaisse"); // by a copy that died
    QTest::newRow("verrou d'une copie arrêtée") << true;
    QTest::newRow("sans verrou") << false;
}

// The same read-only folder gives two results. Without a lock file the program starts, although it
// can make none; with a stale one it refuses, and the message names the folder instead of another
// copy.
void TestFrmmain::dossierEnLectureSeule()
{
    // A stale lock in a read-only folder said another copy was running.
    QFETCH(bool, verrouLaisse);
    Banc banc;
    AutreCopie copie;
    if (verrouLaisse) {
        QVERIFY(copie.demarrer(banc.livre.dossier()));
        copie.processus.kill();
        QVERIFY(copie.processus.waitForFinished(5000));
    }
    {
        DossierEnLectureSeule lectureSeule(banc.livre.dossier());
        // Confirms that the folder really has become read-only; without that the start would
        // succeed or fail for another reason.
        QVERIFY(lectureSeule.ok);
        const Frmmain::Demarrage resultat = banc.f().Charger();
        if (!verrouLaisse) {
            // No lock can be made there: that says nothing of another copy.
            QCOMPARE(resultat, Frmmain::Demarrage::Lance);
            QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
            return;
        }
        QCOMPARE(resultat, Frmmain::Demarrage::Refuse);
    }
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    const QuestionMessage &q = banc.repondeur.messages.front();
    QCOMPARE(q.texte, "  Le dossier de Mijotine « " + banc.livre.dossier() +
                          " » est en lecture seule\r\rPour pouvoir utiliser Mijotine, veuillez "
                          "autoriser l'écriture dans ce dossier !");
    QCOMPARE(q.icone, Icone::Critique);
    QVERIFY(!banc.f().isVisible());
}

void TestFrmmain::restesDeRestaurationAuDemarrage_data()
{
    QTest::addColumn<bool>("autreCopie");
    QTest::newRow("seule copie") << false;
    QTest::newRow("autre copie en cours") << true;
}

// A leftover restore copy is deleted when this program is alone and kept when another copy holds
// the lock. The expected result is thus the value of autreCopie itself.
void TestFrmmain::restesDeRestaurationAuDemarrage()
{
    // A restore interrupted by a crash left its copy of the book in the folder for ever.
    QFETCH(bool, autreCopie);
    Banc banc;
    // A hidden file named after the book with a suffix; it is filled with a full copy of the book,
    // as a restore cut short would leave it.
    const QString reste = banc.livre.dossier() + QStringLiteral("/.db.mdb-restauration-Qx81Zp");
    QVERIFY(EcrireFichier(reste, ContenuFichier(banc.livre.parametres().chemin)));
    AutreCopie copie;
    if (autreCopie)
        QVERIFY(copie.demarrer(banc.livre.dossier()));
    // The result is not compared, because it differs between the rows: with another copy running
    // the start is refused.
    banc.f().Charger();
    // The running copy may be in the middle of its own restore.
    QCOMPARE(QFile::exists(reste), autreCopie);
}

// Each row gives the stored mode, a statement to run on the book, and what the window must show
// and store afterwards.
void TestFrmmain::modeRejoueAuDemarrage_data()
{
    QTest::addColumn<QString>("stocke"); // "<absent>": no key
    QTest::addColumn<QString>("sql");    // run on the book first
    QTest::addColumn<QString>("tagListe");
    QTest::addColumn<QString>("trisFinal");
    QTest::addColumn<QStringList>("haut");
    QTest::addColumn<QStringList>("bas");

    const QStringList recettes{"abricots rôtis", "Écrevisses à la nage", "Poulet basquaise",
                               "Tarte fine"};
    QTest::newRow("absent: mode 0") << "<absent>"
                                    << ""
                                    << "0"
                                    << "0" << recettes << QStringList{};
    // The groups are sorted by text, so the label made of blanks comes first. Its one recipe,
    // "Tarte fine", fills the bottom list.
    QTest::newRow("1") << "1"
                       << ""
                       << "1"
                       << "1" << QStringList{"   ", " 2 heures ", "1 heure", "30 minutes"}
                       << QStringList{"Tarte fine"};
    // Without the blank ingredient, "  tomate " comes first; only recipe 1 uses it.
    QTest::newRow("6: ingrédients et recettes du premier")
        << "6"
        << "DELETE FROM Ingredient WHERE NIngredient = 0"
        << "6"
        << "6" << QStringList{"  tomate ", "abricot", "beurre", "Écrevisse", "poulet"}
        << QStringList{"Poulet basquaise"};
    // 99 is the one value here that starts with empty lists. It leaves the list's tag empty and
    // stays stored as it is.
    QTest::newRow("99: listes vides") << "99"
                                      << ""
                                      << ""
                                      << "99" << QStringList{} << QStringList{};
    // This row and the next three hold values that name no mode: a word, a number too large, a
    // negative one and an empty text. All must open mode 0 and store "0" in place of what was
    // there.
    QTest::newRow("abc") << "abc"
                         << ""
                         << "0"
                         << "0" << recettes << QStringList{};
    QTest::newRow("12") << "12"
                        << ""
                        << "0"
                        << "0" << recettes << QStringList{};
    QTest::newRow("-3") << "-3"
                        << ""
                        << "0"
                        << "0" << recettes << QStringList{};
    QTest::newRow("vide") << ""
                          << ""
                          << "0"
                          << "0" << recettes << QStringList{};
}

// Prepares the book and the settings before Charger, which reads both, then compares lists,
// buttons and panel with the row.
void TestFrmmain::modeRejoueAuDemarrage()
{
    QFETCH(QString, stocke);
    QFETCH(QString, sql);
    QFETCH(QString, tagListe);
    QFETCH(QString, trisFinal);
    QFETCH(QStringList, haut);
    QFETCH(QStringList, bas);
    Banc banc;
    if (!sql.isEmpty())
        executer(banc, sql);
    if (stocke != QLatin1String("<absent>"))
        reglerTris(stocke);

    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);

    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
    QCOMPARE(Liste(banc.f())->property("tag").toString(), tagListe);
    QCOMPARE(tris(), trisFinal);
    QCOMPARE(textes(banc.liste("Liste")), haut);
    QCOMPARE(textes(banc.liste("LFilms")), bas);
    QVERIFY(banc.f().isVisible());
    QVERIFY(pop(banc.f())->isVisible());
    bool ok = false;
    // The tag is empty for the stored value 99, so the conversion fails and ok is false. In that
    // case no sort button may be black and the recipe panel must be hidden.
    const int mode = tagListe.toInt(&ok);
    for (int i = 0; i < 8; ++i) {
        BoutonImage *b = banc.controle(QStringLiteral("Bouton_%1").arg(i));
        QVERIFY(!b->estEnfonce());
        QCOMPARE(b->couleurTexte(), ok && i == mode ? QColor(Qt::black) : QColor(Qt::white));
    }
    if (ok)
        QCOMPARE(banc.liste("LFilms")->isVisible(), mode != 0);
    QCOMPARE(banc.controle<QScrollArea>("Scroll_0")->isVisible(), ok && mode == 0);
}

void TestFrmmain::modeAffichageAuDemarrage_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<int>("attendu");
    QTest::newRow("absent") << "<absent>" << 0;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("5 hors liste") << "5" << 0;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("abc") << "abc" << 0;
}

// The start-up counterpart for SSSplash1: of the stored values tested, 2 is taken, while 5, -1 and
// a word give 0 like a missing key.
void TestFrmmain::modeAffichageAuDemarrage()
{
    QFETCH(QString, stocke);
    QFETCH(int, attendu);
    Banc banc;
    if (stocke != QLatin1String("<absent>"))
        Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, stocke);
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    QCOMPARE(banc.controle<Peau>("SSSplash1")->modeAffichage(), attendu);
}

void TestFrmmain::baseIndisponibleAuDemarrage_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("fichier absent") << "absent"
                                    << "6";
    QTest::newRow("mauvais mot de passe") << "mot de passe"
                                          << "1";
    QTest::newRow("fichier occupé") << "occupé"
                                    << "0";
    QTest::newRow("fichier absent, mode absent") << "absent"
                                                 << "<absent>";
}

// The book can be missing, locked by a wrong password or held by another connection. In each case
// the window must still open, empty, after a single message shown with a normal pointer.
void TestFrmmain::baseIndisponibleAuDemarrage()
{
    QFETCH(QString, cas);
    QFETCH(QString, stocke);
    Banc banc;
    // The panel is looked up at each message through the function, not once here, because its
    // visibility changes while the program starts.
    RepondeurEtat etat(banc.repondeur, [&] { return Chargement(banc.f())->isVisible(); });
    Dialogues::Remplacement observe(etat);
    if (stocke != QLatin1String("<absent>"))
        reglerTris(stocke);
    // An optional, so that the connection is opened in one case only and, once opened, stays open
    // for the whole start.
    std::optional<base::Connexion> occupante;
    if (cas == QLatin1String("absent"))
        QVERIFY(QFile::remove(banc.db()));
    else if (cas == QLatin1String("mot de passe"))
        base::ParametresBase::definirCourants({banc.db(), QStringLiteral("NavetCreux")});
    else
        occupante.emplace(base::Connexion::ouvrir(banc.livre.parametres()));

    // An unusable book is not a reason to refuse: the start succeeds and the user is left with a
    // window to work from.
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);

    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages.front().icone, Icone::Exclamation);
    QVERIFY(!etat.sablierPendantMessage);
    QVERIFY(!etat.chargementPendantMessage);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(Chargement(banc.f())->isHidden());
    QVERIFY(banc.f().isVisible());
    QCOMPARE(Liste(banc.f())->topLevelItemCount(), 0);
    QCOMPARE(LTDroit(banc.f())->text(), QString());
    QVERIFY(Scroll0(banc.f())->isHidden());
    // The mode in force is kept for the next start, not the replay mark.
    QCOMPARE(tris(), stocke == QLatin1String("<absent>") ? QStringLiteral("0") : stocke);
    // The current parameters are shared by the whole process, so the wrong password of one case
    // must not reach the next test.
    base::ParametresBase::definirCourants(banc.livre.parametres());
}

void TestFrmmain::positionAuDemarrage_data()
{
    QTest::addColumn<QString>("haut"); // MainTop, "<absent>": no key
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<QPoint>("attendu"); // (-1, -1): centred on the primary screen

    // Stands for the centred position, which the test works out itself. No other row expects this
    // point, so it cannot be confused with a real one.
    const QPoint centre(-1, -1);
    QTest::newRow("absents: centrée") << "<absent>"
                                      << "<absent>" << centre;
    // Positions are stored in twips, 15 to a pixel: 3000 / 15 = 200 from the left and 1500 / 15 =
    // 100 from the top.
    QTest::newRow("présents") << "1500"
                              << "3000" << QPoint(200, 100);
    QTest::newRow("non numériques: centrée") << "abc"
                                             << "12 px" << centre;
    // 21000 / 15 = 1400, beyond the primary screen's 1280 but inside the second one. The position
    // is therefore kept as it is.
    QTest::newRow("sur le second écran") << "1500"
                                         << "21000" << QPoint(1400, 100);
    // Only the coordinate that is off the screen is corrected: the left edge becomes 0 while the
    // top keeps its 100 pixels.
    QTest::newRow("hors écran à gauche") << "1500"
                                         << "-90000" << QPoint(0, 100);
    // The window is 1024 x 771: its bottom right corner meets the screen's.
    QTest::newRow("hors écran en bas") << "90000"
                                       << "3000" << QPoint(200, 900 - 771);
    // A left edge of 60000 pixels lies beyond both screens. The window is brought back to the
    // right edge of the primary one, at 1280 - 1024 = 256, and to its top.
    QTest::newRow("hors écran partout") << "-90000"
                                        << "900000" << QPoint(1280 - 1024, 0);
}

void TestFrmmain::positionAuDemarrage()
{
    QFETCH(QString, haut);
    QFETCH(QString, gauche);
    QFETCH(QPoint, attendu);
    // The expected positions hold only for this screen size, so the test stops at once if the
    // platform did not take the screens that main describes.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), EcranPrincipal);
    Banc banc;
    if (haut != QLatin1String("<absent>"))
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleMainTop, haut);
    if (gauche != QLatin1String("<absent>"))
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleMainLeft, gauche);
    if (attendu == QPoint(-1, -1)) {
        // Half of (screen - window) in twips, the half truncated.
        const int t = (EcranPrincipal.height() * 15 - 11565) / 2;
        // Across: (19200 - 15360) / 2 = 1920 twips, or 128 pixels. Down: (13500 - 11565) / 2 is
        // cut to 967, which gives 64.47 and rounds to 64.
        const int l = (EcranPrincipal.width() * 15 - 15360) / 2;
        attendu = QPoint(qRound(l / 15.0), qRound(t / 15.0));
    }
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    QCOMPARE(banc.f().pos(), attendu);
    // The size in twips over 15: 15360 gives 1024 and 11565 gives 771.
    QCOMPARE(banc.f().size(), QSize(1024, 771));
    // Nothing is stored at start-up.
    QCOMPARE(
        Reglages::lire(Reglages::SectionSettings, Reglages::CleMainTop, QStringLiteral("<absent>")),
        haut);
}

// Starts with empty lists, so what is checked here comes from the preparation of the controls and
// not from showing a recipe.
void TestFrmmain::controlesPreparesAuDemarrage()
{
    Banc banc;
    reglerTris(QStringLiteral("99"));
    // Any value other than 99 would do: it shows that the start sets the variable instead of
    // finding it already right.
    etat::EcranCourant = 4;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QCOMPARE(etat::EcranCourant, qint16(99));
    for (QTreeWidget *l : {banc.liste("Liste"), banc.liste("LFilms")}) {
        QCOMPARE(l->columnCount(), 1);
        QCOMPARE(l->headerItem()->text(0), QStringLiteral("Titre"));
        // 300 twips are 20 pixels, kept free beside the single column.
        QCOMPARE(l->columnWidth(0), l->width() - 20); // the list's width less 300 twips
    }
    auto mots = [](const QComboBox *c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    auto *cout = banc.controle<QComboBox>("LCout");
    auto *difficulte = banc.controle<QComboBox>("LDiff");
    QCOMPARE(mots(cout),
             (QStringList{"Sans Commentaire", "Peu Cher", "Moyen", "Cher", "Très Cher"}));
    QCOMPARE(cout->currentIndex(), 0);
    QCOMPARE(mots(difficulte), (QStringList{"Sans Commentaire", "Très Facile", "Facile", "Moyen",
                                            "Difficile", "Très Difficile"}));
    QCOMPARE(difficulte->currentIndex(), 0);
    // The value is in BGR order, so this is pure blue, the colour that surlignageSuitLaSelection
    // expects on the selected entry.
    QCOMPARE(etat::CouleurSelection, quint32(0xFF0000));
}

void TestFrmmain::cleDeriveeUneFoisParLancement()
{
    // Every routine opens its own connection: the start-up, a selection and a switch
    // of mode open many, and the key derived ahead serves them all.
    Banc banc;
    // Holds the same password as the book's parameters, so the key derived ahead is the one that
    // the connections opened later ask for.
    QFile installation(banc.livre.dossier() + QStringLiteral("/installation.ini"));
    QVERIFY(installation.open(QIODevice::WriteOnly));
    installation.write(
        "[Installation]\nMotDePasseBase=" + banc.livre.parametres().motDePasse.toUtf8() + "\n");
    // Closing writes the text to disk, which must happen before the derivation below reads the
    // folder.
    installation.close();
    reglerTris(QStringLiteral("0"));
    // The counter runs for the whole process and earlier tests have already raised it, so only the
    // difference is meaningful.
    const int avant = base::NombreDerivations();
    base::AnticiperDerivation(banc.livre.dossier());
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    choisir(banc.f(), Liste(banc.f())->topLevelItem(2));
    // A press without the mouse: it switches to the ingredients and makes the window read the book
    // again for both lists.
    Bouton(banc.f(), 6)->setEnfonce(true);
    QCOMPARE(Liste(banc.f())->property("tag").toString(), QStringLiteral("6"));
    QVERIFY(Liste(banc.f())->topLevelItemCount() > 0);
    // The one derivation is the one started ahead. A larger difference would mean that some
    // connection had worked out the key for itself.
    QCOMPARE(base::NombreDerivations() - avant, 1);
}

// ---------------------------------------------------------------------------------
// List modes

void TestFrmmain::modesDeListe_data()
{
    // Each row describes one sort mode: its title, its count label, the top list, the recipes
    // under its first entry, and a second group to select with its own recipes.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("compteHaut"); // the count label of the top list's fill
    QTest::addColumn<QStringList>("haut");
    QTest::addColumn<QStringList>("bas"); // the first entry's recipes, newest first
    QTest::addColumn<QString>("groupe");  // another entry to show, "" for none
    QTest::addColumn<QStringList>("basGroupe");

    // The order ignores case and accents: "abricots" comes before "Écrevisses", which stands where
    // a plain E would.
    const QStringList recettes{"abricots rôtis", "Écrevisses à la nage", "Poulet basquaise",
                               "Tarte fine"};
    QTest::newRow("0 recettes") << 0 << " Liste des Recettes "
                                << " 4 Recette(s) ..." << recettes << QStringList{} << ""
                                << QStringList{};
    // Newest first means by falling recipe number: in "30 minutes", recipe 3 "abricots rôtis"
    // comes before recipe 1 "Poulet basquaise".
    QTest::newRow("1 durées de cuisson")
        << 1 << " Liste des Durées de Cuisson "
        << " 4 Durée(s)  de Cuisson ..."
        << QStringList{"   ", " 2 heures ", "1 heure", "30 minutes"} << QStringList{"Tarte fine"}
        << "30 minutes" << QStringList{"abricots rôtis", "Poulet basquaise"};
    QTest::newRow("2 nombres de personnes")
        << 2 << " Liste des Nombres de Personnes"
        << " 2 Nombre(s) de Personnes ..." << QStringList{"2 personnes", "4 personnes"}
        << QStringList{"Tarte fine", "abricots rôtis"} << "4 personnes"
        << QStringList{"Poulet basquaise"};
    // Costs and difficulties follow their code numbers and not the alphabet, and their fill leaves
    // the count label empty.
    QTest::newRow("3 coûts, ordre des codes")
        << 3 << "  Coûts "
        << "" << QStringList{"Sans Commentaire", "Peu Cher", "Moyen", "Cher", "Très Cher"}
        << QStringList{"Écrevisses à la nage"} << "Moyen" << QStringList{"Poulet basquaise"};
    // The first group has no recipe, so this row also covers a bottom list that is shown but
    // empty.
    QTest::newRow("4 difficultés")
        << 4 << " Niveaux de difficulté"
        << "" << QStringList{"Sans Commentaire", "Très Facile",   "Facile", "Moyen",
                             "Difficile",        "Très Difficile"}
        << QStringList{} << "Très Difficile" << QStringList{"Écrevisses à la nage"};
    // The count stands alone in this mode, with no words after it; the leading blank is the place
    // of the sign.
    QTest::newRow("5 types de plats, compte seul")
        << 5 << " Types de Plats"
        << " 3" << QStringList{"Dessert", "Entrée", "Plat principal"}
        << QStringList{"Tarte fine", "abricots rôtis"} << "Entrée"
        << QStringList{"Écrevisses à la nage"};
    // Beurre: two lines in recipe 3, one in 2, one of a missing recipe 77; the
    // sub-heading is counted but not listed.
    QTest::newRow("6 ingrédients")
        << 6 << " Liste des Ingrédients"
        << " 6 Ingrédient(s) ..." // the blank entry of key 0 is storage, not an entry
        << QStringList{"  tomate ", "abricot", "beurre", "Écrevisse", "poulet"}
        << QStringList{"Poulet basquaise"} << "beurre"
        << QStringList{"Écrevisses à la nage", "abricots rôtis"};
    QTest::newRow("7 durées de réalisation")
        << 7 << " Durée de Réalisation"
        << " 2 Durée(s) de Réalisation ..." << QStringList{"20 minutes", "45 minutes"}
        << QStringList{"Tarte fine", "abricots rôtis"} << "45 minutes"
        << QStringList{"Poulet basquaise"};
}

// Starts with empty lists and clicks the mode's button, so the whole fill happens under the test's
// eye. The layout is checked next, then a second group, and last the count label, which the first
// selection had overwritten.
void TestFrmmain::modesDeListe()
{
    QFETCH(int, mode);
    QFETCH(QString, titre);
    QFETCH(QString, compteHaut);
    QFETCH(QStringList, haut);
    QFETCH(QStringList, bas);
    QFETCH(QString, groupe);
    QFETCH(QStringList, basGroupe);
    Banc banc;
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QTreeWidget *liste = banc.liste("Liste");
    QTreeWidget *films = banc.liste("LFilms");
    auto *ltGauche = banc.controle<QLabel>("LTGauche");
    auto *lbGauche = banc.controle<QLabel>("LBGauche");
    auto *ltDroit = banc.controle<QLabel>("LTDroit");
    auto *panneau = banc.controle<QScrollArea>("Scroll_0");
    const bool groupes = mode != 0;

    BoutonImage *bouton = banc.controle(QStringLiteral("Bouton_%1").arg(mode));
    QTest::mouseClick(bouton, Qt::LeftButton);

    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
    QCOMPARE(tris(), QString::number(mode));
    QVERIFY(!bouton->estEnfonce());
    QCOMPARE(bouton->couleurTexte(), QColor(Qt::black));
    QCOMPARE(liste->property("tag").toString(), QString::number(mode));
    QCOMPARE(ltGauche->text(), titre);
    QCOMPARE(ltGauche->property("tag").toString(), titre);
    QCOMPARE(textes(liste), haut);
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        // The icon for a mode sits one place further on in the array. Comparing cache keys tells
        // whether it is the same icon without comparing pixels.
        QCOMPARE(liste->topLevelItem(i)->icon(0).cacheKey(), f.icones()[mode + 1].cacheKey());
        QVERIFY(liste->topLevelItem(i)
                    ->data(0, Qt::UserRole)
                    .toString()
                    .startsWith(QLatin1String("N ")));
    }
    QVERIFY(!f.icones()[mode + 1].isNull());
    // The first entry is shown and highlighted.
    QCOMPARE(ltDroit->text(), haut.first());
    // The title's tag holds the position of the entry shown, counted from 1.
    QCOMPARE(ltDroit->property("tag").toString(), QStringLiteral("1"));
    QCOMPARE(surlignees(liste), QList<QTreeWidgetItem *>{liste->topLevelItem(0)});
    QVERIFY(Chargement(f)->isHidden());
    QCOMPARE(liste->cursor().shape(), Qt::PointingHandCursor);

    // Layout by mode.
    QCOMPARE(liste->height(), twips::versPixels(groupes ? 3920 : 8300));
    QCOMPARE(films->isVisible(), groupes);
    QCOMPARE(banc.controle<QLabel>("LTCentre2")->isVisible(), groupes);
    QCOMPARE(panneau->isVisible(), !groupes);
    QCOMPARE(banc.controle("Outils_2")->isVisible(), !groupes);
    QCOMPARE(banc.controle<Panneau>("LBtn_2")->isVisible(), !groupes);
    if (!groupes) {
        QCOMPARE(lbGauche->text(), compteHaut);
        QCOMPARE(f.ListeOrigine(), QStringLiteral("H"));
        QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3)); // abricots rôtis
        // Mode 0 has no groups, so the checks on the bottom list that follow do not concern it.
        return;
    }
    QCOMPARE(films->geometry().top(), twips::versPixels(6405));
    QCOMPARE(films->height(), twips::versPixels(4000));
    QCOMPARE(textes(films), bas);
    // The bottom list holds recipes whatever the mode, so it uses the icon at index 1, the same as
    // the top list in mode 0.
    for (int i = 0; i < films->topLevelItemCount(); ++i)
        QCOMPARE(films->topLevelItem(i)->icon(0).cacheKey(), f.icones()[1].cacheKey());
    // The label now counts the recipes of the group on show. AvecSigne puts a blank before a
    // number that is not negative, so two recipes read " 2 Recette(s) ...".
    QCOMPARE(lbGauche->text(), base::AvecSigne(bas.size()) + QStringLiteral(" Recette(s) ..."));

    // Another group: its recipes, newest first, each once.
    choisir(f, entree(liste, groupe));
    QCOMPARE(textes(films), basGroupe);
    QCOMPARE(lbGauche->text(),
             base::AvecSigne(basGroupe.size()) + QStringLiteral(" Recette(s) ..."));
    // Choosing a group fills the bottom list but opens no recipe, so the recipe panel and its tool
    // stay out of sight.
    QVERIFY(panneau->isHidden());
    QVERIFY(!banc.controle("Outils_2")->isVisible());

    // The fill's own count label, before the selection replaces it.
    QVERIFY(f.RemplirListe(ModeListe(mode), titre, DefinitionTris().at(mode).suffixe));
    // For the ingredients this gives 6 while five are listed, since the sub-heading counts too. A
    // selection would have replaced the label by the group's recipe count.
    QCOMPARE(lbGauche->text(), compteHaut);
}

void TestFrmmain::modeSansEntree()
{
    // An empty lookup table: nothing listed, nothing highlighted, the bottom list
    // shown empty, the default pointer on the top list.
    Banc banc;
    executer(banc, QStringLiteral("DELETE FROM Categorie"));
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    // A leftover title, so that the empty one found later proves that the fill cleared it.
    LTDroit(f)->setText(QStringLiteral("ancien titre"));
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_1")), Qt::LeftButton);
    QCOMPARE(tris(), QStringLiteral("1"));
    QCOMPARE(Liste(f)->topLevelItemCount(), 0);
    QCOMPARE(LTDroit(f)->text(), QString());
    QCOMPARE(LBGauche(f)->text(), QStringLiteral(" 0 Durée(s)  de Cuisson ..."));
    QVERIFY(LFilms(f)->isVisible());
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);
    // Nothing can be clicked in an empty list, so it shows the arrow instead of the hand it has
    // when filled.
    QCOMPARE(Liste(f)->cursor().shape(), Qt::ArrowCursor);

    // Mode 0 without recipe: the recipe panel stays hidden.
    executer(banc, QStringLiteral("DELETE FROM Cocktails"));
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_0")), Qt::LeftButton);
    QCOMPARE(tris(), QStringLiteral("0"));
    QCOMPARE(LBGauche(f)->text(), QStringLiteral(" 0 Recette(s) ..."));
    // The mode is 0, which normally shows the panel, but with no recipe to put in it the panel
    // must remain hidden.
    QVERIFY(Scroll0(f)->isHidden());
}

// ---------------------------------------------------------------------------------
// Top-list selection

void TestFrmmain::entreeDejaAfficheeNeFaitRien()
{
    // The method leaves marks that a new display would overwrite, then selects the entry already
    // on show and expects to find them again.
    Banc banc;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    auto *duree = banc.controle(QStringLiteral("Data_6"));
    QCOMPARE(duree->texte(), QStringLiteral("30 minutes"));
    duree->setTexte(QStringLiteral("marque"));
    // Showing a recipe from the top list sets "H", so a surviving "B" proves that the display did
    // not run.
    f.definirListeOrigine(QStringLiteral("B"));
    choisir(f, Liste(f)->topLevelItem(0));
    QCOMPARE(duree->texte(), QStringLiteral("marque"));
    QCOMPARE(f.ListeOrigine(), QStringLiteral("B"));

    // In a group mode the bottom list is not refilled.
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_5")), Qt::LeftButton);
    QCOMPARE(LFilms(f)->topLevelItemCount(), 2);
    // Emptied by hand: if selecting the same group did any work, its two recipes would come back.
    LFilms(f)->clear();
    choisir(f, Liste(f)->topLevelItem(0));
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);

    // After a fill the first entry is shown anew, though it was the one on show.
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_0")), Qt::LeftButton);
    // The fill must forget which entry was on show. Otherwise the first recipe would be taken as
    // displayed already and the mark would stay in the field.
    QCOMPARE(duree->texte(), QStringLiteral("30 minutes"));
}

void TestFrmmain::surlignageSuitLaSelection_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("recettes") << 0;
    QTest::newRow("coûts") << 3;
    QTest::newRow("ingrédients") << 6;
}

// Walks through every entry of a mode and checks after each step that exactly one is highlighted,
// with title, position and panel in agreement.
void TestFrmmain::surlignageSuitLaSelection()
{
    QFETCH(int, mode);
    Banc banc;
    reglerTris(QString::number(mode));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QTreeWidget *liste = Liste(f);
    const QColor bleu(0, 0, 255); // &HFF0000
    // Down the list, then back to the first entry.
    QList<int> ordre;
    // With four recipes the order is 1, 2, 3, 0. The first entry is left to the end because it is
    // already shown after the start, and selecting it at once would do nothing.
    for (int i = 1; i < liste->topLevelItemCount(); ++i)
        ordre << i;
    ordre << 0;
    if (mode != 0)
        f.definirListeOrigine(QStringLiteral("B")); // a group's display leaves it alone
    for (int i : ordre) {
        QTreeWidgetItem *item = liste->topLevelItem(i);
        choisir(f, item);
        QCOMPARE(surlignees(liste), QList<QTreeWidgetItem *>{item});
        QVERIFY(item->font(0).bold());
        QCOMPARE(item->foreground(0).color(), bleu);
        QCOMPARE(LTDroit(f)->text(), item->text(0));
        QCOMPARE(LTDroit(f)->property("tag").toString(), QString::number(i + 1));
        QCOMPARE(Scroll0(f)->isVisible(), mode == 0);
        if (mode == 0) {
            QCOMPARE(f.ListeOrigine(), QStringLiteral("H"));
            // The number of the recipe on show must be the one carried by the selected entry's
            // key.
            QCOMPARE(f.recetteAffichee(),
                     base::NumeroDeCle(item->data(0, Qt::UserRole).toString()));
        } else {
            QCOMPARE(f.ListeOrigine(), QStringLiteral("B"));
        }
    }
}

// The old highlight has to be found again by its key: after the insertion, the position remembered
// for it belongs to another entry.
void TestFrmmain::surlignageParCle()
{
    // An entry put before the highlighted one (an addition, a re-sort) must not leave
    // the old highlight on when the selection moves.
    Banc banc;
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QTreeWidgetItem *poulet = entree(Liste(f), QStringLiteral("Poulet basquaise"));
    choisir(f, poulet);
    auto *nouvelle = new QTreeWidgetItem(QStringList{QStringLiteral("Aïoli")});
    nouvelle->setData(0, Qt::UserRole, base::CleListe(9));
    // Every entry moves down by one: "Poulet basquaise" goes from third to fourth place and "Tarte
    // fine" from fourth to fifth.
    Liste(f)->insertTopLevelItem(0, nouvelle);
    QTreeWidgetItem *tarte = entree(Liste(f), QStringLiteral("Tarte fine"));
    choisir(f, tarte);
    QCOMPARE(surlignees(Liste(f)), QList<QTreeWidgetItem *>{tarte});
    // The tag follows the present position, 5, while the key checked next is still that of recipe
    // 4.
    QCOMPARE(LTDroit(f)->property("tag").toString(), QStringLiteral("5"));
    QCOMPARE(f.cleSurlignee(), base::CleListe(4));
}

// ---------------------------------------------------------------------------------
// Recipe display

void TestFrmmain::attributs_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("sql");      // run on the book first
    QTest::addColumn<QStringList>("data"); // Data(0) .. Data(6)
    // The dotted text shown for an attribute that has no usable label. Costs and difficulties
    // without one are shown as an empty text instead.
    const QString p = base::Pointilles();
    QTest::newRow("toutes les valeurs")
        << 1 << "" << QStringList{"4 personnes", "Plat principal", "Moyen",     "Moyen",
                                  "Rouge léger", "45 minutes",     "30 minutes"};
    // Recipe 2 has links that are missing or lead to no record. Both cases look the same to the
    // user: dots.
    QTest::newRow("liens absents ou morts")
        << 2 << "" << QStringList{p, "Entrée", "Sans Commentaire", "Très Difficile", p, p, p};
    // The cooking time's label is nothing but blanks and counts as no label, so it gives dots. The
    // cost and difficulty codes lie outside their lists and give empty texts.
    QTest::newRow("libellé de blancs, codes 5 et 9")
        << 4 << "" << QStringList{"2 personnes", "Dessert", "", "", p, "20 minutes", p};
    // Blanks around a real label are kept: the field shows " 2 heures " exactly as stored.
    QTest::newRow("libellé entouré de blancs")
        << 3 << "UPDATE Cocktails SET NCategorie = 4 WHERE Numero = 3"
        << QStringList{"2 personnes", "Dessert",   "Peu Cher", "Très Facile", p,
                       "20 minutes",  " 2 heures "};
    QTest::newRow("libellé sans valeur")
        << 1 << "UPDATE VIN SET VIN = NULL WHERE NVIN = 1"
        << QStringList{"4 personnes", "Plat principal", "Moyen", "Moyen", p,
                       "45 minutes",  "30 minutes"};
    QTest::newRow("codes négatifs")
        << 1 << "UPDATE Cocktails SET Cout = -1, difficulte = -7 WHERE Numero = 1"
        << QStringList{"4 personnes", "Plat principal", "",          "",
                       "Rouge léger", "45 minutes",     "30 minutes"};
    // A code without value or holding a text must be treated like one out of range, and must
    // neither raise a message nor be read as code 0, "Sans Commentaire".
    QTest::newRow("codes sans valeur ou textes")
        << 1 << "UPDATE Cocktails SET Cout = NULL, difficulte = 'abc' WHERE Numero = 1"
        << QStringList{"4 personnes", "Plat principal", "",          "",
                       "Rouge léger", "45 minutes",     "30 minutes"};
}

// The book is altered before the start, then the recipe is shown directly by its number, with no
// list involved. The seven fields are collected first and compared together.
void TestFrmmain::attributs()
{
    QFETCH(int, numero);
    QFETCH(QString, sql);
    QFETCH(QStringList, data);
    Banc banc;
    if (!sql.isEmpty())
        executer(banc, sql);
    reglerTris(QStringLiteral("99"));
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    banc.f().AfficherRecette(numero);
    QCOMPARE(banc.f().recetteAffichee(), std::optional<qint64>(numero));
    QStringList lues;
    for (int i = 0; i < 7; ++i) {
        BoutonImage *d = banc.controle(QStringLiteral("Data_%1").arg(i));
        lues << d->texte();
        QCOMPARE(d->toolTip(), QString());
    }
    QCOMPARE(lues, data);
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
}

void TestFrmmain::lignesIngredients_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QList<LigneAffichee>>("lignes");
    const QString p = base::Pointilles();
    // How a part without value looks in these rows: dots, no tooltip, not underlined.
    const PartieLigne vide{p, QString(), false};
    // The spare row that closes the display of a recipe with ingredients. It differs from a stored
    // row with a missing quantity or measure, where the dots come with a tooltip of one blank.
    const LigneAffichee reserve{vide, vide, vide};
    // Stored order: the first form row was stored last and comes first.
    QTest::newRow("trois lignes et la ligne de réserve")
        << 1
        << QList<LigneAffichee>{
               {{"1", "1", false}, {p, " ", false}, {"poulet", "poulet", false}},
               {{p, " ", false}, {p, " ", false}, {"Pour la sauce :", "Pour la sauce :", true}},
               {{"200", "200", false}, {"g", "g", false}, {"tomate", "  tomate ", false}},
               reserve};
    // Two stored lines followed by the spare one: three rows on the panel in all.
    QTest::newRow("deux lignes")
        << 2
        << QList<LigneAffichee>{
               {{"1", "1", false}, {p, " ", false}, {"beurre", "beurre", false}},
               {{"1", "1", false}, {p, " ", false}, {"Écrevisse", "Écrevisse", false}},
               reserve};
    // A recipe without ingredients gets neither dots nor a spare row: a single row 0 remains, with
    // its texts and tooltips empty.
    QTest::newRow("sans ligne: la ligne 0 vide")
        << 4 << QList<LigneAffichee>{{{"", "", false}, {"", "", false}, {"", "", false}}};
}

// Shows recipe 1 first, which has four rows. Those left over would appear in the comparison when a
// shorter recipe follows.
void TestFrmmain::lignesIngredients()
{
    QFETCH(int, numero);
    QFETCH(QList<LigneAffichee>, lignes);
    Banc banc;
    reglerTris(QStringLiteral("99"));
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    // Recipe 1 first, so that every display must remove the rows of the one before.
    banc.f().AfficherRecette(1);
    banc.f().AfficherRecette(numero);
    QCOMPARE(lignesAffichees(banc.f()), lignes);
    for (int i = 0; i < lignes.size(); ++i) {
        // Tests the control's own hidden flag, which stays meaningful whether or not the panel
        // around it has been brought into view.
        QVERIFY(!banc.controle(QStringLiteral("Ingre_%1").arg(i))->isHidden());
        if (i > 0) // the rows are stacked down the panel
            QVERIFY(banc.controle(QStringLiteral("Ingre_%1").arg(i))->y() >
                    banc.controle(QStringLiteral("Ingre_%1").arg(i - 1))->y());
    }
}

void TestFrmmain::textesDuPanneau()
{
    Banc banc;
    reglerTris(QStringLiteral("99"));
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    auto *preparation = banc.controle<QTextEdit>("Saisie_0");
    auto *complements = banc.controle<QTextEdit>("Saisie_1");
    banc.f().AfficherRecette(1);
    QCOMPARE(preparation->toPlainText(), QStringLiteral("Dorer le poulet."));
    QCOMPARE(complements->toPlainText(), QStringLiteral("Servir chaud."));
    // With a text present, the typing colour must not be white, unlike the empty case below.
    QVERIFY(complements->textColor() != QColor(Qt::white));
    // Empty complements: what the user types first shows in white.
    banc.f().AfficherRecette(3);
    QCOMPARE(preparation->toPlainText(), QStringLiteral("Rôtir."));
    QCOMPARE(complements->toPlainText(), QString());
    QCOMPARE(complements->textColor(), QColor(Qt::white));
    banc.f().AfficherRecette(2); // both texts without value
    QCOMPARE(preparation->toPlainText(), QString());
    QCOMPARE(complements->toPlainText(), QString());
    QCOMPARE(complements->textColor(), QColor(Qt::white));
    // Filling the box must not count as an edit of the user.
    QCOMPARE(preparation->document()->isModified(), false);
    // Typed in white on the box's own white, the complements were invisible: both
    // boxes show the panel's background, on which the typing colour reads.
    auto fond = [](QWidget *w) {
        // Takes the pixel three steps in from the bottom right corner, away from the first lines
        // of text, as a sample of the background.
        return w->grab().toImage().pixelColor(w->width() - 3, w->height() - 3);
    };
    QVERIFY(fond(complements->viewport()) != complements->textColor());
    QCOMPARE(fond(complements->viewport()), fond(preparation->viewport()));
    QCOMPARE(fond(complements->viewport()), fond(banc.controle<QWidget>("ContenuRecette")));
}

void TestFrmmain::photo_data()
{
    QTest::addColumn<QString>("nom"); // "@" stands for the program folder; "<null>" no value
    QTest::addColumn<bool>("image");
    // The content decides and not the extension: the file is called .jpg but holds PNG data, and
    // it must be shown.
    QTest::newRow("nom dans photos, contenu PNG") << "poulet.jpg" << true;
    // Blanks around the name and the capital <BR> are removed before the file is looked for. The
    // next row shows that the small letters <br> are not, so that name finds no file.
    QTest::newRow("blancs et <BR> retirés") << " poulet.jpg<BR>" << true;
    QTest::newRow("<br> en minuscules reste") << "poulet.jpg<br>" << false;
    QTest::newRow("chemin complet") << "@/ailleurs/tarte.bmp" << true;
    QTest::newRow("chemin à barres inverses") << "C:\\Recettes\\poulet.jpg" << false;
    QTest::newRow("blanc") << " " << false;
    QTest::newRow("sans valeur") << "<null>" << false;
    QTest::newRow("fichier absent") << "absent.jpg" << false;
    QTest::newRow("fichier qui n'est pas une image") << "bidon.jpg" << false;
    QTest::newRow("fichier vide") << "vide.jpg" << false;
}

// Shows recipe 3 with a real picture, then recipe 1 with the name under test. Without an image,
// the label must stay visible, empty and where it was.
void TestFrmmain::photo()
{
    QFETCH(QString, nom);
    QFETCH(bool, image);
    Banc banc;
    const QString dossier = banc.livre.dossier();
    ecrireImage(dossier + QStringLiteral("/photos/poulet.jpg"), QSize(300, 200), "PNG");
    ecrireImage(dossier + QStringLiteral("/photos/autre.jpg"), QSize(120, 240), "PNG");
    ecrireImage(dossier + QStringLiteral("/ailleurs/tarte.bmp"), QSize(90, 60), "BMP");
    {
        // The block closes both files at its end, so their contents are on disk before the window
        // reads them. The second one is created and left empty.
        QFile bidon(dossier + QStringLiteral("/photos/bidon.jpg"));
        QVERIFY(bidon.open(QIODevice::WriteOnly));
        bidon.write("Ceci n'est pas une image.\n");
        QFile vide(dossier + QStringLiteral("/photos/vide.jpg"));
        QVERIFY(vide.open(QIODevice::WriteOnly));
    }
    executer(banc, QStringLiteral("UPDATE Cocktails SET Photo = 'autre.jpg' WHERE Numero = 3"));
    if (nom == QLatin1String("<null>"))
        executer(banc, QStringLiteral("UPDATE Cocktails SET Photo = NULL WHERE Numero = 1"));
    else
        executer(banc, QStringLiteral("UPDATE Cocktails SET Photo = ? WHERE Numero = 1"),
                 {nom.replace(QLatin1Char('@'), dossier)});
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    auto *cadre = banc.controle<Panneau>("CadrePhoto");
    auto *photo = banc.controle<QLabel>("Photo");
    auto *imageTemp = banc.controle<QLabel>("ImageTemp");

    // A real picture first: a recipe without one must leave its place alone.
    f.AfficherRecette(3);
    QVERIFY(!photo->pixmap().isNull());
    const QRect placeAvant = photo->geometry();

    f.AfficherRecette(1);
    QVERIFY(!photo->isHidden()); // also without picture: the place the user clicks
    // A picture counts as present when the pixmap is not null; the same must hold for the hidden
    // copy in ImageTemp, so that the two labels agree.
    QCOMPARE(!photo->pixmap().isNull(), image);
    QCOMPARE(!imageTemp->pixmap().isNull(), image);
    // The frame's own text takes the place of a missing picture and has to disappear when there is
    // one.
    QCOMPARE(cadre->texte(), image ? QString() : QStringLiteral("Pas de photo"));
    if (image)
        QCOMPARE(photo->pixmap().size(), imageTemp->pixmap().size());
    else
        QCOMPARE(photo->geometry(), placeAvant);
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
}

void TestFrmmain::photoAjusteeDansLeCadre_data()
{
    // A size for each limiting side, and one smaller than the frame, which must be enlarged and
    // not shown at its own size.
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("parLaLargeur"); // the width is the limiting dimension
    QTest::newRow("large") << QSize(600, 150) << true;
    QTest::newRow("haute") << QSize(120, 480) << false;
    QTest::newRow("petite, agrandie") << QSize(40, 16) << true;
}

// The picture keeps its proportions, leaves the margin on its limiting dimension and is centred in
// the other. The frame's real size enters the calculation, so no pixel position is fixed here.
void TestFrmmain::photoAjusteeDansLeCadre()
{
    QFETCH(QSize, taille);
    QFETCH(bool, parLaLargeur);
    Banc banc;
    ecrireImage(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"), taille, "PNG");
    reglerTris(QStringLiteral("99"));
    QCOMPARE(banc.f().Charger(), Frmmain::Demarrage::Lance);
    banc.f().AfficherRecette(1);
    auto *cadre = banc.controle<Panneau>("CadrePhoto");
    auto *photo = banc.controle<QLabel>("Photo");
    QVERIFY(!photo->pixmap().isNull());
    QCOMPARE(photo->parentWidget(), cadre);
    QVERIFY(photo->hasScaledContents());
    const QRect p = photo->geometry();
    // About 13.3 pixels, which is not a whole number; this is why the comparisons below allow a
    // difference of one pixel.
    const double marge = 200.0 / 15; // 200 twips on each side of the limiting dimension
    auto proche = [](double lu, double attendu) { return std::abs(lu - attendu) <= 1.0; };
    // Height over width: 600 by 150 gives 0.25, so the expected height is a quarter of the width
    // shown.
    const double rapport = double(taille.height()) / taille.width();
    if (parLaLargeur) {
        QVERIFY2(proche(p.left(), marge), qPrintable(QString::number(p.left())));
        QVERIFY(proche(p.width(), cadre->width() - 2 * marge));
        QVERIFY(proche(p.height(), p.width() * rapport));
        QVERIFY(proche(p.top(), (cadre->height() - p.height()) / 2.0));
    } else {
        QVERIFY2(proche(p.top(), marge), qPrintable(QString::number(p.top())));
        QVERIFY(proche(p.height(), cadre->height() - 2 * marge));
        QVERIFY(proche(p.width(), p.height() / rapport));
        QVERIFY(proche(p.left(), (cadre->width() - p.width()) / 2.0));
    }
    // Whichever side was the limit, no part of the picture may go beyond the frame.
    QVERIFY(cadre->rect().contains(p));
}

// A failed switch once left the new mode's title and tag over an empty list while
// Tris and the marked button kept the old mode, and that button then did nothing.
void TestFrmmain::basculeEchouee()
{
    Banc banc;
    reglerTris(QStringLiteral("1"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    // The list of the old mode, kept to be compared after the failure and the refill.
    const QStringList avant = textes(Liste(f));
    QVERIFY(!avant.isEmpty());
    {
        // Holds the book during the click only. Both the fill of mode 6 and the return to mode 1
        // fail meanwhile, and the block releases the book before the checks.
        base::Connexion occupe = base::Connexion::ouvrir(base::ParametresBase::courants());
        QTest::mouseClick(banc.controle(QStringLiteral("Bouton_6")), Qt::LeftButton);
    }
    // Two fills failed but the user is told once.
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(tris(), QStringLiteral("1"));
    QVERIFY(!banc.controle(QStringLiteral("Bouton_6"))->estEnfonce());
    QCOMPARE(banc.controle(QStringLiteral("Bouton_1"))->couleurTexte(), QColor(Qt::black));
    QCOMPARE(Liste(f)->property("tag").toString(), QStringLiteral("1"));
    QCOMPARE(LTGauche(f)->text(), DefinitionTris().at(1).titre);
    // The book was held for both fills: the marked button refills the list.
    QVERIFY(textes(Liste(f)).isEmpty());
    // This is the button of the mode already in force. It must fill the list again instead of
    // treating the mode as done.
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_1")), Qt::LeftButton);
    QCOMPARE(textes(Liste(f)), avant);
    QVERIFY(!banc.controle(QStringLiteral("Bouton_1"))->estEnfonce());
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(tris(), QStringLiteral("1"));
}

// At -1000 twips the task-bar window's frame still covered the screen's corner.
void TestFrmmain::popGareeHorsDesEcrans()
{
    Banc banc;
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    QVERIFY(pop(f)->isVisible());
    // The frame's geometry is used and not just the window's, so that a border reaching onto a
    // screen is caught as well.
    for (const QScreen *ecran : QGuiApplication::screens())
        QVERIFY2(!ecran->geometry().intersects(pop(f)->frameGeometry()), qPrintable(ecran->name()));
    // A window manager that pulls it onto the screen finds it behind the main window.
    pop(f)->move(10, 10);
    // The correction may come with a later event, so the check is repeated for a while until the
    // main window covers the small one.
    QTRY_VERIFY(f.geometry().contains(pop(f)->geometry()));
}

void TestFrmmain::editeursAuPointeurDesListes()
{
    Banc banc;
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    // The drop-down editors must have the pointer of the lists from the start, before a recipe or
    // mode is shown.
    for (QComboBox *e : {LCategorie(f), LMateriel(f), LVerre(f), LCout(f), LDiff(f)})
        QCOMPARE(e->cursor().shape(), Frmmain::CurseurListes);
    QTest::mouseClick(banc.controle(QStringLiteral("Bouton_0")), Qt::LeftButton);
    QCOMPARE(Liste(f)->cursor().shape(), Frmmain::CurseurListes);
}

// A failed read once left the title of one recipe over the fields of the one shown
// before, and the panel's writes went to that other recipe.
void TestFrmmain::lectureEchoueeVideLePanneau()
{
    Banc banc;
    // Gives recipe 1 a real picture, so that the empty photo after the failure is a change and not
    // the state it had all along.
    ecrireImage(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"), QSize(60, 40), "PNG");
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    f.AfficherRecette(1);
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    QVERIFY(!Saisie(f, 0)->toPlainText().isEmpty());
    {
        // Another connection holds the book: every read of the display fails.
        base::Connexion occupe = base::Connexion::ouvrir(base::ParametresBase::courants());
        f.AfficherRecette(3);
    }
    // No recipe may count as shown after a failed read, or later writes would be sent to the wrong
    // one. The optional is empty instead of holding 1 or 3.
    QVERIFY(!f.recetteAffichee());
    for (int i = 0; i < 7; ++i)
        QCOMPARE(banc.controle(QStringLiteral("Data_%1").arg(i))->texte(), QString());
    QVERIFY(Saisie(f, 0)->toPlainText().isEmpty());
    QVERIFY(Saisie(f, 1)->toPlainText().isEmpty());
    QVERIFY(Photo(f)->pixmap().isNull());
    QCOMPARE(CadrePhoto(f)->texte(), QStringLiteral("Pas de photo"));
    // The ingredients go back to a single row 0 with nothing in it, the same as for a recipe
    // without lines.
    QCOMPARE(lignesAffichees(f),
             (QList<LigneAffichee>{{{"", "", false}, {"", "", false}, {"", "", false}}}));
    // Several parts of the display fail on the busy book, yet a single message tells the user, and
    // it gives the cause.
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    const QString message = banc.repondeur.messages.front().texte;
    QVERIFY2(message.startsWith(QStringLiteral("La recette ne peut pas être affichée.")) &&
                 message.contains(QStringLiteral("en cours d'utilisation")),
             qPrintable(message));
    // The next display that reads its recipe records it again.
    f.AfficherRecette(3);
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3));
}

// A number without a record differs from a failed read: there is no message, and the fields, texts
// and photo of the previous recipe stay. The ingredient rows, however, are emptied and no recipe
// counts as shown.
void TestFrmmain::numeroSansRecette()
{
    Banc banc;
    ecrireImage(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"), QSize(60, 40), "PNG");
    reglerTris(QStringLiteral("99"));
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    f.AfficherRecette(1);
    QStringList avant;
    for (int i = 0; i < 7; ++i)
        avant << banc.controle(QStringLiteral("Data_%1").arg(i))->texte();
    // Compared as HTML, so that a change of formatting would be noticed as well as one of text.
    const QString preparation = Saisie(f, 0)->toHtml();

    f.AfficherRecette(999);

    QStringList apres;
    for (int i = 0; i < 7; ++i)
        apres << banc.controle(QStringLiteral("Data_%1").arg(i))->texte();
    QCOMPARE(apres, avant);
    QCOMPARE(Saisie(f, 0)->toHtml(), preparation);
    QVERIFY(!Photo(f)->pixmap().isNull());
    QCOMPARE(CadrePhoto(f)->texte(), QString());
    QCOMPARE(lignesAffichees(f),
             (QList<LigneAffichee>{{{"", "", false}, {"", "", false}, {"", "", false}}}));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
    QVERIFY(!f.recetteAffichee()); // nothing to write to
}

// Shows each recipe and each group through every mode, then compares the book file byte for byte
// by its digest.
void TestFrmmain::parcoursSansEcriture()
{
    // Showing recipes and groups reads the book and writes nothing, not even
    // through the change signals of the controls the display fills.
    Banc banc;
    ecrireImage(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"), QSize(60, 40), "PNG");
    Frmmain &f = banc.f();
    QCOMPARE(f.Charger(), Frmmain::Demarrage::Lance);
    // Taken after the start, so it covers what browsing does and not the start-up itself.
    const QByteArray avant = empreinte(banc.db());
    QVERIFY(!avant.isEmpty());
    const QDateTime modifie = QFileInfo(banc.db()).lastModified();

    int recettes = 0;
    for (int i = 0; i < Liste(f)->topLevelItemCount(); ++i, ++recettes)
        choisir(f, Liste(f)->topLevelItem(i));
    int groupes = 0;
    for (int mode = 1; mode <= 7; ++mode) {
        QTest::mouseClick(banc.controle(QStringLiteral("Bouton_%1").arg(mode)), Qt::LeftButton);
        QCOMPARE(tris(), QString::number(mode));
        for (int i = 0; i < Liste(f)->topLevelItemCount(); ++i, ++groupes) {
            choisir(f, Liste(f)->topLevelItem(i));
            // Opens every recipe under the group as well, by the number in its key. value() throws
            // if a key holds no number, so a malformed one cannot pass unnoticed.
            for (int j = 0; j < LFilms(f)->topLevelItemCount(); ++j)
                f.AfficherRecette(
                    base::NumeroDeCle(LFilms(f)->topLevelItem(j)->data(0, Qt::UserRole).toString())
                        .value());
        }
    }
    QCOMPARE(recettes, 4);
    // The entries of modes 1 to 7 in order, 27 in all. The count proves that the loops really ran
    // and did not pass over empty lists.
    QCOMPARE(groupes, 4 + 2 + 5 + 6 + 3 + 5 + 2);
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
    QCOMPARE(empreinte(banc.db()), avant);
    // The date catches a write that put the same bytes back, which the digest alone would not
    // show.
    QCOMPARE(QFileInfo(banc.db()).lastModified(), modifie);
}

namespace {

// The second copy of refusAuDemarrage: takes the lock and keeps it until its input
// is closed.
int tenirVerrou(int argc, char **argv)
{
    // A core application is enough for a process that just holds a lock, and it needs no display.
    QCoreApplication application(argc, argv);
    QLockFile verrou(QString::fromLocal8Bit(argv[2]));
    // Does not wait: if the lock is already taken the child ends with 1 and never says it is
    // ready, so demarrer returns false.
    if (!verrou.tryLock(0))
        return 1;
    std::fputs("pret\n", stdout);
    // Output to a pipe is buffered, so without the flush the parent would wait for a line still
    // held in this process.
    std::fflush(stdout);
    // Blocks until the parent closes its end, or disappears. The lock lives on the stack and is
    // released when the function returns.
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

} // namespace

// Written out by hand because the program has two roles, the tests and the second copy, and
// because the environment must be prepared before Qt starts.
int main(int argc, char **argv)
{
    // Decided before anything else, so the child neither makes a configuration folder nor opens a
    // graphical application.
    if (argc == 3 && qstrcmp(argv[1], "--tenir-verrou") == 0)
        return tenirVerrou(argc, argv);

    // The settings store and the screens must be in place before any QSettings or
    // QApplication exists.
    QTemporaryDir configuration;
    // Moves the user settings into the temporary folder, which is deleted when main returns. The
    // child processes started by the tests inherit it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    // The two made-up screens are meant for the offscreen platform. With another one chosen in the
    // environment, its real screens are used and positionAuDemarrage stops at its first check.
    if (plateforme.isEmpty() || plateforme == "offscreen") {
        QFile ecrans(configuration.filePath(QStringLiteral("ecrans.json")));
        if (!ecrans.open(QIODevice::WriteOnly))
            return 1;
        // Describes one screen at 96 dots per inch and a ratio of 1, so a pixel is 15 twips, as
        // the expected positions assume.
        auto ecran = [](const char *nom, const QRect &r) {
            return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                .arg(QLatin1String(nom))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        ecrans.write(QStringLiteral(R"({"screens": [%1, %2]})")
                         .arg(ecran("Principal", EcranPrincipal), ecran("Second", SecondEcran))
                         .toUtf8());
        // The platform plugin reads this file while QApplication is being built, so it must be
        // fully written by then.
        ecrans.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ecrans.fileName()));
    }
    QApplication application(argc, argv);
    // Comes after the application object exists and before the first window is built.
    Application::preparer();
    TestFrmmain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmmain.moc"
