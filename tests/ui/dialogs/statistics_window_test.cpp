// The statistics window over results stored in a real SQLite file and read back by the result
// store: the figures and the histogram of hand-calculated runs, the window's texts and what
// closing it leaves behind. Every expected text is worked out by hand from the raw torques
// (thousandths of N·m) and the joint setting.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../qxlib/store/opened_store.h"
#include "dlg_Statistik.h"
#include "qcustomplot.h"
#include "store/ResultStore.h"
#include "support/modal_dialog_responder.h"
#include "support/recording_translator.h"

namespace {

// Drives dlg_Statistik through the fixture below. Each test writes a joint setting and its results
// into the store with raw SQL, loads them back through LoadFastenerData, and hands those of that
// joint to setFastenerData. It then reads the labels, the table model, and the QCustomPlot's bars,
// tickers and ranges. A ModalDialogResponder stays alive around each call, so message boxes are
// answered and recorded instead of blocking. Closing the window empties its table and plot, so
// tests that need a fresh run close it first. kContext is the translation context every window
// text must be looked up in.
const QString kContext = QStringLiteral("dlg_Statistik");

// A result as stored: raw maximum torque and whether the wrench judged it OK.
struct Stored {
    int torque;
    // Written to joint_data.result as 1 when true and 2 otherwise.
    bool ok;
};

// The joint setting the results were measured with, as the editor stores it (N·m).
struct Joint {
    double torque;
    // 1 reads the tolerances as percent of the target (kTenPercent: 45 and 55); 2 reads them as
    // absolute N·m (EqualTorques: 47.5 and 52.5). 0 gives no limits, and the window then raises a
    // message box.
    int toleranceFunction;
    double tolUpper;
    double tolLower;
};

// A number as SQL reads it, whatever the locale's decimal point.
std::string sql(double value) {
    // QString::number ignores the locale, and 17 significant digits keep the stored double equal
    // to the one in the test, so 10.03 reaches the store as 10.029999999999999 rather than a
    // rounded text.
    return QString::number(value, 'g', 17).toStdString();
}

class StatisticsWindow : public storetest::OpenedStore {
protected:
    // Fails the test at setup if the plot or table cannot be found by object name, so the tests
    // may use both pointers without checks.
    void SetUp() override {
        OpenedStore::SetUp();
        machine.cb_Error = nullptr;
        // Every joint_data row written by run() refers to sequence_id 1, so that row must exist
        // before any run.
        raw->exec("insert into sequence (id, name) values (1, 'S')");
        window = std::make_unique<dlg_Statistik>();
        plot = window->findChild<QCustomPlot*>(QStringLiteral("plt_Statistics"));
        ASSERT_NE(plot, nullptr);
        table = window->findChild<QTableView*>(QStringLiteral("tbl_FastenerData"));
        ASSERT_NE(table, nullptr);
        // Counts each finished replot, so tests can tell whether setFastenerData drew the plot and
        // how often.
        QObject::connect(plot, &QCustomPlot::afterReplot, [this] { ++replots; });
    }
    // Destroys the window first, while the plot and table pointers still point into it.
    void TearDown() override { window.reset(); }

    // Stores a joint setting and its results; returns the results as the store reads them back.
    QVector<QXlib::QXlib_Fastenerdata> run(const Joint& joint, const std::vector<Stored>& results) {
        // Ids start at 1 in each test because the counters live in the fixture; the same holds for
        // result ids, which the empty-list and retranslate tests rely on.
        const int jointId = ++lastJoint;
        raw->exec(
            "insert into joint_setting (id, unit, method, tolerance_fun, torque, tol_upper, tol_lower, "
            "name) values (" +
            std::to_string(jointId) + ", 0, 1, " + std::to_string(joint.toleranceFunction) + ", " +
            sql(joint.torque) + ", " + sql(joint.tolUpper) + ", " + sql(joint.tolLower) + ", 'J" +
            std::to_string(jointId) + "')");
        for (const Stored& result : results) {
            // Serial number, time and sequence are the same for every row; only the raw torque,
            // the joint and the OK flag differ.
            raw->exec(
                "insert into joint_data (id, serno, time, max_torque, sequence_id, settings_id, result) "
                "values (" +
                std::to_string(++lastResult) + ", 4711, 1700000000, " + std::to_string(result.torque) +
                ", 1, " + std::to_string(jointId) + ", " + (result.ok ? "1" : "2") + ")");
        }
        std::vector<QXlib::QXlib_Fastenerdata> all;
        // Loads every stored result, not only the new ones, so the loop keeps those whose joint id
        // matches this run; earlier runs of the same test stay out of the returned list.
        QXlib::LoadFastenerData(all, 0);
        QVector<QXlib::QXlib_Fastenerdata> ofJoint;
        for (QXlib::QXlib_Fastenerdata& result : all) {
            if (static_cast<int>(result.joint.get_StoreAdapter().id) == jointId) {
                ofJoint.append(result);
            }
        }
        // Checks that no result was lost or added on the way through the store.
        EXPECT_EQ(ofJoint.size(), static_cast<int>(results.size()));
        return ofJoint;
    }
    // A run whose message boxes (there should be none) are answered and recorded.
    void show(const Joint& joint, const std::vector<Stored>& results) {
        // Created before setFastenerData so any modal box shown during the call is answered, then
        // copied into boxes for the test to check.
        testsupport::ModalDialogResponder responder;
        window->setFastenerData(run(joint, results));
        boxes = responder.boxes();
    }

