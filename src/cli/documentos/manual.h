#pragma once

#include <QString>

// The manual pages, in roff, made from the same texts as ombrix-cli --help.
namespace manual {

QString paginaDoCli();    // ombrix-cli(1)
QString paginaDaJanela(); // ombrix(1)

} // namespace manual
