#pragma once

#include <functional>

class QWidget;

// Runs action on the modal box as soon as it is up, from inside its event loop;
// should none come within a minute, closes every window and any box shown later, so
// the test fails rather than hangs.
void QuandModal(std::function<void(QWidget *)> action);