    QString text(const char* label) {
        auto* widget = window->findChild<QLabel*>(QString::fromLatin1(label));
        // A missing label is reported with its name and reads as an empty text, so the remaining
        // checks still run.
        EXPECT_NE(widget, nullptr) << label;
        return widget ? widget->text() : QString();
    }
    QCPBars* bars() {
        // The window is expected to draw at most one bar graph; zero or more than one is a failure
        // and yields nullptr.
        if (plot->plottableCount() != 1) {
            ADD_FAILURE() << "plottables: " << plot->plottableCount();
            return nullptr;
        }
        auto* found = qobject_cast<QCPBars*>(plot->plottable(0));
        EXPECT_NE(found, nullptr);
        return found;
    }
    static QMap<double, QString> ticks(QCPAxis* axis) {
        // Only a QCPAxisTickerText carries fixed labels; any other ticker fails the check and
        // yields an empty map.
        auto ticker = qSharedPointerDynamicCast<QCPAxisTickerText>(axis->ticker());
        EXPECT_FALSE(ticker.isNull());
        return ticker ? ticker->ticks() : QMap<double, QString>();
    }
    std::vector<double> counts() {
        std::vector<double> values;
        QCPBars* b = bars();
        if (b == nullptr) {
            return values;
        }
        // Classes are keyed 1, 2, 3 and so on in order; each bar key is checked against that
        // count, and only the heights are returned.
        double key = 1;
        for (auto it = b->data()->constBegin(); it != b->data()->constEnd(); ++it, ++key) {
            EXPECT_EQ(it->key, key);
            values.push_back(it->value);
        }
        return values;
    }
    // The proxy row that shows the result with this raw torque.
    QModelIndex rowOf(int torque) {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            // Column 0 holds the result id in the edit role; the window maps it back to the loaded
            // result, whose raw torque is compared.
            const int id = table->model()->index(row, 0).data(Qt::EditRole).toInt();
            QXlib::QXlib_Fastenerdata* result = window->fastenerDataById(id);
            if (result != nullptr && result->max_torque == torque) {
                return table->model()->index(row, 3);
            }
        }
        ADD_FAILURE() << "no row for " << torque;
        return {};
    }
    void clickRow(const QModelIndex& index) {
        // Clicks the centre of the cell's visual rectangle, which only has a real position once
        // showActive has laid out and activated the window.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    }
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        // Mouse clicks and the Return key reach the window only once it is active, so the test
        // stops here if activation never happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<dlg_Statistik> window;
    QCustomPlot* plot = nullptr;
    QTableView* table = nullptr;
    // Reset by tests that only want to count replots after a given point.
    int replots = 0;
    std::vector<testsupport::ModalDialogResponder::Box> boxes;

private:
    // Last ids used in joint_setting and joint_data, incremented before each insert.
    int lastJoint = 0;
    int lastResult = 0;
};

// Target 50.00, ±10 %: limits 45 and 55.
const Joint kTenPercent{50.0, 1, 10.0, 10.0};
// Torques 48.5, 50.2, 51.1, 49.7 and 56.0 N·m: four inside 45..55 and judged OK, one above the
// upper limit.
const std::vector<Stored> kWorkedExample = {
    {48500, true}, {50200, true}, {51100, true}, {49700, true}, {56000, false}};

TEST_F(StatisticsWindow, WorkedExampleFigures) {
    show(kTenPercent, kWorkedExample);
    EXPECT_TRUE(boxes.empty());
    // Mean 255.5 / 5 = 51.10, which is 2.20 % above 50. The maximum 56 is 12 % off and the minimum
    // 48.5 is 3 % off. Cp = 10 / (6 · 2.8957) = 0.58, the upper index (55 − 51.1) / (3 · 2.8957) =
    // 0.45, the lower (51.1 − 45) / (3 · 2.8957) = 0.70, and Cpk is the smaller, 0.45. OK 4 / 5 =
    // 80 %, too high 1 / 5 = 20 %.
    const std::vector<std::pair<const char*, QString>> expected = {
        {"lbl_OkFastenersCount", "4"},
        {"lbl_OkFastenersCountPercentage", "80.00"},
        {"lbl_TooHighCount", "1"},
        {"lbl_TooHighPercentage", "20.00"},
        {"lbl_TooLowCount", "0"},
        {"lbl_TooLowPercentage", "0.00"},
        {"lbl_OverallCount", "5"},
        {"lbl_OverallPercentage", "100.00"},
        {"lbl_AverageValue", "51.10"},
        {"lbl_AveragePercentage", "2.20"},
        {"lbl_MaxValue", "56.00"},
        {"lbl_MaxValuePercentage", "12.00"},
        {"lbl_MinValue", "48.50"},
        {"lbl_MinValuePercentage", "3.00"},
        {"lbl_RangeValue", "7.50"},
        {"lbl_RangePercentage", ""},
        // Sum of squares 33.54, sigma = sqrt(33.54 / 4) = 2.8957.
        {"lbl_StandardDeviation", "2.90"},
        {"lbl_CPValue", "0.58"},
        {"lbl_CPValueUpper", "0.45"},
        {"lbl_CPValueLower", "0.70"},
        {"lbl_CPKValue", "0.45"},
    };
    for (const auto& [label, value] : expected) {
        EXPECT_EQ(text(label), value) << label;
    }
    EXPECT_EQ(table->model()->rowCount(), 5);
}

TEST_F(StatisticsWindow, WorkedExampleHistogram) {
    show(kTenPercent, kWorkedExample);
    // Limits 45 and 55 split in nine steps of 10 / 9 = 1.111, giving bounds 46.11, 47.22 and so on
    // up to 53.89, plus a class below 45, one labelled >= 45, and one above 55.
    const QStringList labels = {"< 45.00", ">= 45.00", "< 46.11", "< 47.22", "< 48.33",  "< 49.44",
                                "< 50.56", "< 51.67",  "< 52.78", "< 53.89", "<= 55.00", "> 55.00"};
    const QMap<double, QString> keyTicks = ticks(plot->xAxis);
    ASSERT_EQ(keyTicks.size(), labels.size());
    for (int k = 0; k < labels.size(); ++k) {
        EXPECT_EQ(keyTicks.value(k + 1), labels[k]) << "key " << k + 1;
    }
    // 48.5 lands in "< 49.44", 49.7 and 50.2 in "< 50.56", 51.1 in "< 51.67", and 56.0 in ">
    // 55.00".
    EXPECT_EQ(counts(), (std::vector<double>{0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 1}));
    ASSERT_NE(bars(), nullptr);
    // 0.75 here and 2.25 with four classes: both widths are 9 divided by the number of classes.
    EXPECT_DOUBLE_EQ(bars()->width(), 0.75);
    EXPECT_EQ(bars()->keyAxis(), plot->xAxis);
    EXPECT_EQ(bars()->valueAxis(), plot->yAxis);
    EXPECT_EQ(bars()->pen().color(), QColor(0, 142, 92));
    EXPECT_EQ(bars()->brush().color(), QColor(0, 142, 92, 200));

    const QMap<double, QString> valueTicks = ticks(plot->yAxis);
    // The tallest class holds 2, and the value axis reaches one above it, to 3.
    EXPECT_EQ(valueTicks, (QMap<double, QString>{{1, "1"}, {2, "2"}, {3, "3"}}));
    EXPECT_EQ(plot->yAxis->range(), QCPRange(0, 3));
    EXPECT_EQ(plot->xAxis->range(), QCPRange(0, 13));
    // One setFastenerData call on a hidden window draws the plot exactly once.
    EXPECT_EQ(replots, 1);
}

TEST_F(StatisticsWindow, FirstRowIsSelectedAndAClickShowsItsDifference) {
    show(kTenPercent, kWorkedExample);
    // The first row is selected without any click, and the difference label already shows it:
    // |48.5 − 50| = 1.50, 3 % of 50.
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 0);
    EXPECT_EQ(text("lbl_Difference"), "1.50 (3.00%)");

