/*
 * Tests NamedEvent, an event named by a Unix socket file in the XDG runtime folder. The first
 * open_or_create for a name becomes the owner and holds the socket. Later calls connect to it as
 * openers, and an opener's set() makes the owner's descriptor readable and its event signalled.
 * Each case points XDG_RUNTIME_DIR at a folder of its own. Raw connections, stale socket files,
 * forked owners and foreign users check that probes do not signal, that leftovers are taken over,
 * that other files and other users' events are refused, and that racing creators end with one
 * owner.
 */
#include "namedevent/named_event.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/foreign_peer.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using namedevent::NamedEvent;
using Reset = NamedEvent::Reset;
using testsupport::ScopedEnv;
using testsupport::TempDir;

constexpr const char* kName = "TestEvent";
// Waits that must succeed get up to this long; waits that must fail use a short 50 ms.
constexpr int kWakeMs = 2000;

sockaddr_un address(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is zero-filled and at most size-1 bytes are copied, so the path stays terminated; a
    // longer one is cut short.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    return addr;
}

// A plain client connection, as any local program could make; -1 when refused.
int connect_raw(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = address(path);
    // On refusal, for example when nobody listens on the file, the descriptor is closed and -1 is
    // returned.
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    // This is true only when poll reports the one descriptor ready. A timeout of 0 just looks
    // without waiting.
    return poll(&p, 1, timeout_ms) == 1;
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat inspects the path itself, so a socket or symlink counts without being followed.
    return lstat(path.c_str(), &st) == 0;
}

// A socket file with nobody listening, as an owner that was killed leaves it.
void leave_stale_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = address(path);
    // bind creates the socket file. Closing without listening or unlinking leaves a file that
    // refuses every connection.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
}

std::unique_ptr<NamedEvent> open_event(Reset reset = Reset::Manual) {
    std::string error;
    // On failure the error text becomes part of the test failure, and nullptr is returned.
    auto event = NamedEvent::open_or_create(kName, reset, &error);
    EXPECT_TRUE(event) << error;
    return event;
}

// Every case runs in a runtime folder of its own.
class NamedEventTest : public ::testing::Test {
protected:
    std::string path() const { return runtime_.file(kName); }

    // runtime_ is built before xdg_ reads its path, and destroyed after xdg_ restores the
    // variable.
    TempDir runtime_;
    ScopedEnv xdg_{"XDG_RUNTIME_DIR", runtime_.path()};
};

TEST_F(NamedEventTest, TheFirstCreatesAndTheSecondOpens) {
    auto owner = open_event();
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->existed());
    EXPECT_EQ(owner->path(), path());
    struct stat st;
    ASSERT_EQ(lstat(path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owning user may read or write the socket file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(owner->signalled());

    auto opener = open_event();
    ASSERT_TRUE(opener);
    EXPECT_TRUE(opener->existed());
    // An opener holds no descriptor of its own, so -1.
    EXPECT_EQ(opener->fd(), -1);
    EXPECT_FALSE(owner->signalled()) << "opening alone does not signal";
}

TEST_F(NamedEventTest, AnOpenersSetWakesTheOwnersDescriptor) {
    struct Case {
        Reset reset;
        bool still_signalled;  // on the second look
    };
    for (const Case c : {Case{Reset::Manual, true}, Case{Reset::Automatic, false}}) {
        SCOPED_TRACE(c.reset == Reset::Manual ? "manual" : "automatic");
        auto owner = open_event(c.reset);
        // Only the owner's reset mode decides how long the signal lasts.
        auto opener = open_event(Reset::Automatic);  // the opener's mode does not count
        ASSERT_TRUE(owner && opener);
        ASSERT_TRUE(opener->existed());
        EXPECT_FALSE(readable(owner->fd(), 0) && owner->signalled());

        ASSERT_TRUE(opener->set());
        EXPECT_TRUE(readable(owner->fd(), kWakeMs));
        EXPECT_TRUE(owner->signalled());
        // The first signalled() call consumes an automatic signal, so a second look is false; a
        // manual signal is still true.
        EXPECT_EQ(owner->signalled(), c.still_signalled);
    }
}

TEST_F(NamedEventTest, TheOwnersOwnSetSignals) {
    auto owner = open_event(Reset::Automatic);
    ASSERT_TRUE(owner && owner->set());
    // The owner can signal itself, and wait(0) then returns true at once.
    EXPECT_TRUE(owner->wait(0));
    EXPECT_FALSE(owner->wait(50)) << "an automatic reset lets one wait through";
}

TEST_F(NamedEventTest, AProbeConnectionDoesNotSignal) {
    auto owner = open_event();
    ASSERT_TRUE(owner);

    const int probe = connect_raw(path());
    ASSERT_GE(probe, 0);
    close(probe);
    // The connection wakes the descriptor, but without a set it does not signal.
    EXPECT_TRUE(readable(owner->fd(), kWakeMs)) << "the probe is seen";
    EXPECT_FALSE(owner->signalled());

    // A probe that stays open does not stand in the way of a later set.
    const int silent = connect_raw(path());
    ASSERT_GE(silent, 0);
    // The open silent connection does not signal on its own within 50 ms.
    EXPECT_FALSE(owner->wait(50));
    auto opener = open_event();
    ASSERT_TRUE(opener && opener->set());
    EXPECT_TRUE(owner->wait(kWakeMs));
    close(silent);
}

TEST_F(NamedEventTest, TheOwnerEndingRemovesTheEvent) {
    struct Case {
        const char* how;
        bool killed;
    };
    for (const Case c : {Case{"destroyed", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.how);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child makes the owner and writes 'o' through the pipe, so the parent waits until the
        // socket exists. In the killed case it sleeps until SIGKILL and no destructor runs.
        // Otherwise it destroys the owner and exits.
        if (pid == 0) {
            close(ready[0]);
            auto owner = NamedEvent::open_or_create(kName, Reset::Manual);
            const char mark = owner && !owner->existed() ? 'o' : 'x';
            if (write(ready[1], &mark, 1) != 1)
                _exit(2);
            if (c.killed)
                for (;;) pause();
            owner.reset();
            _exit(0);
        }
        close(ready[1]);
        char mark = 0;
        ASSERT_EQ(read(ready[0], &mark, 1), 1);
        close(ready[0]);
        ASSERT_EQ(mark, 'o');
        if (c.killed)
            kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        auto next = open_event();
        ASSERT_TRUE(next);
        // Whether the file was removed or left behind by the kill, the next open becomes the
        // owner.
        EXPECT_FALSE(next->existed()) << "nothing is left to open";
    }
}

TEST_F(NamedEventTest, DestroyingTheOwnerRemovesItsFile) {
    auto owner = open_event();
    ASSERT_TRUE(owner && exists(path()));
    owner.reset();
    EXPECT_FALSE(exists(path()));
}

TEST_F(NamedEventTest, AStaleSocketFileIsTakenOver) {
    leave_stale_socket(path());
    auto owner = open_event();
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->existed());
    auto opener = open_event();
    ASSERT_TRUE(opener && opener->existed());
    ASSERT_TRUE(opener->set());
    EXPECT_TRUE(owner->wait(kWakeMs));
}

TEST_F(NamedEventTest, AFileOfAnotherKindUnderTheNameIsLeftAlone) {
    std::ofstream(path()) << "not a socket";
    std::string error;
    EXPECT_FALSE(NamedEvent::open_or_create(kName, Reset::Manual, &error));
    EXPECT_NE(error, "");
    // A plain file under the name is refused and keeps its content.
    EXPECT_EQ(testsupport::read_file(path()), "not a socket");
}

TEST_F(NamedEventTest, NamesThatAreNoPlainFileNameAreRefused) {
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "a/b", "../TestEvent", std::string(200, 'n')}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(NamedEvent::open_or_create(name, Reset::Manual, &error));
        EXPECT_NE(error, "");
    }
    // "a/b" did not lead to creating a folder named "a".
    EXPECT_FALSE(exists(runtime_.file("a")));
}

