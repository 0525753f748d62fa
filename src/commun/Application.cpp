/*
 * Gives the program its title and its French setup: default locale, then Qt's translator, then
 * font substitutions, which are still installed when the translations fail to load.
 */
#include "Application.h"

#include "Polices.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace commun {

QString Application::titre()
{
    return QStringLiteral("Mijotine");
}

void Application::preparer()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    installerTraductions();
    Polices::installerSubstitutions();
}

bool Application::installerTraductions()
{
    static bool installees = false;
    if (installees) {
        return true;
    }
    auto *application = QCoreApplication::instance();
    if (!application) {
        return false;
    }
    auto *traducteur = new QTranslator(application);
    if (!traducteur->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return false;
    }
    // Set only on success, so a call made before the application exists, or one whose load failed,
    // can be repeated.
    installees = true;
    return true;
}

} // namespace commun