    // The window must be active before clickRow, or the clicks never reach the table.
    showActive();
    clickRow(rowOf(56000));
    // |56 − 50| = 6.00, 12 % of the target; the next row gives 0.20, 0.40 %.
    EXPECT_EQ(text("lbl_Difference"), "6.00 (12.00%)");
    clickRow(rowOf(50200));
    EXPECT_EQ(text("lbl_Difference"), "0.20 (0.40%)");
}

// Further runs, each worked out by hand; only the labels named are checked.
struct StatisticsRun {
    const char* name;
    Joint joint;
    std::vector<Stored> results;
    std::vector<std::pair<const char*, QString>> labels;
};

// Lets gtest print a run by its name instead of dumping the struct's bytes.
void PrintTo(const StatisticsRun& run, std::ostream* out) {
    *out << run.name;
}

// Same fixture as the single tests, fed one StatisticsRun per instance.
class StatisticsRuns : public StatisticsWindow, public ::testing::WithParamInterface<StatisticsRun> {};

TEST_P(StatisticsRuns, ShowHandCalculatedFigures) {
    const StatisticsRun& r = GetParam();
    // Every run gets its own joint id, and each label listed is compared; labels not listed are
    // left unchecked.
    show(r.joint, r.results);
    for (const auto& [label, value] : r.labels) {
        EXPECT_EQ(text(label), value) << label;
    }
    EXPECT_TRUE(boxes.empty());
}

