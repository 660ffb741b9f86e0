#pragma once

#include <QIcon>

// The tool's icon at every size in the resources (16 to 256 px), for every window.
QIcon iconeOmbrix();
