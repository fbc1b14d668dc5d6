/*
 * Tests opening the store database through InitDatabase: creating a new file, recognising the
 * current schema, upgrading older schemas step by step, locating the file and the trace folder
 * from the registry file, and handling unrecognised or empty schemas through the state machine's
 * error slot. Every test uses the StoreOpening fixture, which provides the temporary directory,
 * the machine, the schema builders and the registry helpers. Standard output is captured so that
 * the digest lines printed while opening can be compared with known_digests. ConnectionWitness
 * counts the statements sent during the opening and can refuse chosen ALTERs, so tests can check
 * the single exclusive transaction and whether it commits or rolls back. RawDatabase reads the
 * file directly afterwards.
 */
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "store/Database.h"
#include "store/Extensions.h"
#include "store/Schema.h"
#include "store/StoreState.h"
#include "store_fixture.h"
#include "support/captured_stream.h"
#include "wrenchlink/port/libserial_common.h"

namespace {

using namespace storetest;
using QXlib::InitDatabase;

// Gives the working directory, or an empty string when getcwd fails, for example on a path longer
// than the 4096-byte buffer.
std::string current_directory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

// Trace files of the wrench link's serial trace in a folder.
std::vector<std::string> trace_files(const std::string& folder) {
    glob_t found{};
    std::vector<std::string> files;
    // Any nonzero glob result, including no match, leaves the list empty; globfree runs on both
    // paths.
    if (glob((folder + "/ls_debug_*.txt").c_str(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i) files.emplace_back(found.gl_pathv[i]);
    }
    globfree(&found);
    return files;
}

int foreign_keys() {
    Query pragma("PRAGMA foreign_keys");
    int on = -1;
    pragma.FetchOne() >> on;
    return on;
}

using DatabaseOpening = StoreOpening;

// With no file present, the opening creates it and walks every version, printing one digest line
// per version. All steps share one exclusive transaction that commits once, so no version is
// committed on its own.
TEST_F(DatabaseOpening, NewFileWalksEveryVersionInOneTransaction) {
    ConnectionWitness witness;
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    const std::string text = out.text();

    EXPECT_EQ(digest_lines(text), known_digests()) << text;
    EXPECT_EQ(QXlib::GetSchemaVersion(), "9c69f365");
    EXPECT_EQ(witness.count("BEGIN EXCLUSIVE TRANSACTION"), 1);
    EXPECT_EQ(witness.count("commit transaction"), 1);
    EXPECT_EQ(witness.count("rollback transaction"), 0);
    EXPECT_EQ(foreign_keys(), 1);
    EXPECT_EQ(QXlib::RegisteredStateMachine(), &machine);

    // The default file sits in the fixture folder; after the opening it has the users table, with
    // no rows in it.
    RawDatabase db(dir.file("quelvix4.db"));
    EXPECT_EQ(db.one("select count(*) from sqlite_master where name='users'"), "1");
    EXPECT_EQ(db.one("select count(*) from users"), "0");
}

// A file already at the current version prints only the last digest. It still gets one transaction
// and exactly one run of the base_id normalisation update.
TEST_F(DatabaseOpening, CurrentSchemaIsOnlyRecognised) {
    build_schema(dir.file("quelvix4.db"), kCurrentVersion);
    ConnectionWitness witness;
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    EXPECT_EQ(digest_lines(out.text()), std::vector<std::string>{known_digests().back()});
    EXPECT_EQ(witness.count("BEGIN EXCLUSIVE TRANSACTION"), 1);
    EXPECT_EQ(witness.count("update sequence set base_id=null where base_id=0"), 1);
}

// Where the database and the trace files go, by what the registry file holds.
struct LocationCase {
    // Used for the generated test name and, through PrintTo, in failure messages.
    const char* name;
    const char* ini;       // registry file; null: none
    const char* database;  // relative to the folder; "" for the default
    const char* folder;    // trace folder relative to the folder, "." for the folder itself
    // The value the first output line must show; "{sub}" stands for the absolute path of
    // sub/store.db.
    const char* registry_value;
    // True when the log path line must end empty and not show the folder.
    bool log_path_empty;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseLocation : public StoreOpening, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(DatabaseLocation, PathLinesAndTraceFolder) {
    const LocationCase& c = GetParam();
    const std::string here = current_directory();
    // mkdir must succeed, so sub must not exist before the test; the PathInFolder case points into
    // it.
    ASSERT_EQ(mkdir("sub", 0755), 0);
    if (c.ini != nullptr) {
        std::string text = c.ini;
        const size_t at = text.find("{sub}");
        // Only the first "{sub}" is replaced; 5 is the length of that marker.
        if (at != std::string::npos)
            text.replace(at, 5, here + "/sub/store.db");
        std::ofstream ini(dir.file("registry.ini"));
        ini << text;
    }
    // An empty database field means the default file in the working directory.
    std::string path = c.database[0] == '\0' ? here + "/quelvix4.db" : c.database;
    if (path == "{sub}")
        path = here + "/sub/store.db";
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    const std::vector<std::string> lines = lines_of(out.text());
    // The first three output lines are, in order, the registry read, the database location and the
    // log path.
    ASSERT_GE(lines.size(), 3u);
    std::string registry_value = c.registry_value;
    if (registry_value == "{sub}")
        registry_value = here + "/sub/store.db";
    EXPECT_EQ(lines[0], "Registry read: SOFTWARE\\Varnholt\\Quelvix:" + registry_value);
    EXPECT_EQ(lines[1], "Current DB location is set to : " + path);
    const std::string folder = std::string(c.folder) == "." ? here : here + "/" + c.folder;
    EXPECT_EQ(lines[2], "Current DB log path : " + (c.log_path_empty ? std::string() : folder));
    EXPECT_EQ(QXlib::GetDatabasePath(), path);
    // A relative path such as bare.db is checked against the working directory, because the
    // opening must have created the file.
    EXPECT_EQ(access((path[0] == '/' ? path : here + "/" + path).c_str(), F_OK), 0) << "created";

    // Switching verbose tracing on and off must leave exactly one ls_debug_*.txt file in the
    // expected folder. When the log path is empty, that folder is the working directory.
    ls_set_verbose(true);
    ls_set_verbose(false);
    EXPECT_EQ(trace_files(folder).size(), 1u) << "the trace file lands in " << folder;
}

INSTANTIATE_TEST_SUITE_P(
    Registry, DatabaseLocation,
    ::testing::Values(
        LocationCase{"NoFile", nullptr, "", ".", "", false},
        LocationCase{"NoSection", "[SOFTWARE\\Varnholt\\Other]\ndatabase=/nowhere.db\n", "", ".", "", false},
        LocationCase{"NoKey", "[SOFTWARE\\Varnholt\\Quelvix]\nlanguage=de\n", "", ".", "", false},
        LocationCase{"PathInFolder", "; the store\n[software\\varnholt\\quelvix]\n  Database = {sub}\n",
                     "{sub}", "sub", "{sub}", false},
        LocationCase{"BareFileName", "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=bare.db\n", "bare.db", ".",
                     "bare.db", true}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

TEST_F(DatabaseOpening, RegistryPathIsReadAsWritten) {
    std::ofstream ini(dir.file("registry.ini"));
    ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << dir.path() << "/Grüße.db\n";
    ini.close();
    testsupport::CapturedStream out(1);
    // The value comes back byte for byte, non-ASCII UTF-8 characters included.
    EXPECT_EQ(QXlib::ReadRegistryString("database"), dir.path() + "/Grüße.db");
    EXPECT_EQ(QXlib::ReadRegistryString("DATABASE"), dir.path() + "/Grüße.db") << "names ignore case";
    EXPECT_EQ(QXlib::ReadRegistryString("missing"), "");
    // Each read prints one "Registry read" line, even the read of a missing key, whose value part
    // is empty.
    EXPECT_EQ(out.text(), "Registry read: SOFTWARE\\Varnholt\\Quelvix:" + dir.path() +
                              "/Grüße.db\nRegistry read: SOFTWARE\\Varnholt\\Quelvix:" + dir.path() +
                              "/Grüße.db\nRegistry read: SOFTWARE\\Varnholt\\Quelvix:\n");
}

TEST_F(DatabaseOpening, RegistryValueBeyondTheBufferReadsEmpty) {
    // 10239 characters and the NUL fill the 20480 bytes exactly; one more does not fit.
    for (size_t length : {10239u, 10240u}) {
        std::ofstream ini(dir.file("registry.ini"));
        ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << std::string(length, 'x') << "\n";
        ini.close();
        testsupport::CapturedStream out(1);
        // A value that is too long is not truncated: the read gives an empty string.
        EXPECT_EQ(QXlib::ReadRegistryString("database").size(), length == 10239u ? length : 0u) << length;
    }
}

TEST_F(DatabaseOpening, OpeningWithoutStateMachineStillLoadsTheFields) {
    testsupport::CapturedStream out(1);
    // With no state machine, the opening still succeeds and loads the six joint data extensions.
    ASSERT_TRUE(InitDatabase(nullptr, false));
    EXPECT_EQ(QXlib::GetJointDataExtensions().size(), 6u);
}

// After one successful opening, a second call reads no registry and opens nothing. It returns
// false and only stores the accept flag, keeping the earlier path, machine and schema version;
// other.db is never created.
TEST_F(DatabaseOpening, SecondOpeningOnlyTakesTheAcceptFlag) {
    {
        testsupport::CapturedStream out(1);
        ASSERT_TRUE(InitDatabase(&machine, false));
    }
    set_registry_path(dir.file("other.db"));
    testsupport::CapturedStream out(1);
    EXPECT_FALSE(InitDatabase(&machine, true));
    EXPECT_EQ(out.text(), "") << "nothing read, nothing opened";
    EXPECT_TRUE(QXlib::GetStoreState().accept_unrecognised);
    EXPECT_EQ(QXlib::RegisteredStateMachine(), &machine);
    EXPECT_EQ(QXlib::GetDatabasePath(), dir.file("quelvix4.db"));
    EXPECT_EQ(QXlib::GetSchemaVersion(), "9c69f365");
    EXPECT_NE(access(dir.file("other.db").c_str(), F_OK), 0);
}

TEST_F(DatabaseOpening, SecondOpeningAfterAFailureReturnsFalse) {
    build_schema(dir.file("quelvix4.db"), kCurrentVersion);
    // The extra table gives the schema an unknown digest. With no error slot set, the first
    // opening throws and the second returns false without trying again.
    RawDatabase(dir.file("quelvix4.db")).exec("create table extra (x)");
    testsupport::CapturedStream out(1);
    EXPECT_THROW(InitDatabase(&machine, false), QXlib_error);
    EXPECT_FALSE(InitDatabase(&machine, true)) << "a failed opening cannot be repeated";
    EXPECT_EQ(QXlib::RegisteredStateMachine(), &machine);
}

// An unrecognised schema: the file is left as it was, whoever decides.
struct UnknownSchemaCase {
    const char* name;
    // Error callback put on the machine; null means no slot.
    QXlib::QuelvStateMachine::ErrorSlot slot;
    // The accept flag passed to InitDatabase.
    bool accept;
    bool throws;
    bool result;
    // Codes handed to the slot, in the order they arrived.
    std::vector<int> reported;
};

void PrintTo(const UnknownSchemaCase& c, std::ostream* os) {
    *os << c.name;
}

class UnknownSchema : public StoreOpening, public ::testing::WithParamInterface<UnknownSchemaCase> {};

TEST_P(UnknownSchema, LeavesTheFileAsItWas) {
    const UnknownSchemaCase& c = GetParam();
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, kCurrentVersion);
    // The hand-made table makes the digest differ from every known version.
    RawDatabase(file).exec("create table hand_made (id integer primary key)");
    const std::string before = testsupport::read_file(file);
    machine.cb_Error = c.slot;

    testsupport::CapturedStream out(1);
    // Starts as the opposite of the expected result, so a call that returned without assigning
    // cannot pass the later comparison.
    bool result = !c.result;
    try {
        result = InitDatabase(&machine, c.accept);
        EXPECT_FALSE(c.throws) << "returned instead of throwing";
    } catch (const QXlib_error& error) {
        EXPECT_TRUE(c.throws);
        EXPECT_EQ(error.get_Code(), QXLIB_DB_UNKNOWN_SCHEME);
        EXPECT_EQ(error.get_Message(),
                  "Database scheme " + QXlib::GetSchemaVersion() + " not supported by program.");
    }
    const std::vector<std::string> digests = digest_lines(out.text());
    ASSERT_EQ(digests.size(), 1u);
    // The first eight characters of the single digest line must equal the version the store
    // recorded.
    const std::string version = digests[0].substr(0, 8);
    EXPECT_EQ(QXlib::GetSchemaVersion(), version);
    if (!c.throws) {
        EXPECT_EQ(result, c.result);
    }

    std::vector<int> codes;
    for (const auto& report : ErrorSlot::reports()) codes.push_back(report.get_Code());
    EXPECT_EQ(codes, c.reported);
    // When the slot takes the error, it sees it twice: first with the plain message, then with the
    // version as a prefix.
    if (codes.size() == 2) {
        EXPECT_EQ(ErrorSlot::reports()[0].get_Message(),
                  "Database scheme " + version + " not supported by program.");
        EXPECT_EQ(ErrorSlot::reports()[1].get_Message(),
                  version + ": Database scheme " + version + " not supported by program.");
    }
    EXPECT_EQ(QXlib::RegisteredStateMachine(), &machine);
    // The connection is closed before the file's bytes are compared.
    dbdisconnect_nothrow("");
    // An accepted file may be changed, so only refused cases require identical bytes.
    if (!c.accept) {
        EXPECT_TRUE(testsupport::read_file(file) == before) << "the file changed";
    }
}

// NoSlot throws with no reports. SlotRefuses reports 23 once and still throws. SlotTakes reports
// 23 then 21 and returns false. Accepted reports nothing and returns true.
INSTANTIATE_TEST_SUITE_P(
    Opening, UnknownSchema,
    ::testing::Values(UnknownSchemaCase{"NoSlot", nullptr, false, true, false, {}},
                      UnknownSchemaCase{"SlotRefuses", &ErrorSlot::refuse, false, true, false, {23}},
                      UnknownSchemaCase{"SlotTakes", &ErrorSlot::take, false, false, false, {23, 21}},
                      UnknownSchemaCase{"Accepted", &ErrorSlot::take, true, false, true, {}}),
    [](const ::testing::TestParamInfo<UnknownSchemaCase>& info) { return std::string(info.param.name); });

// No file is built, so the schema reads as "empty". A slot that takes the not-found report makes
// the opening throw; the slot is asked only once, the transaction rolls back and the file ends
// with no tables.
TEST_F(DatabaseOpening, EmptyDatabaseRefusedBySlotRollsBack) {
    machine.cb_Error = &ErrorSlot::take;
    ConnectionWitness witness;
    testsupport::CapturedStream out(1);
    try {
        InitDatabase(&machine, false);
        ADD_FAILURE() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_DBNOTFOUND);
        EXPECT_EQ(error.get_Message(), "empty: empty scheme");
    }
    ASSERT_EQ(ErrorSlot::reports().size(), 1u) << "asked once, not reported again";
    EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_DBNOTFOUND);
    EXPECT_EQ(QXlib::GetSchemaVersion(), "empty");
    EXPECT_EQ(witness.count("rollback transaction"), 1);
    EXPECT_EQ(witness.count("commit transaction"), 0);
    EXPECT_EQ(digest_lines(out.text()).size(), 1u);
    EXPECT_EQ(RawDatabase(dir.file("quelvix4.db")).one("select count(*) from sqlite_master"), "0");
}

// A slot that refuses the not-found report lets the opening go on and create the current schema.
TEST_F(DatabaseOpening, EmptyDatabaseWithSlotRefusingGetsTheSchema) {
    machine.cb_Error = &ErrorSlot::refuse;
    testsupport::CapturedStream out(1);
    EXPECT_TRUE(InitDatabase(&machine, false));
    ASSERT_EQ(ErrorSlot::reports().size(), 1u);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_DBNOTFOUND);
    EXPECT_EQ(QXlib::GetSchemaVersion(), "9c69f365");
}

// In each of the three tables, the text values 'true' and 'false' become the integers 1 and 0.
// Other text such as 'maybe' stays text, and existing numbers such as 2 are kept.
TEST_F(DatabaseOpening, DeletedFlagsWrittenAsTextReadAsNumbers) {
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, kCurrentVersion);
    {
        RawDatabase db(file);
        for (const char* table : {"sequence", "joint_setting", "joint_data"}) {
            db.exec(std::string("insert into ") + table +
                    " (id, deleted) values (1, 'true'), (2, 'false'), (3, 'maybe'), (4, 2), (5, 1)");
        }
    }
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    RawDatabase db(file);
    for (const char* table : {"sequence", "joint_setting", "joint_data"}) {
        EXPECT_EQ(
            db.rows(std::string("select deleted, typeof(deleted) from ") + table + " order by id"),
            (std::vector<std::string>{"1|integer", "0|integer", "maybe|text", "2|integer", "1|integer"}))
            << table;
    }
}

