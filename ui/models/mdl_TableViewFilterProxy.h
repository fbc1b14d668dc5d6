#pragma once
// The proxy between a flat table model and its view: columns the user has hidden, rows the
// program hides, per-column filters (a prefix filter, and an exact filter where a value must
// match whole, such as the serial number of the connected wrench) and the date range of the
// results table. Changing any of them only stores the state; the owner calls invalidate().
// All column and row numbers are numbers of the source model.

#include <QDate>
#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>
#include <QString>

class mdl_TableViewFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The results table's time column, "dd.MM.yyyy hh:mm:ss"; the date range reads it.
    static constexpr int kTimeColumn = 16;

    explicit mdl_TableViewFilterProxy(QObject* parent = nullptr);
    ~mdl_TableViewFilterProxy() override;

    // Sets or replaces the prefix filter of a column: the cell's display text must begin with it.
    void setColumnFilter(int column, const QString& text);
    // Sets or replaces the exact filter of a column: the cell's display text must equal it.
    void setExactColumnFilter(int column, const QString& text);
    // Removes both filters of the column; for the time column also switches the date range off.
    void removeColumnFilter(int column);
    // Rows whose day lies from start to end, both included, pass; switches the range on.
    void setDateFilter(const QDate& start, const QDate& end);

    void hideColumn(const int& column);
    void showColumn(const int& column);
    void hideRow(int row);
    void showRow(int row);
    QList<int> hiddenRows() const;
    // The hidden columns in the order they were hidden, e.g. "3,0"; "" when none is hidden.
    QString hiddenColumnsString() const;

    // Hides every source column whose header text equals the name and remembers it by name.
    void hideColumnByName(const QString& name);
    // Shows the column remembered under the name, if any.
    void showColumnByName(const QString& name);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    QMap<int, QString> columnFilters;
    QMap<QString, int> columnsByName;
    QList<int> hiddenColumns;
    QList<int> hiddenRowList;
    QDate dateRangeStart;
    QDate dateRangeEnd;
    bool dateFilterActive = false;
    QMap<int, QString> exactColumnFilters;
};
