/*
 * Tests the store services that work on an open database: extended joint data fields, constraint
 * checks against the current device, the devices table, per-program settings and SQL error
 * printing. OpenStore writes a current-schema database file into the test directory and lets each
 * test insert rows through a raw connection. That connection is closed before InitDatabase opens
 * the store on the fixture's state machine, so the store sees the prepared rows. Later checks read
 * the same file through new raw connections from file(). ConstraintOnCurrentDevice needs no
 * database; it uses only a state machine and in-memory records.
 */
#include <time.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "SQLOptions.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/CurrentDevice.h"
#include "store/Database.h"
#include "store/DeviceStore.h"
#include "store/Extensions.h"
#include "store_fixture.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"

namespace {

using namespace storetest;

// A store opened on a current database file that the test prepared.
class OpenStore : public StoreOpening {
protected:
    // Opens the store on a current schema; `prepare` runs on the file first.
    template <typename Prepare>
    void open(Prepare prepare) {
        // The file must exist with the current schema before prepare runs, because prepare inserts
        // into its tables.
        build_schema(dir.file("quelvix4.db"), kCurrentVersion);
        {
            // The raw connection is scoped so that it is closed before InitDatabase opens the same
            // file.
            RawDatabase db(dir.file("quelvix4.db"));
            prepare(db);
        }
        // Standard output, descriptor 1, is captured while the store opens.
        testsupport::CapturedStream out(1);
        ASSERT_TRUE(QXlib::InitDatabase(&machine, false));
    }
    void open() {
        open([](RawDatabase&) {});
    }
    // Each call returns a new raw connection on the same file.
    RawDatabase file() { return RawDatabase(dir.file("quelvix4.db")); }
};

// ---- extended result fields ------------------------------------------------------------------

struct ExtensionCase {
    // Used as the test name through the instantiation's name generator and through PrintTo.
    const char* name;
    std::vector<int> existing;  // ids of the rows present before the opening
    std::vector<int> loaded;    // ids held in memory afterwards
    std::vector<int> rows;      // ids in the table afterwards
};

// Lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtensionDefinitions : public OpenStore, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExtensionDefinitions, MissingOnesAreAddedAboveTheLast) {
    const ExtensionCase& c = GetParam();
    open([&](RawDatabase& db) {
        for (int id : c.existing) {
            db.exec(
                "insert into p_infr_joint_data_extension (id, name, default_name, default_value) values (" +
                std::to_string(id) + ", 'field " + std::to_string(id) + "', 'own " + std::to_string(id) +
                "', 'value " + std::to_string(id) + "')");
        }
    });
    std::vector<int> loaded;
    // The expected vectors are ascending, so the entries must come back in id order.
    for (const auto& entry : QXlib::GetJointDataExtensions()) loaded.push_back(entry.first);
    EXPECT_EQ(loaded, c.loaded);

    std::vector<int> rows;
    for (const std::string& id : file().rows("select id from p_infr_joint_data_extension order by id"))
        rows.push_back(std::stoi(id));
    EXPECT_EQ(rows, c.rows);

    for (const auto& entry : QXlib::GetJointDataExtensions()) {
        // A field counts as added by the opening when its id was not among the prepared rows.
        const bool inserted =
            std::find(c.existing.begin(), c.existing.end(), entry.first) == c.existing.end();
        const std::string id = std::to_string(entry.first);
        if (inserted) {
            EXPECT_EQ(entry.second.default_name, "fastener comment " + id);
            EXPECT_EQ(entry.second.display_name, "fastener comment " + id);
            EXPECT_EQ(entry.second.default_value, "");
            // Added rows hold a null name and a null default value, with visible and editable set
            // to 1; the raw query prints nulls as NULL and separates columns with a bar.
            EXPECT_EQ(file().one("select name, default_name, default_value, visible, editable from "
                                 "p_infr_joint_data_extension where id=" +
                                 id),
                      "NULL|fastener comment " + id + "|NULL|1|1");
        } else {
            // A prepared row keeps its own texts, and its name becomes the display name.
            EXPECT_EQ(entry.second.default_name, "own " + id);
            EXPECT_EQ(entry.second.display_name, "field " + id);
            EXPECT_EQ(entry.second.default_value, "value " + id);
        }
    }
}

// In these cases missing ids are added only above the highest existing one, up to 6: Gaps gains 6
// but not 3 or 4. An id above 6 is loaded only when the table holds that many rows, so SixShifted
// leaves 7 in the table but not in memory, while Seven loads it.
INSTANTIATE_TEST_SUITE_P(
    Opening, ExtensionDefinitions,
    ::testing::Values(ExtensionCase{"Fresh", {}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
                      ExtensionCase{"Gaps", {1, 2, 5}, {1, 2, 5, 6}, {1, 2, 5, 6}},
                      ExtensionCase{"SixShifted", {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}},
                      ExtensionCase{
                          "Seven", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}}),
    [](const ::testing::TestParamInfo<ExtensionCase>& info) { return std::string(info.param.name); });

