/*
 * Reads, inserts, updates and deletes keystroke-transfer profiles in virtkeyb_profiles, one row
 * per profile. Each write runs inside RunGuarded with an exclusive transaction, so the name check
 * and the write see the same table. A duplicate name throws a refusal carrying
 * QXLIB_DB_NAME_NOT_UNIQUE before the writing statement is made. Texts are bound by bind_texts in
 * column order and trimmed by the statements. Update and Delete check for id 0 before entering the
 * guarded block.
 */
#include "store/QXlib_VirtKeybProfile.h"

#include "ArgumentList.h"
#include "Query.h"
#include "Transaction.h"
#include "records/QXlib_error.h"
#include "store/StoreGuard.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

constexpr char kNameNotUnique[] = "The profile name must be unique";

// Thrown inside the callers' guarded blocks, each time before the statement that writes is built.
void refuse_duplicate_name() {
    throw StoreRefusal{QXlib_error(QXLIB_DB_NAME_NOT_UNIQUE, kNameNotUnique)};
}

// Binds in the column order shared by the insert and the update: name, app window, process, format
// template. An empty process or template becomes NULL, and the loader's coalesce turns it back
// into empty text.
void bind_texts(ArgumentList& arguments, const QXlib_VirtKeybProfile& profile) {
    arguments << profile.get_Name() << profile.get_AppWindow() << NullIfEmpty(profile.get_Process())
              << NullIfEmpty(profile.get_FormatTemplate());
}

}  // namespace

QXlib_VirtKeybProfile::QXlib_VirtKeybProfile(const QXlib_StoreAdapter& store) {
    const int32_t id = store.id;
    RunGuarded("Error at loading a VirtualKeyboard Profile", [&] {
        Query select(
            "select name, app_window, coalesce(process,''), coalesce(format_template,'')  from "
            "virtkeyb_profiles where id=?");
        select << static_cast<int>(id);
        Query_Row& row = select.Fetch();
        // When no row has the id, the texts stay empty, but the store part still takes the id
        // below.
        if (row.good()) {
            row >> name_ >> app_window_ >> process_ >> format_template_;
        }
        get_StoreAdapter().id = id;
    });
}

QXlib_StoreAdapter& QXlib_VirtKeybProfile::get_StoreAdapter() {
    RequireRegisteredStateMachine();
    return store_;
}

const QXlib_StoreAdapter& QXlib_VirtKeybProfile::get_StoreAdapter() const {
    RequireRegisteredStateMachine();
    return store_;
}

void QXlib_VirtKeyStoreAdapter::Insert(QXlib_VirtKeybProfile& profile) {
    RunGuarded("Error at insertion of profile", [&] {
        Transaction transaction("", false);
        // The exclusive lock is taken before the name check, so no other writer can store the same
        // name between the check and the insert.
        transaction.open_exclusive("");
        if (NameUsedByProfile(profile.get_Name())) {
            refuse_duplicate_name();
        }
        Query insert(
            "insert into virtkeyb_profiles (name,app_window,process,format_template)  values "
            "(trim(?),trim(?),trim(?),trim(?))");
        bind_texts(insert.arguments(), profile);
        insert.Execute_if_complete();
        // The id is read before the commit and handed to the profile only after the commit
        // returned; the store part keeps its own id.
        const int32_t id = static_cast<int32_t>(insert.last_insert_id());
        transaction.commit();
        profile.get_InsertedId() = id;
    });
}

void QXlib_VirtKeyStoreAdapter::Update(QXlib_VirtKeybProfile& profile) {
    const int id = static_cast<int>(profile.get_StoreAdapter().id);
    if (id == 0) {
        throw QXlib_error(
            QXLIB_DB_INVALID_OBJ_ID,
            "static void QXlib::QXlib_VirtKeyStoreAdapter::Update(QXlib::QXlib_VirtKeybProfile&)");
    }
    RunGuarded("Error at update of profile", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        // Leaving out the profile's own row lets an update keep its name. Stored names are trimmed
        // on write, so only the argument is trimmed here.
        Query other("select id from virtkeyb_profiles where name=trim(?) and id!=?");
        other << profile.get_Name() << id;
        if (other.Fetch().good()) {
            refuse_duplicate_name();
        }
        Query update(
            "update virtkeyb_profiles set  name = trim(?), app_window = trim(?), process = trim(?), "
            "format_template = trim(?) where id=?");
        bind_texts(update.arguments(), profile);
        // The id is bound last, for the where clause's placeholder.
        update << id;
        transaction.commit();
    });
}

void QXlib_VirtKeyStoreAdapter::Delete(QXlib_VirtKeybProfile& profile) {
    const int id = static_cast<int>(profile.get_StoreAdapter().id);
    if (id == 0) {
        throw QXlib_error(
            QXLIB_DB_INVALID_OBJ_ID,
            "static void QXlib::QXlib_VirtKeyStoreAdapter::Delete(QXlib::QXlib_VirtKeybProfile&)");
    }
    // done is true only when the guarded block ran to its end; a failed delete leaves the store
    // part and its id as they were.
    const bool done = RunGuarded("Error at deletion of profile", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        Query("delete from virtkeyb_profiles where id=?") << id;
        transaction.commit();
    });
    if (done) {
        profile.get_StoreAdapter() = QXlib_StoreAdapter();
    }
}

bool NameUsedByProfile(std::string name) {
    bool used = false;
    RunGuarded("Error at cheking name usage", [&] {
        // A NULL name counts as empty, and both sides are trimmed, so the argument " a " matches a
        // stored "a".
        Query rows("select id from virtkeyb_profiles where trim(coalesce(name,''))=trim(?)");
        rows << name;
        used = rows.Fetch().good();
    });
    return used;
}

}  // namespace QXlib
