#include "models/NumericSort.h"

#include <QString>
#include <QVariant>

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

}  // namespace

bool tableCellLessThan(const QModelIndex& left, const QModelIndex& right, std::uint32_t numericColumns) {
    const int column = left.column();
    if (column >= 0 && column < 32 && (numericColumns & (std::uint32_t{1} << column)) != 0) {
        return cellNumber(left) < cellNumber(right);
    }
    return QString::localeAwareCompare(left.data(Qt::DisplayRole).toString(),
                                       right.data(Qt::DisplayRole).toString()) < 0;
}
