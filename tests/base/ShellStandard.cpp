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
    cle.replace(QLatin1Char('\''), QStringLiteral("''"));
    p.write((QStringLiteral("PRAGMA key = '") + cle + QStringLiteral("';\n") + commandes).toUtf8());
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
