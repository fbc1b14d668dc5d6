// The output level of the settings dialog, chosen as a user chooses it, and what it does to the
// diagnostics: the wrench link's dump, its two debug logs (which take over standard output and
// standard error of the whole process) and the printing of SQL errors. Because the logs move
// file descriptors 1 and 2, every case runs the window in a child process of its own; the
// parent looks at the files the child left behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "QuelvixResources.h"
#include "Query.h"
#include "SQLOptions.h"
#include "app_Quelvix.h"
#include "support/temp_dir.h"
#include "wrenchlink/port/libserial_common.h"

// What the tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
};

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::TempDir;

// ---- inside the child ---------------------------------------------------------------------------

// Each debug message of the level change, with the switches as they stood when it was written.
std::FILE* g_events = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_events == nullptr || type != QtDebugMsg || !text.startsWith("OutputLogLevel::")) {
        return;
    }
    std::fprintf(g_events, "%s %s dump=%d ls=%d lsm=%d sql=%d\n", context.category, qPrintable(text),
                 ls_dump_on() ? 1 : 0, ls_verbose_on() ? 1 : 0, lsm_verbose_on() ? 1 : 0,
                 SQLOptions::print_errors() ? 1 : 0);
    std::fflush(g_events);
}

// A line on standard output and one on standard error, and a statement the database refuses.
void writeProbes(const std::string& tag) {
    std::printf("out %s\n", tag.c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "err %s\n", tag.c_str());
    try {
        Query::Execute_statement("SELECT * FROM missing_" + tag);
    } catch (const SQLerror_base&) {
    }
    std::fflush(stderr);
}

// What the child's steps work with: the window, its settings dialog's log choice.
struct Child {
    app_Quelvix& window;
    QGroupBox* group;
    QRadioButton* communication;
    QRadioButton* full;

    void report(OutputLogLevel level) {
        emit app_QuelvixTestAccess::settings(window).outputLogLevelChanged(level);
    }
};

// The stamp the wrench link gives its log files, for a time.
std::string stampAt(time_t t) {
    struct tm local;
    localtime_r(&t, &local);
    char text[32];
    strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

struct ChildRun {
    int exitCode = -1;
    std::string out;     // what reached the child's original standard output
    std::string err;     // and its original standard error
    std::string events;  // the recorded debug messages
    std::string folder;  // the window's working folder (database and logs)
};

// Runs the window in a forked child, working in `folder`, with standard output and error going
// to files; `before` runs ahead of the window's construction, `steps` after it. The child's exit
// code names the first step that could not be carried out (0: all were).
ChildRun runWindowInChild(const TempDir& folder, const std::function<int(Child&)>& steps,
                          const std::function<void()>& before = {}) {
    TempDir capture;
    const std::string outName = capture.file("out");
    const std::string errName = capture.file("err");
    const std::string eventsName = capture.file("events");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
            _exit(100);
        }
        close(out);
        close(err);
        g_events = std::fopen(eventsName.c_str(), "w");
        if (g_events == nullptr || chdir(folder.path().c_str()) != 0) {
            _exit(101);
        }
        unsetenv("LS_DUMP");
        unsetenv("LS_DEBUG");
        unsetenv("LSM_DEBUG");
        static int argc = 1;
        static char name[] = "main_window_loglevel_test";
        static char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        initQuelvixResources();
        qInstallMessageHandler(recordMessage);
        if (before) {
            before();
        }
        app_Quelvix window;
        if (!window.isDatabaseOpen()) {
            _exit(102);
        }
        dlg_QuelvixSettings& settings = app_QuelvixTestAccess::settings(window);
        Child child{window, settings.findChild<QGroupBox*>("grp_LogOutput"),
                    settings.findChild<QRadioButton*>("rb_CommLogOnly"),
                    settings.findChild<QRadioButton*>("rb_FullLog")};
        if (!child.group || !child.communication || !child.full) {
            _exit(103);
        }
        const int code = steps(child);
        std::fflush(nullptr);
        // The window's threads and the application go with the process.
        _exit(code);
    }
    ChildRun run;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return run;
    }
    run.exitCode = WEXITSTATUS(status);
    run.out = read_file(outName);
    run.err = read_file(errName);
    run.events = read_file(eventsName);
    run.folder = folder.path();
    return run;
}

