#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/QXlib_StoreAdapter.h"

// Keystroke-transfer profiles in the table virtkeyb_profiles: one row per profile, names
// unique, texts stored trimmed, an empty process or format template stored as NULL. Profiles
// are not versioned: only the store part's id is used.

namespace QXlib {

class QXlib_VirtKeybProfile {
public:
    QXlib_VirtKeybProfile() = default;
    // Loads the profile of the store part's id. A database error goes through the error slot;
    // when the slot takes it, the record stays as far as it was filled.
    explicit QXlib_VirtKeybProfile(const QXlib_StoreAdapter& store);

    // Throws QXLIB_DB_NOINIT while the store is not opened.
    QXlib_StoreAdapter& get_StoreAdapter();
    const QXlib_StoreAdapter& get_StoreAdapter() const;

    std::string& get_Name() { return name_; }
    std::string& get_AppWindow() { return app_window_; }
    std::string& get_Process() { return process_; }
    std::string& get_FormatTemplate() { return format_template_; }
    int32_t& get_InsertedId() { return inserted_id_; }
    const std::string& get_Name() const { return name_; }
    const std::string& get_AppWindow() const { return app_window_; }
    const std::string& get_Process() const { return process_; }
    const std::string& get_FormatTemplate() const { return format_template_; }
    int32_t get_InsertedId() const { return inserted_id_; }

private:
    QXlib_StoreAdapter store_;
    int32_t inserted_id_ = 0;
    std::string name_;
    std::string app_window_;
    std::string process_;
    std::string format_template_;
};

class QXlib_VirtKeyStoreAdapter {
public:
    // A new row; its id goes to the inserted id (the store part keeps its id). A name in use
    // is refused with 24.
    static void Insert(QXlib_VirtKeybProfile& profile);
    // Writes the four texts to the row of the store part's id. Id 0 throws 25 without the
    // error slot; a name used by another profile is refused with 24.
    static void Update(QXlib_VirtKeybProfile& profile);
    // Deletes the row and empties the store part. Id 0 throws 25 without the error slot.
    static void Delete(QXlib_VirtKeybProfile& profile);
};

// Every stored profile (ids only), by name; refilled on every call.
std::vector<QXlib_StoreAdapter>& SelectAllProfiles();

// Whether a stored profile has the name, both sides trimmed; false when a database error was
// taken by the error slot.
bool NameUsedByProfile(std::string name);

}  // namespace QXlib
