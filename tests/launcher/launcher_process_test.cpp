// quelvix-launcher as the user starts it: a copy beside a test child named "Quelvix4", on a
// private X server with a window manager, each case in a folder of its own with its own
// runtime folder (so its own splash event).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "splash_pixels.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/x_windows.h"
#include "support/xvfb_server.h"
#include "x_screen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using launchertest::Screen;
using launchertest::WindowPlace;
using launchertest::XWindowId;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::XvfbServer;

// This bound covers each wait for a window, a child log, a process or an exit in the normal cases.
constexpr int kStartMs = 20000;  // a sanitised Qt program on a fresh server may be slow to come up
// This bound covers each wait for the launcher to exit, or for its splash to go, once the child
// has been let on.
constexpr int kEndMs = 10000;
// The real Quelvix4 (sanitised, building its whole window) gets longer to come up and go.
constexpr int kRealProgramMs = 60000;
// How long a launcher that should go on waiting is watched before we call it still waiting.
constexpr int kSettleMs = 700;
// This event lives as a file in the case's runtime folder. The first launcher makes it; a launcher
// whose start fails must not.
constexpr const char* kEventName = "CloseSplashScreenEvent";

// The work area the dock's strut leaves on the 1024×768 screen: x 100, y 50, 924×718.
constexpr int kStrutLeft = 100;
// The work area follows from the struts: 1024 − 100 = 924 wide, and 768 − 50 = 718 high.
constexpr int kStrutTop = 50;
constexpr int kAreaX = 100, kAreaY = 50, kAreaW = 924, kAreaH = 718;

