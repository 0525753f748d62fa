// The start-up as a user meets it: the shipped program, started on the xcb platform under
// an X server of the bench's own (Xvfb on a free display), against a bare Qt window
// started the same way in the same run. Each start is timed from just before the
// process is made to the moment the X server maps its 1024 x 771 window, and to the
// window's first drawing after that (the first damage the server reports on it); the
// process is then killed. Fresh settings for every start, the splash not asked for.
// Two books: the shipped one, as the build makes it, and a generated book of 10,000
// recipes; the stored list mode 0 (recipes) and 6 (ingredients).
//
// Usage: bench_demarrage [runs]            median of `runs` (15) interleaved rounds
//        bench_demarrage --livre <folder>  only writes a program folder holding the
//                                          generated book there, for a profiler run of
//                                          <folder>/mijotine under an X server

#include "GenerateurLivre.h"
#include "base/ParametresBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

constexpr int Largeur = 1024;
constexpr int Hauteur = 771;
constexpr qint64 AttenteMs = 20000;

[[noreturn]] void echouer(const QString &raison)
{
    std::fprintf(stderr, "bench_demarrage : %s\n", qPrintable(raison));
    std::exit(1);
}

// Copies the program folder, without its book and its lock, and gives it `livre`.
void preparerProgramme(const QString &cible, const std::function<void(const QString &)> &livre)
{
    const QDir source(QStringLiteral(MIJOTINE_DOSSIER_PROGRAMME));
    QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = source.relativeFilePath(chemin);
        if (relatif == QLatin1String("db.mdb") || relatif == QLatin1String("mijotine.verrou"))
            continue;
        const QString copie = QDir(cible).filePath(relatif);
        QDir().mkpath(QFileInfo(copie).path());
        if (!QFile::copy(chemin, copie))
            echouer(QStringLiteral("copie impossible de ") + chemin);
    }
    QDir(cible).mkpath(QStringLiteral("photos"));
    livre(QDir(cible).filePath(QStringLiteral("db.mdb")));
}

void livreLivre(const QString &chemin)
{
    const QString donnees = QStringLiteral(MIJOTINE_DONNEES);
    const int code = QProcess::execute(QStringLiteral(MIJOTINE_CREER_BASE),
                                       {donnees + QStringLiteral("/schema.sql"),
                                        donnees + QStringLiteral("/exemples.sql"),
                                        donnees + QStringLiteral("/installation.ini"), chemin});
    if (code != 0)
        echouer(QStringLiteral("le livre livré n'a pas pu être construit"));
}

void livreGenere(const QString &chemin)
{
    banc::GenererLivre({chemin, QStringLiteral("TurnipHollow")});
}

// The X server of the bench, and what it tells of the windows of one started process.
class Ecran
{
public:
    Ecran()
    {
        m_serveur.setProgram(QStringLiteral("Xvfb"));
        m_serveur.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
        m_serveur.start();
        QByteArray numero;
        QElapsedTimer attente;
        attente.start();
        while (!numero.contains('\n') && attente.elapsed() < AttenteMs &&
               m_serveur.state() != QProcess::NotRunning) {
            m_serveur.waitForReadyRead(100);
            numero += m_serveur.readAllStandardOutput();
        }
        if (!numero.contains('\n'))
            echouer(QStringLiteral("Xvfb n'a pas démarré"));
        m_nom = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
        m_x = xcb_connect(qPrintable(m_nom), nullptr);
        if (xcb_connection_has_error(m_x))
            echouer(QStringLiteral("pas de connexion au serveur X ") + m_nom);
        m_racine = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_x, &xcb_damage_id);
        if (!damage || !damage->present)
            echouer(QStringLiteral("le serveur X n'a pas l'extension DAMAGE"));
        m_evenementDamage = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_x, xcb_damage_query_version(m_x, 1, 1), nullptr));
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_racine, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(m_x);
    }
    ~Ecran()
    {
        xcb_disconnect(m_x);
        m_serveur.kill();
        m_serveur.waitForFinished();
    }
    QString nom() const { return m_nom; }

    struct Temps
    {
        double carte = 0;  // ms to the main window mapped
        double dessin = 0; // ms to its first drawing
    };

    // Starts `programme` and times it; the process is killed once its window is drawn.
    Temps mesurer(const QString &programme, const QProcessEnvironment &env)
    {
        QProcess enfant;
        enfant.setProcessEnvironment(env);
        enfant.setProgram(programme);
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer chrono;
        chrono.start();
        enfant.start();
        Temps temps;
        std::optional<xcb_window_t> cible;
        while (temps.dessin == 0) {
            xcb_generic_event_t *e = prochainEvenement(AttenteMs - chrono.elapsed());
            if (!e) {
                enfant.kill();
                enfant.waitForFinished();
                echouer(programme + QStringLiteral(" : pas de fenêtre dessinée à temps (") +
                        QString::fromLocal8Bit(enfant.readAllStandardError()) + QLatin1Char(')'));
            }
            const uint8_t type = e->response_type & 0x7f;
            const double ms = chrono.nsecsElapsed() / 1e6;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so no drawing after the map is missed.
                const auto *c = reinterpret_cast<xcb_create_notify_event_t *>(e);
                const xcb_damage_damage_t d = xcb_generate_id(m_x);
                xcb_damage_create(m_x, d, c->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_x);
            } else if (type == XCB_MAP_NOTIFY && !cible) {
                const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                xcb_get_geometry_reply_t *g =
                    xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, m->window), nullptr);
                if (g && g->width == Largeur && g->height == Hauteur) {
                    cible = m->window;
                    temps.carte = ms;
                }
                free(g);
            } else if (type == m_evenementDamage && cible) {
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                if (d->drawable == *cible)
                    temps.dessin = ms;
            }
            free(e);
        }
        enfant.kill();
        enfant.waitForFinished();
        // What the killed process left in the queue belongs to no later start.
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_x))
            free(e);
        return temps;
    }

