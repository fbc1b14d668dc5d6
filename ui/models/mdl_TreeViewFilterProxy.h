#pragma once
// The proxy between a tree model and its view: hidden columns, and per-column prefix filters
// that apply to top-level rows only; a child row always passes, so it keeps its row number
// under its parent. Hidden rows apply only while a filter is set. Changing any of them only
// stores the state; the owner calls invalidate(). Numbers are those of the source model.

#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>
#include <QString>

class mdl_TreeViewFilterProxy : public QSortFilterProxyModel {
public:
    explicit mdl_TreeViewFilterProxy(QObject* parent = nullptr);
    ~mdl_TreeViewFilterProxy() override;

    void setColumnFilter(int column, const QString& text);
    void removeColumnFilter(int column);
    void hideColumn(const int& column);
    void showColumn(const int& column);
    // Top-level source rows.
    void hideRow(int row);
    void showRow(int row);
    QList<int> hiddenRows() const;
    QString hiddenColumnsString() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    QMap<int, QString> columnFilters;
    QList<int> hiddenColumns;
    QList<int> hiddenRowList;
};
