#pragma once

#include <QColor>

namespace lumetra {

// What "插入表格" builds. The main window keeps them from one table to the
// next while it is open, across the openings of the rich-text editor.
struct TableSizeValues
{
    int columns = 2;
    int rows = 2;
    int outerWidth = 1;
    int cellWidth = 1;
    QColor outerColour = Qt::red;
    QColor cellColour = Qt::red;
};

} // namespace lumetra