// The empty prefix and the name generator make each test read
// StatisticsRuns.ShowHandCalculatedFigures/<name>. ThreeAroundTheTarget: σ = 1 and Cp = 10 / 6 =
// 1.67. OneOkTwoTooHigh: 1 / 3 = 33.33 % and 2 / 3 = 66.67 %. TargetZero: average 0.5 / 0 = inf,
// maximum 1 / 0 = inf, minimum 0 / 0 = nan.
INSTANTIATE_TEST_SUITE_P(
    , StatisticsRuns,
    ::testing::Values(
        StatisticsRun{"ThreeAroundTheTarget",
                      kTenPercent,
                      {{49000, true}, {50000, true}, {51000, true}},
                      {{"lbl_AverageValue", "50.00"},
                       {"lbl_StandardDeviation", "1.00"},
                       {"lbl_CPValue", "1.67"},
                       {"lbl_CPKValue", "1.67"},
                       {"lbl_CPValueLower", "1.67"},
                       {"lbl_CPValueUpper", "1.67"},
                       {"lbl_AveragePercentage", "0.00"}}},
        // One result: 1 / (n - 1) is infinite, times a sum of squares of 0.
        StatisticsRun{"OneResult",
                      kTenPercent,
                      {{48500, true}},
                      {{"lbl_StandardDeviation", "nan"},
                       {"lbl_CPValue", "nan"},
                       {"lbl_CPKValue", "nan"},
                       {"lbl_CPValueLower", "nan"},
                       {"lbl_CPValueUpper", "nan"},
                       {"lbl_AverageValue", "48.50"},
                       {"lbl_MaxValue", "48.50"},
                       {"lbl_MinValue", "48.50"},
                       {"lbl_RangeValue", "0.00"},
                       {"lbl_OkFastenersCount", "1"},
                       {"lbl_OkFastenersCountPercentage", "100.00"},
                       {"lbl_TooHighPercentage", "0.00"},
                       {"lbl_TooLowPercentage", "0.00"},
                       {"lbl_OverallPercentage", "100.00"}}},
        // Limits 47.5 and 52.5, no spread.
        StatisticsRun{"EqualTorques",
                      {50.0, 2, 2.5, 2.5},
                      {{50000, true}, {50000, true}},
                      {{"lbl_StandardDeviation", "0.00"},
                       {"lbl_CPValue", "inf"},
                       {"lbl_CPKValue", "inf"},
                       {"lbl_CPValueLower", "inf"},
                       {"lbl_CPValueUpper", "inf"}}},
        StatisticsRun{"OneOkTwoTooHigh",
                      kTenPercent,
                      {{50000, true}, {56000, false}, {57000, false}},
                      {{"lbl_OkFastenersCountPercentage", "33.33"},
                       {"lbl_TooHighPercentage", "66.67"},
                       {"lbl_TooLowPercentage", "0.00"},
                       {"lbl_OverallPercentage", "100.00"},
                       {"lbl_TooHighCount", "2"}}},
        // 50000 / 1000.0 = 50.0 is not above the single-precision target 50.0.
        StatisticsRun{"NotOkOnTheTargetIsTooLow",
                      kTenPercent,
                      {{50000, false}},
                      {{"lbl_TooLowCount", "1"}, {"lbl_TooHighCount", "0"}, {"lbl_OkFastenersCount", "0"}}},
        // 10.03 in single precision is 10.029999732971191, below 10030 / 1000.0.
        StatisticsRun{"TargetBelowItsHundredthsLetsAnEqualTorqueBeTooHigh",
                      {10.03, 1, 10.0, 10.0},
                      {{10030, false}},
                      {{"lbl_TooHighCount", "1"}, {"lbl_TooLowCount", "0"}}},
        // Target 0: the deviations divide by 0.
        StatisticsRun{"TargetZero",
                      {0.0, 2, 1.0, 1.0},
                      {{0, true}, {1000, true}},
                      {{"lbl_AveragePercentage", "inf"},
                       {"lbl_MaxValuePercentage", "inf"},
                       {"lbl_MinValuePercentage", "nan"},
                       {"lbl_AverageValue", "0.50"}}}),
    [](const ::testing::TestParamInfo<StatisticsRun>& info) { return std::string(info.param.name); });

