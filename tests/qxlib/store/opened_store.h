// A record store opened the way the program opens it: a current schema on a real SQLite file,
// foreign keys on, a registered state machine. Fixture rows and read-backs go through a second
// connection that sees the file as any other program would.
#pragma once

#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "store/Database.h"
#include "store_fixture.h"
#include "support/captured_stream.h"

namespace storetest {

class OpenedStore : public StoreOpening {
protected:
    OpenedStore() {
        build_schema(dir.file("quelvix4.db"), kCurrentVersion);
        {
            testsupport::CapturedStream out(1);
            opened_ = QXlib::InitDatabase(&machine, false);
        }
        raw = std::make_unique<RawDatabase>(dir.file("quelvix4.db"));
    }
    void SetUp() override { ASSERT_TRUE(opened_); }

    int count(const std::string& sql) { return std::atoi(raw->one(sql).c_str()); }
    int last_id(const std::string& table) { return count("select max(id) from " + table); }

    // Seconds between the row's created_at read as UTC and the clock's now; small when the
    // row was stamped in UTC, the zone's offset when it was stamped in local time.
    long stamp_offset(const std::string& table, int id) {
        return std::atol(raw->one("select strftime('%s','now') - strftime('%s',created_at) from " + table +
                                  " where id=" + std::to_string(id))
                             .c_str());
    }

    std::unique_ptr<RawDatabase> raw;

private:
    bool opened_ = false;
};

// A time zone five and a half hours east of UTC while it lives, so that a time stamped in
// local time cannot pass for UTC.
class ScopedEastZone {
public:
    ScopedEastZone() {
        const char* previous = std::getenv("TZ");
        had_ = previous != nullptr;
        previous_ = had_ ? previous : "";
        setenv("TZ", "IST-5:30", 1);
        tzset();
    }
    ~ScopedEastZone() {
        if (had_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedEastZone(const ScopedEastZone&) = delete;
    ScopedEastZone& operator=(const ScopedEastZone&) = delete;

private:
    bool had_ = false;
    std::string previous_;
};

}  // namespace storetest