// ANALYZE adds a sqlite_stat table; the digest must ignore it, so the version stays current and
// only the last digest is printed.
TEST_F(DatabaseOpening, StatisticsTablesDoNotChangeTheVersion) {
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, kCurrentVersion);
    {
        RawDatabase db(file);
        db.exec("insert into assembly_object (id, ident) values (1, 'A'), (2, 'B')");
        db.exec("ANALYZE");
        ASSERT_EQ(db.one("select count(*) from sqlite_master where name like 'sqlite_stat%'"), "1");
    }
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    EXPECT_EQ(digest_lines(out.text()), std::vector<std::string>{known_digests().back()});
    EXPECT_EQ(QXlib::GetSchemaVersion(), "9c69f365");
}

// A version 8 file with one row, where the witness refuses the first ALTER on p_infr_slot. The
// thrown error carries that SQL text, and three digests print before the failure. The transaction
// rolls back once, foreign keys are enforced again, and after disconnecting the file is
// byte-identical.
TEST_F(DatabaseOpening, FailingUpgradeStatementLeavesTheFileUnchanged) {
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, 8);
    RawDatabase(file).exec("insert into joint_setting (id, name) values (1, 'M8')");
    const std::string before = testsupport::read_file(file);
    ConnectionWitness witness;
    // The first upgrade of p_infr_slot comes two steps after version 8, after several ALTERs.
    witness.deny_alter("p_infr_slot", 1);
    testsupport::CapturedStream out(1);
    try {
        InitDatabase(&machine, false);
        ADD_FAILURE() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(error.get_Message(), "SQL-Error at migrating the database");
        EXPECT_EQ(error.get_SqlText(), "ALTER TABLE p_infr_slot add exported datetime");
    }
    EXPECT_TRUE(witness.denied());
    EXPECT_EQ(digest_lines(out.text()).size(), 3u) << "versions 8, 9 and 10 were seen";
    EXPECT_EQ(witness.count("rollback transaction"), 1);
    EXPECT_EQ(foreign_keys(), 1);
    dbdisconnect_nothrow("");
    EXPECT_TRUE(testsupport::read_file(file) == before) << "the file changed";
}