TEST_F(StatisticsWindow, LimitsZeroAndNineCountAnEqualTorqueBelowTheUpperBound) {
    // Target 4.50 with ±4.5 absolute: step exactly 1, the bounds 0, 1, ..., 9, 9.
    show({4.5, 2, 4.5, 4.5}, {{0, true}, {4500, true}, {8999, true}, {9000, true}});
    // With step 1, thirteen classes appear instead of the twelve of the worked example.
    const QMap<double, QString> keyTicks = ticks(plot->xAxis);
    ASSERT_EQ(keyTicks.size(), 13);
    EXPECT_EQ(keyTicks.value(2), ">= 0.00");
    EXPECT_EQ(keyTicks.value(10), "< 8.00");
    EXPECT_EQ(keyTicks.value(11), "< 9.00");
    EXPECT_EQ(keyTicks.value(12), "<= 9.00");
    EXPECT_EQ(keyTicks.value(13), "> 9.00");
    // Torque 0 counts in the class labelled ">= 0.00", 4.5 in "< 5.00", and both 8.999 and 9.000
    // in "< 9.00", none in "<= 9.00".
    EXPECT_EQ(counts(), (std::vector<double>{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0}));
    // Thirteen classes give this upper end, where twelve gave 13 in the worked example.
    EXPECT_DOUBLE_EQ(plot->xAxis->range().upper, 13 + 12.0 / 13);
    EXPECT_EQ(plot->xAxis->range().lower, 0);
}

TEST_F(StatisticsWindow, ValueTicksThinOutAboveNineResultsInAClass) {
    struct Case {
        int results;
        QList<double> ticks;
        double top;
    };
    // All results share torque 50, so one class holds them all. The tick step is 1 for 7 results,
    // 2 for 10 and 4 for 23, and each axis top equals the count plus the step.
    const std::vector<Case> cases = {
        {7, {1, 2, 3, 4, 5, 6, 7, 8}, 8},
        {10, {1, 3, 5, 7, 9, 11}, 12},
        {23, {1, 5, 9, 13, 17, 21, 25}, 27},
    };
    for (const Case& c : cases) {
        // Without a close, the rows and bars of the previous case would still be shown; closing
        // empties them before the next run.
        window->close();
        show(kTenPercent, std::vector<Stored>(static_cast<size_t>(c.results), Stored{50000, true}));
        const QMap<double, QString> valueTicks = ticks(plot->yAxis);
        EXPECT_EQ(valueTicks.keys(), c.ticks) << c.results;
        for (double tick : c.ticks) {
            EXPECT_EQ(valueTicks.value(tick), QString::number(static_cast<int>(tick)));
        }
        EXPECT_EQ(plot->yAxis->range(), QCPRange(0, c.top)) << c.results;
    }
}

