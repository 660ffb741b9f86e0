#pragma once

#include <QStringView>

// Whether a text is an XML name (the Name production of XML 1.0, fifth edition):
// the reader checks the names of elements itself but lets attribute names with
// other characters through.
bool ehNomeXml(QStringView nome);