TEST_F(NamedEventTest, APeerOfAnotherUserCannotSetIt) {
    auto owner = open_event();
    ASSERT_TRUE(owner);
    // Permissions are opened up so that the foreign user can connect at all. The child returns 1
    // when the connection is refused and 2 when the byte could not be sent.
    testsupport::open_to_everyone(runtime_.path());
    testsupport::open_to_everyone(path());
    const std::string target = path();
    const int code = testsupport::run_as_foreign_user([&target] {
        const int fd = connect_raw(target);
        if (fd < 0)
            return 1;
        const char byte = 1;
        const bool sent = write(fd, &byte, 1) == 1;
        close(fd);
        return sent ? 0 : 2;
    });
    ASSERT_EQ(code, 0) << "the foreign peer could not even connect";
    testsupport::ForeignView view;
    EXPECT_TRUE(readable(owner->fd(), kWakeMs));
    // The foreign byte wakes the descriptor but does not signal the event.
    EXPECT_FALSE(owner->signalled());
}

TEST_F(NamedEventTest, AnEventHeldByAnotherUserIsNeitherOpenedNorTakenOver) {
    testsupport::ForeignListener foreign(path());
    testsupport::ForeignView view;
    std::string error;
    // The name belongs to another user's listener. It is refused with an error that mentions that,
    // and the file stays.
    EXPECT_FALSE(NamedEvent::open_or_create(kName, Reset::Manual, &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    EXPECT_TRUE(exists(path()));
}

// Several processes create the same event at once over a stale file: one owns it, every
// other one connects to that owner.
TEST_F(NamedEventTest, RacingCreatorsEndWithOneOwner) {
    constexpr int kProcesses = 8;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // The children end with _exit, so no destructor removes the file from the round before.
        unlink(path().c_str());  // the children end with _exit and leave their file behind
        leave_stale_socket(path());
        // Closing go releases all children at once. results collects one mark from each. done
        // stays open until every mark is in, so the owner stays alive and the others connect to it
        // instead of taking the file over.
        int go[2], results[2], done[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(results), 0);
        ASSERT_EQ(pipe(done), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kProcesses; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(go[1]);
                close(results[0]);
                close(done[1]);
                char c;
                // read returns 0 only at end of file, that is, when the parent closes the write
                // end; anything else ends the child.
                if (read(go[0], &c, 1) != 0)  // all start when the pipe closes
                    _exit(2);
                auto event = NamedEvent::open_or_create(kName, Reset::Manual);
                // The mark is 'f' for a failure, 'e' for an opener and 'o' for the owner.
                const char mark = !event ? 'f' : event->existed() ? 'e' : 'o';
                if (write(results[1], &mark, 1) != 1)
                    _exit(2);
                if (read(done[0], &c, 1) != 0)  // everyone stays until all have answered
                    _exit(2);
                _exit(0);
            }
            children.push_back(pid);
        }
        close(go[0]);
        close(results[1]);
        close(done[0]);
        close(go[1]);
        std::string marks;
        char c;
        while (marks.size() < kProcesses && read(results[0], &c, 1) == 1) marks += c;
        close(done[1]);
        close(results[0]);
        for (pid_t pid : children) waitpid(pid, nullptr, 0);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'o'), 1) << marks;
        // One owner and seven openers together leave no room for an 'f'.
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'e'), kProcesses - 1) << marks;
    }
}

}  // namespace
