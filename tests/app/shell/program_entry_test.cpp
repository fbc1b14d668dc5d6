// The launcher's option and the pause that keeps the splash up.

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ProgramEntry.h"

namespace {

// One launcher-option case: the argument strings, program name first, and whether
// startedByLauncher must report the option.
struct OptionCase {
    const char* label;
    std::vector<std::string> args;  // argv[0] first
    bool found;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.label;
}

class LauncherOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LauncherOptionTest, MatchesTheWholeArgumentExactly) {
    std::vector<std::string> args = GetParam().args;
    std::vector<char*> argv;
    // The pointers come from this test's own copy of the strings, so they stay valid for the call;
    // the null after them ends argv as a real one ends, and argc leaves it out.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(startedByLauncher(static_cast<int>(args.size()), argv.data()), GetParam().found);
}

// "AsProgramName" shows that argv[0] is looked at too; the refused cases differ from "-k" only by
// case, length, a blank or the dash, so only the whole argument equal to "-k" counts.
INSTANTIATE_TEST_SUITE_P(Arguments, LauncherOptionTest,
                         ::testing::Values(OptionCase{"Alone", {"Quelvix4", "-k"}, true},
                                           OptionCase{"Last", {"Quelvix4", "a", "b", "-k"}, true},
                                           OptionCase{"Repeated", {"Quelvix4", "-k", "x", "-k"}, true},
                                           OptionCase{"AsProgramName", {"-k"}, true},
                                           OptionCase{"None", {"Quelvix4"}, false},
                                           OptionCase{"UpperCase", {"Quelvix4", "-K"}, false},
                                           OptionCase{"Longer", {"Quelvix4", "-kk"}, false},
                                           OptionCase{"WithBlank", {"Quelvix4", " -k"}, false},
                                           OptionCase{"WithoutDash", {"Quelvix4", "k"}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

std::atomic<int> interruptions{0};
// The counter is atomic because the handler runs on the sleeping thread while the interrupter is
// still going.
void count_interruption(int) {
    ++interruptions;
}

TEST(SleepFullyTest, SignalsDoNotCutThePauseShort) {
    struct sigaction action {};
    action.sa_handler = count_interruption;  // no SA_RESTART: the sleep sees EINTR
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

    std::atomic<bool> done{false};
    const pthread_t sleeper = pthread_self();
    // Until the pause is over, the sleeping thread gets SIGUSR1 about every 10 ms, so a 400 ms
    // pause is cut into some forty times.
    std::thread interrupter([&] {
        while (!done) {
            pthread_kill(sleeper, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    // The pause asked for here is 0 and 400'000'000, which the check below holds to 400 ms.
    sleepFully(0, 400'000'000);
    const auto slept = std::chrono::steady_clock::now() - start;
    // The interrupter is stopped and joined before the old handler comes back, so no SIGUSR1
    // reaches the process under its previous action.
    done = true;
    interrupter.join();
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_GE(slept, std::chrono::milliseconds(400)) << interruptions.load() << " interruptions";
}

}  // namespace
