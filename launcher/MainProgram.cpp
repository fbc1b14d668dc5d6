#include "MainProgram.h"

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "namedevent/named_event.h"

extern char** environ;

namespace {

constexpr const char* kLauncherOption = "-k";
// Without a process descriptor, how often we look whether the main program has ended.
constexpr int kExitPollMs = 50;

std::string ownFolder(std::string* error) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        *error = "cannot find the launcher's own file: " + ec.message();
        return {};
    }
    return self.parent_path().string();
}

class SpawnActions {
public:
    SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
    ~SpawnActions() {
        if (ok_)
            posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return ok_ ? &actions_ : nullptr; }

private:
    posix_spawn_file_actions_t actions_;
    bool ok_ = false;
};

// A descriptor that becomes readable when the process has ended; -1 where the kernel has none.
int openProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

}  // namespace

MainProgramStart startMainProgram(const std::string& fileName) {
    MainProgramStart start;
    const std::string folder = ownFolder(&start.error);
    if (folder.empty()) {
        start.path = fileName;
        return start;
    }
    start.path = (std::filesystem::path(folder) / fileName).string();

    SpawnActions actions;
    // Only the three standard streams go to the child; whatever else we hold open (the X
    // connection, sockets) is ours.
    if (actions.get() == nullptr || posix_spawn_file_actions_addclosefrom_np(actions.get(), 3) != 0) {
        start.error = "cannot prepare the start";
        return start;
    }
    char* argv[] = {const_cast<char*>(start.path.c_str()), const_cast<char*>(kLauncherOption), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, start.path.c_str(), actions.get(), nullptr, argv, environ);
    if (rc != 0) {
        start.error = std::strerror(rc);
        return start;
    }
    start.pid = pid;
    return start;
}

void waitForMainProgram(pid_t mainProgram, namedevent::NamedEvent& splashEvent) {
    QCoreApplication* app = QCoreApplication::instance();
    auto quit = [app] { app->exit(0); };

    std::unique_ptr<QSocketNotifier> programEnd;
    QTimer programPoll;
    const int processFd = openProcessDescriptor(mainProgram);
    if (processFd >= 0) {
        programEnd = std::make_unique<QSocketNotifier>(processFd, QSocketNotifier::Read);
        QObject::connect(programEnd.get(), &QSocketNotifier::activated, app, quit);
    } else {
        QObject::connect(&programPoll, &QTimer::timeout, app, [mainProgram, quit] {
            // Not reaped: we end right after, and a look that reaps would have to be the only one.
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(mainProgram), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                info.si_pid == mainProgram)
                quit();
        });
        programPoll.start(kExitPollMs);
    }

    // Wakes for every connection, a probe of another launcher included; only a set ends the wait.
    QSocketNotifier eventReady(splashEvent.fd(), QSocketNotifier::Read);
    QObject::connect(&eventReady, &QSocketNotifier::activated, app, [&splashEvent, quit] {
        if (splashEvent.signalled())
            quit();
    });

    if (!splashEvent.signalled())
        app->exec();

    programEnd.reset();
    if (processFd >= 0)
        close(processFd);
}
