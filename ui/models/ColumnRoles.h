#pragma once
// Header data of our own that the table models give beside their header texts.

#include <Qt>

namespace columnrole {

// Horizontal header data under this role is true for a column that holds numbers written
// with the locale's decimal point; the CSV export tidies those cells (12,50 becomes 12,5).
constexpr int NumericColumn = Qt::UserRole + 0x4E;

}  // namespace columnrole