// With a slot that takes the failure, the opening returns false after one report and skips loading
// the joint data extensions.
TEST_F(DatabaseOpening, FailingUpgradeTakenBySlotReturnsFalse) {
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, 8);
    machine.cb_Error = &ErrorSlot::take;
    ConnectionWitness witness;
    witness.deny_alter("p_infr_slot", 1);
    testsupport::CapturedStream out(1);
    EXPECT_FALSE(InitDatabase(&machine, false));
    ASSERT_EQ(ErrorSlot::reports().size(), 1u);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_ERR);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Message(), "SQL-Error at migrating the database");
    EXPECT_TRUE(QXlib::GetJointDataExtensions().empty()) << "nothing after the failed upgrade runs";
}

// Sequence steps whose joint setting is missing do not stop the upgrade; they are named.
TEST_F(DatabaseOpening, DanglingSequenceStepIsNamed) {
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, 12);
    {
        RawDatabase db(file);
        db.exec("insert into joint_setting (id, name) values (1, 'M8')");
        db.exec("insert into sequence (id, name) values (1, 'S')");
        db.exec("insert into sequence_joints values (1, 0, 1), (1, 1, 99)");
    }
    testsupport::CapturedStream err(2);
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    // Standard output is read but not checked; only standard error is compared.
    out.text();
    EXPECT_EQ(err.text(),
              "sequence_joints row 2 (sequence 1, _order 1) refers to the missing joint_setting 99\n");
    EXPECT_EQ(foreign_keys(), 1);
    EXPECT_EQ(RawDatabase(file).rows("select * from sequence_joints order by _order"),
              (std::vector<std::string>{"1|0|1", "1|1|99"}));
}

