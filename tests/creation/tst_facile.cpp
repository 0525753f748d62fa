// The web import window on the real browser engine, offscreen: its start page, the page
// test, back and forward, the import's working files, the review panel and the visits.
#include "BaseTemporaire.h"
#include "ControlesFrmmain.h"
#include "DossierFacile.h"
#include "RepondeurTest.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "creation/Facile.h"
#include "creation/Navigateur.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace creation;
using namespace principal;
using namespace commun;

namespace {

// Milliseconds, and a ceiling rather than a delay: the QTRY waits and the click and hover loops
// below stop as soon as their condition holds.
constexpr int Attente = 30000; // the engine's first page can take long on a loaded machine

// The page test matches these texts to the letter. MarqueurB has two blanks after DEBUT, and the
// rows of testDePage_data expect the single-blank form and a lower-case MarqueurA to be refused,
// so neither constant may be tidied up.
const QString MarqueurA = QStringLiteral("<!-- TITRE RECETTE -->");
const QString MarqueurB = QStringLiteral("<!--DEBUT  TITRE DE LA RECETTE -->");

// The charset declaration matters for pages written to disk: no HTTP header states their encoding,
// and ecrirePage writes them as UTF-8.
QString page(const QString &corps)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title>"
                          "</head><body>") +
           corps + QStringLiteral("</body></html>");
}

// Answers the requests for its page as a partner site would: with one page, or with
// version n of it at the n-th request (from 1), under headers of its own when given. A
// server told to hold its answers keeps them until released, so a page stays loading
// meanwhile.
class ServeurPage : public QTcpServer
{
public:
    using Versions = std::function<QByteArray(int)>;

    // The fixed body becomes a version function that ignores the request number, so both
    // constructors share one answering path.
    explicit ServeurPage(QByteArray corps, bool retenir = false)
        : ServeurPage([corps = std::move(corps)](int) { return corps; }, {}, retenir)
    {}
    // `entetes` is pasted as it stands between the fixed headers, so each line in it must bring
    // its own line end, as in "Cache-Control: no-store\r\n". Empty adds nothing.
    ServeurPage(Versions versions, QByteArray entetes, bool retenir = false)
        : m_versions(std::move(versions)), m_entetes(std::move(entetes)), m_retenir(retenir)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is drained.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray demande = s->readAll();
                    if (!demande.contains("\r\n\r\n"))
                        return;
                    // Other paths, such as the icon a browser asks for by itself, get an empty 404
                    // before the counter moves. The numbers given to `m_versions` therefore count
                    // page requests alone.
                    if (!demande.startsWith("GET /recette.htm ")) {
                        s->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\n"
                                 "Content-Length: 0\r\n\r\n");
                        s->disconnectFromHost();
                        return;
                    }
                    // Counted on arrival, even when the answer is held: the first request is
                    // version 1 and keeps that number until liberer answers it.
                    const int n = ++m_demandesDeLaPage;
                    if (m_retenir)
                        m_enAttente.append({s, n});
                    else
                        repondre(s, n);
                });
                // The socket frees itself once the connection ends. A held entry may thus outlive
                // its socket, which is why the queue stores QPointer.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // With no port given, the system picks a free one, so several servers can run side by side
        // in one test. The handler is connected beforehand, so no connection goes unnoticed.
        listen(QHostAddress::LocalHost);
    }
    int demandesEnAttente() const { return int(m_enAttente.size()); }
    // The requests for the page itself, the site's icon aside.
    int demandesDeLaPage() const { return m_demandesDeLaPage; }
    // Answers the held requests in order of arrival, each with the number it was given then, and
    // lets later ones through at once.
    void liberer()
    {
        m_retenir = false;
        // The queue is emptied before the answers go out, so the loop runs over a list of its own.
        // Sockets closed in the meantime read as null and are skipped.
        for (const auto &[s, n] : std::exchange(m_enAttente, {}))
            if (s)
                repondre(s, n);
    }
    // The path must stay the one the request handler compares with. The port comes from the
    // listening socket, so take the address before calling close().
    QUrl adresse() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/recette.htm").arg(serverPort()));
    }

private:
    void repondre(QTcpSocket *s, int n)
    {
        // The body is bytes, not text: Content-Length must count the encoded form, where an "é" in
        // UTF-8 counts for two.
        const QByteArray corps = m_versions(n);
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                 "Connection: close\r\n" +
                 m_entetes + "Content-Length: " + QByteArray::number(corps.size()) + "\r\n\r\n" +
                 corps);
        // Qt sends what is still waiting to be written before it closes, so the answer is not cut
        // short.
        s->disconnectFromHost();
    }

    Versions m_versions;
    QByteArray m_entetes;
    bool m_retenir = false;
    int m_demandesDeLaPage = 0;
    QList<std::pair<QPointer<QTcpSocket>, int>> m_enAttente;
};

} // namespace

