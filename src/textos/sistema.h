#pragma once

#include <QString>

// The operating system's reason for a failure, in Portuguese: the messages of the
// tool are Portuguese and the C library's are English unless a Portuguese locale is
// installed. `erro` is an errno value read right after the failing call; an unknown
// value gives the system's own text with its number.
QString motivoDoSistema(int erro);
