#pragma once

#include <functional>

class QWidget;

// Starts the tool: the application title, the main window, the hidden module
// window, then the event loop until the main window closes. Qt's translations and
// the windows' icon come once the main window has been painted. `antesDoLaco`, when
// given, sees the main window once it has been asked to show, before the loop runs.
int executarOmbrix(int argc, char **argv,
                   const std::function<void(QWidget &principal)> &antesDoLaco = {});