// The tests share one window, one database and one browser history, and Qt Test runs them in the
// order of their declaration. That order counts: chargement expects the start page still on show,
// creer expects an empty recipe table, and creerRefuse ends with the window closed. A test that
// opens the review panel presses Revenir or Creer to bring the browser back for the next one.
class TstFacile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void chargement();
    void testDePage_data();
    void testDePage();
    void pageServie();
    void precedentSuivant();
    void nouvelleFenetreDansLaVue();
    void ligneDEtat();
    void importEtRetour();
    void importDesExemples();
    void importDUnePageServie();
    void importDeLaPageAffichee_data();
    void importDeLaPageAffichee();
    void importSansSource();
    void importDUnePageTropLongue();
    void quitterEtRevenir();
    void creer();
    void creerRefuse();

private:
    // Shows a page in the window's browser and waits for its page test.
    void afficher(const QUrl &adresse);
    // Writes into the temporary program folder and returns the file's address. A page of the same
    // name is replaced.
    QUrl ecrirePage(const QString &nom, const QString &contenu);
    // A page whose whole surface is one link to `cible`.
    QUrl ecrirePageLien(const QString &nom, const QString &cible,
                        const QString &attributs = QString());

    // Declared first and so destroyed last: the settings folder outlives the windows and the
    // database.
    QTemporaryDir m_reglages;
    std::unique_ptr<BaseTemporaire> m_base;
    std::unique_ptr<RepondeurTest> m_repondeur;
    std::unique_ptr<Dialogues::Remplacement> m_remplacement;
    std::unique_ptr<Frmmain> m_principale;
    // Owned by hand: created in initTestCase and deleted in cleanupTestCase, before the main
    // window it was built on.
    Facile *m_fenetre = nullptr;
};

// The order is a chain: the settings path, labels, program folder, its files and the dialog
// replacement must all be in place before Frmmain and Facile are built, since the windows come up
// with them.
void TstFacile::initTestCase()
{
    // Settings of its own: the stored list mode decides what leaving refills.
    QVERIFY(m_reglages.isValid());
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
    base::InitLibelles();
    m_base = std::make_unique<BaseTemporaire>();
    const QString programme = m_base->dossier();
    // The database's temporary folder doubles as the program folder, so the pages, the photos
    // folder and the import's working files all land in a place the tests can inspect.
    base::DefinirDossierProgramme(programme);
    QFile reglages(programme + QStringLiteral("/installation.ini"));
    QVERIFY(reglages.open(QIODevice::WriteOnly));
    // chargement finds this address again in the tool tip of GotO1, reduced to its host: no scheme
    // and no final slash.
    reglages.write("[Installation]\nMotDePasseBase=TurnipHollow\n"
                   "AdresseSitePartenaire=https://www.recettes-partenaires.example/\n");
    reglages.close();
    // The shipped start page and sample pages.
    QVERIFY(CopierPagesFacile(programme));
    // The starting point for chargement, which expects the folder to exist: it must have been made
    // after this line.
    QVERIFY(!QDir(programme + QStringLiteral("/photos")).exists());

    m_repondeur = std::make_unique<RepondeurTest>();
    // From here on message boxes go to the responder, which records them, so no test waits for
    // someone to press a button.
    m_remplacement = std::make_unique<Dialogues::Remplacement>(*m_repondeur);
    m_principale = std::make_unique<Frmmain>();
    m_fenetre = new Facile(*m_principale);
    m_fenetre->show();
    // Waits for the start page's own test. Were it still pending, it could raise the counter
    // during the first afficher and be taken for the test of the new page.
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->testsDePage() > 0, Attente);
}

void TstFacile::cleanupTestCase()
{
    // The import window goes first, while the main window and the dialog replacement still exist.
    // The replacement then goes before the responder it refers to.
    delete m_fenetre;
    m_principale.reset();
    m_remplacement.reset();
    m_repondeur.reset();
    m_base.reset();
}

// Runs before each test and each data row, so the message counts checked below belong to the
// current one alone.
void TstFacile::init()
{
    m_repondeur->messages.clear();
}

QUrl TstFacile::ecrirePage(const QString &nom, const QString &contenu)
{
    const QString chemin = m_base->dossier() + QLatin1Char('/') + nom;
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu.toUtf8());
    return QUrl::fromLocalFile(chemin);
}

