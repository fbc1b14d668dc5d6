/*
 * Exercises the virtual keyboard profile store on the store opened by the `OpenedStore` fixture,
 * going by what is read back from the `virtkeyb_profiles` table and by the errors raised. A
 * profile is inserted through `QXlib_VirtKeyStoreAdapter::Insert`, which sets `get_InsertedId()`
 * but leaves the record's own store part at id 0. Only a record constructed from
 * `QXlib_StoreAdapter(id)` carries an id that `Update` and `Delete` accept. Failures go to
 * `machine.cb_Error` when a slot is set and are thrown otherwise, except the id check, which
 * throws either way. The store part is reachable only while the fixture's state machine stays
 * registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opened_store.h"
#include "records/QXlib_error.h"
#include "store/QXlib_VirtKeybProfile.h"
#include "store/StoreState.h"

namespace {

using namespace QXlib;
using storetest::ErrorSlot;
using storetest::OpenedStore;

// The blanks around the window title show the trimming on storage. The empty format template shows
// that an empty text is stored as NULL.
QXlib_VirtKeybProfile make_profile(const std::string& name, const std::string& process = "calc.exe") {
    QXlib_VirtKeybProfile profile;
    profile.get_Name() = name;
    profile.get_AppWindow() = " Calculator ";
    profile.get_Process() = process;
    profile.get_FormatTemplate() = "";
    return profile;
}

// Stores a profile and loads it again, as the gateway does before an update or a delete.
QXlib_VirtKeybProfile stored(const std::string& name) {
    QXlib_VirtKeybProfile profile = make_profile(name);
    QXlib_VirtKeyStoreAdapter::Insert(profile);
    return QXlib_VirtKeybProfile(QXlib_StoreAdapter(profile.get_InsertedId()));
}

using ProfileStore = OpenedStore;

TEST_F(ProfileStore, TextsAreStoredTrimmedAndEmptyOnesAsNull) {
    QXlib_VirtKeybProfile profile = make_profile(" P1 ", "");
    QXlib_VirtKeyStoreAdapter::Insert(profile);
    // A nonzero inserted id is the only sign here that the row was written; the assertions below
    // read it back.
    ASSERT_NE(profile.get_InsertedId(), 0);
    EXPECT_EQ(profile.get_StoreAdapter().id, 0) << "the record stays unstored until loaded";
    EXPECT_EQ(
        raw->one("select name, app_window, process is null, format_template is null from virtkeyb_profiles"),
        "P1|Calculator|1|1");

    // Loading by the inserted id fills the store part with that id and turns the NULL columns back
    // into empty strings.
    const QXlib_VirtKeybProfile loaded(QXlib_StoreAdapter(profile.get_InsertedId()));
    EXPECT_EQ(loaded.get_Name(), "P1");
    EXPECT_EQ(loaded.get_AppWindow(), "Calculator");
    EXPECT_EQ(loaded.get_Process(), "");
    EXPECT_EQ(loaded.get_FormatTemplate(), "");
    EXPECT_EQ(loaded.get_StoreAdapter().id, profile.get_InsertedId());
}

TEST_F(ProfileStore, NamesAreUniqueComparedTrimmed) {
    stored("A");
    // The name check trims but keeps case: " A " matches the stored "A", while "a" does not.
    EXPECT_TRUE(NameUsedByProfile(" A "));
    EXPECT_FALSE(NameUsedByProfile("a"));
    QXlib_VirtKeybProfile twin = make_profile(" A ");
    try {
        QXlib_VirtKeyStoreAdapter::Insert(twin);
        ADD_FAILURE() << "no refusal";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
        EXPECT_EQ(error.get_Message(), "The profile name must be unique");
    }
    // A refused insert leaves the inserted id at 0, so nothing can be loaded from it.
    EXPECT_EQ(twin.get_InsertedId(), 0);

    // A second Insert of the same record finds its own name taken.
    machine.cb_Error = &ErrorSlot::take;
    QXlib_VirtKeybProfile profile = make_profile("B");
    QXlib_VirtKeyStoreAdapter::Insert(profile);
    QXlib_VirtKeyStoreAdapter::Insert(profile);
    ASSERT_EQ(ErrorSlot::reports().size(), 1u);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Message(), "The profile name must be unique");
    EXPECT_EQ(count("select count(*) from virtkeyb_profiles"), 2);
}

TEST_F(ProfileStore, UpdateKeepsItsOwnNameAndRefusesAnothers) {
    stored("A");
    QXlib_VirtKeybProfile profile = stored("B");
    profile.get_AppWindow() = "Editor";
    profile.get_Process() = "";
    // The record keeps its own name "B", so the uniqueness check does not refuse it, and the
    // emptied process becomes NULL.
    QXlib_VirtKeyStoreAdapter::Update(profile);
    EXPECT_EQ(raw->one("select app_window, coalesce(process,'<null>') from virtkeyb_profiles where name='B'"),
              "Editor|<null>");

    // "A " is compared trimmed, so it collides with the stored "A"; the refused update leaves row
    // "B" unchanged.
    profile.get_Name() = "A ";
    EXPECT_THROW(QXlib_VirtKeyStoreAdapter::Update(profile), QXlib_error);
    EXPECT_EQ(count("select count(*) from virtkeyb_profiles where name='B'"), 1);
}

TEST_F(ProfileStore, UpdateAndDeleteNeedAStoredRecord) {
    machine.cb_Error = &ErrorSlot::take;
    QXlib_VirtKeybProfile unsaved = make_profile("C");
    // Each case pairs an operation with the exact text its error message must carry, which is the
    // full signature of the refusing function.
    const struct {
        void (*operation)(QXlib_VirtKeybProfile&);
        const char* signature;
    } cases[] = {
        {&QXlib_VirtKeyStoreAdapter::Update,
         "static void QXlib::QXlib_VirtKeyStoreAdapter::Update(QXlib::QXlib_VirtKeybProfile&)"},
        {&QXlib_VirtKeyStoreAdapter::Delete,
         "static void QXlib::QXlib_VirtKeyStoreAdapter::Delete(QXlib::QXlib_VirtKeybProfile&)"},
    };
    for (const auto& c : cases) {
        try {
            c.operation(unsaved);
            ADD_FAILURE() << c.signature;
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), QXLIB_DB_INVALID_OBJ_ID);
            EXPECT_EQ(error.get_Message(), c.signature);
        }
    }
    // The invalid-id error is thrown even though a slot is set, so the slot stays empty.
    EXPECT_TRUE(ErrorSlot::reports().empty()) << "thrown past the error slot";
}

TEST_F(ProfileStore, DeleteEmptiesTheStorePart) {
    QXlib_VirtKeybProfile profile = stored("A");
    QXlib_VirtKeyStoreAdapter::Delete(profile);
    // A successful delete resets the record's store id to 0.
    EXPECT_EQ(profile.get_StoreAdapter().id, 0);
    EXPECT_EQ(count("select count(*) from virtkeyb_profiles"), 0);
}

TEST_F(ProfileStore, AllProfilesComeByName) {
    // "zeta" is inserted first and must come last, so the list follows the names and not the
    // insertion order.
    for (const char* name : {"zeta", "Alpha", "beta", "alpha"}) stored(name);
    std::vector<std::string> names;
    for (const QXlib_StoreAdapter& entry : SelectAllProfiles())
        names.push_back(QXlib_VirtKeybProfile(entry).get_Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "beta", "zeta"}));
}

TEST_F(ProfileStore, DatabaseErrorsNameTheOperation) {
    QXlib_VirtKeybProfile profile = stored("A");
    // Each trigger aborts one kind of write, so all three store operations below fail inside
    // SQLite.
    raw->exec(
        "create trigger no_insert before insert on virtkeyb_profiles begin select raise(abort, 'no'); end");
    raw->exec(
        "create trigger no_update before update on virtkeyb_profiles begin select raise(abort, 'no'); end");
    raw->exec(
        "create trigger no_delete before delete on virtkeyb_profiles begin select raise(abort, 'no'); end");
    // With the slot collecting, every failing call returns normally and its report is checked at
    // the end.
    machine.cb_Error = &ErrorSlot::take;
    QXlib_VirtKeybProfile fresh = make_profile("B");
    QXlib_VirtKeyStoreAdapter::Insert(fresh);
    profile.get_AppWindow() = "other";
    QXlib_VirtKeyStoreAdapter::Update(profile);
    QXlib_VirtKeyStoreAdapter::Delete(profile);
    EXPECT_EQ(fresh.get_InsertedId(), 0);
    EXPECT_NE(profile.get_StoreAdapter().id, 0) << "a failed delete keeps the id";

    // Dropping the table makes the reads fail too: the select-all returns empty, the name check
    // answers false and constructing `missing` reports a load error.
    raw->exec("drop table virtkeyb_profiles");
    EXPECT_TRUE(SelectAllProfiles().empty());
    EXPECT_FALSE(NameUsedByProfile("A"));
    const QXlib_VirtKeybProfile missing(QXlib_StoreAdapter(1));
    std::vector<std::string> messages;
    for (const QXlib_error& error : ErrorSlot::reports()) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
        messages.push_back(error.get_Message());
    }
    // The six reports come in the order of the calls above, one per failing operation.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Error at insertion of profile", "Error at update of profile",
                            "Error at deletion of profile", "Error at selecting all profiles",
                            "Error at cheking name usage", "Error at loading a VirtualKeyboard Profile"}));
    machine.cb_Error = nullptr;
    // Without a slot, the same failure is thrown instead of reported.
    EXPECT_THROW(SelectAllProfiles(), QXlib_error);
}

TEST_F(ProfileStore, TheStorePartNeedsAnOpenedStore) {
    QXlib_VirtKeybProfile profile;
    // Releasing the registered machine before the store part is asked for gives `QXLIB_DB_NOINIT`
    // with an empty message.
    ReleaseRegisteredStateMachine(&machine);
    try {
        profile.get_StoreAdapter();
        ADD_FAILURE() << "reached without an opened store";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_NOINIT);
        EXPECT_EQ(error.get_Message(), "");
    }
}

}  // namespace