bool eventually(const std::function<bool()>& condition, int timeout_ms) {
    // The condition is polled every 20 ms. It gets one more try after the deadline, so it still
    // counts if it turns true just at the end. Callers rely on it being called many times, for
    // example by assigning to a captured variable on each call.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!condition()) {
        if (Clock::now() > deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Alive and not a zombie.
bool process_running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The state letter follows ") " after the command name. rfind is used because the name may
    // itself contain ')'. If the file is missing, the content is empty and the result is false.
    // 'Z' and 'X' mark a zombie and a dead process.
    const std::size_t close_paren = content.rfind(')');
    return close_paren != std::string::npos && close_paren + 2 < content.size() &&
           content[close_paren + 2] != 'Z' && content[close_paren + 2] != 'X';
}

// The arguments a process was started with, argv[0] first.
std::vector<std::string> command_line(pid_t pid) {
    std::string text;
    try {
        text = testsupport::read_file("/proc/" + std::to_string(pid) + "/cmdline");
    } catch (const std::exception&) {
        // The process ended between the listing of /proc and this read.
        return {};
    }
    std::vector<std::string> args;
    // The arguments are cut at each NUL. Each ends with a NUL, so "a\0-k\0" gives {"a", "-k"} and
    // no empty last entry.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\0', at);
        args.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return args;
}

// One run of a program, with its working directory, extra environment, and standard output
// and error in files.
class Process {
public:
    Process(const std::string& program, const std::string& cwd, const std::map<std::string, std::string>& env,
            const std::string& output_prefix)
        : err_file_(output_prefix + ".err") {
        const std::string out_file = output_prefix + ".out";
        // The child adds env on top of the inherited environment, sends its standard output and
        // error to the files and moves to cwd. It then runs program with argv[0] only and no
        // further arguments.
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
            const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(err_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || err < 0 || chdir(cwd.c_str()) != 0)
                _exit(126);
            dup2(out, 1);
            dup2(err, 2);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Process() {
        // A process not yet reaped is killed and reaped, so no case leaves a running copy behind.
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    // The exit code once ended within timeout_ms; nullopt while it runs, -1 for a signal.
    std::optional<int> wait_exit(int timeout_ms) {
        // wait_exit returns nullopt when the process has not ended within timeout_ms.
        eventually([this] { return poll(); }, timeout_ms);
        if (!ended_)
            return std::nullopt;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    bool running() { return !poll(); }
    std::string err() const { return testsupport::read_file(err_file_); }

private:
    bool poll() {
        // After one successful waitpid the end is latched, and waitpid is never called again for
        // this pid.
        if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_)
            ended_ = true;
        return ended_;
    }

    pid_t pid_ = -1;
    std::string err_file_;
    bool ended_ = false;
    int status_ = 0;
};

// What the test child wrote about itself.
struct ChildLog {
    pid_t pid = -1;
    std::vector<std::string> lines;
    bool has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Returns the rest of each line with this prefix. For example, "arg -k" with the prefix "arg "
    // gives "-k".
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0)
                found.push_back(l.substr(prefix.size()));
        return found;
    }
};

// This fixture shares one X server and screen across all its cases. Each case gets its own folder
// with bin, runtime, work and log.
class LauncherTest : public ::testing::Test {
protected:
    // The work area of the first desktop (the window manager lists one per desktop).
    static std::vector<long> current_work_area() {
        std::vector<long> area = screen_->work_area();
        // The list holds four numbers per desktop: x, y, width and height. Only the first
        // desktop's four are kept.
        area.resize(std::min<std::size_t>(area.size(), 4));
        return area;
    }

    static void SetUpTestSuite() {
        // Children whose launcher has ended come to us, so we can tell a living one from a
        // dead one by its pid and end them at the end of each case.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        if (!testsupport::xvfb_available(true))
            return;
        xvfb_ = new XvfbServer(XvfbServer::Options{true});
        screen_ = new Screen;
        // Up to five tries are made to reserve the edges, each waiting 2 s for the window manager
        // to report the expected area. If none succeeds, the assert in SetUp fails every case.
        for (int attempt = 0; attempt < 5; ++attempt) {
            screen_->reserve_edges(kStrutLeft, kStrutTop);
            if (eventually(
                    [] {
                        return current_work_area() == std::vector<long>{kAreaX, kAreaY, kAreaW, kAreaH};
                    },
                    2000))
                break;
        }
    }
    static void TearDownTestSuite() {
        delete screen_;
        screen_ = nullptr;
        delete xvfb_;
        xvfb_ = nullptr;
    }

    void SetUp() override {
        if (!xvfb_) {
            // Missing services skip the cases, unless QUELVIX_REQUIRE_SERVICES makes them a
            // failure.
            if (std::getenv("QUELVIX_REQUIRE_SERVICES"))
                FAIL() << "Xvfb and openbox are needed";
            GTEST_SKIP() << "Xvfb or openbox missing";
        }
        ASSERT_EQ(current_work_area(), (std::vector<long>{kAreaX, kAreaY, kAreaW, kAreaH}));
        for (const char* sub : {"bin", "runtime", "work", "log"}) fs::create_directory(dir_.file(sub));
        // The runtime folder is made private (0700), as for a real session.
        chmod(dir_.file("runtime").c_str(), 0700);
        // The launcher is copied into bin, where main_program is placed, so it starts the Quelvix4
        // lying beside it.
        fs::copy_file(QUELVIX_LAUNCHER, launcher());
    }

    void TearDown() override {
        // Each child named by a log file gets SIGTERM and is reaped; this works because it became
        // our child through the subreaper.
        for (const ChildLog& child : children()) {
            kill(child.pid, SIGTERM);
            waitpid(child.pid, nullptr, 0);
        }
    }

    std::string launcher() const { return dir_.file("bin/quelvix-launcher"); }
    std::string main_program() const { return dir_.file("bin/Quelvix4"); }
    // The environment of a real Quelvix4: its own runtime folder, no registry entry (so the
    // database is the one in the working folder).
    std::map<std::string, std::string> real_program_env() const {
        return {{"XDG_RUNTIME_DIR", dir_.file("runtime")},
                {"QT_QPA_PLATFORM", "xcb"},
                {"HOME", dir_.file("work")},
                {"QUELVIX_REGISTRY", dir_.file("no-registry.ini")}};
    }
    void place_main_program() const { fs::copy_file(QUELVIX_MAIN_PROGRAM, main_program()); }
    std::unique_ptr<Process> start_real_launcher() {
        // launches_ gives each run its own output files, for example launcher-1.out and then
        // launcher-2.err.
        return std::make_unique<Process>(launcher(), dir_.file("work"), real_program_env(),
                                         dir_.file("launcher-" + std::to_string(++launches_)));
    }

    // Main windows of Quelvix4 mapped now, on the whole screen.
    std::vector<testsupport::XWindow> main_windows() {
        // The title must end in eight hexadecimal digits or "(not tracked)".
        static const std::regex title(R"(^Quelvix 4\.0 Rev\. ([0-9a-f]{8}|\(not tracked\))$)");
        testsupport::XWindows windows;
        std::vector<testsupport::XWindow> found;
        // Only windows of processes running our copy are looked at, so a Quelvix4 started
        // elsewhere is never counted.
        for (pid_t pid : quelvix_processes()) {
            for (testsupport::XWindow w : windows.of_process(pid)) {
                if (std::regex_match(windows.title(w), title))
                    found.push_back(w);
            }
        }
        return found;
    }
    // Running processes whose program is our copy of Quelvix4.
    std::vector<pid_t> quelvix_processes() const {
        std::vector<pid_t> found;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            // Only the numeric entries of /proc are processes.
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const pid_t pid = std::stoi(name);
            const std::vector<std::string> args = command_line(pid);
            // argv[0] must equal our copy's full path. process_running drops zombies that are not
            // yet reaped.
            if (!args.empty() && args[0] == main_program() && process_running(pid))
                found.push_back(pid);
        }
        return found;
    }
    // Closes a Quelvix4 as its user does.
    static void request_close(pid_t pid) {
        testsupport::XWindows windows;
        for (testsupport::XWindow w : windows.of_process(pid)) windows.request_close(w);
    }
    // Closes the Quelvix4 the launcher left behind and reaps it (it came to us with the launcher's end).
    static void close_orphan(pid_t pid) {
        request_close(pid);
        int status = 0;
        // waitpid on this pid works only because the subreaper made the orphan our child.
        EXPECT_TRUE(eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, kRealProgramMs))
            << "Quelvix4 did not end after its window was closed";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::string gate(const std::string& name) const { return dir_.file(name + ".gate"); }
    // The test child waits for this file to exist; writing it lets the child go on to its end.
    void open_gate(const std::string& name) const { std::ofstream(gate(name)).put('\n'); }
    void place_child() const { fs::copy_file(QUELVIX_TEST_CHILD, main_program()); }

    // A launcher whose child waits for the gate of that name, then ends as end says.
    std::unique_ptr<Process> start_launcher(const std::string& gate_name, const std::string& end = "set") {
        // end is passed to the child as QUELVIX_TEST_CHILD_END. The default "set" sets the event,
        // and "exit3" ends without it.
        const std::string prefix = dir_.file("launcher-" + std::to_string(++launches_));
        return std::make_unique<Process>(launcher(), dir_.file("work"),
                                         std::map<std::string, std::string>{
                                             {"XDG_RUNTIME_DIR", dir_.file("runtime")},
                                             {"QT_QPA_PLATFORM", "xcb"},
                                             {"QUELVIX_TEST_CHILD_LOG", dir_.file("log")},
                                             {"QUELVIX_TEST_CHILD_GATE", gate(gate_name)},
                                             {"QUELVIX_TEST_CHILD_END", end},
                                         },
                                         prefix);
    }

    std::vector<ChildLog> children() const {
        std::vector<ChildLog> logs;
        if (!fs::exists(dir_.file("log")))
            return logs;
        for (const auto& entry : fs::directory_iterator(dir_.file("log"))) {
            ChildLog log;
            // Each child writes one log file named after its pid, so the file stem is the pid.
            log.pid = std::stoi(entry.path().stem().string());
            std::istringstream in(testsupport::read_file(entry.path().string()));
            for (std::string line; std::getline(in, line);) log.lines.push_back(line);
            logs.push_back(log);
        }
        return logs;
    }

    // The one child, once it has written its start lines.
    ChildLog child() const {
        // The "cwd " line is taken as the sign that the child has written its start lines.
        eventually([this] { return children().size() == 1 && !children()[0].starting("cwd ").empty(); },
                   kStartMs);
        const std::vector<ChildLog> logs = children();
        // Unless there is exactly one child, the result is an empty ChildLog with pid −1, which
        // ASSERT_GT(pid, 0) catches.
        return logs.size() == 1 ? logs[0] : ChildLog{};
    }

    XWindowId splash_of(Process& launcher) {
        XWindowId w = 0;
        // The result is 0 when no window of the launcher appears within kStartMs.
        eventually([&] { return (w = screen_->window_of(launcher.pid())) != 0; }, kStartMs);
        return w;
    }

    static XvfbServer* xvfb_;
    static Screen* screen_;
    TempDir dir_;
    int launches_ = 0;
};

