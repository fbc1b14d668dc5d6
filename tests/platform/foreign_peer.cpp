/*
 * Puts test peers under another user id. As root, forked children switch to kForeignUid before
 * they run a function or listen on a socket. Without root, children keep our id, and ForeignView
 * or foreign_view_args() trust the id one above ours, so our own id counts as foreign.
 */
#include "platform/foreign_peer.h"

#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "namedevent/peer_check.h"

namespace testsupport {

namespace {
// Groups are dropped first, then the group id, then the user id, because after the user switch the
// process could no longer change its groups. Exit code 100 marks a failed switch; without root
// this does nothing.
void become_foreign() {
    if (!can_switch_users())
        return;
    if (setgroups(0, nullptr) != 0 || setresgid(kForeignUid, kForeignUid, kForeignUid) != 0 ||
        setresuid(kForeignUid, kForeignUid, kForeignUid) != 0)
        _exit(100);
}
}  // namespace

bool can_switch_users() {
    return geteuid() == 0;
}

bool root_needed_but_missing(const char* what) {
    if (can_switch_users())
        return false;
    const char* required = std::getenv("QUELVIX_REQUIRE_SERVICES");
    if (required && std::string(required) == "1")
        ADD_FAILURE() << what << ": needs root";
    else
        std::cout << "not checked without root: " << what << "\n";
    return true;
}

int run_as_foreign_user(const std::function<int()>& fn) {
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        become_foreign();
        // _exit hands fn's result to the parent as the exit code without running the exit handlers
        // the child inherited.
        _exit(fn());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ForeignListener::ForeignListener(const std::string& path) {
    // The child writes one byte to the pipe after listen succeeds, so the constructor returns only
    // once the socket accepts connections. A child that exits first, with code 101 to 103, closes
    // the pipe and the read fails.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(ready[0]);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            _exit(101);
        // Runs before the switch, while the child still owns the socket file.
        chmod(path.c_str(), 0666);
        become_foreign();  // the peer credentials are taken at listen
        if (listen(fd, 16) != 0)
            _exit(102);
        const char ok = 'r';
        if (write(ready[1], &ok, 1) != 1)
            _exit(103);
        // The child waits here until the destructor kills it.
        for (;;) pause();
    }
    close(ready[1]);
    char c = 0;
    const bool ok = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    if (!ok)
        throw std::runtime_error("foreign listener did not start");
}

ForeignListener::~ForeignListener() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

ForeignView::ForeignView() {
    // Trusting geteuid() + 1 makes our own id foreign; the destructor clears the setting.
    if (!can_switch_users())
        namedevent::set_trusted_uid_for_tests(geteuid() + 1);
}

ForeignView::~ForeignView() {
    namedevent::set_trusted_uid_for_tests(std::nullopt);
}

std::vector<std::string> foreign_view_args() {
    if (can_switch_users())
        return {};
    return {"--trusted-uid", std::to_string(geteuid() + 1)};
}

void open_to_everyone(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        throw std::runtime_error("no such path: " + path);
    // A folder gets 0711, so others may pass through it but not list it; anything else gets 0666.
    chmod(path.c_str(), S_ISDIR(st.st_mode) ? 0711 : 0666);
}

}  // namespace testsupport
