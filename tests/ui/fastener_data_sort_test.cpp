// Sorting the results table by its numeric columns and by its time, on rows of the real results
// model behind the table's proxy, in both directions. This program runs under a German and
// under the C locale (both in Central European time); QUELVIX_EXPECTED_DECIMAL_POINT names the
// point that locale writes.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/FastenerDataProxy.h"
#include "models/mdl_FastenerData.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "support/model_tester.h"
#include "support/qt_print.h"

namespace {

using QXlib::QXlib_Fastenerdata;

// Measurement methods of the joint setting: torque only shows "-" for the angles, angle only
// shows "-" for the target torque.
constexpr int kTorque = 1;
constexpr int kAngle = 2;
constexpr int kTorqueAngle = 3;
constexpr int kTimeColumn = 16;

struct Row {
    unsigned id;
    int method;
    int torqueThousandths;
    int angleTenths;
    int targetHundredths;
    QDateTime time;
};

QDateTime at(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Eight results, stored in this order (the order equal values keep).
const std::vector<Row> kRows = {
    {7, kTorqueAngle, 10000, 100, 1000, at(2024, 12, 31, 23, 59, 59)},
    {12, kTorqueAngle, 9500, 95, 950, at(2025, 1, 1, 0, 0, 0)},
    {100, kTorque, 100250, 0, 10025, at(2024, 11, 30, 12, 0, 0)},
    {9, kTorqueAngle, 10000, 1002, 1000, at(2024, 12, 1, 8, 30, 0)},
    {25, kAngle, 1000, 95, 0, at(2025, 1, 1, 0, 0, 1)},
    {3, kTorque, 950, 0, 1000, at(2024, 10, 31, 23, 0, 0)},
    {48, kTorqueAngle, 9500, 100, 950, at(2024, 11, 1, 0, 0, 0)},
    {11, kTorqueAngle, 100249, 1002, 1000, at(2023, 12, 31, 23, 59, 59)},
};

QXlib_Fastenerdata result(const Row& row) {
    QXlib_Fastenerdata data;
    data.get_StoreAdapter().id = static_cast<int>(row.id);
    data.serno = 4711;
    data.time = row.time.toSecsSinceEpoch();
    data.max_torque = row.torqueThousandths;
    data.max_angle = row.angleTenths;
    data.result = 1;
    data.sequence_name = "S";
    QXlib::QXlib_Joint& joint = data.joint;
    joint.name = "J";
    joint.method = row.method;
    joint.mode = 2;
    joint.unit = 0;
    joint.torque = row.targetHundredths;
    joint.angle = 300;
    joint.tolerance_fun = 1;
    joint.tol_lower = 100;
    joint.tol_upper = 100;
    joint.tolerance_fun_angle = 1;
    joint.tol_lower_angle = 50;
    joint.tol_upper_angle = 50;
    return data;
}

QString local(QString text) {
    return text.replace(QLatin1Char('.'), qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT"));
}

// A record's store identity needs an opened store.
class ResultsSorting : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        for (const Row& row : kRows) {
            QXlib_Fastenerdata data = result(row);
            model.appendFastenerDataRow(data);
        }
    }

    // The ids of the rows and the texts of the column in the order of a new proxy sorted by the
    // column (so that equal values keep the stored order, not that of an earlier sort).
    std::pair<std::vector<unsigned>, QStringList> sortedBy(int column, Qt::SortOrder order) {
        FastenerDataProxy proxy;
        proxy.setSourceModel(&model);
        testsupport::AttachedModelTester tester(&proxy);
        proxy.sort(column, order);
        std::vector<unsigned> ids;
        QStringList texts;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            ids.push_back(proxy.index(row, 0).data().toUInt());
            texts << proxy.index(row, column).data().toString();
        }
        return {ids, texts};
    }

    mdl_FastenerData model;
};

struct SortCase {
    int column;
    Qt::SortOrder order;
    std::vector<unsigned> ids;
    QStringList texts;  // numbers with "." for the locale's decimal point
};