QUrl TstFacile::ecrirePageLien(const QString &nom, const QString &cible, const QString &attributs)
{
    // The link is stretched over the whole view so that a click or a move at (40, 40) hits it
    // whatever the window's size. `attributs` goes straight after the closing quote and must begin
    // with a blank. The "100%" texts survive arg() because no digit follows their percent sign.
    return ecrirePage(nom, page(QStringLiteral("<a href=\"%1\"%2 style=\"display:block;"
                                               "position:absolute;left:0;top:0;width:100%;"
                                               "height:100%\">x</a>")
                                    .arg(cible, attributs)));
}

void TstFacile::afficher(const QUrl &adresse)
{
    // The counter is read before the navigation starts, so a page test that ends quickly is still
    // seen as a change.
    const int avant = m_fenetre->testsDePage();
    m_fenetre->WebBrowser1->page()->setUrl(adresse);
    // Both conditions are needed: the counter shows that a page test has ended, the address that
    // the wanted page is the one shown. The comparison is exact, query included, so a page that
    // redirects would run into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->testsDePage() > avant &&
                                 m_fenetre->WebBrowser1->page()->url() == adresse,
                             Attente);
}

// Must stay the first test: it looks at the page the window opened by itself, before afficher has
// replaced it.
void TstFacile::chargement()
{
    Facile &f = *m_fenetre;
    QCOMPARE(f.WebBrowser1->page()->url(),
             QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/facile.htm")));
    QVERIFY(QDir(m_base->dossier() + QStringLiteral("/photos")).exists());
    QVERIFY(!f.Analyse->isVisible());
    QVERIFY(!f.Fond->isVisible());
    QCOMPARE(f.GotO1->toolTip(),
             QStringLiteral("Visiter le site www.recettes-partenaires.example"));
    QCOMPARE(f.Analyse->toolTip(), QStringLiteral("Récupérer la recette affichée"));
}

void TstFacile::testDePage_data()
{
    // An empty `contenu` means a file already in the program folder; otherwise testDePage writes
    // the page under the name in `fichier`.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("contenu");
    QTest::addColumn<bool>("importable");
    QTest::newRow("marqueur A") << "a.htm" << page(MarqueurA + "Tarte" + MarqueurA) << true;
    QTest::newRow("marqueur B") << "b.htm" << page(MarqueurB + "Gratin") << true;
    QTest::newRow("marqueur A en minuscules") << "c.htm" << page("<!-- titre recette -->") << false;
    QTest::newRow("marqueur B à un blanc")
        << "d.htm" << page("<!--DEBUT TITRE DE LA RECETTE -->") << false;
    QTest::newRow("exemple livré, modèle A") << "facile/exemple-modele-a.htm" << QString() << true;
    QTest::newRow("exemple livré, modèle B") << "facile/exemple-modele-b.htm" << QString() << true;
    QTest::newRow("page d'accueil") << "facile/facile.htm" << QString() << false;
}

void TstFacile::testDePage()
{
    QFETCH(QString, fichier);
    QFETCH(QString, contenu);
    QFETCH(bool, importable);
    const QUrl adresse = contenu.isEmpty()
                             ? QUrl::fromLocalFile(m_base->dossier() + QLatin1Char('/') + fichier)
                             : ecrirePage(fichier, contenu);
    afficher(adresse);
    // afficher returns after the page test has ended, so the button's state can be read at once,
    // also where it is expected to stay hidden.
    QCOMPARE(m_fenetre->Analyse->isVisible(), importable);
}

void TstFacile::pageServie()
{
    ServeurPage serveur(
        page(QStringLiteral("<p>") + MarqueurB + QStringLiteral("Soupe</p>")).toUtf8());
    QVERIFY(serveur.isListening());
    afficher(serveur.adresse());
    QVERIFY(m_fenetre->Analyse->isVisible());
    // Starting a navigation hides the button; it comes back only with a page that passes.
    ServeurPage lent(page(MarqueurA).toUtf8(), true);
    const int avant = m_fenetre->testsDePage();
    m_fenetre->WebBrowser1->page()->setUrl(lent.adresse());
    // Once the request has reached the server, the navigation is under way and cannot finish. The
    // checks that follow look at a page still loading, with no race against its end.
    QTRY_VERIFY_WITH_TIMEOUT(lent.demandesEnAttente() > 0, Attente);
    QVERIFY(!m_fenetre->Analyse->isVisible());
    QCOMPARE(m_fenetre->testsDePage(), avant);
    lent.liberer();
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->testsDePage() > avant, Attente);
    QVERIFY(m_fenetre->Analyse->isVisible());
}