TEST_F(OpenStore, EmptyNameShowsTheDefaultName) {
    open([](RawDatabase& db) {
        // An empty name, not only a null one, falls back to default_name for display.
        db.exec("insert into p_infr_joint_data_extension (id, name, default_name) values (1, '', 'Werker')");
    });
    EXPECT_EQ(QXlib::GetJointDataExtensions().at(1).display_name, "Werker");
}

TEST_F(OpenStore, ReloadKeepsDefinitionsItDoesNotReload) {
    open();
    file().exec("update p_infr_joint_data_extension set name='Auftrag' where id=2");
    file().exec("insert into p_infr_joint_data_extension (id, default_name) values (7, 'extra')");
    // After the update and the insert the table holds seven rows, so the reload takes the new name
    // for id 2 and loads id 7.
    machine.ReloadJointDataExtensions();
    EXPECT_EQ(QXlib::GetJointDataExtensions().at(2).display_name, "Auftrag");
    EXPECT_EQ(QXlib::GetJointDataExtensions().count(7), 1u) << "seven rows: all loaded";
    // Deleting ids 6 and 7 leaves five rows; the reload inserts 6 again but does not drop 7 from
    // memory.
    file().exec("delete from p_infr_joint_data_extension where id in (6, 7)");
    machine.ReloadJointDataExtensions();
    EXPECT_EQ(QXlib::GetJointDataExtensions().count(7), 1u) << "not loaded again, but kept";
    EXPECT_EQ(file().one("select count(*) from p_infr_joint_data_extension where id=6"), "1")
        << "inserted again";
}

TEST(ExtendedDataValue, UnknownFieldGetsAnEmptyValue) {
    // These free functions share store state across tests, so it is reset both before and after.
    QXlib::ResetStoreState();
    // Asking for an unknown field returns an empty string and also records that field with an
    // empty value.
    EXPECT_EQ(QXlib::GetExtendedDataValue(3), "");
    EXPECT_EQ(QXlib::GetExtendedDataValues(), (std::map<int, std::string>{{3, ""}}));
    QXlib::ResetStoreState();
}

// ---- checks noted for the current device ------------------------------------------------------

struct ConstraintCase {
    const char* name;
    // When false, the machine is released as current device before the checks.
    bool current_device;
    // Device type set on the state machine.
    int current_type;
    // Device type recorded with the record's verdict.
    int noted_type;
    // Per-code result, true marking the code as violated.
    std::map<int, bool> violations;
    int code;
    bool expected;
};

void PrintTo(const ConstraintCase& c, std::ostream* os) {
    *os << c.name;
}

class ConstraintOnCurrentDevice : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintOnCurrentDevice, AnswersOnlyForTheCurrentType) {
    const ConstraintCase& c = GetParam();
    QXlib::QuelvStateMachine machine;
    machine.get_Device().set_DeviceTypeKeepingRange(c.current_type);
    // The machine becomes current on construction, so it must be released explicitly to test the
    // case with no current device.
    if (!c.current_device)
        QXlib::ReleaseCurrentDevice(&machine);
    QXlib::QXlib_Joint joint;
    joint.verdict_device_type = c.noted_type;
    joint.violations = c.violations;
    // A joint and a sequence carrying the same verdict data must give the same answer.
    EXPECT_EQ(QXlib::ConstraintViolatedOnCurrentDevice(joint, c.code), c.expected);
    QXlib::QXlib_Seq sequence;
    sequence.verdict_device_type = c.noted_type;
    sequence.violations = c.violations;
    EXPECT_EQ(QXlib::ConstraintViolatedOnCurrentDevice(sequence, c.code), c.expected);
}

// The answer is true only when a current device exists, its type equals the noted type, and the
// code is present and flagged; NoWrenchYet shows that -1 matching -1 also counts.
INSTANTIATE_TEST_SUITE_P(
    Records, ConstraintOnCurrentDevice,
    ::testing::Values(ConstraintCase{"NoCurrentDevice", false, 5, 5, {{28, true}}, 28, false},
                      ConstraintCase{"OtherNotedType", true, 5, 6, {{28, true}}, 28, false},
                      ConstraintCase{"CodeNotChecked", true, 5, 5, {{28, true}}, 29, false},
                      ConstraintCase{"CodePassed", true, 5, 5, {{28, false}}, 28, false},
                      ConstraintCase{"CodeFlagged", true, 5, 5, {{28, true}, {29, false}}, 28, true},
                      ConstraintCase{"NoWrenchYet", true, -1, -1, {{44, true}}, 44, true}),
    [](const ::testing::TestParamInfo<ConstraintCase>& info) { return std::string(info.param.name); });

