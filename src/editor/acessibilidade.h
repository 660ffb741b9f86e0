#pragma once

// What assistive tools learn of the controls that paint themselves: a label is
// static text named by its text, a box a combo box and a name field an editable
// text, both with their text as value. Without this, Qt would show each of them as
// a nameless client area, the one the focus is on included. Installed once, by the
// first control made.
void instalarAcessibilidade();
