#pragma once
// The record store keeps what the program's one database opening made (its state and the
// open connection) for the whole process. A test window opens its own folder's database as a
// program starting afresh does: before the window is built the store is put back as a new
// process has it, with no registry entry (so "quelvix4.db" of the working folder is taken),
// and once the window is gone the connection it opened is closed. So the next window, the next
// test's or a restart's, opens its file again, whatever ran before it in the process.

#include <string>

#include "Connection.h"
#include "store/StoreState.h"
#include "support/scoped_env.h"

class WindowDatabase {
public:
    // `registryFile` names a file that does not exist: the store finds no registered path.
    explicit WindowDatabase(const std::string& registryFile) : registry_("QUELVIX_REGISTRY", registryFile) {
        QXlib::ResetStoreState();
    }
    ~WindowDatabase() { windowClosed(); }
    WindowDatabase(const WindowDatabase&) = delete;
    WindowDatabase& operator=(const WindowDatabase&) = delete;

    // Called once the window is destroyed, before another one is built.
    static void windowClosed() {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

private:
    testsupport::ScopedEnv registry_;
};
