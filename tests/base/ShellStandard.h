#pragma once

#include <QProcess>
#include <QString>

// What the stock sqlcipher shell, given only the password, makes of a book: the answers
// to "SELECT count(*) FROM Cocktails" and "PRAGMA integrity_check", and the ".dump".
struct ShellStandard
{
    bool lance = false; // the shell ran to its end
    QString nombreRecettes;
    QString integrite;
    QString dump;
    QString erreurs; // what it wrote on its error output
};

ShellStandard LancerShellStandard(const QString &chemin, const QString &motDePasse);

// What is wrong in what the shell made of a book that should hold `recettes` recipes
// and whose dump should hold `extraitDump`: an empty text when the shell ran, wrote no
// error, counted the recipes, answered "ok" to the integrity check and dumped the text.
QString DefautShellStandard(const QString &chemin, const QString &motDePasse, int recettes,
                            const QString &extraitDump);

// The stock shell as another process that holds a book: it runs `instructions` after
// the key (a transaction begun and left open) and keeps its connection until ended.
class ShellTenant
{
public:
    // False when the shell did not start or did not get through the instructions.
    bool demarrer(const QString &chemin, const QString &motDePasse, const QString &instructions);
    // Runs `fin` ("COMMIT;", "ROLLBACK;"), then lets the shell end; returns what it
    // wrote on its error output.
    QString terminer(const QString &fin);
    ~ShellTenant();

private:
    QProcess m_processus;
};