private:
    xcb_generic_event_t *prochainEvenement(qint64 delaiMs)
    {
        QElapsedTimer attente;
        attente.start();
        while (true) {
            if (xcb_generic_event_t *e = xcb_poll_for_event(m_x))
                return e;
            const qint64 reste = delaiMs - attente.elapsed();
            if (reste <= 0 || xcb_connection_has_error(m_x))
                return nullptr;
            pollfd p{xcb_get_file_descriptor(m_x), POLLIN, 0};
            ::poll(&p, 1, int(std::min<qint64>(reste, 50)));
        }
    }

    QProcess m_serveur;
    QString m_nom;
    xcb_connection_t *m_x = nullptr;
    xcb_window_t m_racine = 0;
    uint8_t m_evenementDamage = 0;
};

// Fresh settings of a user whose list mode is `mode`.
void ecrireReglages(const QString &dossier, int mode)
{
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier + QStringLiteral("/Mijotine"));
    QFile f(dossier + QStringLiteral("/Mijotine/Mijotine.ini"));
    f.open(QIODevice::WriteOnly);
    f.write("[Settings]\nTris=" + QByteArray::number(mode) + "\nSplashAuto=Faux\n");
}

double mediane(QList<double> t)
{
    std::sort(t.begin(), t.end());
    return t.at(t.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--livre") == 0) {
        preparerProgramme(QString::fromLocal8Bit(argv[2]), livreGenere);
        return 0;
    }
    // scripts/lancer-bench.sh passes the options of the other benches: only a number counts.
    bool nombre = false;
    const int demandees = argc >= 2 ? QByteArray(argv[1]).toInt(&nombre) : 0;
    const int fois = nombre ? std::max(1, demandees) : 15;

    QTemporaryDir dossier;
    const QString livree = dossier.filePath(QStringLiteral("livree"));
    const QString grand = dossier.filePath(QStringLiteral("grand"));
    preparerProgramme(livree, livreLivre);
    preparerProgramme(grand, livreGenere);
    const QString reglages = dossier.filePath(QStringLiteral("reglages"));

    Ecran ecran;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), ecran.nom());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), reglages);
    const QString execution = dossier.filePath(QStringLiteral("execution"));
    QDir().mkpath(execution);
    QFile::setPermissions(execution, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution);

    struct Cas
    {
        const char *nom;
        QString programme;
        int mode;
        QList<double> carte, dessin;
    };
    QList<Cas> cas{
        {"fenêtre Qt nue", QStringLiteral(MIJOTINE_FENETRE_NUE), 0, {}, {}},
        {"livre livré, mode 0", livree + QStringLiteral("/mijotine"), 0, {}, {}},
        {"livre livré, mode 6", livree + QStringLiteral("/mijotine"), 6, {}, {}},
        {"10 000 recettes, mode 0", grand + QStringLiteral("/mijotine"), 0, {}, {}},
        {"10 000 recettes, mode 6", grand + QStringLiteral("/mijotine"), 6, {}, {}},
    };
    // Two starts of each to warm the caches, then interleaved rounds, so that a change of
    // the machine's load weighs on every case alike.
    for (int tour = -2; tour < fois; ++tour) {
        for (Cas &c : cas) {
            ecrireReglages(reglages, c.mode);
            const Ecran::Temps t = ecran.mesurer(c.programme, env);
            if (tour >= 0) {
                c.carte.append(t.carte);
                c.dessin.append(t.dessin);
            }
        }
    }
    const double carteNue = mediane(cas.first().carte);
    const double dessinNu = mediane(cas.first().dessin);
    std::printf("Démarrage sous Xvfb (xcb), jusqu'à la fenêtre affichée puis dessinée "
                "(médiane de %d)\n",
                fois);
    std::printf("  %-26s %9s %7s %9s %7s\n", "", "affichée", "", "dessinée", "");
    for (const Cas &c : cas) {
        const double carte = mediane(c.carte), dessin = mediane(c.dessin);
        std::printf("  %-26s %6.1f ms  x %.2f %6.1f ms  x %.2f\n", c.nom, carte, carte / carteNue,
                    dessin, dessin / dessinNu);
    }
    return 0;
}
