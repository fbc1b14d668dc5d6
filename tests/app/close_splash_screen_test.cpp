/*
 * Tests closeSplashScreen against the named event a launcher waits on. The call runs in a forked
 * child, so the end of its process can be timed apart from the test. SplashChild reports through
 * one pipe that the call returned, and keeps the child alive until the parent closes the other
 * pipe. One test checks that, without a launcher, the child creates the event and the event is
 * gone once the child ends; the other checks that an event the test created first gets signalled.
 */
#include "CloseSplashScreen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "namedevent/named_event.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using namedevent::NamedEvent;
using testsupport::ScopedEnv;
using testsupport::TempDir;

constexpr const char* kEventName = "CloseSplashScreenEvent";

// The main program's side runs in a child process, which ends normally once the parent has
// had its look (its pipe closes).
class SplashChild {
public:
    SplashChild() {
        if (pipe(told_) != 0 || pipe(release_) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            close(told_[0]);
            close(release_[1]);
            closeSplashScreen();
            const char done = 'd';
            char any;
            // The parent closing its end of release makes this read return 0; any other outcome
            // ends the child with code 2.
            if (write(told_[1], &done, 1) != 1 || read(release_[0], &any, 1) != 0)
                _exit(2);
            // std::exit runs atexit handlers and static destructors, which _exit would skip.
            std::exit(0);  // a normal end, as the program's
        }
        close(told_[1]);
        close(release_[0]);
    }
    ~SplashChild() { finish(); }

    bool wait_told() {
        char c = 0;
        return read(told_[0], &c, 1) == 1 && c == 'd';
    }
    int finish() {
        if (pid_ > 0) {
            // Closing release ends the child's blocking read, and waitpid then reaps it; the
            // destructor does the same if a test returns early.
            close(release_[1]);
            close(told_[0]);
            waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    int told_[2];
    int release_[2];
    pid_t pid_ = -1;
    int status_ = 0;
};

class CloseSplashScreenTest : public ::testing::Test {
protected:
    TempDir runtime_;
    // Each test gets a fresh temporary directory as XDG_RUNTIME_DIR.
    ScopedEnv xdg_{"XDG_RUNTIME_DIR", runtime_.path()};
};

TEST_F(CloseSplashScreenTest, WithoutALauncherItCreatesTheEventAndHoldsItUntilItEnds) {
    SplashChild child;
    ASSERT_TRUE(child.wait_told());
    {
        auto look = NamedEvent::open_or_create(kEventName, NamedEvent::Reset::Manual);
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->existed()) << "the main program holds the event";
    }
    EXPECT_EQ(child.finish(), 0);
    auto after = NamedEvent::open_or_create(kEventName, NamedEvent::Reset::Manual);
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->existed()) << "the event ends with the process";
}

TEST_F(CloseSplashScreenTest, TheLaunchersEventIsSignalled) {
    auto launcher = NamedEvent::open_or_create(kEventName, NamedEvent::Reset::Manual);
    ASSERT_TRUE(launcher);
    ASSERT_FALSE(launcher->existed());
    EXPECT_FALSE(launcher->signalled());

    SplashChild child;
    ASSERT_TRUE(child.wait_told());
    EXPECT_TRUE(launcher->wait(2000));
    EXPECT_EQ(child.finish(), 0);
    EXPECT_TRUE(launcher->signalled()) << "a manual-reset event stays signalled";
}

}  // namespace
