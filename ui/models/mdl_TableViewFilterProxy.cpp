/*
 * Decides which source rows and columns of a flat table reach the view. The setters and hide/show
 * calls only change stored lists and maps; filterAcceptsRow and filterAcceptsColumn read them
 * whenever the base class filters, so a change shows only after the owner calls invalidate(). A
 * row goes through the tests in a fixed order: the hidden row list, then the date range on the
 * time column, then every prefix filter, then every exact filter, and the first failing test
 * rejects it. Hiding a column works by source column number and is independent of the row tests.
 */
#include "models/mdl_TableViewFilterProxy.h"

#include <QDateTime>
#include <QStringList>

namespace {

// The day of a results row: its time text parsed with the time of day, then cut to the day.
// A text in any other form gives a null date, which lies before every valid start.
QDate rowDate(const QString& text) {
    // The whole format must match, seconds included; a text that differs in any way gives an
    // invalid QDateTime, whose string is empty, so the day parsed next is null as well.
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // Formatting and parsing again drops the time of day, so a row late on the range's last day
    // still counts as inside it.
    const QString day = time.toString(QStringLiteral("dd.MM.yyyy"));
    return QDate::fromString(day, QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

mdl_TableViewFilterProxy::mdl_TableViewFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

mdl_TableViewFilterProxy::~mdl_TableViewFilterProxy() = default;

void mdl_TableViewFilterProxy::setColumnFilter(int column, const QString& text) {
    // insert replaces an earlier prefix filter of the same column; an exact filter on that column
    // stays, and the cell must then pass both.
    columnFilters.insert(column, text);
}

void mdl_TableViewFilterProxy::setExactColumnFilter(int column, const QString& text) {
    exactColumnFilters.insert(column, text);
}

void mdl_TableViewFilterProxy::removeColumnFilter(int column) {
    columnFilters.remove(column);
    exactColumnFilters.remove(column);
    // The date range has no entry in either map, so removing the filter of the time column is the
    // only way here to switch it off; removing any other column's filter leaves it on.
    if (column == kTimeColumn) {
        dateFilterActive = false;
    }
}

// Start and end are stored as given; when start lies after end, no day can pass both comparisons
// and every row is rejected.
void mdl_TableViewFilterProxy::setDateFilter(const QDate& start, const QDate& end) {
    dateRangeStart = start;
    dateRangeEnd = end;
    dateFilterActive = true;
}

void mdl_TableViewFilterProxy::hideColumn(const int& column) {
    // A negative number names no column; it would only end up in the stored layout.
    if (column >= 0 && !hiddenColumns.contains(column)) {
        hiddenColumns.append(column);
    }
}

void mdl_TableViewFilterProxy::showColumn(const int& column) {
    hiddenColumns.removeAll(column);
}

void mdl_TableViewFilterProxy::hideRow(int row) {
    if (row >= 0 && !hiddenRowList.contains(row)) {
        hiddenRowList.append(row);
    }
}

void mdl_TableViewFilterProxy::showRow(int row) {
    hiddenRowList.removeAll(row);
}

QList<int> mdl_TableViewFilterProxy::hiddenRows() const {
    return hiddenRowList;
}

QString mdl_TableViewFilterProxy::hiddenColumnsString() const {
    QStringList numbers;
    for (int column : hiddenColumns) {
        numbers << QString::number(column);
    }
    return numbers.join(QLatin1Char(','));
}

void mdl_TableViewFilterProxy::hideColumnByName(const QString& name) {
    // The source model's header, so the numbers stay source columns while others are hidden.
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return;
    }
    // Every matching column is hidden, but insert keeps only the last match under the name, so
    // when two columns share a header, showColumnByName brings back only the higher-numbered one.
    for (int column = 0; column < source->columnCount(); ++column) {
        if (source->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == name) {
            hideColumn(column);
            columnsByName.insert(name, column);
        }
    }
}

void mdl_TableViewFilterProxy::showColumnByName(const QString& name) {
    // A name never passed to hideColumnByName, or whose header matched no column, is ignored; the
    // entry stays after showing, so the same name can show the column again.
    const auto found = columnsByName.constFind(name);
    if (found != columnsByName.constEnd()) {
        showColumn(found.value());
    }
}

bool mdl_TableViewFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // Rows hidden by number are rejected before any other test, even when no filter is set.
    if (hiddenRowList.contains(sourceRow)) {
        return false;
    }
    if (columnFilters.isEmpty() && exactColumnFilters.isEmpty() && !dateFilterActive) {
        return true;
    }
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return true;
    }
    if (dateFilterActive) {
        // A source without the time column gives an invalid index, hence an empty text and a null
        // day, which the range rejects.
        const QModelIndex timeCell = source->index(sourceRow, kTimeColumn, sourceParent);
        const QString text =
            timeCell.isValid() ? source->data(timeCell, Qt::DisplayRole).toString() : QString();
        const QDate day = rowDate(text);
        if (day < dateRangeStart || day > dateRangeEnd) {
            return false;
        }
    }
    // A filter on a column the model does not have filters nothing.
    for (auto filter = columnFilters.constBegin(); filter != columnFilters.constEnd(); ++filter) {
        // The prefix test is case-sensitive: filter "12" passes "123" and "12", but not "0123".
        const QModelIndex cell = source->index(sourceRow, filter.key(), sourceParent);
        if (cell.isValid() &&
            !source->data(cell, Qt::DisplayRole).toString().startsWith(filter.value(), Qt::CaseSensitive)) {
            return false;
        }
    }
    for (auto filter = exactColumnFilters.constBegin(); filter != exactColumnFilters.constEnd(); ++filter) {
        const QModelIndex cell = source->index(sourceRow, filter.key(), sourceParent);
        // Whole-text comparison: filter "123" rejects "1234", which the prefix filter would pass.
        if (cell.isValid() && source->data(cell, Qt::DisplayRole).toString() != filter.value()) {
            return false;
        }
    }
    return true;
}

bool mdl_TableViewFilterProxy::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return !hiddenColumns.contains(sourceColumn);
}
