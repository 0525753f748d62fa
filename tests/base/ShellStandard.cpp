/*
 * Runs the sqlcipher command-line shell on a database, to check it with a tool other than the
 * program itself. LancerShellStandard makes two separate runs, one for count and integrity and one
 * for the dump, and DefautShellStandard turns their results into one message, empty when no check
 * fails. ShellTenant instead keeps a shell open between demarrer and terminer, so a transaction
 * begun by its instructions can stay open meanwhile.
 */
#include "ShellStandard.h"

#include <QProcess>
#include <QStringList>

namespace {

QString executer(const QString &chemin, const QString &motDePasse, const QString &commandes,
                 QString *erreurs, bool *lance)
{
    QProcess p;
    p.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), chemin});
    if (!p.waitForStarted(10000)) {
        *lance = false;
        return {};
    }
    // The key as the program gives it from the password.
    QString cle = motDePasse;
    // A quote inside an SQL string is doubled: l'ail is sent as 'l''ail'.
    cle.replace(QLatin1Char('\''), QStringLiteral("''"));
    p.write((QStringLiteral("PRAGMA key = '") + cle + QStringLiteral("';\n") + commandes).toUtf8());
    // End of input is what makes the shell quit; left open, the wait below would run to its 60
    // seconds.
    p.closeWriteChannel();
    *lance = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    *erreurs += QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

ShellStandard LancerShellStandard(const QString &chemin, const QString &motDePasse)
{
    ShellStandard s;
    bool lance = false;
    const QStringList reponses =
        executer(chemin, motDePasse,
                 QStringLiteral("SELECT count(*) FROM Cocktails;\nPRAGMA integrity_check;\n"),
                 &s.erreurs, &lance)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool dumpLance = false;
    s.dump = executer(chemin, motDePasse, QStringLiteral(".dump\n"), &s.erreurs, &dumpLance);
    s.lance = lance && dumpLance;
    // value() gives an empty string for a line that did not come, so a short answer does not index
    // out of range.
    s.nombreRecettes = reponses.value(0);
    s.integrite = reponses.value(1);
    return s;
}

QString DefautShellStandard(const QString &chemin, const QString &motDePasse, int recettes,
                            const QString &extraitDump)
{
    const ShellStandard s = LancerShellStandard(chemin, motDePasse);
    if (!s.lance)
        return QStringLiteral("le shell sqlcipher est introuvable");
    if (!s.erreurs.isEmpty())
        return s.erreurs;
    if (s.nombreRecettes != QString::number(recettes))
        return QStringLiteral("nombre de recettes : ") + s.nombreRecettes;
    if (s.integrite != QStringLiteral("ok"))
        return QStringLiteral("intégrité : ") + s.integrite;
    if (!s.dump.contains(extraitDump))
        return QStringLiteral("extrait absent du dump : ") + s.dump.left(2000);
    return QString();
}

bool ShellTenant::demarrer(const QString &chemin, const QString &motDePasse,
                           const QString &instructions)
{
    m_processus.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), chemin});
    if (!m_processus.waitForStarted(10000))
        return false;
    QString cle = motDePasse;
    cle.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The mark comes back once every instruction before it has run.
    m_processus.write((QStringLiteral("PRAGMA key = '") + cle + QStringLiteral("';\n") +
                       instructions + QStringLiteral("\nSELECT 'tenu';\n"))
                          .toUtf8());
    QByteArray sortie;
    // The mark may arrive in pieces, so output is gathered until it is complete. The 30 seconds
    // apply to each wait, not to the whole start.
    while (!sortie.contains("tenu")) {
        if (!m_processus.waitForReadyRead(30000))
            return false;
        sortie += m_processus.readAllStandardOutput();
    }
    return m_processus.readAllStandardError().isEmpty();
}

QString ShellTenant::terminer(const QString &fin)
{
    // fin can end what demarrer left open, such as a transaction; closing the input then lets the
    // shell quit.
    m_processus.write((fin + QStringLiteral("\n")).toUtf8());
    m_processus.closeWriteChannel();
    m_processus.waitForFinished(30000);
    return QString::fromUtf8(m_processus.readAllStandardError());
}

ShellTenant::~ShellTenant()
{
    if (m_processus.state() == QProcess::NotRunning)
        return;
    // Closing the input lets the shell quit by itself; after 10 seconds it is killed, and the last
    // wait collects it.
    m_processus.closeWriteChannel();
    if (!m_processus.waitForFinished(10000))
        m_processus.kill();
    m_processus.waitForFinished(1000);
}
