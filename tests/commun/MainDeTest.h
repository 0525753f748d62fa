#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The main of a window test whose settings must be its own: the settings store's folder
// is read once per process, and tests run side by side, so a temporary folder is put in
// place before anything of Qt exists.
#define MIJOTINE_TEST_MAIN(Classe)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir configuration;                                                               \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));                       \
        QApplication application(argc, argv);                                                      \
        Classe test;                                                                               \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
