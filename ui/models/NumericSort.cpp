#include "models/NumericSort.h"

#include <QAbstractItemModel>
#include <QVariant>

#include <algorithm>

#include "models/ColumnRoles.h"
#include "presentation/LocaleDecimal.h"

namespace {

// The number a numeric cell sorts by: the one it holds, else its text read as a number (0 when
// the text holds none, such as "-"). Reading the held number spares a sort of many rows from
// turning two texts into numbers for every comparison.
float cellNumber(const QModelIndex& cell) {
    const QVariant held = cell.data(NumericSortRole);
    if (held.isValid()) {
        return held.toFloat();
    }
    QString text = cell.data(Qt::DisplayRole).toString();
    return fromLocaleDecimal(text).toFloat();
}

bool isNumericColumn(int column, std::uint32_t numericColumns) {
    return column >= 0 && column < 32 && (numericColumns & (std::uint32_t{1} << column)) != 0;
}

}  // namespace

bool tableCellLessThan(const QModelIndex& left, const QModelIndex& right, std::uint32_t numericColumns) {
    if (isNumericColumn(left.column(), numericColumns)) {
        return cellNumber(left) < cellNumber(right);
    }
    return QString::localeAwareCompare(left.data(Qt::DisplayRole).toString(),
                                       right.data(Qt::DisplayRole).toString()) < 0;
}

TableSortKeys::TableSortKeys(std::uint32_t numericColumns) : numericColumns_(numericColumns) {}

void TableSortKeys::drop() {
    column_ = -1;
    keys_.clear();
}

const TableSortKeys::Key& TableSortKeys::keyOf(const QModelIndex& cell) {
    Key& key = keys_[static_cast<std::size_t>(cell.row())];
    if (!key.known) {
        if (numeric_) {
            key.number = cellNumber(cell);
        } else {
            key.text = cell.data(Qt::DisplayRole).toString();
        }
        key.known = true;
    }
    return key;
}

bool TableSortKeys::lessThan(const QModelIndex& left, const QModelIndex& right) {
    // Cells of child rows or of two columns have no key of their own: compared as they are.
    if (left.parent().isValid() || right.parent().isValid() || left.column() != right.column() ||
        left.row() < 0 || right.row() < 0) {
        return tableCellLessThan(left, right, numericColumns_);
    }
    if (left.column() != column_) {
        drop();
        column_ = left.column();
        numeric_ = isNumericColumn(column_, numericColumns_);
    }
    const auto needed = static_cast<std::size_t>(std::max(left.row(), right.row())) + 1;
    if (needed > keys_.size()) {
        keys_.resize(std::max(needed, static_cast<std::size_t>(left.model()->rowCount())));
    }
    const Key& leftKey = keyOf(left);
    const Key& rightKey = keyOf(right);
    if (numeric_) {
        return leftKey.number < rightKey.number;
    }
    return QString::localeAwareCompare(leftKey.text, rightKey.text) < 0;
}
