#pragma once

#include <QByteArray>
#include <QString>

#include <dlfcn.h>

// Points the scanner library at the folder of the tests whose dll.conf lists the
// virtual scanner `test` alone, before any session starts.
//
// The library unloads its backends when a session ends; what a backend keeps until then
// would be reported by LeakSanitizer from a module without a name, which no suppression
// can match. The virtual scanner's backend is therefore held loaded for the whole run.
inline void utiliserScannerDeTest()
{
    const QString source = qEnvironmentVariable("MIJOTINE_SOURCE");
    qputenv("SANE_CONFIG_DIR", (source + QStringLiteral("/tests/atelier/sane")).toLocal8Bit());
    dlopen(MIJOTINE_SANE_BACKENDS "/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
}

// A folder whose dll.conf lists no scanner at all.
inline void utiliserAucunScanner()
{
    const QString source = qEnvironmentVariable("MIJOTINE_SOURCE");
    qputenv("SANE_CONFIG_DIR", (source + QStringLiteral("/tests/atelier/sane-vide")).toLocal8Bit());
}
