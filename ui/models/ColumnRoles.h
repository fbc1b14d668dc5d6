#pragma once
// Header data roles of our own that the table models set on their horizontal header items.

#include <Qt>

// true on the header item of a column whose cells are numbers shown with the locale's decimal
// point; the CSV export cleans up only these cells.
constexpr int NumericColumnRole = Qt::UserRole + 0x100;
