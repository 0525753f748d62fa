#pragma once

#include <QString>

// Puts the shipped start page of the web import and its two sample pages into the
// program folder `programme`, as the build does. False when a file could not be copied.
bool CopierPagesFacile(const QString &programme);