XvfbServer* LauncherTest::xvfb_ = nullptr;
Screen* LauncherTest::screen_ = nullptr;

TEST_F(LauncherTest, ShowsTheSplashStartsTheMainProgramAndGoesWhenItsWindowStands) {
    place_child();
    auto launcher = start_launcher("main");

    const XWindowId splash = splash_of(*launcher);
    ASSERT_NE(splash, 0u) << launcher->err();
    // Centred in the work area: x = 100 + (924 − 640) / 2 = 242, and y = 50 + (718 − 480) / 2 =
    // 169.
    const WindowPlace expected{kAreaX + (kAreaW - 640) / 2, kAreaY + (kAreaH - 480) / 2, 640, 480};
    const WindowPlace shown = screen_->place(splash);
    EXPECT_TRUE(shown == expected) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    // All frame extents are zero, so the splash stands undecorated.
    EXPECT_EQ(screen_->cardinals(splash, "_NET_FRAME_EXTENTS"), (std::vector<long>{0, 0, 0, 0}))
        << "the window manager framed the splash";

    const ChildLog started = child();
    ASSERT_GT(started.pid, 0);
    // The child gets our copy's full path as argv[0], a single argument "-k", and the work folder
    // as its working directory.
    EXPECT_EQ(started.starting("argv0 "), std::vector<std::string>{main_program()});
    EXPECT_EQ(started.starting("arg "), std::vector<std::string>{"-k"});
    EXPECT_EQ(started.starting("cwd "), std::vector<std::string>{dir_.file("work")});

    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    // The child has started, yet the launcher keeps waiting until the gate lets the child set the
    // event.
    EXPECT_TRUE(launcher->running()) << "ended before the main program's window stood";

    open_gate("main");
    EXPECT_EQ(launcher->wait_exit(kEndMs), 0) << launcher->err();
    EXPECT_TRUE(child().has("set"));
    // The launcher ends without taking its child with it.
    EXPECT_TRUE(process_running(started.pid)) << "the main program ended with the launcher";
    EXPECT_TRUE(eventually([&] { return screen_->window_of(launcher->pid()) == 0; }, kEndMs));
}