// ---- devices ----------------------------------------------------------------------------------

TEST_F(OpenStore, ConnectedWrenchIsInsertedThenRefreshed) {
    // Local time nine hours ahead of UTC: a local time stamp would stand out.
    struct ZoneReset {
        // zone_reset is declared before tz, so it is destroyed after TZ has been restored, and
        // tzset then reloads the restored zone.
        ~ZoneReset() { tzset(); }
    } zone_reset;
    // In POSIX form, XYZ-9 puts local time nine hours ahead of UTC.
    testsupport::ScopedEnv tz("TZ", std::string("XYZ-9"));
    tzset();
    // Serial number 12345 (0x3039) in the main information; read before the store opens, so
    // that nothing is recorded yet.
    unsigned char* info = machine.get_MainInformation();
    // The serial is stored low byte first: 0x39 at byte 4 and 0x30 at byte 5 give 0x3039.
    info[4] = 0x39;
    info[5] = 0x30;
    // Type code 20 is what the devices table later shows as dev_id.
    machine.get_Device().InitFromTypeCode(20);
    machine.get_Device().RegisterConnected();
    machine.get_Device().set_DeviceTypeKeepingRange(5);
    open();

    // False means the serial was not yet recorded and a new row was inserted.
    EXPECT_FALSE(QXlib::StoreConnectedDevice()) << "first connection";
    EXPECT_EQ(file().one("select serno, type, dev_id from devices"), "12345|5|20");
    // last_connect must lie within two minutes of SQLite's now, which is UTC; a local stamp would
    // be nine hours off.
    EXPECT_EQ(
        file().one("select abs(strftime('%s', last_connect) - strftime('%s', 'now')) < 120 from devices"),
        "1")
        << "UTC: " << file().one("select last_connect, datetime('now') from devices");

    // Backdating last_connect lets the next time check prove that the row was refreshed.
    file().exec("update devices set last_connect='2000-01-01 00:00:00'");
    machine.get_Device().set_DeviceTypeKeepingRange(7);
    // The type code changes to 3 while dev_id must stay 20 and the device type 7 is written; a
    // count of 1 shows an update, not a second row.
    machine.get_Device().set_TypeCode(3);
    EXPECT_TRUE(QXlib::StoreConnectedDevice()) << "known wrench";
    EXPECT_EQ(file().one("select count(*), serno, type, dev_id from devices"), "1|12345|7|20")
        << "the type code is kept";
    EXPECT_EQ(
        file().one("select abs(strftime('%s', last_connect) - strftime('%s', 'now')) < 120 from devices"),
        "1");
}

// ---- settings ---------------------------------------------------------------------------------

TEST_F(OpenStore, SettingsRoundTripUnderTheProgramName) {
    open();
    std::string value = "stale";
    // A missing setting returns false and also clears the out value.
    EXPECT_FALSE(QXlib::GetSetting("Language", value));
    EXPECT_EQ(value, "");

    // The second write replaces the first, leaving one row under user 0 and the default program
    // name.
    QXlib::SetSetting("Language", "en");
    QXlib::SetSetting("Language", "fr");
    EXPECT_TRUE(QXlib::GetSetting("Language", value));
    EXPECT_EQ(value, "fr");
    EXPECT_EQ(file().rows("select userid, program, name, wert from global_settings"),
              std::vector<std::string>{"0|QXlib|Language|fr"});

    EXPECT_FALSE(QXlib::GetSetting("Language", value, "Other")) << "settings are kept per program";
    // After an empty value is written, GetSetting reports the setting as not set.
    QXlib::SetSetting("Language", "", "QXlib", 0);
    EXPECT_FALSE(QXlib::GetSetting("Language", value)) << "an empty value reads as not set";
}

TEST_F(OpenStore, DatabaseErrorsPrintedOnlyWhenSwitchedOn) {
    open();
    // Captures standard error, descriptor 2, around a failing statement, swallows the
    // SQLerror_base it throws, and returns what was printed.
    auto failing_statement = [] {
        testsupport::CapturedStream err(2);
        try {
            Query::Execute_statement("select * from no_such_table");
        } catch (const SQLerror_base&) {
        }
        return err.text();
    };
    // With output switched on, the printed message names the missing table; with it off, nothing
    // reaches standard error.
    QXlib::SetSqlErrorOutput(true);
    EXPECT_NE(failing_statement().find("no_such_table"), std::string::npos);
    QXlib::SetSqlErrorOutput(false);
    EXPECT_EQ(failing_statement(), "");
}

}  // namespace
