#pragma once
// The sort order shared by the table proxies: numeric columns by value, the others as text.

#include <QModelIndex>
#include <QString>

#include <cstdint>
#include <vector>

// True when the left cell sorts before the right one. numericColumns has bit c set for every
// numeric column c; numbers are shown with the locale's decimal point and a cell that holds no
// number (such as "-") counts as 0.
bool tableCellLessThan(const QModelIndex& left, const QModelIndex& right, std::uint32_t numericColumns);

// The same order from keys read once per source row: sorting 100,000 rows makes about 1.7 million
// comparisons, and reading both cells from the model for each of them was most of a sort. A key
// is what tableCellLessThan compares (the number, or the text), taken from the cell when its row
// is first compared. The owner drops the keys whenever the source may have changed (rows, values,
// a reset) and before every full sort, so a key never outlives the value it was read from.
class TableSortKeys {
public:
    explicit TableSortKeys(std::uint32_t numericColumns);

    bool lessThan(const QModelIndex& left, const QModelIndex& right);
    void drop();

private:
    struct Key {
        bool known = false;
        float number = 0.0f;
        QString text;
    };
    const Key& keyOf(const QModelIndex& cell);

    std::uint32_t numericColumns_;
    int column_ = -1;
    bool numeric_ = false;
    std::vector<Key> keys_;
};
