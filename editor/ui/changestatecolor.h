#pragma once

#include <QColor>

// The row decoration of an element or language by its change state: New cyan, Changed yellow,
// Deleted red, Unchanged green.
QColor changeStateColor(int state);
