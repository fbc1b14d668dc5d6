/*
 * Tests Global_Settings in two modes. Without a database connection, the default callbacks only
 * print each load and store to stdout. With the SQLite fixture, values go to a global_settings
 * table that is created fresh in each SetUp. Further tests cover splitting the value into fields
 * and swapping the load or save callback on its own. CallbacksCanBeReplacedOneAtATime puts the
 * callbacks back at its end, so the tests after it do not keep its recording callbacks.
 */
#include <string>

#include <gtest/gtest.h>

#include "Global_Settings.h"
#include "Query.h"
#include "select_one.h"
#include "sqlite_fixture.h"
#include "support/captured_stream.h"

using testsupport::CapturedStream;

namespace {

TEST(Global_Settings, WithoutDatabaseTheDefaultCallbacksOnlyPrint) {
    // With no default connection, the constructor and set_Wert each print one line, and the tests
    // expect those lines exactly.
    ASSERT_FALSE(get_database(""));
    CapturedStream out(1);
    Global_Settings setting(-1, "QXlib", "Language", false);
    EXPECT_EQ(setting.wert, "");
    EXPECT_EQ(setting.connection_type, 4);
    setting.set_Wert("de");
    EXPECT_EQ(setting.wert, "de");
    EXPECT_EQ(out.text(),
              "Global_Settings: [-1,QXlib,Language] on connection type4\n"
              "Global_Settings: [-1,QXlib,Language]=de  on connection type4\n");
}

TEST(Global_Settings, FieldsAreCountedFromZeroOrOne) {
    Global_Settings setting(0, "p", "n", false);
    setting.wert = "a;b;c";
    struct Case {
        int n;
        const char* field0;
        const char* field;
    };
    // get_Wert_field0 counts from 0 and get_Wert_field from 1, so n=2 gives "c" and "b". An index
    // past the last field gives "", and -1 gives the first field in both.
    const Case cases[] = {{-1, "a", "a"}, {0, "a", ""}, {1, "b", "a"},
                          {2, "c", "b"},  {3, "", "c"}, {4, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(setting.get_Wert_field0(";", c.n), c.field0) << c.n;
        EXPECT_EQ(setting.get_Wert_field(";", c.n), c.field) << c.n;
    }
    // The separator may be longer than one character, and a trailing separator leaves an empty
    // last field.
    setting.wert = "x::y::";
    EXPECT_EQ(setting.get_Wert_field0("::", 1), "y");
    EXPECT_EQ(setting.get_Wert_field0("::", 2), "");
    setting.wert = "";
    EXPECT_EQ(setting.get_Wert_field0(";", 0), "");
}

// Holds the text of the latest recording_save call.
std::string recorded;

std::string recording_load(int userid, const std::string& program, const std::string& name, int& type) {
    // The type set here through the reference shows up later in the printed line and in the saved
    // type.
    type = 9;
    return "loaded " + std::to_string(userid) + program + name;
}

void recording_save(int, const std::string&, const std::string& name, const std::string& value, bool per_user,
                    int type) {
    recorded = name + "=" + value + (per_user ? " per user" : "") + " type " + std::to_string(type);
}

TEST(Global_Settings, CallbacksCanBeReplacedOneAtATime) {
    // A null callback keeps the current one. Here the save callback still prints, and in the next
    // block the load callback still reports type 9.
    Global_Settings::set_callbacks(&recording_load, nullptr);
    {
        CapturedStream out(1);
        Global_Settings setting(3, "P", "N", true);
        EXPECT_EQ(setting.wert, "loaded 3PN");
        setting.set_Wert("v");
        EXPECT_EQ(out.text(), "Global_Settings: [3,P,N]=v  on connection type9\n");
    }
    Global_Settings::set_callbacks(nullptr, &recording_save);
    {
        CapturedStream out(1);
        Global_Settings setting(3, "P", "N", true);
        setting.set_Wert("w");
        EXPECT_EQ(recorded, "N=w per user type 9");
    }
    // Resets the callbacks so later tests do not run with the recording ones.
    Global_Settings_db_install(false);
}

class StoredSettings : public testsupport::SQLiteDatabase {
protected:
    void SetUp() override {
        SQLiteDatabase::SetUp();
        // The table has no unique key, so keeping one row per setting relies on trying an update
        // before an insert.
        Query::Execute_statement(
            "create table global_settings (userid integer not null, program text not null, name text not "
            "null, "
            "wert text)");
    }
    int stored_rows() { return testsupport::select_one<int>("select count(*) from global_settings"); }
};

TEST_F(StoredSettings, AMissingSettingIsEmpty) {
    CapturedStream err(2);
    Global_Settings setting(0, "QXlib", "Nothing", false);
    EXPECT_EQ(setting.wert, "");
    EXPECT_EQ(setting.connection_type, 2);
    // A missing row leaves the value empty and writes nothing to stderr.
    EXPECT_EQ(err.text(), "");
}

TEST_F(StoredSettings, StoringTwiceKeepsOneRow) {
    Global_Settings setting(0, "QXlib", "Columns", false);
    setting.set_Wert("1;2;3");
    setting.set_Wert("4;5");
    EXPECT_EQ(stored_rows(), 1);
    EXPECT_EQ(Global_Settings(0, "QXlib", "Columns", false).wert, "4;5");
    // The insert runs only for the first store; the second store is an update, as the failed-save
    // message below also shows.
    EXPECT_EQ(trace.count("insert into global_settings (userid,program,name,wert) values (?,?,?,?)"), 1);
}

TEST_F(StoredSettings, UserMinusOneIsStoredAsZero) {
    // A user of -1 is stored as 0. Reading back with 0 or -1 finds the row, but user 1 does not.
    Global_Settings(-1, "QXlib", "Unit", false).set_Wert("Nm");
    Query q("select userid from global_settings");
    // Preset to -5 so the check proves the fetch overwrote it.
    int userid = -5;
    q.FetchOne() >> userid;
    EXPECT_EQ(userid, 0);
    EXPECT_EQ(Global_Settings(0, "QXlib", "Unit", false).wert, "Nm");
    EXPECT_EQ(Global_Settings(-1, "QXlib", "Unit", false).wert, "Nm");
    EXPECT_EQ(Global_Settings(1, "QXlib", "Unit", false).wert, "");
}

TEST_F(StoredSettings, SettingsAreKeptApartByUserProgramAndName) {
    Global_Settings(0, "QXlib", "A", false).set_Wert("1");
    Global_Settings(0, "Other", "A", false).set_Wert("2");
    Global_Settings(7, "QXlib", "A", false).set_Wert("3");
    Global_Settings(0, "QXlib", "B", false).set_Wert("4");
    EXPECT_EQ(stored_rows(), 4);
    EXPECT_EQ(Global_Settings(0, "QXlib", "A", false).wert, "1");
    EXPECT_EQ(Global_Settings(0, "Other", "A", false).wert, "2");
    EXPECT_EQ(Global_Settings(7, "QXlib", "A", false).wert, "3");
}

TEST_F(StoredSettings, AFailedSaveIsReportedEvenWithDiagnosticsOff) {
    // Dropping the table makes the update fail, and the message reaches stderr although the
    // constructor's last argument is false.
    Query::Execute_statement("drop table global_settings");
    CapturedStream err(2);
    Global_Settings setting(0, "QXlib", "Lost", false);
    setting.set_Wert("x");
    EXPECT_EQ(
        err.text(),
        "Global_Settings: [0,QXlib,Lost] not stored: SQLerror Code1 Msg no such table: global_settings Ctx "
        "update global_settings set wert=? where coalesce(userid,0)=? and program=? and name=?\n");
}

TEST_F(StoredSettings, DisconnectReturnsToTheDefaultCallbacks) {
    // After "main" disconnects, the printed line shows the default callbacks working again.
    dbdisconnect("main");
    CapturedStream out(1);
    Global_Settings setting(0, "QXlib", "After", false);
    EXPECT_EQ(out.text(), "Global_Settings: [0,QXlib,After] on connection type4\n");
}

}  // namespace
