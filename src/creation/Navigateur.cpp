#include "Navigateur.h"

#include "commun/Dialogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QString>
#include <QtGlobal>
#include <unistd.h>

// Qt's own setter of the application-wide shared context, the one QGuiApplication calls
// for Qt::AA_ShareOpenGLContexts; the browser engine declares it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace creation {

using namespace commun;

void PreparerNavigateur()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (QOpenGLContext::globalShareContext())
        return;
    // As QGuiApplication makes it under Qt::AA_ShareOpenGLContexts, only later: before
    // any other context, for the rest of the run. The contexts that the engine and the
    // window's compositing make share with it whatever that attribute says.
    auto *contexte = new QOpenGLContext(QCoreApplication::instance());
    contexte->setFormat(QSurfaceFormat::defaultFormat());
    contexte->create();
    qt_gl_set_global_share_context(contexte);
}

QString &CheminModuleNavigateur()
{
    static QString chemin =
        QCoreApplication::applicationDirPath() + QStringLiteral("/mijotine-web.so");
    return chemin;
}

QWidget *CreerFacile(principal::Frmmain &principale)
{
    static CreateurFacile creer = nullptr;
    if (!creer) {
        const QString chemin = CheminModuleNavigateur();
        if (!QFileInfo::exists(chemin)) {
            Dialogues::message(QStringLiteral("Le navigateur intégré est introuvable : il manque "
                                              "le fichier « ") +
                                   chemin + QStringLiteral(" »."),
                               Icone::Exclamation);
            return nullptr;
        }
        PreparerNavigateur();
        QLibrary module(chemin);
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        creer = reinterpret_cast<CreateurFacile>(module.resolve(NomCreateurFacile));
        if (!creer) {
            Dialogues::message(QStringLiteral("Le navigateur intégré ne peut pas être chargé "
                                              "depuis le fichier « ") +
                                   chemin + QStringLiteral(" »."),
                               Icone::Exclamation);
            return nullptr;
        }
    }
    return creer(principale);
}

} // namespace creation
