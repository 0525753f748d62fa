#pragma once

namespace principal {

// Registers the tool windows of the main window's own library with FenetresOutils:
// the search window (tool 4) and the about window (tool 9). The program calls it once at start-up,
// before the main window loads; tests that press these tools call it too.
void EnregistrerFenetresPrincipal();

} // namespace principal