TEST_F(StatisticsWindow, NoToleranceFunctionAsksOnceAndDrawsNothing) {
    // A run with limits first: its ticks and ranges stay, the plot is not drawn again.
    show(kTenPercent, kWorkedExample);
    // The close empties the plot's bars but, as checked below, leaves its tickers and axis ranges.
    window->close();
    showActive();
    // Lets the events of showing the window run, so any replot they cause happens before the
    // counter is reset.
    QTest::qWait(50);
    const QMap<double, QString> keyTicks = ticks(plot->xAxis);
    const QMap<double, QString> valueTicks = ticks(plot->yAxis);
    replots = 0;
    // Answers the expected box with Ok so setFastenerData can return.
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    // Tolerance function 0 gives no limits, which triggers the box below.
    window->setFastenerData(run({50.0, 0, 10.0, 10.0}, {{49000, true}, {50000, true}, {51000, true}}));
    ASSERT_EQ(responder.boxes().size(), 1u);
    const auto& box = responder.boxes().front();
    EXPECT_EQ(box.title, "Keine Spezifikationsgrenzen");
    EXPECT_EQ(box.text,
              QString::fromUtf8("Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt "
                                "werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das "
                                "Balkendiagramm kann nicht angezeigt werden."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // Still 0 from the earlier close: the run without limits adds no bars.
    EXPECT_EQ(plot->plottableCount(), 0);
    EXPECT_EQ(replots, 0);
    EXPECT_EQ(ticks(plot->xAxis), keyTicks);
    EXPECT_EQ(ticks(plot->yAxis), valueTicks);
    EXPECT_EQ(plot->xAxis->range(), QCPRange(0, 13));
    EXPECT_EQ(plot->yAxis->range(), QCPRange(0, 3));
    // The figures are written all the same, against limits of 0.
    EXPECT_EQ(text("lbl_CPValue"), "0.00");
    // σ = 1 and mean 50 against limits 0 and 0: the lower index is 50 / 3 = 16.67, the upper −50 /
    // 3 = −16.67, and Cp is 0 / 6 = 0.
    EXPECT_EQ(text("lbl_CPValueLower"), "16.67");
    EXPECT_EQ(text("lbl_CPValueUpper"), "-16.67");
    EXPECT_EQ(text("lbl_CPKValue"), "-16.67");
}

TEST_F(StatisticsWindow, EqualLimitsDrawFourClasses) {
    // Absolute tolerances of 0 put both limits at 50.
    show({50.0, 2, 0.0, 0.0}, {{49000, true}, {50000, true}, {51000, true}});
    EXPECT_TRUE(boxes.empty());
    const QMap<double, QString> keyTicks = ticks(plot->xAxis);
    EXPECT_EQ(keyTicks.values(), (QStringList{"< 50.00", ">= 50.00", "<= 50.00", "> 50.00"}));
    // 49 goes below the limit, 50 into ">= 50.00", and 51 above it; the "<= 50.00" class stays
    // empty.
    EXPECT_EQ(counts(), (std::vector<double>{1, 1, 0, 1}));
    ASSERT_NE(bars(), nullptr);
    EXPECT_DOUBLE_EQ(bars()->width(), 2.25);
}

TEST_F(StatisticsWindow, AnEmptyListLeavesTheWindowEmpty) {
    show(kTenPercent, kWorkedExample);
    // The close empties the previous run's table and plot, so the checks below test what the empty
    // list itself leaves.
    window->close();
    testsupport::ModalDialogResponder responder;
    // No box is raised for an empty list, though there are no limits to draw against.
    window->setFastenerData({});
    EXPECT_TRUE(responder.boxes().empty());
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_EQ(plot->plottableCount(), 0);
    for (const char* label : {"lbl_OkFastenersCount", "lbl_OverallPercentage", "lbl_AverageValue",
                              "lbl_CPKValue", "lbl_StandardDeviation", "lbl_Difference"}) {
        EXPECT_EQ(text(label), "") << label;
    }
    // Id 1 is the worked example's first result; the window's own result list is emptied too.
    EXPECT_EQ(window->fastenerDataById(1), nullptr);
}

TEST_F(StatisticsWindow, ARowOfAResultNoLongerListedShowsNoDifference) {
    // Without a close between two runs the table still holds the rows of the first.
    show(kTenPercent, {{48500, true}});
    // Second joint; the first run's row for 48500 is still in the table.
    show(kTenPercent, {{51000, true}});
    ASSERT_EQ(table->model()->rowCount(), 2);
    showActive();
    // Row 1 is the current run's 51000: 1.00 N·m above target, 2 %.
    clickRow(table->model()->index(1, 0));
    EXPECT_EQ(text("lbl_Difference"), "1.00 (2.00%)");
    // Row 0 belongs to the first run, whose result the window no longer holds, so the difference
    // stays empty.
    clickRow(table->model()->index(0, 0));
    EXPECT_EQ(text("lbl_Difference"), "");
}

TEST_F(StatisticsWindow, AfterConstruction) {
    EXPECT_EQ(window->windowTitle(), "MainWindow");
    // The print button is hidden from the start.
    EXPECT_TRUE(window->findChild<QPushButton*>("btn_Print")->isHidden());
    EXPECT_EQ(window->minimumSize(), QSize(1024, 768));
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(table->model()->rowCount(), 0);
    // 23 columns even with no rows.
    EXPECT_EQ(table->model()->columnCount(), 23);
    EXPECT_EQ(plot->plottableCount(), 0);

    const std::vector<std::pair<const char*, QString>> captions = {
        {"lbl_AverageCaption", QString::fromUtf8("Mittelwert (\u00b5):")},
        {"lbl_MaxValueCaption", "Maximalwert (X<sub>max</sub>):"},
        {"lbl_MinValueCaption", "Minimalwert(X<sub>min</sub>):"},
        {"lbl_RangeCaption", "X<sub>max</sub> - X<sub>min</sub>:"},
        {"lbl_CPKValueCaption", "C<sub>pK</sub> :"},
        {"lbl_CPValueCaption", "C<sub>p</sub> :"},
        {"lbl_CPValueLowerCaption", "C<sub>pu</sub> :"},
        {"lbl_CPValueUpperCaption", "C<sub>po</sub> :"},
        {"lbl_StandardDeviationCaption", QString::fromUtf8("Standardabweichung(\u03c3<sub>X</sub>):")},
    };
    for (const auto& [label, caption] : captions) {
        EXPECT_EQ(text(label), caption) << label;
    }
    const std::vector<std::pair<const char*, QString>> groups = {
        {"grp_Overview", QString::fromUtf8("\u00dcbersicht")},
        {"grp_Statistics", "Statistik"},
        {"grp_ProcessCapability", QString::fromUtf8("Prozessf\u00e4higkeit")},
    };
    for (const auto& [name, title] : groups) {
        auto* group = window->findChild<QGroupBox*>(QString::fromLatin1(name));
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->title(), title);
    }
}

TEST_F(StatisticsWindow, EveryTextIsLookedUpInTheWindowsContext) {
    // Destroyed first, so only lookups of the new window and its runs are recorded by the
    // translator installed next.
    window.reset();
    testsupport::RecordingTranslator translator;
    window = std::make_unique<dlg_Statistik>();
    // The old plot pointer died with the old window.
    plot = window->findChild<QCustomPlot*>(QStringLiteral("plt_Statistics"));
    {
        testsupport::ModalDialogResponder responder;
        // Tolerance function 0 raises the box, so its title and text get looked up as well; the
        // responder's scope ends before the lookups are checked.
        window->setFastenerData(run({50.0, 0, 10.0, 10.0}, {{49000, true}, {50000, true}}));
        EXPECT_EQ(responder.boxes().size(), 1u);
    }
    const QStringList ours = {
        "MainWindow",
        "Drucken",
        "Abweichung:",
        "Ok",
        "Return",
        QString::fromUtf8("\u00dcbersicht"),
        "Statistik",
        QString::fromUtf8("Prozessf\u00e4higkeit"),
        "Anzahl",
        "%",
        "Ok:",
        "Zu hoch:",
        "Zu niedrig:",
        "Gesamt:",
        "Wert",
        "Abweichung in %",
        QString::fromUtf8("Mittelwert (\u00b5):"),
        "Maximalwert",
        "Minimalwert",
        "Standardabweichung",
        "Keine Spezifikationsgrenzen",
        QString::fromUtf8("F\u00fcr den gew\u00e4hlten Datensatz konnten keine Spezifikationsgrenzen erzeugt "
                          "werden (m\u00f6glicherweise Schraubfallbewertung nicht aktiviert). Das "
                          "Balkendiagramm kann nicht angezeigt werden.")};
    QSet<QString> seen;
    // Each of our texts looked up outside the model's context and Qt's shortcut context must use
    // kContext, and each must be seen at least once.
    for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
        // Qt reads the key name of a shortcut in its own context as well.
        if (ours.contains(lookup.sourceText) && lookup.context != "mdl_FastenerData" &&
            lookup.context != "QShortcut") {
            EXPECT_EQ(lookup.context, kContext) << lookup.sourceText.toStdString();
            seen.insert(lookup.sourceText);
        }
        // The model's column headers are looked up in the model's own context.
        if (lookup.sourceText == "ID" || lookup.sourceText == "Montageobjekt") {
            EXPECT_EQ(lookup.context, "mdl_FastenerData");
        }
    }
    for (const QString& text : ours) {
        EXPECT_TRUE(seen.contains(text)) << text.toStdString();
    }
}

