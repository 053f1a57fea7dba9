/*
 * Maps a change state to a row colour; a value other than New, Changed or Deleted gives green.
 */
#include "editor/ui/changestatecolor.h"

#include "editor/model/changestate.h"

QColor changeStateColor(int state)
{
    switch (state) {
    case New:
        return Qt::cyan;
    case Changed:
        return Qt::yellow;
    case Deleted:
        return Qt::red;
    default:
        return Qt::green;
    }
}
