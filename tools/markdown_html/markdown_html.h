#pragma once

#include <QString>
#include <QStringView>

// The Markdown of the installer's guide as HTML, without a dependency: ATX headings
// (with GitHub's anchors, so "#mensagens" links work in both places), paragraphs,
// "-" and "1." lists, pipe tables, fenced code blocks, and in the text code spans,
// images, links and **bold**. Everything else is text, escaped.

// The body: one element per block, each ending in a line break.
QString markdownParaHtml(QStringView markdown);

// A whole UTF-8 page in Brazilian Portuguese, titled by the first heading.
QString paginaHtml(QStringView markdown);