TEST_F(ResultsSorting, NumericColumnsByValueAndTimeByText) {
    ASSERT_EQ(qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT").size(), 1);
    const SortCase cases[] = {
        // The id: 9 before 100, as numbers.
        {0,
         Qt::AscendingOrder,
         {3, 7, 9, 11, 12, 25, 48, 100},
         {"3", "7", "9", "11", "12", "25", "48", "100"}},
        {0,
         Qt::DescendingOrder,
         {100, 48, 25, 12, 11, 9, 7, 3},
         {"100", "48", "25", "12", "11", "9", "7", "3"}},
        // The measured torque: 9.50 before 10.00 before 100.25; equal values keep their order in
        // both directions; 100.249 N·m shows as 100.25 and sorts equal to it.
        {8,
         Qt::AscendingOrder,
         {3, 25, 12, 48, 7, 9, 100, 11},
         {"0.95", "1.00", "9.50", "9.50", "10.00", "10.00", "100.25", "100.25"}},
        {8,
         Qt::DescendingOrder,
         {100, 11, 7, 9, 12, 48, 25, 3},
         {"100.25", "100.25", "10.00", "10.00", "9.50", "9.50", "1.00", "0.95"}},
        // The target torque: "-" of the angle method counts as 0.
        {7,
         Qt::AscendingOrder,
         {25, 12, 48, 7, 9, 3, 11, 100},
         {"-", "9.50", "9.50", "10.00", "10.00", "10.00", "10.00", "100.25"}},
        {7,
         Qt::DescendingOrder,
         {100, 7, 9, 3, 11, 12, 48, 25},
         {"100.25", "10.00", "10.00", "10.00", "10.00", "9.50", "9.50", "-"}},
        // The measured angle: "-" of the torque method counts as 0.
        {11,
         Qt::AscendingOrder,
         {100, 3, 12, 25, 7, 48, 9, 11},
         {"-", "-", "9.50", "9.50", "10.00", "10.00", "100.20", "100.20"}},
        {11,
         Qt::DescendingOrder,
         {9, 11, 7, 48, 12, 25, 100, 3},
         {"100.20", "100.20", "10.00", "10.00", "9.50", "9.50", "-", "-"}},
        // The time compares its text, day first, as every column that is not numeric does.
        {kTimeColumn,
         Qt::AscendingOrder,
         {12, 25, 48, 9, 100, 3, 11, 7},
         {"01.01.2025 00:00:00", "01.01.2025 00:00:01", "01.11.2024 00:00:00", "01.12.2024 08:30:00",
          "30.11.2024 12:00:00", "31.10.2024 23:00:00", "31.12.2023 23:59:59", "31.12.2024 23:59:59"}},
        {kTimeColumn,
         Qt::DescendingOrder,
         {7, 11, 3, 100, 9, 48, 25, 12},
         {"31.12.2024 23:59:59", "31.12.2023 23:59:59", "31.10.2024 23:00:00", "30.11.2024 12:00:00",
          "01.12.2024 08:30:00", "01.11.2024 00:00:00", "01.01.2025 00:00:01", "01.01.2025 00:00:00"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) +
                     (c.order == Qt::AscendingOrder ? " ascending" : " descending"));
        QStringList texts;
        for (const QString& text : c.texts) texts << (c.column == kTimeColumn ? text : local(text));
        const auto [ids, shown] = sortedBy(c.column, c.order);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(shown, texts);
    }
}

// One proxy stays sorted by the measured torque while the rows under it change; after each
// change it shows the order the cells give now, never one from values read before the change.
TEST_F(ResultsSorting, TheSortFollowsEveryChangeOfTheRows) {
    FastenerDataProxy proxy;
    proxy.setSourceModel(&model);
    testsupport::AttachedModelTester tester(&proxy);
    proxy.sort(8, Qt::AscendingOrder);
    const auto shownIds = [&proxy] {
        std::vector<unsigned> ids;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            ids.push_back(proxy.index(row, 0).data().toUInt());
        }
        return ids;
    };
    const auto sourceRowOf = [this](unsigned id) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.item(row, 0)->data(Qt::DisplayRole).toUInt() == id)
                return row;
        }
        return -1;
    };
    ASSERT_EQ(shownIds(), (std::vector<unsigned>{3, 25, 12, 48, 7, 9, 100, 11}));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<unsigned> ids;
    };
    const Step steps[] = {
        {"a torque changed in its cell",
         [&] { model.item(sourceRowOf(100), 8)->setText(local("0.50")); },
         {100, 3, 25, 12, 48, 7, 9, 11}},
        {"the first row removed, then a torque changed below it",
         [&] {
             model.removeRows(sourceRowOf(7), 1);
             model.item(sourceRowOf(25), 8)->setText(local("200.00"));
         },
         {100, 3, 12, 48, 9, 11, 25}},
        {"a row appended",
         [&] {
             QXlib_Fastenerdata data = result({60, kTorque, 5000, 0, 500, at(2025, 2, 1, 9, 0, 0)});
             model.appendFastenerDataRow(data);
         },
         {100, 3, 60, 12, 48, 9, 11, 25}},
        {"a torque changed unseen, then the proxy told to sort again",
         [&] {
             {
                 const QSignalBlocker quiet(&model);
                 model.item(sourceRowOf(3), 8)->setText(local("300.00"));
             }
             proxy.invalidate();
         },
         {100, 60, 12, 48, 9, 11, 25, 3}},
        {"the other direction", [&] { proxy.sort(8, Qt::DescendingOrder); }, {3, 25, 11, 9, 12, 48, 60, 100}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(shownIds(), step.ids);
    }
}

}  // namespace
