// The browser comes with the web import window: the program starts without the browser
// engine and without any OpenGL context, and the first opening of tool 1 loads the
// module, which shows its start page. On xcb, where OpenGL is real.
#include "BaseTemporaire.h"
#include "ControlesFrmmain.h"
#include "DossierFacile.h"
#include "RepondeurTest.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "creation/Navigateur.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace creation;
using namespace principal;
using namespace commun;

namespace {

constexpr int Attente = 30000; // the engine's first page can take long on a loaded machine

// The names of the process's threads: a software renderer shows as llvmpipe-<n>.
QStringList nomsDesFils()
{
    QStringList noms;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString &t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(taches.filePath(t + QStringLiteral("/comm")));
        if (f.open(QIODevice::ReadOnly))
            noms.append(QString::fromUtf8(f.readAll()).trimmed());
    }
    return noms;
}

} // namespace

class TstNavigateur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void demarrageSansOpenGL();
    void moduleIntrouvable();
    void premiereOuvertureChargeLeNavigateur();

private:
    QTemporaryDir m_reglages;
    std::unique_ptr<BaseTemporaire> m_base;
    RepondeurTest m_repondeur;
    std::unique_ptr<Dialogues::Remplacement> m_remplacement;
    std::unique_ptr<Frmmain> m_principale;
    QPointer<QWidget> m_facile;
};

void TstNavigateur::initTestCase()
{
    QVERIFY(m_reglages.isValid());
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
    m_base = std::make_unique<BaseTemporaire>();
    const QString programme = m_base->dossier();
    base::DefinirDossierProgramme(programme);
    QFile reglages(programme + QStringLiteral("/installation.ini"));
    QVERIFY(reglages.open(QIODevice::WriteOnly));
    reglages.write("[Installation]\nMotDePasseBase=TurnipHollow\n");
    reglages.close();
    QVERIFY(CopierPagesFacile(programme));
    m_remplacement = std::make_unique<Dialogues::Remplacement>(m_repondeur);
    // As the program registers tool 1.
    FenetresOutils::enregistrer(1, [this](Frmmain &principale) -> QWidget * {
        if (!m_facile)
            m_facile = CreerFacile(principale);
        return m_facile ? FenetresOutils::afficherALaPlace(m_facile, principale) : nullptr;
    });
    m_principale = std::make_unique<Frmmain>();
    Frmmain::largeurEcran() = [] { return 1024; };
    QCOMPARE(m_principale->Charger(), Frmmain::Demarrage::Lance);
    QVERIFY(QTest::qWaitForWindowExposed(m_principale.get()));
}

void TstNavigateur::cleanupTestCase()
{
    delete m_facile;
    m_principale.reset();
    FenetresOutils::enregistrer(1, {});
    m_remplacement.reset();
    m_base.reset();
}

void TstNavigateur::demarrageSansOpenGL()
{
    // The main window is up and painted: no context was made, no renderer started.
    QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);
    const QStringList fils = nomsDesFils();
    for (const QString &nom : fils)
        QVERIFY2(!nom.startsWith(QLatin1String("llvmpipe")), qPrintable(fils.join(u' ')));
}

void TstNavigateur::moduleIntrouvable()
{
    const QString chemin = CheminModuleNavigateur();
    CheminModuleNavigateur() = m_base->dossier() + QStringLiteral("/absent.so");
    Outils(*m_principale, 1)->setEnfonce(true);
    CheminModuleNavigateur() = chemin;
    QCOMPARE(m_repondeur.messages.size(), std::size_t(1));
    QVERIFY(m_repondeur.messages.front().texte.contains(QStringLiteral("absent.so")));
    QVERIFY(!m_facile);
    QVERIFY(m_principale->isVisible());
    QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);
}

void TstNavigateur::premiereOuvertureChargeLeNavigateur()
{
    Outils(*m_principale, 1)->setEnfonce(true);
    QVERIFY(m_facile);
    QCOMPARE(m_facile->metaObject()->className(), "creation::Facile");
    QVERIFY(QTest::qWaitForWindowExposed(m_facile));
    QVERIFY(!m_principale->isVisible());
    // The engine found the shared context it renders with, and shows the start page.
    QVERIFY(QOpenGLContext::globalShareContext());
    QWidget *vue = m_facile->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QVERIFY(vue);
    QTRY_COMPARE_WITH_TIMEOUT(vue->property("title").toString(),
                              QStringLiteral("Mijotine – Création facile"), Attente);
    QVERIFY(vue->property("url").toUrl().path().endsWith(QStringLiteral("/facile/facile.htm")));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    CheminModuleNavigateur() =
        qEnvironmentVariable("MIJOTINE_PROGRAMME") + QStringLiteral("/mijotine-web.so");
    TstNavigateur test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_navigateur.moc"
