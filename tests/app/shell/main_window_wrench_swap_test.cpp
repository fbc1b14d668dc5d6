// Another wrench behind the same adapter: the real window connected to a simulated wrench on a
// pseudo-terminal, whose device path then leads to another wrench with no gap (as when the user
// changes the wrench in a cradle without unplugging the adapter).

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTableView>

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/connected_window_fixture.h"

namespace {

using connectedwindow::allBoxes;
using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
using connectedwindow::WrenchSpec;

constexpr std::uint32_t kSecondSerial = 67890;
// The lone byte by which a wrench answers a command it does not know, such as another family's
// keep-alive.
const sim::Bytes kNak = {0xF9};

// The results of the second wrench, in thousandths of a newton metre.
const std::vector<std::int32_t> kSecondTorques = {31000, 32000, 33000};

WrenchSpec first847() {
    return WrenchSpec();
}

WrenchSpec first846() {
    return connectedwindow::wrench846();
}

// An 847 of another serial number holding its own results.
WrenchSpec second847() {
    WrenchSpec spec;
    spec.serial = kSecondSerial;
    spec.unknownAnswer = kNak;
    spec.scenario847.results.clear();
    for (size_t i = 0; i < kSecondTorques.size(); ++i) {
        sim::w847::Result r;
        r.sequence = 0;
        r.joint = 1;
        r.time_offset = static_cast<std::uint32_t>(60 * (i + 1));
        r.torque = kSecondTorques[i];
        r.angle = 200;
        r.status = 0x01;
        spec.scenario847.results.push_back(r);
    }
    return spec;
}

// An 846 of another serial number holding its own results after its joints and sequence.
WrenchSpec second846() {
    WrenchSpec spec = connectedwindow::wrench846();
    spec.serial = kSecondSerial;
    spec.unknownAnswer = kNak;
    std::vector<sim::Bytes> records;
    for (const sim::Bytes& record : spec.scenario846.records) {
        if (record.empty() || record[0] != sim::w846::kResult) {
            records.push_back(record);
        }
    }
    for (size_t i = 0; i < kSecondTorques.size(); ++i) {
        sim::w846::Result r;
        r.joint = 1;
        r.torque = static_cast<float>(kSecondTorques[i]) / 1000.0f;
        r.angle = 20.0f;
        r.time = 1710000000 + 60 * static_cast<std::int64_t>(i);
        records.push_back(sim::w846::result_record(r, true));
    }
    spec.scenario846.records = records;
    return spec;
}

// One text of a database, read beside the window's own connection; empty when there is none.
std::string firstText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW && sqlite3_column_text(select, 0) != nullptr) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

struct SwapCase {
    const char* name;
    WrenchSpec (*first)();
    WrenchSpec (*second)();
    std::uint8_t firstPing;  // the first wrench's keep-alive command
    const char* typeName;
    int page;
};

void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrenchSwap : public ConnectedWindow, public ::testing::WithParamInterface<SwapCase> {
protected:
    WrenchSwap() {
        behindLink = true;
        wrench = GetParam().first();
    }

    std::string rowsOf(std::uint32_t serial) const {
        return firstText(
            databasePath(),
            "select group_concat(id||':'||time||':'||max_torque) from (select * from joint_data where "
            "serno = " +
                std::to_string(serial) + " order by id)");
    }
};

TEST_P(WrenchSwap, TheWindowShowsTheSecondWrenchWithItsResults) {
    const SwapCase& c = GetParam();
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    ASSERT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");
    const std::string firstRows = rowsOf(12345);
    ASSERT_FALSE(firstRows.empty());

    // The wrench is swapped between two keep-alives: once the program has the answer to one,
    // it sends nothing for a while, and nothing tells it that another wrench came.
    const int pings = simulated->received(c.firstPing);
    ASSERT_TRUE(waitFor([&] { return simulated->received(c.firstPing) > pings; }));
    ASSERT_TRUE(simulated->waitUntilAllIsRead());
    const int readsBefore = completeReads->count();
    swapWrench(c.second());
    ASSERT_TRUE(waitFor([&] { return widget<QLabel>("lbl_SerialNumber")->text() == "67890"; }))
        << allBoxes(boxes);
    ASSERT_TRUE(waitForReads(readsBefore + 1)) << allBoxes(boxes);

    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(widget<QLabel>("lbl_WrenchType")->text(), c.typeName);
    EXPECT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), c.page);
    // The second wrench's results, each once; the first wrench's rows as they were.
    EXPECT_EQ(
        firstText(databasePath(),
                  "select group_concat(max_torque) from (select max_torque from joint_data where serno = " +
                      std::to_string(kSecondSerial) + " order by id)"),
        "31000,32000,33000");
    EXPECT_EQ(rowsOf(12345), firstRows);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), rows("joint_data"));
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