// How a user leaves the window: each way empties it for the next run.
TEST_F(StatisticsWindow, EveryCloseEmptiesTableAndPlot) {
    // The Ok button, the Return key and a direct close must each hide the window and empty table
    // and plot.
    const std::vector<std::pair<const char*, std::function<void(dlg_Statistik*)>>> closes = {
        {"Ok", [](dlg_Statistik* w) { w->findChild<QPushButton*>("btn_Ok")->click(); }},
        {"Return", [](dlg_Statistik* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"window close", [](dlg_Statistik* w) { w->close(); }},
    };
    for (const auto& [name, close] : closes) {
        show(kTenPercent, kWorkedExample);
        // Activation is needed for the Return key to reach the window.
        showActive();
        ASSERT_EQ(table->model()->rowCount(), 5) << name;
        ASSERT_EQ(plot->plottableCount(), 1) << name;
        close(window.get());
        // Waits up to 5 s, since the window may hide only after events are processed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000)) << name;
        EXPECT_EQ(table->model()->rowCount(), 0) << name;
        EXPECT_EQ(plot->plottableCount(), 0) << name;
    }
}

TEST_F(StatisticsWindow, ASecondRunShowsOnlyItsOwnResults) {
    show(kTenPercent, kWorkedExample);
    window->close();
    // Absolute ±1 around 20 gives a lower limit of 19, which shows in the first class label below.
    show({20.0, 2, 1.0, 1.0}, {{19500, true}, {20400, true}});
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(plot->plottableCount(), 1);
    std::vector<double> shown = counts();
    double total = 0;
    for (double c : shown) total += c;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(text("lbl_OverallCount"), "2");
    // The first class label comes from this run's limits, not the worked example's 45.
    EXPECT_EQ(ticks(plot->xAxis).value(1), "< 19.00");
}

TEST_F(StatisticsWindow, RetranslateWhileHiddenEmptiesTableAndFiguresButKeepsTheBars) {
    show(kTenPercent, kWorkedExample);
    window->setWindowTitle("Statistik von J1");
    // Called while hidden, after a run and a changed title.
    window->retranslate();
    EXPECT_EQ(table->model()->rowCount(), 0);
    for (const char* label : {"lbl_OkFastenersCount", "lbl_AverageValue", "lbl_CPKValue", "lbl_Difference"}) {
        EXPECT_EQ(text(label), "") << label;
    }
    EXPECT_EQ(text("lbl_CPValueCaption"), "C<sub>p</sub> :");
    // The title set above is replaced by the text from the form.
    EXPECT_EQ(window->windowTitle(), "MainWindow");
    EXPECT_EQ(plot->plottableCount(), 1);
    // The result list stays: its results are still found by id.
    const int firstId = last_id("joint_data") - 4;
    // The five results of the worked example have consecutive ids, so the last id minus 4 is the
    // first of them, still held after retranslate.
    EXPECT_NE(window->fastenerDataById(firstId), nullptr);
}

}  // namespace
