// Process start to the main window shown, against a bare Qt window program: the same
// binary is started again as a child in either role, and the parent times each run
// from the start of the process to its exit right after the window was first painted.
// Run on the generated book of 10,000 recipes, the main window opening in mode 0 and
// in mode 6 (the stored list mode), the splash not asked for.
//
// Usage: bench_demarrage [runs]            the comparison, median of `runs` (15)
//        bench_demarrage --livre <folder>  only writes the book and the installation
//                                          settings there (for a profiler run of
//        bench_demarrage --mijotine <folder>, XDG_CONFIG_HOME pointing at settings)

#include "GenerateurLivre.h"
#include "base/CleDerivee.h"
#include "base/DossierProgramme.h"
#include "base/ParametresBase.h"
#include "commun/Application.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process at the event loop's first turn, once the shown window has been
// painted. Neither role takes its windows apart: the time measured is the start.
int attendreAffichage(QApplication &app, QWidget &fenetre)
{
    QTimer::singleShot(0, &app, [&] {
        fenetre.repaint();
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}

// The program's own start-up, as src/main.cpp runs it, in a given program folder.
int enfantMijotine(int argc, char **argv, const QString &dossier)
{
    base::AnticiperDerivation(dossier);
    QApplication app(argc, argv);
    commun::Application::preparer();
    base::DefinirDossierProgramme(dossier);
    Frmmain fenetre;
    Frmmain::largeurEcran() = [] { return 1024; };
    if (fenetre.Charger() != Frmmain::Demarrage::Lance)
        return 1;
    return attendreAffichage(app, fenetre);
}

int enfantNu(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.resize(1024, 771);
    fenetre.show();
    return attendreAffichage(app, fenetre);
}

void ecrireLivre(const QString &dossier)
{
    const base::ParametresBase p{QDir(dossier).filePath(QStringLiteral("db.mdb")),
                                 QStringLiteral("TurnipHollow")};
    banc::GenererLivre(p);
    QFile installation(QDir(dossier).filePath(QStringLiteral("installation.ini")));
    installation.open(QIODevice::WriteOnly);
    installation.write("[Installation]\nMotDePasseBase=TurnipHollow\n");
}

// The settings of a user whose list mode is `mode`, in a folder of their own.
void ecrireReglages(const QString &dossier, int mode)
{
    QSettings reglages(QDir(dossier).filePath(QStringLiteral("Mijotine/Mijotine.ini")),
                       QSettings::IniFormat);
    reglages.setValue(QStringLiteral("Settings/Tris"), QString::number(mode));
    reglages.setValue(QStringLiteral("Settings/SplashAuto"), QStringLiteral("Faux"));
}

double medianeMs(const QStringList &arguments, const QString &reglages, int fois)
{
    QList<double> temps;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), reglages);
    for (int i = 0; i < fois; ++i) {
        QProcess enfant;
        enfant.setProcessEnvironment(env);
        QElapsedTimer chrono;
        chrono.start();
        enfant.start(QCoreApplication::applicationFilePath(), arguments);
        enfant.waitForFinished(60000);
        temps.append(chrono.nsecsElapsed() / 1e6);
        if (enfant.exitCode() != 0)
            std::fprintf(stderr, "%s: code de sortie %d\n", qPrintable(arguments.first()),
                         enfant.exitCode());
    }
    std::sort(temps.begin(), temps.end());
    return temps.at(temps.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && qstrcmp(argv[1], "--mijotine") == 0)
        return enfantMijotine(1, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && qstrcmp(argv[1], "--nu") == 0)
        return enfantNu(1, argv);

    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--livre") == 0) {
        ecrireLivre(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QTemporaryDir dossier;
    ecrireLivre(dossier.path());
    QTemporaryDir reglages0;
    QTemporaryDir reglages6;
    ecrireReglages(reglages0.path(), 0);
    ecrireReglages(reglages6.path(), 6);

    // scripts/lancer-bench.sh passes the options of the other benches: only a number counts.
    bool nombre = false;
    const int demandees = argc >= 2 ? QByteArray(argv[1]).toInt(&nombre) : 0;
    const int fois = nombre ? std::max(1, demandees) : 15;
    const QStringList nu{QStringLiteral("--nu")};
    const QStringList mijotine{QStringLiteral("--mijotine"), dossier.path()};
    // Warm the caches.
    medianeMs(nu, reglages0.path(), 2);
    medianeMs(mijotine, reglages0.path(), 2);
    medianeMs(mijotine, reglages6.path(), 2);
    // Interleaved rounds, so a change of the machine's load weighs on all three alike.
    QList<double> tNu, t0, t6;
    for (int i = 0; i < fois; ++i) {
        tNu.append(medianeMs(nu, reglages0.path(), 1));
        t0.append(medianeMs(mijotine, reglages0.path(), 1));
        t6.append(medianeMs(mijotine, reglages6.path(), 1));
    }
    const auto mediane = [](QList<double> t) {
        std::sort(t.begin(), t.end());
        return t.at(t.size() / 2);
    };
    const double mNu = mediane(tNu), m0 = mediane(t0), m6 = mediane(t6);
    std::printf("Démarrage jusqu'à la fenêtre affichée, livre de 10 000 recettes (médiane de %d)\n",
                fois);
    std::printf("  fenêtre Qt nue        %8.1f ms\n", mNu);
    std::printf("  Mijotine (mode 0)     %8.1f ms   x %.2f\n", m0, m0 / mNu);
    std::printf("  Mijotine (mode 6)     %8.1f ms   x %.2f\n", m6, m6 / mNu);
    return 0;
}
