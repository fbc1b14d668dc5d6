// The filter proxies over real views, with a model tester attached to each proxy throughout.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <memory>
#include <set>

#include "models/FastenerDataProxy.h"
#include "models/mdl_TableViewFilterProxy.h"
#include "models/mdl_TreeViewFilterProxy.h"
#include "support/model_tester.h"
#include "support/qt_print.h"

namespace {

// Matches the width of the results table; column 22 is given a header of a single space in SetUp.
constexpr int kColumns = 23;

// Texts for the three columns the tests filter on; every other cell keeps a placeholder such as
// "r2c5".
struct ResultRow {
    const char* serial;  // column 1
    const char* result;  // column 3
    const char* time;    // column 16
};

// Results-shaped table: 23 columns, serial number in 1, result in 3, time text in 16.
const ResultRow kRows[] = {
    {"12", "i.O.", "03.04.2024 23:59:59"},     // 0
    {"123", "n.i.O.", "02.04.2024 12:00:00"},  // 1
    {"12,5", "i.O.", ""},                      // 2
    {"112", "i.O.", "2024-04-03 10:00:00"},    // 3
    {"ABC", "n.i.O.", "04.04.2024 00:00:00"},  // 4
};

// Five results-shaped rows in a QStandardItemModel, seen through a FastenerDataProxy that a
// QTableView shows; the tester is attached once the source is set, so every later filter, hide and
// source change happens under it.
class TableProxy : public testing::Test {
protected:
    void SetUp() override {
        model.setColumnCount(kColumns);
        for (int column = 0; column < kColumns; ++column) {
            model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Spalte %1").arg(column));
        }
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("S/N"));
        model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Ergebnis"));
        model.setHeaderData(16, Qt::Horizontal, QStringLiteral("Zeit"));
        model.setHeaderData(22, Qt::Horizontal, QStringLiteral(" "));
        for (const ResultRow& row : kRows) {
            QList<QStandardItem*> items;
            for (int column = 0; column < kColumns; ++column) {
                // rowCount() is read before appendRow, so it numbers the row being built: the
                // third row's column 0 reads "r2c0".
                items << new QStandardItem(QStringLiteral("r%1c%2").arg(model.rowCount()).arg(column));
            }
            items[1]->setText(QString::fromUtf8(row.serial));
            items[3]->setText(QString::fromUtf8(row.result));
            items[16]->setText(QString::fromUtf8(row.time));
            model.appendRow(items);
        }
        // The source must be set before the tester and the view attach, so both see a populated
        // proxy from the start.
        proxy.setSourceModel(&model);
        tester = std::make_unique<testsupport::AttachedModelTester>(&proxy);
        view.setModel(&proxy);
    }

    // Source rows the proxy shows, after the owner's invalidate().
    std::set<int> shownRows() {
        // Mapping each proxy row back to the source gives expected sets in source numbering,
        // whatever order the proxy shows.
        proxy.invalidate();
        std::set<int> rows;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            rows.insert(proxy.mapToSource(proxy.index(row, 0)).row());
        }
        return rows;
    }

    QStandardItemModel model;
    FastenerDataProxy proxy;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    QTableView view;
};

// Time texts are dd.MM.yyyy with a clock time; row 2 is empty and row 3 is ISO-formatted, so only
// rows 0, 1 and 4 can ever fall inside a range.
TEST_F(TableProxy, DateRangeOnTheTimeColumn) {
    // With no date filter set, rows with empty or ISO times still show.
    EXPECT_EQ(shownRows(), (std::set<int>{0, 1, 2, 3, 4}));
    const struct {
        QDate start;
        QDate end;
        std::set<int> shown;
    } cases[] = {
        {QDate(2024, 4, 3), QDate(2024, 4, 3), {0}},
        {QDate(2024, 4, 1), QDate(2024, 4, 2), {1}},
        {QDate(2024, 4, 2), QDate(2024, 4, 4), {0, 1, 4}},
        // Empty and ISO time texts never lie inside a range with a valid start.
        {QDate(1900, 1, 1), QDate(2100, 1, 1), {0, 1, 4}},
        {QDate(2024, 4, 5), QDate(2024, 4, 1), {}},
    };
    // The end day counts whole: 3 Apr to 3 Apr keeps row 0 at 23:59:59, and 2 Apr to 4 Apr keeps
    // row 4 at 00:00:00; a start after the end shows nothing.
    for (const auto& c : cases) {
        proxy.setDateFilter(c.start, c.end);
        EXPECT_EQ(shownRows(), c.shown)
            << c.start.toString().toStdString() << " - " << c.end.toString().toStdString();
    }
}