// Databases of every older version reach the current one in one opening and keep their rows.
class OlderVersion : public StoreOpening, public ::testing::WithParamInterface<int> {};

// Rows written in the older schema must survive the upgrade. Columns added later read as their
// defaults: deleted 0, the others NULL.
TEST_P(OlderVersion, ReachesTheCurrentVersionWithItsRows) {
    const int version = GetParam();
    const std::string file = dir.file("quelvix4.db");
    build_schema(file, version);
    {
        RawDatabase db(file);
        db.exec("insert into global_settings values (0, 'QXlib', 'Language', 'de')");
        db.exec(
            "insert into joint_setting (id, unit, torque, name, joining_torque) values (4, 1, 12.5, 'M8', "
            "3)");
        db.exec("insert into sequence (id, name) values (2, 'S')");
        db.exec("insert into sequence_joints values (2, 0, 4)");
        db.exec(
            "insert into joint_data (id, serno, time, max_torque, settings_id) values (9, 123, 1700000000, "
            "1250, 4)");
        // The devices table exists only from version 4 on.
        if (version >= 4)
            db.exec("insert into devices (serno, date) values (123, '2020-02-02')");
    }
    ConnectionWitness witness;
    testsupport::CapturedStream out(1);
    ASSERT_TRUE(InitDatabase(&machine, false));
    // The expected lines start at known_digests()[version], so a version 3 file skips the first
    // three entries of the list.
    const std::vector<std::string> expected(known_digests().begin() + version, known_digests().end());
    EXPECT_EQ(digest_lines(out.text()), expected);
    EXPECT_EQ(QXlib::GetSchemaVersion(), "9c69f365");
    EXPECT_EQ(witness.count("BEGIN EXCLUSIVE TRANSACTION"), 1);
    EXPECT_EQ(witness.count("commit transaction"), 1);
    EXPECT_EQ(foreign_keys(), 1);

    RawDatabase db(file);
    EXPECT_EQ(db.one("select * from global_settings"), "0|QXlib|Language|de");
    EXPECT_EQ(
        db.one("select id, unit, torque, name, joining_torque, deleted, memid, torque_multiplier, base_id, "
               "created_at from joint_setting"),
        "4|1|12.5|M8|3|0|NULL|NULL|NULL|NULL");
    EXPECT_EQ(db.one("select id, name, deleted, base_id from sequence"), "2|S|0|NULL");
    EXPECT_EQ(db.one("select * from sequence_joints"), "2|0|4");
    EXPECT_EQ(
        db.one("select id, serno, time, max_torque, settings_id, deleted, assembly_object, slot_id, result, "
               "release_angle from joint_data"),
        "9|123|1700000000|1250|4|0|NULL|NULL|NULL|NULL");
    if (version >= 4) {
        EXPECT_EQ(db.one("select serno, date, type, dev_id, last_connect from devices"),
                  "123|2020-02-02|NULL|NULL|NULL");
    }
}

// Range is half-open, so it covers versions 1 through kCurrentVersion - 1; the current version has
// its own test.
INSTANTIATE_TEST_SUITE_P(Schema, OlderVersion, ::testing::Range(1, kCurrentVersion));

// Two lowercase hex digits per byte. The explicit length 4 keeps the leading NUL, and an empty
// input gives an empty string.
TEST(SchemaDigest, HexTextOfBytes) {
    EXPECT_EQ(BytesToHex(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
    EXPECT_EQ(BytesToHex(""), "");
}

}  // namespace
