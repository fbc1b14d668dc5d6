#pragma once
// The sort order shared by the table proxies: numeric columns by value, the others as text.

#include <QModelIndex>

#include <cstdint>

// True when the left cell sorts before the right one. numericColumns has bit c set for every
// numeric column c; numbers are shown with the locale's decimal point and a cell that holds no
// number (such as "-") counts as 0.
bool tableCellLessThan(const QModelIndex& left, const QModelIndex& right, std::uint32_t numericColumns);