// The files of the folder whose name is <kind>_<stamp>.txt.
std::vector<std::string> logFiles(const std::string& folder, const std::string& kind) {
    const std::regex pattern(kind + "_[0-9]{8}_[0-9]{6}\\.txt");
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::regex_match(entry.path().filename().string(), pattern)) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// The content of the one log file of that kind; a failure when there is not exactly one.
std::string theLog(const std::string& folder, const std::string& kind) {
    const std::vector<std::string> files = logFiles(folder, kind);
    EXPECT_EQ(files.size(), 1u) << kind;
    return files.size() == 1 ? read_file(files[0]) : std::string();
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kNone = "default OutputLogLevel::None dump=0 ls=0 lsm=0 sql=0\n";

// The user turns the log output on (the dialog starts on "Communication Log") and picks "Full Log".
int chooseFullLog(Child& c) {
    c.group->setChecked(true);
    c.full->click();
    return ls_verbose_on() && lsm_verbose_on() ? 0 : 1;
}

// ---- the cases ----------------------------------------------------------------------------------

TEST(OutputLevel, FullLogThenLogOutputOffClosesBothLogsAndStopsDumpAndSqlErrors) {
    TempDir folder;
    const ChildRun run = runWindowInChild(folder, [](Child& c) {
        if (int code = chooseFullLog(c)) {
            return code;
        }
        writeProbes("full");
        c.group->setChecked(false);
        writeProbes("none");
        return ls_dump_on() ? 2 : 0;
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string out = theLog(run.folder, "ls_debug");
    const std::string err = theLog(run.folder, "lsm_debug");
    EXPECT_TRUE(has(out, "out full\n")) << out;
    EXPECT_TRUE(has(err, "err full\n")) << err;
    EXPECT_TRUE(has(err, "missing_full")) << "the refused statement printed its error: " << err;
    EXPECT_FALSE(has(out + err, "none"));

    EXPECT_TRUE(has(run.out, "out none\n"));
    EXPECT_TRUE(has(run.err, "err none\n"));
    EXPECT_FALSE(has(run.out + run.err, "full"));
    EXPECT_FALSE(has(run.err, "missing_none")) << "SQL errors are no longer printed";

    // "Communication" and "Full" are written before their switches, "None" after its own.
    EXPECT_EQ(run.events,
              "default OutputLogLevel::Communication dump=0 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Full dump=1 ls=0 lsm=0 sql=0\n" +
                  std::string(kNone));
}

TEST(OutputLevel, FullLogThenCommunicationLogKeepsTheDumpAndClosesBothLogs) {
    TempDir folder;
    const ChildRun run = runWindowInChild(folder, [](Child& c) {
        if (int code = chooseFullLog(c)) {
            return code;
        }
        writeProbes("full");
        c.communication->click();
        writeProbes("communication");
        return ls_dump_on() ? 0 : 2;
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string out = theLog(run.folder, "ls_debug");
    const std::string err = theLog(run.folder, "lsm_debug");
    EXPECT_TRUE(has(out, "out full\n"));
    EXPECT_TRUE(has(err, "err full\n"));
    EXPECT_FALSE(has(out + err, "communication\n"));
    EXPECT_TRUE(has(run.out, "out communication\n"));
    EXPECT_TRUE(has(run.err, "err communication\n"));
    EXPECT_FALSE(has(run.err, "missing_communication"));
    EXPECT_EQ(run.events,
              "default OutputLogLevel::Communication dump=0 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Full dump=1 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Communication dump=1 ls=1 lsm=1 sql=1\n");
}

TEST(OutputLevel, TheSameLevelTwiceWritesItsMessageAgainAndKeepsTheLogs) {
    TempDir folder;
    const ChildRun run = runWindowInChild(folder, [](Child& c) {
        if (int code = chooseFullLog(c)) {
            return code;
        }
        writeProbes("first");
        c.report(OutputLogLevel::Full);
        writeProbes("second");
        return 0;
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string out = theLog(run.folder, "ls_debug");
    const std::string err = theLog(run.folder, "lsm_debug");
    EXPECT_TRUE(has(out, "out first\nout second\n")) << out;
    EXPECT_TRUE(has(err, "err first\n")) << err;
    EXPECT_TRUE(has(err, "err second\n")) << err;
    EXPECT_EQ(run.events,
              "default OutputLogLevel::Communication dump=0 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Full dump=1 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Full dump=1 ls=1 lsm=1 sql=1\n");
}

TEST(OutputLevel, AValueOutsideTheLevelsChangesNothingAndWritesNothing) {
    TempDir folder;
    const ChildRun run = runWindowInChild(folder, [](Child& c) {
        if (int code = chooseFullLog(c)) {
            return code;
        }
        c.window.onOutputLogLevelChanged(static_cast<OutputLogLevel>(3));
        c.window.onOutputLogLevelChanged(static_cast<OutputLogLevel>(-1));
        writeProbes("after");
        return ls_dump_on() && ls_verbose_on() && lsm_verbose_on() && SQLOptions::print_errors() ? 0 : 2;
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_TRUE(has(theLog(run.folder, "ls_debug"), "out after\n"));
    const std::string err = theLog(run.folder, "lsm_debug");
    EXPECT_TRUE(has(err, "err after\n"));
    EXPECT_TRUE(has(err, "missing_after"));
    EXPECT_EQ(run.events,
              "default OutputLogLevel::Communication dump=0 ls=0 lsm=0 sql=0\n"
              "default OutputLogLevel::Full dump=1 ls=0 lsm=0 sql=0\n");
}

TEST(OutputLevel, ALogThatCannotBeOpenedLeavesOutputAndErrorWhereTheyWere) {
    TempDir folder;
    // The log files are stamped when the window's wrench link starts: a folder stands at every
    // name the start can give them, so opening them fails even for root.
    time_t start = 0;
    const auto blockLogs = [&] { start = time(nullptr); };
    const ChildRun run = runWindowInChild(
        folder,
        [&](Child& c) {
            for (time_t t = start; t <= time(nullptr); ++t) {
                for (const char* kind : {"ls_debug_", "lsm_debug_"}) {
                    if (mkdir((folder.path() + "/" + kind + stampAt(t) + ".txt").c_str(), 0700) != 0) {
                        return 3;
                    }
                }
            }
            c.group->setChecked(true);
            c.full->click();
            writeProbes("blocked");
            return !ls_verbose_on() && !lsm_verbose_on() && ls_dump_on() ? 0 : 2;
        },
        blockLogs);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_TRUE(has(run.out, "out blocked\n"));
    EXPECT_TRUE(has(run.err, "err blocked\n"));
    EXPECT_TRUE(has(run.err, "missing_blocked")) << "SQL errors are printed where standard error is";
    for (const char* kind : {"ls_debug", "lsm_debug"}) {
        for (const std::string& path : logFiles(run.folder, kind)) {
            EXPECT_TRUE(fs::is_directory(path)) << path;
        }
    }
}

}  // namespace