// Navi[0] goes back and Navi[1] forward. Pages of earlier tests are still in the history, so only
// the forward button can be expected to be disabled after `deux`.
void TstFacile::precedentSuivant()
{
    Facile &f = *m_fenetre;
    const QUrl un = ecrirePage(QStringLiteral("un.htm"), page(MarqueurA));
    const QUrl deux = ecrirePage(QStringLiteral("deux.htm"), page("deux"));
    afficher(un);
    afficher(deux);
    QTRY_VERIFY(f.Navi[0]->isEnabled());
    QVERIFY(!f.Navi[1]->isEnabled());

    const int avant = f.testsDePage();
    // setEnfonce(true) stands for a press: the action runs and the button is up again when the
    // call returns. The tests use it for all of the window's image buttons.
    f.Navi[0]->setEnfonce(true);
    QVERIFY(!f.Navi[0]->estEnfonce());
    QTRY_VERIFY_WITH_TIMEOUT(f.testsDePage() > avant && f.WebBrowser1->page()->url() == un,
                             Attente);
    QTRY_VERIFY(f.Navi[1]->isEnabled());
    QVERIFY(f.Analyse->isVisible());

    f.Navi[1]->setEnfonce(true);
    // Checked without waiting: the press itself hides the button, before `deux` has had time to
    // load. As `deux` has no marker, the button has no reason to return.
    QVERIFY(!f.Analyse->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.WebBrowser1->page()->url() == deux, Attente);
    QTRY_VERIFY(!f.Navi[1]->isEnabled());
}

void TstFacile::nouvelleFenetreDansLaVue()
{
    const QUrl cible = ecrirePage(QStringLiteral("cible.htm"), page(MarqueurB));
    const QUrl lien = ecrirePageLien(QStringLiteral("lien.htm"), QStringLiteral("cible.htm"),
                                     QStringLiteral(" target=\"_blank\""));
    afficher(lien);
    // The browser view hands its input to an inner widget, reached through the focus proxy. Mouse
    // events have to be sent there.
    QWidget *surface = m_fenetre->WebBrowser1->focusProxy();
    QVERIFY(surface);
    // The renderer takes clicks once it has drawn the page: click until the link reacts.
    QElapsedTimer attente;
    attente.start();
    while (m_fenetre->WebBrowser1->page()->url() != cible && attente.elapsed() < Attente) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 40));
        QTest::qWait(300);
    }
    // The address can change before the page is complete, so the wait also covers the end of
    // loading and the return of the import button.
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->WebBrowser1->page()->url() == cible &&
                                 !m_fenetre->WebBrowser1->page()->isLoading() &&
                                 m_fenetre->Analyse->isVisible(),
                             Attente);
    QVERIFY(m_fenetre->Analyse->isVisible());
    // The window's own browser is a child widget and is not in this list. A view found here would
    // be a separate window opened for the link.
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(fenetres.begin(), fenetres.end(),
                         [](QWidget *w) { return qobject_cast<QWebEngineView *>(w) != nullptr; }));
}

void TstFacile::ligneDEtat()
{
    // The status line showed only hovered links, and kept the last one after a navigation.
    Facile &f = *m_fenetre;
    const QUrl cible = ecrirePage(QStringLiteral("cible-etat.htm"), page(MarqueurA));
    const QUrl lien =
        ecrirePageLien(QStringLiteral("lien-etat.htm"), QStringLiteral("cible-etat.htm"));
    afficher(lien);
    QCOMPARE(f.Status->text(), QString());
    QWidget *surface = f.WebBrowser1->focusProxy();
    QVERIFY(surface);
    // The renderer reports hovering once it has drawn the page: move until it does.
    QElapsedTimer attente;
    attente.start();
    for (int i = 0; f.Status->text() != cible.toString() && attente.elapsed() < Attente; ++i) {
        // The pointer swings between x = 40 and x = 41, so each pass is a real movement; repeating
        // the same position might not be reported.
        QTest::mouseMove(surface, QPoint(40 + i % 2, 40));
        QTest::qWait(100);
    }
    QCOMPARE(f.Status->text(), cible.toString());

    // A held answer keeps the page in its opening state, long enough to read the status text that
    // the end of the load clears.
    ServeurPage lent(page(MarqueurA).toUtf8(), true);
    const int avant = f.testsDePage();
    f.WebBrowser1->page()->setUrl(lent.adresse());
    QTRY_VERIFY_WITH_TIMEOUT(lent.demandesEnAttente() > 0, Attente);
    QCOMPARE(f.Status->text(),
             QStringLiteral("Ouverture de la page ") + lent.adresse().toString() + "...");
    lent.liberer();
    QTRY_VERIFY_WITH_TIMEOUT(f.testsDePage() > avant, Attente);
    QCOMPARE(f.Status->text(), QString());
}

