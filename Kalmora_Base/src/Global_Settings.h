// Stored program settings: one text value per user id, program name and setting name.
//
// Loading and saving go through a process-wide pair of callbacks. The default pair only
// prints what would be loaded or saved; opening a connection installs the database pair,
// which uses the table global_settings (and, on PostgreSQL, user_settings for per-user
// values), and closing it installs the default pair again.
#pragma once

#include <string>

class Global_Settings {
public:
    using LoadCallback = std::string (*)(int userid, const std::string& program, const std::string& name,
                                         int& connection_type);
    using SaveCallback = void (*)(int userid, const std::string& program, const std::string& name,
                                  const std::string& value, bool per_user, int connection_type);

    // Connection type before a load has told it.
    static constexpr int kTypeUnknown = 4;

    // Loads the value through the load callback.
    Global_Settings(int userid, const std::string& program, const std::string& name, bool per_user);

    // Saves the value through the save callback, then keeps it.
    void set_Wert(const std::string& value);
    // Field n (from 0) of the value split at every separator; the first field for n <= 0,
    // empty when there are fewer fields.
    std::string get_Wert_field0(const std::string& separator, int n) const;
    // The same counted from 1; empty for n = 0.
    std::string get_Wert_field(const std::string& separator, int n) const;

    // Installs new callbacks; a null one keeps the current one.
    static void set_callbacks(LoadCallback load, SaveCallback save);
    static std::string default_load(int userid, const std::string& program, const std::string& name,
                                    int& connection_type);
    static void default_save(int userid, const std::string& program, const std::string& name,
                             const std::string& value, bool per_user, int connection_type);

    int userid;
    int connection_type = kTypeUnknown;  // 0 PostgreSQL, 2 SQLite, 4 not known yet
    std::string program;
    std::string name;
    std::string wert;
    bool per_user;
};

// The database pair, on the default connection. Errors never leave them: a failed load
// gives an empty value, a failed save is reported on stderr and dropped.
std::string Global_Settings_db_load(int userid, const std::string& program, const std::string& name,
                                    int& connection_type);
void Global_Settings_db_save(int userid, const std::string& program, const std::string& name,
                             const std::string& value, bool per_user, int connection_type);

// true: the database pair; false: the default pair.
void Global_Settings_db_install(bool on);
