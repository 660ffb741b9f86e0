#pragma once

#include <QIcon>

// The tool's icon at every size in the resources (16 to 256 px), for every window.
// Its pictures are decoded when one is first asked for.
QIcon iconeOmbrix();
