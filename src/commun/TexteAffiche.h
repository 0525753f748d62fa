#pragma once

#include <QString>

namespace commun {

// Stored texts are shown as they stand. These helpers turn a text into what each kind
// of Qt control needs to show it literally.

// Every carriage return (code 13), alone or followed by a line feed, becomes one line
// feed: a label breaks no line at a lone CR.
QString avecSautsDeLigne(const QString &texte);

// The text of a button, option or check box: "&" doubled, so that it is shown and
// makes no keyboard shortcut.
QString texteBoutonLitteral(const QString &texte);

// A tool tip: a text that Qt would take for markup ("<B>x") is escaped and kept on
// its lines; any other text is returned unchanged.
QString infoBulleLitterale(const QString &texte);

} // namespace commun
