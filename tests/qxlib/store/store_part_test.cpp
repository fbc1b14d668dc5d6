/*
 * Tests the store adapter records and the current-device lookup. The first two tests use adapters
 * alone: the outdated and deleted flags come from comparing id with current_id, and copying a
 * sequence adapter must duplicate its nested versions and joint ids. The VersionInfo fixture
 * builds an SQLite table of sequence rows in a temporary directory before each test and closes the
 * named connection after it, so ReadVersionInfo runs against real groups of rows. The last test
 * ties the current device to the lifetime of a state machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "Connection.h"
#include "Query.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/temp_dir.h"

namespace {

using namespace QXlib;

TEST(StoreAdapter, OutdatedAndDeleted) {
    QXlib_StoreAdapter a;
    // A default-built adapter reads as deleted but not outdated.
    EXPECT_FALSE(a.IsOutdated());
    EXPECT_TRUE(a.IsDeleted());
    a.id = 5;
    a.current_id = 5;
    EXPECT_FALSE(a.IsOutdated());
    EXPECT_FALSE(a.IsDeleted());
    // Any current id other than the adapter's own, zero included, makes it outdated; a zero
    // current id also makes it deleted.
    a.current_id = 9;
    EXPECT_TRUE(a.IsOutdated());
    a.current_id = 0;
    EXPECT_TRUE(a.IsOutdated());
    EXPECT_TRUE(a.IsDeleted());
}

TEST(StoreAdapter, CopiesAreDeep) {
    QXlib_SeqStoreAdapter s(12);
    s.created_by = "QX";
    s.joint_ids = {3, 4};
    s.versions.push_back(QXlib_StoreAdapter(11));
    s.versions.back().versions.push_back(QXlib_StoreAdapter(10));
    QXlib_SeqStoreAdapter copy = s;
    // The originals are emptied after copying, so the checks below pass only if the copy holds its
    // own joint ids and nested versions.
    s.versions.back().versions.clear();
    s.joint_ids.clear();
    EXPECT_EQ(copy.id, 12);
    EXPECT_EQ(copy.created_by, "QX");
    EXPECT_EQ(copy.joint_ids, (std::vector<int32_t>{3, 4}));
    ASSERT_EQ(copy.versions.size(), 1u);
    EXPECT_EQ(copy.versions[0].versions.size(), 1u);
    QXlib_JointStoreAdapter j(7);
    EXPECT_EQ(j.id, 7);
    // A joint adapter built from an id alone starts with no sequence references and
    // first_version_self false.
    EXPECT_EQ(j.sequence_references, 0);
    EXPECT_FALSE(j.first_version_self);
}

class VersionInfo : public ::testing::Test {
protected:
    void SetUp() override {
        // The database file lives in the fixture's temporary directory, and the connection name
        // versions is the one TearDown closes.
        Kalmora::Connection parameters("", dir.file("versions.db"), "", "versions", 5432);
        parameters.type = Kalmora::TYPE_SQLITE;
        dbconnect(parameters);
        Query::Execute_statement(
            "create table sequence (id integer primary key, base_id integer, deleted integer)");
        // group 1: rows 1, 2 (deleted), 3 (current); group 4: only deleted rows
        Query::Execute_statement(
            "insert into sequence (id, base_id, deleted) values (1, null, 1), (2, 1, 1), (3, 1, 0), (4, "
            "null, 1)");
    }
    void TearDown() override { dbdisconnect_nothrow("versions"); }
    testsupport::TempDir dir;
};

TEST_F(VersionInfo, GroupKeyAndCurrentRow) {
    QXlib_SeqStoreAdapter first(1);
    // Row 1 has no base_id, so its own id is the group key: the group holds rows 1, 2 and 3, and 3
    // is its only undeleted row, giving current_id 3 and version_count 3.
    first.ReadVersionInfo(false);
    EXPECT_EQ(first.current_id, 3);
    EXPECT_EQ(first.version_count, 3);
    EXPECT_TRUE(first.IsOutdated());

    QXlib_SeqStoreAdapter later(2);
    // With base_id set, base 1 is the group key instead of the row's own id, which reaches the
    // same group.
    later.base_id = 1;
    later.ReadVersionInfo(false);
    EXPECT_EQ(later.current_id, 3);
    EXPECT_EQ(later.version_count, 3);
}

TEST_F(VersionInfo, GroupWithoutUndeletedRow) {
    QXlib_SeqStoreAdapter gone(4);
    gone.version_count = 17;
    gone.current_id = 4;
    // Group 4 has only deleted rows, so current_id drops to 0 while version_count is not written,
    // and the preset 17 survives.
    gone.ReadVersionInfo(false);
    EXPECT_EQ(gone.current_id, 0);
    EXPECT_EQ(gone.version_count, 17) << "the count keeps its value";
    EXPECT_TRUE(gone.IsDeleted());
}

}  // namespace

#include "statemachine/QuelvStateMachine.h"
#include "store/CurrentDevice.h"

namespace {

TEST(CurrentDevice, DeviceTypeOfTheStateMachinesWrench) {
    // The sentinel 99 shows whether GetCurrentDeviceType writes its out parameter.
    int type = 99;
    EXPECT_EQ(QXlib::GetCurrentDeviceType(type), 0);
    EXPECT_EQ(type, 99) << "left alone without a current device";
    EXPECT_FALSE(QXlib::IsCurrentDeviceType(-1));
    {
        // Constructing a state machine makes it the current device, and its device type reads -1
        // until it is set.
        QXlib::QuelvStateMachine machine;
        EXPECT_EQ(QXlib::GetCurrentDevice(), &machine);
        EXPECT_EQ(QXlib::GetCurrentDeviceType(type), -1);
        EXPECT_EQ(type, -1);
        machine.get_Device().set_DeviceType(7);
        EXPECT_EQ(QXlib::GetCurrentDeviceType(type), 7);
        EXPECT_TRUE(QXlib::IsCurrentDeviceType(7));
        EXPECT_FALSE(QXlib::IsCurrentDeviceType(5));
    }
    // Leaving the scope destroys the machine, which clears the current-device pointer.
    EXPECT_EQ(QXlib::GetCurrentDevice(), nullptr) << "no pointer outlives the state machine";
}

}  // namespace
