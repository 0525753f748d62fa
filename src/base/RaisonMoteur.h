#pragma once

#include <QString>

namespace base {

// The French reason for an engine result code (the primary code, or an extended one,
// whose low byte is read), meant to follow "<what failed> : ". The common ones
// (in use, cannot open, read or write error, refused value, read-only, disk full,
// damaged, wrong password) have a sentence of their own; any other names its number.
QString RaisonMoteur(int code);

} // namespace base
