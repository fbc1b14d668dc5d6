/*
 * Filters the top-level rows of a tree with per-column prefix filters and hides source columns by
 * number; like the table proxy, its setters only store state and the owner calls invalidate().
 * filterAcceptsRow returns before the hidden row list is read whenever no filter is set, so
 * hideRow has an effect only while at least one prefix filter exists.
 */
#include "models/mdl_TreeViewFilterProxy.h"

#include <QStringList>

mdl_TreeViewFilterProxy::mdl_TreeViewFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

mdl_TreeViewFilterProxy::~mdl_TreeViewFilterProxy() = default;

void mdl_TreeViewFilterProxy::setColumnFilter(int column, const QString& text) {
    columnFilters.insert(column, text);
}

void mdl_TreeViewFilterProxy::removeColumnFilter(int column) {
    columnFilters.remove(column);
}

void mdl_TreeViewFilterProxy::hideColumn(const int& column) {
    if (column >= 0 && !hiddenColumns.contains(column)) {
        hiddenColumns.append(column);
    }
}

void mdl_TreeViewFilterProxy::showColumn(const int& column) {
    hiddenColumns.removeAll(column);
}

void mdl_TreeViewFilterProxy::hideRow(int row) {
    if (row >= 0 && !hiddenRowList.contains(row)) {
        hiddenRowList.append(row);
    }
}

void mdl_TreeViewFilterProxy::showRow(int row) {
    hiddenRowList.removeAll(row);
}

QList<int> mdl_TreeViewFilterProxy::hiddenRows() const {
    return hiddenRowList;
}

QString mdl_TreeViewFilterProxy::hiddenColumnsString() const {
    QStringList numbers;
    for (int column : hiddenColumns) {
        numbers << QString::number(column);
    }
    return numbers.join(QLatin1Char(','));
}

bool mdl_TreeViewFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // This check comes first, so a row hidden with hideRow reappears as soon as the last filter is
    // removed, and comes back hidden when a filter is set again.
    if (columnFilters.isEmpty()) {
        return true;
    }
    // Child rows pass whatever their text, and hidden row numbers are numbers of top-level rows,
    // so a child never disappears from under its parent.
    if (sourceParent.isValid()) {
        return true;
    }
    // Reached only for top-level rows, so the numbers in the list are compared with top-level row
    // numbers alone.
    if (hiddenRowList.contains(sourceRow)) {
        return false;
    }
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return true;
    }
    for (auto filter = columnFilters.constBegin(); filter != columnFilters.constEnd(); ++filter) {
        // sourceParent is invalid at this point, so the index names a top-level cell; a filter on
        // a column the model lacks gives an invalid index and filters nothing.
        const QModelIndex cell = source->index(sourceRow, filter.key(), sourceParent);
        if (cell.isValid() &&
            !source->data(cell, Qt::DisplayRole).toString().startsWith(filter.value(), Qt::CaseSensitive)) {
            return false;
        }
    }
    return true;
}

bool mdl_TreeViewFilterProxy::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return !hiddenColumns.contains(sourceColumn);
}
