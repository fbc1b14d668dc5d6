#pragma once

// A record store for the benchmarks that drive the state machine: a temporary folder with a
// registry file that names a SQLite database there; opening creates the current schema.

#include <fstream>
#include <string>

#include "Connection.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/Database.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace bench {

// A folder with a registry file that names the database the store opens.
class StoreFolder {
public:
    StoreFolder() : registry_("QUELVIX_REGISTRY", dir_.file("registry.ini")) {}
    ~StoreFolder() {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::string file(const std::string& name) const { return dir_.file(name); }
    std::string path() const { return dir_.path(); }

    bool open(QXlib::QuelvStateMachine& machine) {
        {
            std::ofstream ini(dir_.file("registry.ini"));
            ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << dir_.file("bench.db") << "\n";
        }
        QXlib::ResetStoreState();
        testsupport::CapturedStream out(1);
        return QXlib::InitDatabase(&machine, false);
    }

    // Lets go of the database, so that another opener (the main window) starts afresh.
    void close() {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

private:
    testsupport::TempDir dir_;
    testsupport::ScopedEnv registry_;
};

}  // namespace bench