const SwapCase kSwaps[] = {
    {"The846ToAn847", first846, second847, sim::Family846::kPing, "847", 0},
    {"The847ToAn846", first847, second846, sim::Family847::kInfo, "846", 2},
    {"The846ToAnother846", first846, second846, sim::Family846::kPing, "846", 2},
};

INSTANTIATE_TEST_SUITE_P(BehindTheSameDevicePath, WrenchSwap, ::testing::ValuesIn(kSwaps),
                         [](const ::testing::TestParamInfo<SwapCase>& info) {
                             return std::string(info.param.name);
                         });

// The first wrench is taken out of its cradle as the erase after its read goes out (the erase
// never reaches it), and another 847 that answers telegrams addressed to any wrench is put in: the
// window shows the second wrench, whose results were read before anything was erased or written
// to it; the first wrench's rows stay as they were.
class CradleWindow : public ConnectedWindow {
protected:
    CradleWindow() {
        plugged = false;
        deleteResultsOnWrench = true;
    }
    static sim::DeviceInfo info(std::uint32_t serial) {
        sim::DeviceInfo i;
        i.mode = 1;
        i.type_code = 20;
        i.serial_number = serial;
        i.firmware_version = {0, 8, 2, 0};
        i.bootloader_version = {0, 0, 1, 0};
        return i;
    }
    std::string torquesOf(std::uint32_t serial) const {
        return firstText(databasePath(),
                         "select group_concat(max_torque) from (select max_torque from joint_data where "
                         "serno = " +
                             std::to_string(serial) + " order by id)");
    }
};

TEST_F(CradleWindow, TheWrenchPutInAfterTheFirstWasTakenOutAsItsEraseWentOutIsReadAndShown) {
    testsupport::PtyPair pty;
    sim::Cradle cradle;
    sim::SimWrench first(info(12345));
    sim::Family847 firstFamily(first, drv847::example());
    sim::SimWrench second(info(kSecondSerial));
    sim::Family847 secondFamily(second, second847().scenario847);
    sim::SimRunner runner(pty, cradle);
    first.set_handler(sim::Family847::kBeginWrite, [&cradle](sim::SimWrench&, const sim::Telegram&) {
        cradle.put(nullptr);
        return sim::Bytes();
    });
    cradle.put(&first);
    runner.start();
    adapters.add(pty.slave_path(), "FT012345");

    ASSERT_TRUE(waitFor([&] { return cradle.lost_bytes() > 0; })) << allBoxes(boxes);
    ASSERT_EQ(torquesOf(12345), "25000,25010,25020");
    const int readsBefore = completeReads->count();
    cradle.put(&second);

    ASSERT_TRUE(waitFor([&] { return widget<QLabel>("lbl_SerialNumber")->text() == "67890"; }))
        << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return secondFamily.erased() && completeReads->count() > readsBefore; }))
        << allBoxes(boxes);
    ASSERT_TRUE(waitForReads(completeReads->count()));
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(torquesOf(kSecondSerial), "31000,32000,33000");
    EXPECT_EQ(torquesOf(12345), "25000,25010,25020") << "the first wrench's rows, once";
    EXPECT_FALSE(firstFamily.erased());
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), rows("joint_data"));
    // The first wrench's write-back broke off: told once, and kept for it.
    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Schreiben unterbrochen");
    runner.stop();
}

}  // namespace