void TstFacile::importEtRetour()
{
    Facile &f = *m_fenetre;
    afficher(
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-a.htm")));
    QVERIFY(f.Analyse->isVisible());
    // Working files left by an earlier run go too.
    QFile photo(m_base->dossier() + QStringLiteral("/photo.bmp"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write("vieux");
    photo.close();

    f.Analyse->setEnfonce(true);
    QVERIFY(!f.Analyse->estEnfonce());
    QVERIFY(f.Fond->isVisible());
    QVERIFY(!f.WebBrowser1->isVisible());
    QVERIFY(!f.Analyse->isVisible());
    // The casts give the list a single element type; the widgets are of different classes.
    for (QWidget *w : {static_cast<QWidget *>(f.Status), static_cast<QWidget *>(f.Navi[0]),
                       static_cast<QWidget *>(f.Navi[1]), static_cast<QWidget *>(f.GotO1)})
        QVERIFY(!w->isVisible());
    QVERIFY(f.Quit->isVisible());
    QVERIFY(!QFile::exists(m_base->dossier() + QStringLiteral("/temp.txt")));
    QVERIFY(!QFile::exists(m_base->dossier() + QStringLiteral("/photo.bmp")));

    // One value for each kind of box. Revenir empties the title, the Liste boxes and the
    // ingredient rows but leaves DReal, so "20 min" is expected to survive.
    f.TitreRecette->setText(QStringLiteral("Clafoutis"));
    f.DReal->setText(QStringLiteral("20 min"));
    f.Liste[3]->setText(QStringLiteral("35 min"));
    f.Ingre[0]->setText(QStringLiteral("cerises"));
    f.Revenir->setEnfonce(true);
    QVERIFY(!f.Revenir->estEnfonce());
    QVERIFY(f.WebBrowser1->isVisible());
    QVERIFY(f.Status->isVisible());
    QVERIFY(f.Analyse->isVisible());
    QVERIFY(!f.Fond->isVisible());
    QVERIFY(f.TitreRecette->text().isEmpty());
    QVERIFY(f.Liste[3]->text().isEmpty());
    QVERIFY(f.Ingre[0]->text().isEmpty());
    QCOMPARE(f.DReal->text(), QStringLiteral("20 min"));
}

void TstFacile::importDesExemples()
{
    Facile &f = *m_fenetre;
    // As the start page links them: the address carries the partner site's group.
    QUrl a =
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-a.htm"));
    // The query does not change which file is loaded, but it is part of the page's address, and
    // afficher waits for it too.
    a.setQuery(QStringLiteral("recette=101&groupid=20"));
    afficher(a);
    f.Analyse->setEnfonce(true);
    // The import is finished when setEnfonce returns, so the boxes are read without waiting.
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Clafoutis aux cerises"));
    QCOMPARE(f.calorie->text(), QStringLiteral("Un dessert de saison, tout simple"));
    QCOMPARE(f.ListeIngre->count(), 39);
    QCOMPARE(f.Liste[0]->text(), QStringLiteral("Moyen"));
    QCOMPARE(f.Liste[1]->text(), QStringLiteral("Facile"));
    QCOMPARE(f.Liste[2]->text(), QStringLiteral("Un muscat doux"));
    QCOMPARE(f.Liste[3]->text(), QStringLiteral("35 min"));
    QCOMPARE(f.Liste[4]->text(), QStringLiteral("6 personnes"));
    QCOMPARE(f.Liste[5]->text(), QStringLiteral("Desserts"));
    QCOMPARE(f.DReal->text(), QStringLiteral("20 min"));
    QCOMPARE(f.nombreLignes(), 6);
    // The quantity, unit and ingredient boxes keep their joining blanks, so that a row reads on as
    // one phrase: "500 " + "g de " + "cerises".
    QCOMPARE(f.Qte[0]->text(), QStringLiteral("500 "));
    QCOMPARE(f.Qte2[0]->text(), QStringLiteral("g de "));
    QCOMPARE(f.Ingre[0]->text(), QStringLiteral("cerises"));
    QCOMPARE(f.Ingre[1]->text(), QStringLiteral("oeufs"));
    QVERIFY(f.Saisie[0]->toPlainText().contains(QStringLiteral("Laisser tiédir")));
    QVERIFY(!f.Saisie[0]->toPlainText().contains(QStringLiteral("<B>")));
    QVERIFY(f.Saisie[1]->toPlainText().contains(QStringLiteral("cerises bien mûres")));
    // No network: no picture, and the picture's address as its tool tip.
    QVERIFY(f.Photo->pixmap().isNull());
    QVERIFY(f.Photo->toolTip().endsWith(QStringLiteral("images/clafoutis.jpg")));
    // The browser is hidden behind the panel; going back puts it on show for the second sample.
    f.Revenir->setEnfonce(true);

    QUrl b =
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-b.htm"));
    b.setQuery(QStringLiteral("recette=102&groupid=18"));
    afficher(b);
    f.Analyse->setEnfonce(true);
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Velouté de carottes"));
    QCOMPARE(f.calorie->text(), QStringLiteral("Doux et parfumé"));
    QCOMPARE(f.Liste[0]->text(), QStringLiteral("Peu Cher"));
    QCOMPARE(f.Liste[1]->text(), QStringLiteral("Facile"));
    QCOMPARE(f.Liste[5]->text(), QStringLiteral("Légumes"));
    QCOMPARE(f.Liste[3]->text(), QStringLiteral("25 min"));
    QCOMPARE(f.nombreLignes(), 5);
    QCOMPARE(f.Qte2[3]->text(), QStringLiteral("cl. de "));
    QCOMPARE(f.Ingre[3]->text(), QStringLiteral("crème"));
    QVERIFY(f.Saisie[0]->toPlainText().contains(QStringLiteral("Servir bien chaud")));
    QVERIFY(f.Saisie[1]->toPlainText().contains(QStringLiteral("cumin")));
    // The rows of the earlier import are gone.
    QVERIFY(!m_fenetre->findChild<QLineEdit *>(QStringLiteral("Ingre_5")));
    f.Revenir->setEnfonce(true);
}

void TstFacile::importDUnePageServie()
{
    // The parsers get the page as the site sent it: upper-case tags and its line ends,
    // which the browser's own serialisation would change.
    QFile exemple(m_base->dossier() + QStringLiteral("/facile/exemple-modele-a.htm"));
    QVERIFY(exemple.open(QIODevice::ReadOnly));
    // Gives the shipped sample CRLF line ends. The expected title and row count are those of the
    // file read from disk, so the line ends must not change the result.
    ServeurPage serveur(exemple.readAll().replace("\n", "\r\n"));
    afficher(serveur.adresse());
    QVERIFY(m_fenetre->Analyse->isVisible());
    m_fenetre->Analyse->setEnfonce(true);
    QCOMPARE(m_fenetre->TitreRecette->text(), QStringLiteral("Clafoutis aux cerises"));
    QCOMPARE(m_fenetre->nombreLignes(), 6);
    // The last of the six rows: the parser has reached the end of the ingredient block.
    QCOMPARE(m_fenetre->Ingre[5]->text(), QStringLiteral("sel"));
    m_fenetre->Revenir->setEnfonce(true);
}

void TstFacile::importDeLaPageAffichee_data()
{
    // Four rows cross two questions: whether the browser may keep the page, and whether the site
    // still answers. The expected result is the same in all of them.
    QTest::addColumn<QByteArray>("entetes");
    QTest::addColumn<bool>("siteArrete");
    const QByteArray aNePasGarder = "Cache-Control: no-store\r\n";
    QTest::newRow("page gardée, le site répond autrement") << QByteArray() << false;
    QTest::newRow("page gardée, le site arrêté") << QByteArray() << true;
    QTest::newRow("page à ne pas garder, le site répond autrement") << aNePasGarder << false;
    QTest::newRow("page à ne pas garder, le site arrêté") << aNePasGarder << true;
}

void TstFacile::importDeLaPageAffichee()
{
    // The import downloaded the address again: it showed the site's next version of the
    // page, or an empty panel once the site was gone.
    QFETCH(QByteArray, entetes);
    QFETCH(bool, siteArrete);
    Facile &f = *m_fenetre;
    ServeurPage serveur(
        [](int n) {
            // The title carries the request number. The page on show is "Tarte 1"; a second
            // download would give "Tarte 2".
            return page(MarqueurA + QStringLiteral("Tarte %1").arg(n) + MarqueurA).toUtf8();
        },
        entetes);
    afficher(serveur.adresse());
    QVERIFY(f.Analyse->isVisible());
    // Closing stops the listening, so a new download could not connect. The page already shown is
    // not affected.
    if (siteArrete)
        serveur.close();

    f.Analyse->setEnfonce(true);
    QVERIFY(m_repondeur->messages.empty());
    QVERIFY(f.Fond->isVisible());
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Tarte 1"));
    // The title alone would not reveal a second request whose answer was ignored; the counter
    // does.
    QCOMPARE(serveur.demandesDeLaPage(), 1);
    f.Revenir->setEnfonce(true);
}

void TstFacile::importSansSource()
{
    // A page whose source could not be had imported as an empty panel, without a word.
    Facile &f = *m_fenetre;
    // No source is left by the time of the import: the headers forbid keeping the page, the server
    // is closed, and the script below removes the marker from the live document.
    ServeurPage sansCache([](int) { return page(MarqueurB + QStringLiteral("Gratin")).toUtf8(); },
                          "Cache-Control: no-store\r\n");
    afficher(sansCache.adresse());
    QVERIFY(f.Analyse->isVisible());
    sansCache.close();
    // The page's own script has since taken its marker out of the document.
    bool retire = false;
    f.WebBrowser1->page()->runJavaScript(QStringLiteral("document.body.innerHTML = 'Gratin'; true"),
                                         [&retire](const QVariant &) { retire = true; });
    // The script runs in another process and answers later. Waiting for its reply ensures the
    // marker is gone before the import, and that `retire` still exists when the callback writes to
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(retire, Attente);

    f.Analyse->setEnfonce(true);
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte,
             QStringLiteral("La recette de cette page n'a pas pu être récupérée."));
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Exclamation);
    QCOMPARE(sansCache.demandesDeLaPage(), 1);
    // Back to the page, as it was.
    QVERIFY(!f.Analyse->estEnfonce());
    QVERIFY(!f.Fond->isVisible());
    QVERIFY(f.WebBrowser1->isVisible());
    for (QWidget *w : {static_cast<QWidget *>(f.Status), static_cast<QWidget *>(f.Navi[0]),
                       static_cast<QWidget *>(f.Navi[1]), static_cast<QWidget *>(f.GotO1)})
        QVERIFY(w->isVisible());
    QVERIFY(!QFile::exists(m_base->dossier() + QStringLiteral("/temp.txt")));
}

void TstFacile::importDUnePageTropLongue()
{
    // A page too long to be taken whole is imported shortened, and the window says so.
    Facile &f = *m_fenetre;
    afficher(
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-a.htm")));
    f.Analyse->setEnfonce(true);
    // A page of ordinary length gives no message, so the one expected further down comes from the
    // length.
    QVERIFY(m_repondeur->messages.empty());
    f.Revenir->setEnfonce(true);

    // The ingredient block holds 1001 dashes and the import is expected to stop at 1000 rows: one
    // too many is enough to bring the notice.
    afficher(ecrirePage(QStringLiteral("longue.htm"),
                        page(MarqueurA + QStringLiteral("Tirets") + MarqueurA +
                             QStringLiteral("\n<!-- debut ingredient -->\n") + QString(1001, u'-') +
                             QStringLiteral("\n</UL><!-- fin ingredient -->\n"))));
    f.Analyse->setEnfonce(true);
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Tirets"));
    QCOMPARE(f.nombreLignes(), 1000);
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte,
             QStringLiteral("Cette page est trop longue : la recette récupérée a été raccourcie."));
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Information);
    QVERIFY(f.Fond->isVisible());
    f.Revenir->setEnfonce(true);
}

