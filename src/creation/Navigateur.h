#pragma once

// What the embedded browser needs before the QApplication exists: a shared graphics
// context, and, only when the program runs as root (where the engine refuses its
// sandbox), the sandbox turned off. Everyone else browses sandboxed.
void PreparerNavigateur();
