#include "models/NumericSort.h"

#include <QString>
#include <QVariant>

#include "presentation/LocaleDecimal.h"

namespace {

float cellNumber(QString text) {
    return fromLocaleDecimal(text).toFloat();  // 0 when the text holds no number
}

}  // namespace

bool tableCellLessThan(const QModelIndex& left, const QModelIndex& right, std::uint32_t numericColumns) {
    const QString leftText = left.data(Qt::DisplayRole).toString();
    const QString rightText = right.data(Qt::DisplayRole).toString();
    const int column = left.column();
    if (column >= 0 && column < 32 && (numericColumns & (std::uint32_t{1} << column)) != 0) {
        return cellNumber(leftText) < cellNumber(rightText);
    }
    return QString::localeAwareCompare(leftText, rightText) < 0;
}