TEST_F(LauncherTest, ShowsThePictureWithTheTextsOverIt) {
    place_child();
    auto launcher = start_launcher("main");
    const XWindowId splash = splash_of(*launcher);
    ASSERT_NE(splash, 0u) << launcher->err();
    ASSERT_GT(child().pid, 0);  // the splash was painted before the child started

    const std::vector<std::uint32_t> shown = screen_->grab(splash, 640, 480);
    ASSERT_EQ(shown.size(), 640u * 480u);
    const QImage picture(QUELVIX_SPLASH_PICTURE);
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // The grab is row-major, so pixel (x, y) lies at y × 640 + x.
    const launchertest::PixelAt on_screen = [&shown](int x, int y) { return shown[y * 640 + x]; };
    const launchertest::PixelAt in_picture = [&picture](int x, int y) {
        // The alpha byte is masked off so that only RGB is compared with the grab.
        return static_cast<std::uint32_t>(picture.pixel(x, y) & 0xFFFFFF);
    };
    launchertest::expect_texts(on_screen, in_picture);
    // Away from the texts: the picture, pixel for pixel.
    for (const auto& [x, y] : {std::pair{20, 440}, std::pair{600, 100}, std::pair{320, 240}})
        EXPECT_EQ(on_screen(x, y), in_picture(x, y)) << x << "," << y;
}

