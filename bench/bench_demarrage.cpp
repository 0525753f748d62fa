// Process start to the main window shown, against a bare Qt window program: the same
// binary is started again as a child in either role, and the parent times each run
// from the start of the process to its exit right after the window was first painted.
// Run on the generated book of 10,000 recipes, the main window opening in mode 0.

#include "GenerateurLivre.h"

#include "principal/Frmmain.h"

#include "base/DossierProgramme.h"
#include "base/ParametresBase.h"

#include "commun/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Ends the event loop at its first turn, once the shown window has been painted.
int attendreAffichage(QApplication &app, QWidget &fenetre)
{
    QTimer::singleShot(0, &app, [&] {
        fenetre.repaint();
        app.exit(0);
    });
    return app.exec();
}

int enfantMijotine(int argc, char **argv, const QString &dossier)
{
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

double medianeMs(const QString &role, const QString &dossier, int fois)
{
    QList<double> temps;
    for (int i = 0; i < fois; ++i) {
        QProcess enfant;
        QElapsedTimer chrono;
        chrono.start();
        enfant.start(QCoreApplication::applicationFilePath(), {role, dossier});
        enfant.waitForFinished(60000);
        temps.append(chrono.nsecsElapsed() / 1e6);
        if (enfant.exitCode() != 0)
            std::fprintf(stderr, "%s: code de sortie %d\n", qPrintable(role), enfant.exitCode());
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
    QTemporaryDir dossier;
    QTemporaryDir reglages;
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    const base::ParametresBase p{dossier.filePath(QStringLiteral("db.mdb")), QStringLiteral("TurnipHollow")};
    banc::GenererLivre(p);
    QFile installation(dossier.filePath(QStringLiteral("installation.ini")));
    installation.open(QIODevice::WriteOnly);
    installation.write("[Installation]\nMotDePasseBase=TurnipHollow\n");
    installation.close();

    const int fois = argc >= 2 ? std::max(1, atoi(argv[1])) : 15;
    medianeMs(QStringLiteral("--nu"), dossier.path(), 2);  // warm the caches
    medianeMs(QStringLiteral("--mijotine"), dossier.path(), 2);
    const double nu = medianeMs(QStringLiteral("--nu"), dossier.path(), fois);
    const double mijotine = medianeMs(QStringLiteral("--mijotine"), dossier.path(), fois);
    std::printf("Démarrage jusqu'à la fenêtre affichée (médiane de %d)\n", fois);
    std::printf("  fenêtre Qt nue        %8.1f ms\n", nu);
    std::printf("  Mijotine (mode 0)     %8.1f ms\n", mijotine);
    std::printf("  rapport               x %.2f\n", mijotine / nu);
    return 0;
}
