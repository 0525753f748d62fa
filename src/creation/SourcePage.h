#pragma once

#include <QString>
#include <optional>

class QWebEnginePage;

namespace creation {

// The markup of the page that `page` shows, for an import; the site is never asked for
// it again. First the source as the browser received it: a page of the disk read from
// its file (nothing at all when the file is larger than a download may be), a web page
// taken from the browser's own cache by a request that only the cache may answer. When
// the cache no longer holds it (a page its site marked not to be kept, one that answered
// a form), the browser's serialisation of its document, which lower-cases tags and
// rewrites quotes. Only a text that holds a recipe title marker counts. Waits for the
// browser in a local event loop that leaves user input waiting, at most `delaiMs` in
// all; nothing when no such text could be had.
std::optional<QString> SourceDeLaPage(QWebEnginePage &page, int delaiMs = 10'000);

} // namespace creation
