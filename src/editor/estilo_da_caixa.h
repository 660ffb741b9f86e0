#pragma once

class QStyle;

// The style of the editor's drop-down boxes: the style `base` draws with, with a
// narrower arrow and one pixel less of margin at each side of the text, so that four
// characters ("100%") fit in the layout's 49-pixel value box, and with lists that
// drop below the box showing its number of items. The boxes keep their sizes. Made
// once per style name and kept until the application ends; `base` itself when its
// style cannot be made again by name.
QStyle *estiloDaCaixa(QStyle *base);
