#pragma once

#include <QString>

// The bash completion of ombrix-cli, made from the verbs' descriptions: the verbs,
// each verb's options, the board numbers after -b, files after -o and for a verb's
// arguments, and after -p the port names as "ombrix-cli ports" lists them, asked at
// completion time with its messages thrown away.
namespace completar {

QString scriptBash();

} // namespace completar
