/*
 * Opens the record store once per run, sharing everything through the store state that
 * GetStoreState returns. InitDatabase registers the state machine and takes the file path from the
 * registry, or else from the current directory. It then points the wrench link's trace folder
 * beside that file, connects, switches on foreign keys and migrates the schema, strictly in that
 * order. After that it normalises old deleted flags and loads the extension definitions. Every
 * failure of connecting or migrating goes through report_or_throw, so the caller gets either false
 * or a thrown QXlib_error.
 */
#include "store/Database.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <vector>

#include "Connection.h"
#include "Misc/win32_utf8.h"
#include "Query.h"
#include "SQLOptions.h"
#include "SQLerror.h"
#include "records/QXlib_error.h"
#include "registry/registry.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/Extensions.h"
#include "store/Schema.h"
#include "store/StoreState.h"
#include "wrenchlink/port/libserial_common.h"

namespace QXlib {

namespace {

// The same key twice: the UTF-16 form is what the wide registry call takes, and the narrow form
// only feeds the console trace after the read.
constexpr const char16_t kRegistryKey[] = u"SOFTWARE\\Varnholt\\Quelvix";
constexpr const char kRegistryKeyText[] = "SOFTWARE\\Varnholt\\Quelvix";
constexpr const char kRegistryDatabaseValue[] = "database";
// The value buffer: 20480 bytes, 10240 UTF-16 units.
constexpr win32::DWORD kRegistryBufferUnits = 10240;

constexpr char kPathSeparator = '/';

// Run in this order by NormalizeDeletedFlags; each statement only touches rows whose flag is still
// the text, so running the list again changes nothing.
const char* const kNormalizeDeletedFlags[] = {
    "update sequence set deleted = 0 where deleted='false'",
    "update sequence set deleted = 1 where deleted='true'",
    "update joint_setting set deleted = 0 where deleted='false'",
    "update joint_setting set deleted = 1 where deleted='true'",
    "update joint_data set deleted = 0 where deleted='false'",
    "update joint_data set deleted = 1 where deleted='true'",
};

// Starts at 256 bytes and doubles while getcwd reports ERANGE (256, 512, 1024 …); any other
// failure gives "", and the fallback path then becomes the separator followed by the default file
// name.
std::string current_directory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The path without its last component; "/" for a file in the root folder.
std::string folder_of(const std::string& path) {
    // Examples: "/data/q.db" gives "/data", "/q.db" gives "/" because the separator sits at index
    // 0, and "q.db" gives "" with no separator at all.
    const size_t separator = path.rfind(kPathSeparator);
    if (separator == std::string::npos) {
        return "";
    }
    if (separator == 0) {
        return std::string(1, kPathSeparator);
    }
    return path.substr(0, separator);
}

// An error of the opening goes to the error slot; thrown unless the slot takes it.
void report_or_throw(const QXlib_error& error) {
    // A true answer means the slot took the error; the caller then returns false instead of the
    // exception leaving InitDatabase.
    if (!ReportStoreError(error)) {
        throw error;
    }
}

}  // namespace

std::string ReadRegistryString(const std::string& name) {
    std::string text;
    win32::HKEY key = nullptr;
    if (win32::RegOpenKeyExW(win32::HKEY_LOCAL_MACHINE, kRegistryKey, 0, win32::KEY_READ, &key) ==
        win32::ERROR_SUCCESS) {
        std::vector<char16_t> buffer(kRegistryBufferUnits);
        win32::DWORD size = kRegistryBufferUnits * sizeof(char16_t);
        win32::DWORD type = 0;
        const std::u16string value_name = to_wide(name);
        if (win32::RegQueryValueExW(key, value_name.c_str(), nullptr, &type,
                                    reinterpret_cast<win32::BYTE*>(buffer.data()),
                                    &size) == win32::ERROR_SUCCESS &&
            type == win32::REG_SZ) {
            // The stored text usually includes its terminating NUL; for example 5 characters plus
            // NUL are 12 bytes, which give 6 units, and the cut at the NUL leaves 5.
            std::u16string value(buffer.data(), size / sizeof(char16_t));
            const size_t nul = value.find(u'\0');
            if (nul != std::u16string::npos) {
                value.resize(nul);
            }
            text = to_narrow(value);
        }
        win32::RegCloseKey(key);
    }
    // Printed on every call, also when nothing was read and the text is empty.
    std::cout << "Registry read: " << kRegistryKeyText << ':' << text << '\n' << std::flush;
    return text;
}

bool InitDatabase(QuelvStateMachine* machine, bool acceptUnknownSchema) {
    StoreState& state = GetStoreState();
    // Set before the check below, so a repeated call still changes whether an unrecognised schema
    // is accepted.
    state.accept_unrecognised = acceptUnknownSchema;
    if (state.machine != nullptr) {
        return false;
    }
    RegisterStateMachine(machine);

    state.database_path = ReadRegistryString(kRegistryDatabaseValue);
    if (state.database_path.empty()) {
        // For example, with the working directory /home/q, the path becomes /home/q/ followed by
        // the store state's default file name.
        state.database_path = current_directory() + kPathSeparator + state.default_file_name;
    }
    state.connection.dbase = state.database_path;

    const std::string folder = folder_of(state.database_path);
    std::string trace_folder = folder;
    // The trace folder must end in the separator; "/" stays as it is, and an empty folder is
    // passed on empty.
    if (!trace_folder.empty() && trace_folder.back() != kPathSeparator) {
        trace_folder += kPathSeparator;
    }
    ls_set_log_dir(trace_folder.c_str());
    std::cout << "Current DB location is set to : " << state.database_path << '\n' << std::flush;
    std::cout << "Current DB log path : " << folder << '\n' << std::flush;

    try {
        // The registry keeps the connection; this handle is not needed.
        dbconnect(state.connection);
        Query::Execute_statement("PRAGMA foreign_keys=ON");
    } catch (const SQLerror_base& database_error) {
        report_or_throw(QXlib_error(database_error, "SQL-Error at connecting the database"));
        return false;
    }

    std::string message;
    bool current = false;
    try {
        // Fills message and schema_version; false means the schema could not be brought to the
        // current version.
        current = MigrateSchema(message, state.schema_version);
    } catch (const SQLerror_base& database_error) {
        report_or_throw(QXlib_error(database_error, "SQL-Error at migrating the database"));
        return false;
    }
    if (!current) {
        report_or_throw(QXlib_error(QXLIB_DB_MIGRATION_ERR, state.schema_version + ": " + message));
        return false;
    }

    // Runs only once the schema is current, so the statements meet the migrated tables.
    NormalizeDeletedFlags();
    // With a state machine the extensions are reloaded through it; without one they are loaded
    // straight into the store state.
    if (machine != nullptr) {
        machine->ReloadJointDataExtensions();
    } else {
        LoadJointDataExtensions();
    }
    return true;
}

void NormalizeDeletedFlags() {
    for (const char* statement : kNormalizeDeletedFlags) {
        Query::Execute_statement(statement);
    }
}

std::string GetDatabasePath() {
    return GetStoreState().database_path;
}

void SetSqlErrorOutput(bool on) {
    SQLOptions::set_print_errors(on);
}

}  // namespace QXlib
