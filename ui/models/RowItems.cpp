/*
 * Collects one row's items column by column; a row at or past the end gives an empty list, a
 * negative row the header items.
 */
#include "models/RowItems.h"

QList<QStandardItem*> rowItems(const QStandardItemModel& model, int row) {
    QList<QStandardItem*> items;
    if (row >= model.rowCount()) {
        return items;
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        items << (row < 0 ? model.horizontalHeaderItem(column) : model.item(row, column));
    }
    return items;
}
