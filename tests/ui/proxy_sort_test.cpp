// Numeric and text columns of the two table proxies. This program runs under a German and
// under the C locale; QUELVIX_EXPECTED_DECIMAL_POINT names the point the cells are written with.

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include "models/FastenerDataProxy.h"
#include "models/FastenerSettingsProxy.h"
#include "support/model_tester.h"
#include "support/qt_print.h"

namespace {

// Rewrites a number written with '.' into the text the cells carry under the running locale,
// replacing each '.' with the point from QUELVIX_EXPECTED_DECIMAL_POINT; with "," the text "-1.25"
// becomes "-1,25", so expected and stored texts are built the same way.
QString localeNumber(const char* withPoint) {
    QString text = QString::fromUtf8(withPoint);
    return text.replace(QLatin1Char('.'), qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT"));
}

// A model of `columns` columns whose column `column` holds the texts, in this order.
void fill(QStandardItemModel& model, int columns, int column, const QStringList& texts) {
    // Every other cell holds "x", so the rows differ only in the tested column and any reordering
    // comes from that column alone.
    model.setColumnCount(columns);
    for (const QString& text : texts) {
        QList<QStandardItem*> items;
        for (int c = 0; c < columns; ++c) {
            items << new QStandardItem(c == column ? text : QStringLiteral("x"));
        }
        model.appendRow(items);
    }
}

// Sorting goes through a view with sorting enabled, the way a header click sorts, and the model
// tester stays attached to the proxy for the whole sort; rows are then read back through the
// proxy, so the list comes out in sorted order.
QStringList sorted(mdl_TableViewFilterProxy& proxy, QStandardItemModel& model, int column) {
    proxy.setSourceModel(&model);
    testsupport::AttachedModelTester tester(&proxy);
    QTableView view;
    view.setModel(&proxy);
    view.setSortingEnabled(true);
    view.sortByColumn(column, Qt::AscendingOrder);
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        texts << proxy.index(row, column).data().toString();
    }
    return texts;
}

TEST(ProxySort, ResultsNumericColumnsByValue) {
    // A missing or multi-character point would make localeNumber build texts other than the
    // intended numbers.
    ASSERT_EQ(qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT").size(), 1);
    // By value 9.50 comes before 10.00, while by text "10..." would come first; the dash lands
    // between -1.25 and 0.50, although as text "-" would come before "-1.25".
    for (int column : {0, 7, 8, 10, 11, 13, 20}) {
        QStandardItemModel model;
        fill(model, 23, column,
             {localeNumber("10.00"), localeNumber("0.50"), QStringLiteral("-"), localeNumber("9.50"),
              localeNumber("-1.25")});
        FastenerDataProxy proxy;
        EXPECT_EQ(sorted(proxy, model, column),
                  (QStringList{localeNumber("-1.25"), QStringLiteral("-"), localeNumber("0.50"),
                               localeNumber("9.50"), localeNumber("10.00")}))
            << "column " << column;
    }
}

TEST(ProxySort, ResultsTextColumnsAsText) {
    // Text order puts "100" before "99" because '1' sorts below '9'; by value the order would be
    // the reverse.
    for (int column : {1, 9, 16, 21}) {
        QStandardItemModel model;
        fill(model, 23, column, {QStringLiteral("99"), QStringLiteral("100")});
        FastenerDataProxy proxy;
        EXPECT_EQ(sorted(proxy, model, column), (QStringList{QStringLiteral("100"), QStringLiteral("99")}))
            << "column " << column;
    }
}

TEST(ProxySort, JointSettingsColumns) {
    // Numeric columns of the settings proxy put 9.50 before 10.00; the loop below checks its text
    // columns, where "10" comes before "9".
    for (int column : {0, 4, 6, 8}) {
        QStandardItemModel model;
        fill(model, 14, column, {localeNumber("10.00"), localeNumber("9.50")});
        FastenerSettingsProxy proxy;
        EXPECT_EQ(sorted(proxy, model, column), (QStringList{localeNumber("9.50"), localeNumber("10.00")}))
            << "column " << column;
    }
    for (int column : {1, 5, 7, 13}) {
        QStandardItemModel model;
        fill(model, 14, column, {QStringLiteral("9"), QStringLiteral("10")});
        FastenerSettingsProxy proxy;
        EXPECT_EQ(sorted(proxy, model, column), (QStringList{QStringLiteral("10"), QStringLiteral("9")}))
            << "column " << column;
    }
}

}  // namespace
