#pragma once

#include <functional>

class QWidget;

// Runs action on the modal box as soon as it is up, from inside its event loop;
// closes every window should none come, so the test cannot hang.
void QuandModal(std::function<void(QWidget *)> action);