TEST_F(LauncherTest, GoesWhenTheMainProgramEndsWithoutSettingTheEvent) {
    place_child();
    // The child ends with status 3 without setting the event. The launcher must still go, with
    // exit code 0.
    auto launcher = start_launcher("main", "exit3");
    ASSERT_NE(splash_of(*launcher), 0u) << launcher->err();
    ASSERT_GT(child().pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    EXPECT_TRUE(launcher->running());

    open_gate("main");
    EXPECT_EQ(launcher->wait_exit(kEndMs), 0) << launcher->err();
    EXPECT_TRUE(child().has("exit 3"));
    EXPECT_FALSE(child().has("set"));
}

TEST_F(LauncherTest, ASecondLauncherStartsItsChildAndGoesAtOnceWithoutWakingTheFirst) {
    place_child();
    auto first = start_launcher("first");
    ASSERT_NE(splash_of(*first), 0u) << first->err();
    const ChildLog first_child = child();
    ASSERT_GT(first_child.pid, 0);
    // The event file appears in the case's runtime folder once the first launcher has made it.
    ASSERT_TRUE(eventually([&] { return fs::exists(dir_.file("runtime/") + kEventName); }, kStartMs))
        << "the first launcher made no event";

    auto second = start_launcher("second");
    EXPECT_EQ(second->wait_exit(kStartMs), 0) << second->err();
    std::vector<ChildLog> logs;
    ASSERT_TRUE(eventually([&] { return (logs = children()).size() == 2; }, kStartMs));
    // The second child is whichever log does not belong to the first child's pid.
    const ChildLog& second_child = logs[0].pid == first_child.pid ? logs[1] : logs[0];
    EXPECT_EQ(second_child.starting("arg "), std::vector<std::string>{"-k"});
    EXPECT_TRUE(process_running(second_child.pid)) << "the second launcher's child ended with it";

    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    // The second launcher exited at once, while the first still waits for its own child's event
    // and keeps its splash.
    EXPECT_TRUE(first->running()) << "the second launcher woke the first";
    EXPECT_NE(screen_->window_of(first->pid()), 0u);

    open_gate("first");
    EXPECT_EQ(first->wait_exit(kEndMs), 0) << first->err();
}

struct UnstartableCase {
    const char* name;
    bool present;  // a file that cannot run, or none at all
    const char* reason;
};
// Lets gtest print a case by its name instead of raw bytes.
void PrintTo(const UnstartableCase& c, std::ostream* os) {
    *os << c.name;
}

class LauncherFailedStartTest : public LauncherTest, public ::testing::WithParamInterface<UnstartableCase> {};

TEST_P(LauncherFailedStartTest, SaysWhichProgramAndWhyAndEndsWithOne) {
    if (GetParam().present)
        std::ofstream(main_program()) << "not a program\n";  // mode 0644: not executable
    auto launcher = start_launcher("never");
    // The launcher exits with 1, and its error holds both the program's path and the system's
    // reason text.
    EXPECT_EQ(launcher->wait_exit(kStartMs), 1);
    const std::string err = launcher->err();
    EXPECT_NE(err.find(main_program()), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    EXPECT_TRUE(eventually([&] { return screen_->window_of(launcher->pid()) == 0; }, kEndMs))
        << "a splash stayed behind";
    // Since no child started, no event may be left behind.
    EXPECT_FALSE(fs::exists(dir_.file("runtime/") + kEventName)) << "an event was made for nothing";
}

INSTANTIATE_TEST_SUITE_P(MainProgram, LauncherFailedStartTest,
                         ::testing::Values(UnstartableCase{"Missing", false, "No such file or directory"},
                                           UnstartableCase{"NotExecutable", true, "Permission denied"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, WithTheRealMainProgramGoesOnceItsWindowStands) {
    place_main_program();
    // Taken before the start, so the launcher's whole life can be measured.
    const auto started = Clock::now();
    auto launcher = start_real_launcher();
    ASSERT_NE(splash_of(*launcher), 0u) << launcher->err();

    std::vector<pid_t> main_programs;
    ASSERT_TRUE(eventually([&] { return (main_programs = quelvix_processes()).size() == 1; }, kStartMs));
    const pid_t main_pid = main_programs[0];
    EXPECT_EQ(command_line(main_pid), (std::vector<std::string>{main_program(), "-k"}));

    EXPECT_EQ(launcher->wait_exit(kRealProgramMs), 0) << launcher->err();
    // The launcher must stay at least three seconds, even with the real program.
    EXPECT_GE(Clock::now() - started, std::chrono::seconds(3))
        << "the launcher went before the pause was over";
    EXPECT_TRUE(eventually([&] { return main_windows().size() == 1; }, kRealProgramMs));
    EXPECT_TRUE(process_running(main_pid)) << "Quelvix4 ended with the launcher";
    // The orphaned Quelvix4 is closed through its window and reaped, and it must exit with 0.
    close_orphan(main_pid);
}

TEST_F(LauncherTest, WhileQuelvix4RunsTheLaunchersCopyRefusesAndTheLauncherGoesWithIt) {
    place_main_program();
    // This Quelvix4 is started directly, with the same environment the launcher gives, so both
    // share one runtime folder and so one instance guard.
    Process running(main_program(), dir_.file("work"), real_program_env(), dir_.file("direct"));
    ASSERT_TRUE(eventually([&] { return main_windows().size() == 1; }, kRealProgramMs)) << running.err();

    auto launcher = start_real_launcher();
    EXPECT_EQ(launcher->wait_exit(kRealProgramMs), 0) << launcher->err();
    // The launcher's Quelvix4 wrote on the launcher's standard error.
    EXPECT_NE(launcher->err().find("Quelvix4 already running.\n"), std::string::npos) << launcher->err();
    // Only the directly started Quelvix4 remains; the launcher's copy has gone.
    EXPECT_EQ(quelvix_processes(), std::vector<pid_t>{running.pid()});
    EXPECT_EQ(main_windows().size(), 1u);
    request_close(running.pid());
    EXPECT_EQ(running.wait_exit(kRealProgramMs), 0);
}

}  // namespace