void TstFacile::quitterEtRevenir()
{
    Facile &f = *m_fenetre;
    // Registers an opener under number 1 that shows the existing window instead of building a new
    // one. It captures this test object and is withdrawn at the end of the test, before the window
    // is deleted.
    FenetresOutils::enregistrer(1, [this](Frmmain &principale) -> QWidget * {
        return FenetresOutils::afficherALaPlace(m_fenetre, principale);
    });
    afficher(
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-b.htm")));
    f.Analyse->setEnfonce(true);
    f.TitreRecette->setText(QStringLiteral("Velouté"));
    f.Ingre[0]->setText(QStringLiteral("carottes"));
    // Taken before leaving, to be compared once the window is back: neither the address nor the
    // number of page tests may have moved.
    const QUrl adresse = f.WebBrowser1->page()->url();
    const int tests = f.testsDePage();

    f.Quit->setEnfonce(true);
    QVERIFY(!f.isVisible());
    QVERIFY(!f.Quit->estEnfonce());
    // Created after the window is closed, so it counts only loads started by showing it again.
    QSignalSpy chargements(f.WebBrowser1->page(), &QWebEnginePage::loadStarted);
    QCOMPARE(FenetresOutils::afficher(1, *m_principale), static_cast<QWidget *>(&f));
    QVERIFY(f.isVisible());
    QVERIFY(!m_principale->isVisible());
    QVERIFY(f.Fond->isVisible());
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Velouté"));
    QCOMPARE(f.Ingre[0]->text(), QStringLiteral("carottes"));
    // Whatever the new showing posted has run once a timer posted after it fires.
    bool passe = false;
    QTimer::singleShot(0, &f, [&passe] { passe = true; });
    QTRY_VERIFY(passe);
    QCOMPARE(chargements.count(), 0);
    QCOMPARE(f.WebBrowser1->page()->url(), adresse);
    QCOMPARE(f.testsDePage(), tests);
    f.Revenir->setEnfonce(true);
    FenetresOutils::enregistrer(1, {});
}

void TstFacile::creer()
{
    Facile &f = *m_fenetre;
    afficher(
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-a.htm")));
    f.Analyse->setEnfonce(true);
    // The title is cleaned when the recipe is created: the quotes are dropped and the slash
    // becomes a blank, so Tarte "1/2" sel is stored as Tarte 1 2 sel, and the photo's name is
    // built from the cleaned title.
    f.TitreRecette->setText(QStringLiteral("Tarte \"1/2\" sel"));
    // A cooking time is required; creerRefuse shows what happens without one.
    f.Liste[3]->setText(QStringLiteral("35 min"));
    // The apostrophe is dropped on the way to the VIN table, giving "Vin dAlsace".
    f.Liste[2]->setText(QStringLiteral("Vin d'Alsace"));
    f.Ingre[0]->setText(QStringLiteral("sel"));
    f.Creer->setEnfonce(true);

    QVERIFY(f.RecetteCreee());
    QVERIFY(!f.Creer->estEnfonce());
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte, QStringLiteral("Création réussie ! "));
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Information);
    QVERIFY(f.WebBrowser1->isVisible());
    QVERIFY(!f.Fond->isVisible());
    QVERIFY(f.Analyse->isVisible());
    // The boxes keep their contents until the next import.
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Tarte 1 2 sel"));
    // The whole table is compared, so no earlier test may create a recipe.
    QCOMPARE(lignesDe(*m_base, QStringLiteral("SELECT Recette, Photo FROM Cocktails")),
             (QList<QVariantList>{
                 {QStringLiteral("Tarte 1 2 sel"), QStringLiteral("Tarte 1 2 sel.jpg")}}));
    QCOMPARE(lignesDe(*m_base, QStringLiteral("SELECT VIN FROM VIN")).at(0).at(0).toString(),
             QStringLiteral("Vin dAlsace"));

    // Leaving after a creation refills the main window's list.
    QCOMPARE(Liste(*m_principale)->topLevelItemCount(), 0);
    f.Quit->setEnfonce(true);
    QCOMPARE(Liste(*m_principale)->topLevelItemCount(), 1);
    // Quit has hidden the window. It is shown again because isVisible() is false for any child of
    // a hidden window, and the next test relies on it.
    m_fenetre->show();
}

