#pragma once
// Header data roles of our own that the table models set on their horizontal header items.

#include <Qt>

// true on the header item of a column whose cells are numbers shown with the locale's decimal
// point; the CSV export cleans up only these cells.
constexpr int NumericColumnRole = Qt::UserRole + 0x100;

// On the cells of a numeric column: the number (float) the cell sorts by, its text read with the
// locale's decimal point, 0 for a text that holds no number ("-"). A sort compares these instead
// of reading two texts for every comparison; cells without it are read from their text.
constexpr int NumericSortRole = Qt::UserRole + 0x101;
