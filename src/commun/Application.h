#pragma once

#include <QString>

namespace commun {

// What the program sets up once, right after its QApplication exists.
class Application
{
public:
    // The application title: caption of every message box, name of the settings store.
    static QString titre();

    // French everywhere: Qt's own French translations (the standard buttons read
    // "Oui", "Non", "Annuler"), the French locale as default, and the free fonts in
    // place of the faces the windows name. Safe to call more than once.
    static void preparer();

    // Qt's French translations; false when the file cannot be loaded (the program then
    // runs with Qt's English buttons). Needs a QCoreApplication; installed once.
    static bool installerTraductions();
};

} // namespace commun