void TstFacile::creerRefuse()
{
    Facile &f = *m_fenetre;
    afficher(
        QUrl::fromLocalFile(m_base->dossier() + QStringLiteral("/facile/exemple-modele-b.htm")));
    f.Analyse->setEnfonce(true);
    f.TitreRecette->setText(QStringLiteral("Velouté \"1/2\" \\ crème"));
    // The sample brings its own cooking time, "25 min", so the box has to be emptied to provoke
    // the refusal.
    f.Liste[3]->clear();
    f.Creer->setEnfonce(true);
    // creer left this true, so the check also shows that an earlier success does not carry over.
    QVERIFY(!f.RecetteCreee());
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte,
             QStringLiteral("Veuillez d'abord saisir une durée de cuisson !"));
    // A refused press cleaned the title in its box.
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Velouté \"1/2\" \\ crème"));
    // The browser buttons stand beside the panel, which stays.
    QVERIFY(f.Fond->isVisible());
    QVERIFY(f.Status->isVisible());
    QVERIFY(f.GotO1->isVisible());
    QVERIFY(!f.WebBrowser1->isVisible());
    // Leaving now rebuilds nothing.
    Liste(*m_principale)->clear();
    f.Quit->setEnfonce(true);
    QCOMPARE(Liste(*m_principale)->topLevelItemCount(), 0);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Called once the application exists and before initTestCase builds the first browser view.
    PreparerNavigateur();
    TstFacile test;
    // The result is the number of failed tests, 0 when all pass. cleanupTestCase has deleted the
    // windows by then, while the application object is still alive.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_facile.moc"
