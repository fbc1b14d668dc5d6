// The main window on a database of many measured results: how long a user waits for the window,
// for the data tab with every result, for a filter toggle and a sort, and for the start tab, and
// how much memory the window holds then.
//
// The database is made as a shop gets it: 1,000 results of an 847 stored through the record store
// (four sequences over eight joint settings and the direct-mode setting), then copied with shifted
// times until it holds the number asked for. The real window opens it (offscreen unless
// QT_QPA_PLATFORM says otherwise); each figure is the wall-clock time from the user's action
// until the GUI thread has handled every event the action caused, paints included.
//
//   window_bench                    100,000 results
//   window_bench --results=N        N results
//   window_bench --smoke            a few results, checks the outcome only
//
// With QUELVIX_BENCH_PICTURE set, a picture of the window with the filled data tab, sorted by torque,
// is written there.

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPixmap>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "bench_support.h"
#include "image_847.h"
#include "store/ResultStore.h"
#include "store_folder.h"
#include "support/captured_stream.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStoredThroughTheStore = 1000;
constexpr int kTorqueColumn = 8;

double secondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Resident memory of this process in bytes (VmRSS).
long long residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stoll(line.substr(6)) * 1024;
        }
    }
    return -1;
}

// Lets the GUI thread handle what is queued, paints included, until nothing is left.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// The database of n results: the first ones stored through the store, the rest copies of them,
// each round of copies an hour later than the one before.
bool buildDatabase(bench::StoreFolder& folder, int n) {
    const int stored = n < kStoredThroughTheStore ? n : kStoredThroughTheStore;
    {
        QXlib::QuelvStateMachine machine;
        if (!folder.open(machine)) {
            bench::fail("the store did not open the database");
            return false;
        }
        bench::connect847(machine);
        bench::fillImage(machine, stored);
        if (!QXlib::StoreResultsFromDevice_847(machine) || machine.storedResultCount != stored) {
            bench::fail("the store did not store the results");
            return false;
        }
        folder.close();
    }
    const std::string database = folder.file("bench.db");
    const std::string columns =
        "serno,max_torque,max_angle,sequence_id,settings_id,deleted,assembly_object,slot_id,seq_position,"
        "result,memid,error,result_torque,release_angle";
    for (int copied = stored, round = 1; copied < n; copied += stored, ++round) {
        const int count = n - copied < stored ? n - copied : stored;
        bench::execSql(database, "insert into joint_data (time," + columns + ") select time+" +
                                     std::to_string(round * 3600) + "," + columns +
                                     " from joint_data where id<=" + std::to_string(count));
    }
    if (bench::queryInt(database, "select count(*) from joint_data") != n) {
        bench::fail("the database does not hold " + std::to_string(n) + " results");
        return false;
    }
    return true;
}

void report(const char* figure, double seconds) {
    std::printf("  %-46s %9.3f s\n", figure, seconds);
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    const int n = bench::takeResultsFlag(argc, argv, small ? 30 : 100000);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    initQuelvixResources();

    bench::StoreFolder folder;
    if (chdir(folder.path().c_str()) != 0 || !buildDatabase(folder, n)) {
        bench::fail("no database to open");
        return 1;
    }
    std::printf("%d results\n", n);

    const long long before = residentBytes();
    Clock::time_point begin = Clock::now();
    std::unique_ptr<app_Quelvix> window;
    {
        testsupport::CapturedStream quiet(1);
        window = std::make_unique<app_Quelvix>();
    }
    window->show();
    settle();
    report("window shown", secondsSince(begin));

    auto* table = window->findChild<QTableView*>(QStringLiteral("tbl_FastenerDataView"));
    auto* onlyOk = window->findChild<QCheckBox*>(QStringLiteral("chk_ShowOnlyIO"));
    if (table == nullptr || onlyOk == nullptr) {
        bench::fail("the window has no results table or OK filter");
        return 1;
    }
    const Clock::time_point dataTab = Clock::now();
    window->on_btn_DataTab_clicked();
    settle();
    report("data tab opened", secondsSince(dataTab));
    report("window usable (shown, data tab with all rows)", secondsSince(begin));
    if (table->model()->rowCount() != n) {
        bench::fail("the data tab shows " + std::to_string(table->model()->rowCount()) + " rows");
    }
    const long long resident = residentBytes();

    begin = Clock::now();
    onlyOk->setChecked(true);
    settle();
    report("OK filter on", secondsSince(begin));
    const int okRows = table->model()->rowCount();
    if (okRows <= 0 || okRows >= n) {
        bench::fail("the OK filter shows " + std::to_string(okRows) + " rows");
    }
    begin = Clock::now();
    onlyOk->setChecked(false);
    settle();
    report("OK filter off", secondsSince(begin));

    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        begin = Clock::now();
        table->sortByColumn(kTorqueColumn, order);
        settle();
        report(order == Qt::AscendingOrder ? "sort by torque, ascending" : "sort by torque, descending",
               secondsSince(begin));
    }
    const QModelIndex first = table->model()->index(0, kTorqueColumn);
    const QModelIndex last = table->model()->index(n - 1, kTorqueColumn);
    if (first.data().toString().isEmpty() || last.data().toString().isEmpty()) {
        bench::fail("the sorted table shows no torques");
    }
    // A picture of the data tab sorted by torque (descending), when one is asked for.
    const QString picture = qEnvironmentVariable("QUELVIX_BENCH_PICTURE");
    if (!picture.isEmpty() && !window->grab().save(picture)) {
        bench::fail("the picture was not written");
    }

    begin = Clock::now();
    window->on_btn_StartTab_clicked();
    settle();
    report("start tab opened", secondsSince(begin));
    begin = Clock::now();
    window->on_btn_DataTab_clicked();
    settle();
    report("data tab opened again", secondsSince(begin));

    std::printf("  %-46s %9.1f MB\n", "resident memory with the data tab filled", resident / 1e6);
    std::printf("  %-46s %9lld bytes\n", "growth from before the window, per result",
                (resident - before) / n);
    {
        testsupport::CapturedStream quiet(1);
        window.reset();
    }
    return bench::failures() == 0 ? 0 : 1;
}