TEST_F(TableProxy, RemovingTheTimeColumnFilterSwitchesTheRangeOff) {
    proxy.setDateFilter(QDate(2024, 4, 3), QDate(2024, 4, 3));
    proxy.setColumnFilter(3, QStringLiteral("i.O."));
    EXPECT_EQ(shownRows(), (std::set<int>{0}));

    proxy.removeColumnFilter(3);  // another column: the range stays
    EXPECT_EQ(shownRows(), (std::set<int>{0}));

    // The date range belongs to the time column 16, so removing that column's filter clears it.
    proxy.removeColumnFilter(16);  // no prefix filter on 16, the range still goes
    EXPECT_EQ(shownRows(), (std::set<int>{0, 1, 2, 3, 4}));
}

// Filters match the start of the cell text: "12" keeps "12", "123" and "12,5" but not "112", and
// an empty text keeps every row.
TEST_F(TableProxy, PrefixFilters) {
    const struct {
        int column;
        const char* text;
        std::set<int> shown;
    } cases[] = {
        {1, "12", {0, 1, 2}},  // "12", "123", "12,5"; not "112"
        {1, "abc", {}},        // case-sensitive
        {1, "ABC", {4}},      {1, "", {0, 1, 2, 3, 4}}, {3, "n.i.O.", {1, 4}},
    };
    for (const auto& c : cases) {
        proxy.setColumnFilter(c.column, QString::fromUtf8(c.text));
        EXPECT_EQ(shownRows(), c.shown) << c.column << " " << c.text;
        // Each case removes its own filter so the next one starts from an unfiltered proxy.
        proxy.removeColumnFilter(c.column);
    }
    // With two filters a row must match both.
    proxy.setColumnFilter(1, QStringLiteral("12"));
    proxy.setColumnFilter(3, QStringLiteral("i.O."));
    // Rows 0 and 2 start with "12" and read "i.O."; row 1 reads "n.i.O.", which does not start
    // with "i.O.".
    EXPECT_EQ(shownRows(), (std::set<int>{0, 2}));
    // Setting a filter again replaces it.
    proxy.setColumnFilter(1, QStringLiteral("11"));
    // Only "112" starts with "11", and row 3 also passes the result filter still set on column 3.
    EXPECT_EQ(shownRows(), (std::set<int>{3}));
}

