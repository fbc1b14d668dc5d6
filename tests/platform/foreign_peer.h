#pragma once

// Peers under another user id, for the tests of the peer check.
//
// As root the tests fork a child that switches to kForeignUid, so the kernel itself reports
// another user. Without root, children keep our user id and the tests make our own id look
// foreign to the code under test instead (ForeignView in-process, foreign_view_args() for a
// program started by the test).

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

constexpr uid_t kForeignUid = 65534;

bool can_switch_users();

// For a case that needs root (a folder of another owner) when we are not: true, and a
// failure when services are required (QUELVIX_REQUIRE_SERVICES=1, as in CI), else a note.
bool root_needed_but_missing(const char* what);

// Runs fn in a forked child (under kForeignUid when we are root) and returns its exit code,
// or -1 when it did not end normally.
int run_as_foreign_user(const std::function<int()>& fn);

// A socket listening at path, held by a child (under kForeignUid when we are root) until
// destruction. The file is bound before the switch, so it may be in a folder only we reach.
class ForeignListener {
public:
    explicit ForeignListener(const std::string& path);
    ~ForeignListener();
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;

private:
    pid_t pid_ = -1;
};

// Without root: while it lives, peers under our own user id count as foreign. As root it
// does nothing (the children really are foreign).
class ForeignView {
public:
    ForeignView();
    ~ForeignView();
    ForeignView(const ForeignView&) = delete;
    ForeignView& operator=(const ForeignView&) = delete;
};

// Arguments that make a test program of ours treat our own user id as foreign (empty as root).
std::vector<std::string> foreign_view_args();

// Opens path (a folder or a socket) to every user, so that a foreign child can connect at
// all and the peer check is what stands in its way.
void open_to_everyone(const std::string& path);

}  // namespace testsupport
