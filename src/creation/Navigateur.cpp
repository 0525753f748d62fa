#include "Navigateur.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <unistd.h>

void PreparerNavigateur()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