TEST_F(TableProxy, ExactFilterMatchesTheWholeText) {
    // Only row 0 reads exactly "12", though rows 1 and 2 start with it.
    proxy.setExactColumnFilter(1, QStringLiteral("12"));
    EXPECT_EQ(shownRows(), (std::set<int>{0}));
    // Row 0 reads "i.O.", so the added prefix filter leaves no row.
    proxy.setColumnFilter(3, QStringLiteral("n.i.O."));
    EXPECT_EQ(shownRows(), (std::set<int>{}));
    proxy.removeColumnFilter(3);
    proxy.removeColumnFilter(1);  // removes the exact filter too
    EXPECT_EQ(shownRows(), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(TableProxy, HiddenRowsStayHiddenWithoutAnyFilter) {
    proxy.hideRow(1);
    // Hiding the same row twice records it once, as hiddenRows() shows.
    proxy.hideRow(1);
    EXPECT_EQ(shownRows(), (std::set<int>{0, 2, 3, 4}));
    EXPECT_EQ(proxy.hiddenRows(), QList<int>{1});
    proxy.hideRow(3);
    proxy.setColumnFilter(1, QStringLiteral("1"));
    // Rows 0 to 3 start with "1"; with rows 1 and 3 hidden only 0 and 2 remain, and row 4 fails
    // the filter.
    EXPECT_EQ(shownRows(), (std::set<int>{0, 2}));
    proxy.showRow(1);
    EXPECT_EQ(shownRows(), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(proxy.hiddenRows(), QList<int>{3});
}

TEST_F(TableProxy, HiddenColumns) {
    // Hidden columns are listed in the order they were hidden, "3,0", not sorted; hiding twice and
    // showing once clears a column.
    EXPECT_EQ(proxy.hiddenColumnsString(), QString());
    proxy.hideColumn(3);
    proxy.hideColumn(3);
    proxy.showColumn(3);
    proxy.invalidate();
    EXPECT_EQ(proxy.columnCount(), kColumns);
    EXPECT_EQ(proxy.hiddenColumnsString(), QString());

    proxy.hideColumn(3);
    proxy.hideColumn(0);
    proxy.invalidate();
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("3,0"));
    EXPECT_EQ(proxy.columnCount(), kColumns - 2);
    // With source column 0 hidden, proxy column 0 is source column 1, whose header is "S/N".
    EXPECT_EQ(proxy.headerData(0, Qt::Horizontal).toString(), QStringLiteral("S/N"));
}

TEST_F(TableProxy, HideColumnByNameUsesSourceColumns) {
    proxy.hideColumn(3);
    proxy.invalidate();
    // "Zeit" is recorded as source column 16 even though hiding column 3 shifted it left in the
    // proxy.
    proxy.hideColumnByName(QStringLiteral("Zeit"));
    proxy.invalidate();
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("3,16"));
    for (int column = 0; column < proxy.columnCount(); ++column) {
        EXPECT_NE(proxy.headerData(column, Qt::Horizontal).toString(), QStringLiteral("Zeit"));
    }
    // A header no column has changes nothing, whether hidden or shown.
    proxy.hideColumnByName(QStringLiteral("Nirgends"));
    proxy.showColumnByName(QStringLiteral("Nirgends"));
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("3,16"));
    proxy.showColumnByName(QStringLiteral("Zeit"));
    proxy.invalidate();
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("3"));
    EXPECT_EQ(proxy.columnCount(), kColumns - 1);
}

// Out-of-range numbers change no rows or columns, yet 23 and 99 are still recorded as hidden while
// negative numbers are not; showing 22 and 98 removes nothing from that list.
TEST_F(TableProxy, NumbersOutsideTheModelHideAndFilterNothing) {
    for (int column : {-1, -100, kColumns, 99}) {
        proxy.hideColumn(column);
        proxy.showColumn(column - 1);
        proxy.setColumnFilter(column, QStringLiteral("x"));
        proxy.removeColumnFilter(column + 1000);
    }
    for (int row : {-1, -7, 5, 1000}) {
        proxy.hideRow(row);
        proxy.showRow(row - 1);
    }
    EXPECT_EQ(shownRows(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(proxy.columnCount(), kColumns);
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("23,99"));
}

// Row 0 is hidden and row 3 ("112") fails the "12" filter, leaving source rows 1 and 2 before the
// source is changed under the proxy.
TEST_F(TableProxy, SourceChangesWhileFiltered) {
    proxy.setColumnFilter(1, QStringLiteral("12"));
    proxy.hideColumn(16);
    proxy.hideRow(0);
    EXPECT_EQ(shownRows(), (std::set<int>{1, 2}));
    model.removeRow(1);
    // The inserted row has one item, so its other columns are empty while a filter on column 1 is
    // active.
    model.insertRow(0, new QStandardItem(QStringLiteral("x")));
    model.item(0, 0)->setText(QStringLiteral("y"));
    proxy.invalidate();
    model.clear();
    EXPECT_EQ(proxy.rowCount(), 0);
}

// A small tree: three top-level rows with children.
class TreeProxy : public testing::Test {
protected:
    // Alpha has children "x1" and "Alpha 2", Beta has "Alpha 3", Alpine has none; parents carry ID
    // "1", children "7".
    void SetUp() override {
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("ID")});
        const struct {
            const char* name;
            QStringList children;
        } parents[] = {
            {"Alpha", {QStringLiteral("x1"), QStringLiteral("Alpha 2")}},
            {"Beta", {QStringLiteral("Alpha 3")}},
            {"Alpine", {}},
        };
        for (const auto& p : parents) {
            auto* parent = new QStandardItem(QString::fromUtf8(p.name));
            for (const QString& child : p.children) {
                parent->appendRow({new QStandardItem(child), new QStandardItem(QStringLiteral("7"))});
            }
            model.appendRow({parent, new QStandardItem(QStringLiteral("1"))});
        }
        proxy.setSourceModel(&model);
        tester = std::make_unique<testsupport::AttachedModelTester>(&proxy);
        view.setModel(&proxy);
        // Expanding makes the view request every child through the proxy as well.
        view.expandAll();
    }

    QStringList shownTopLevel() {
        proxy.invalidate();
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            names << proxy.index(row, 0).data().toString();
        }
        return names;
    }

    QStandardItemModel model;
    mdl_TreeViewFilterProxy proxy;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    QTreeView view;
};

