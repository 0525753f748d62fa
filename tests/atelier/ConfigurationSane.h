#pragma once

#include <QByteArray>
#include <QString>

// Points the scanner library at the folder of the tests whose dll.conf lists the
// virtual scanner `test` alone, before any session starts.
inline void utiliserScannerDeTest()
{
    const QString source = qEnvironmentVariable("MIJOTINE_SOURCE");
    qputenv("SANE_CONFIG_DIR", (source + QStringLiteral("/tests/atelier/sane")).toLocal8Bit());
}

// A folder whose dll.conf lists no scanner at all.
inline void utiliserAucunScanner()
{
    const QString source = qEnvironmentVariable("MIJOTINE_SOURCE");
    qputenv("SANE_CONFIG_DIR", (source + QStringLiteral("/tests/atelier/sane-vide")).toLocal8Bit());
}