TEST_F(TreeProxy, FiltersTopLevelRowsOnlyChildrenAlwaysPass) {
    // "Al" keeps Alpha and Alpine and drops Beta; children under a kept parent pass unfiltered, so
    // "x1" stays.
    proxy.setColumnFilter(0, QStringLiteral("Al"));
    EXPECT_EQ(shownTopLevel(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Alpine")}));
    const QModelIndex alpha = proxy.index(0, 0);
    ASSERT_EQ(proxy.rowCount(alpha), 2);  // "x1" passes under its matching parent
    EXPECT_EQ(proxy.index(0, 0, alpha).data().toString(), QStringLiteral("x1"));
    EXPECT_EQ(proxy.mapToSource(proxy.index(1, 0, alpha)).row(), 1);

    // "Alpha 3" would match, but its parent does not: unreachable.
    proxy.setColumnFilter(0, QStringLiteral("Alpha"));
    // Alpine fails the "Alpha" prefix, and Alpha's ID "1" passes the second filter.
    proxy.setColumnFilter(1, QStringLiteral("1"));
    EXPECT_EQ(shownTopLevel(), QStringList{QStringLiteral("Alpha")});
    proxy.removeColumnFilter(0);
    proxy.removeColumnFilter(1);
    EXPECT_EQ(shownTopLevel().size(), 3);
}

TEST_F(TreeProxy, HiddenRowsOnlyWhileAFilterIsSet) {
    proxy.hideRow(0);
    // Without any filter the hidden row 0 still shows.
    EXPECT_EQ(shownTopLevel().size(), 3);
    // Even an empty filter text activates the hidden rows, removing Alpha.
    proxy.setColumnFilter(0, QString());
    EXPECT_EQ(shownTopLevel(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Alpine")}));
    // Hidden numbers are top-level rows: Beta's child row 0 stays under its parent.
    EXPECT_EQ(proxy.rowCount(proxy.index(0, 0)), 1);
    proxy.removeColumnFilter(0);
    EXPECT_EQ(shownTopLevel().size(), 3);
    // Removing the filter shows Alpha again, but its number stays recorded until showRow.
    EXPECT_EQ(proxy.hiddenRows(), QList<int>{0});
    proxy.showRow(0);
    EXPECT_TRUE(proxy.hiddenRows().isEmpty());
}

TEST_F(TreeProxy, HiddenColumnsAndBadNumbers) {
    proxy.hideColumn(1);
    // The repeated hide is recorded once, and -1 is not recorded.
    proxy.hideColumn(1);
    proxy.hideColumn(-1);
    proxy.invalidate();
    EXPECT_EQ(proxy.columnCount(), 1);
    // Children see the same reduced column count as top-level rows.
    EXPECT_EQ(proxy.columnCount(proxy.index(0, 0)), 1);
    EXPECT_EQ(proxy.hiddenColumnsString(), QStringLiteral("1"));
    proxy.setColumnFilter(7, QStringLiteral("x"));
    proxy.setColumnFilter(-2, QStringLiteral("x"));
    proxy.hideRow(-1);
    proxy.hideRow(50);
    // Filters and hides on numbers outside the tree leave all three top-level rows.
    EXPECT_EQ(shownTopLevel().size(), 3);
    proxy.showColumn(1);
    proxy.invalidate();
    EXPECT_EQ(proxy.columnCount(), 2);
    EXPECT_EQ(proxy.hiddenColumnsString(), QString());
}

}  // namespace
