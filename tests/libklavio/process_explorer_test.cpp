// The window list's records and its refresh logic, on tables of windows handed to the
// explorer in place of the desktop's.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <sstream>
#include <string>
#include <vector>

#include "ProcessExplorer.h"
#include "qt_helpers.h"

namespace {

using klaviotest::ensureApplication;
using klaviotest::runEventLoop;
using klaviotest::u;

using VirtualKeyboard::ProcessExplorer;
using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;

// Builds the record in the struct's field order (pid, handle, process name, title), while callers
// pass the name first. Names and titles go through u, so non-ASCII test text is read as UTF-8.
ProcessInfo window(const char* name, quint32 pid, WinHelpers::WindowHandle handle, const char* title) {
    return ProcessInfo{pid, handle, u(name), u(title)};
}

// Appends " #" and the handle in decimal to the streamed record, because the streamed form leaves
// the handle out. For example, calc with handle 0x400 becomes "calc, 200, 'Sheet' #1024".
std::string text(const ProcessInfo& info) {
    std::ostringstream os;
    os << info << " #" << info.windowHandle;
    return os.str();
}

// An explorer that lists `desktop` instead of the real windows, with every signal it emits
// kept as "added|updated|removed: record; record".
class Explorer {
public:
    Explorer() {
        // The enumerator appends the current desktop table to the list the explorer passes in.
        // Whatever the test put in desktop before a refresh is therefore exactly what that refresh
        // sees.
        explorer.setWindowEnumerator(
            [this](ProcessInfoList& list) { list.insert(list.end(), desktop.begin(), desktop.end()); });
        // Each signal is logged under its own name in emission order. A refresh that both adds and
        // removes windows leaves two lines, in the order the explorer emits them.
        QObject::connect(&explorer, &ProcessExplorer::appsAdded,
                         [this](ProcessInfoList& l) { keep("added", l); });
        QObject::connect(&explorer, &ProcessExplorer::appsUpdated,
                         [this](ProcessInfoList& l) { keep("updated", l); });
        QObject::connect(&explorer, &ProcessExplorer::appsRemoved,
                         [this](ProcessInfoList& l) { keep("removed", l); });
    }
    // One refresh and the signals it gave.
    std::vector<std::string> refresh() {
        // The log is cleared first so the returned lines belong to this refresh only. Earlier
        // timer-driven refreshes also write to log.
        log.clear();
        // The lambdas are connected without a receiver context and run in the emitting thread, so
        // they are called directly. Every list emitted by update is already in log when it
        // returns.
        explorer.update();
        return log;
    }

    // The application object has to exist before the explorer starts its first timer.
    struct Application {
        // Members are constructed in declaration order. This member comes before explorer, so
        // ensureApplication runs before the ProcessExplorer constructor.
        Application() { ensureApplication(); }
    } application;
    // The window table the next refresh lists. Tests replace it wholesale, and it is destroyed
    // after explorer, whose enumerator reads it.
    ProcessInfoList desktop;
    ProcessExplorer explorer;
    // One line per emitted signal, with every record followed by a semicolon, e.g. "removed: calc,
    // 200, 'Sheet' #1024;".
    std::vector<std::string> log;

private:
    // Builds "signal:" followed by " record;" for each entry. An empty list would still give a
    // bare "added:" line rather than no line.
    void keep(const char* signal, const ProcessInfoList& list) {
        std::string line = std::string(signal) + ":";
        for (const ProcessInfo& info : list) line += " " + text(info) + ";";
        log.push_back(line);
    }
};

// One refresh of a case: the desktop to show, and the exact signal lines expected, in order.
struct RefreshStep {
    ProcessInfoList desktop;              // what the window system lists, top first
    std::vector<std::string> signalsOut;  // what this refresh emits
};

// The steps run in sequence on a single Explorer, so each refresh is compared against the list the
// previous refreshes left behind.
struct RefreshCase {
    const char* name;
    std::vector<RefreshStep> steps;
};

// GoogleTest picks up this overload to print the parameter in failure messages. Only the case name
// is shown, not the struct's raw bytes.
void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class Refresh : public ::testing::TestWithParam<RefreshCase> {};

// The step counter goes into the failure message, so a mismatch tells which refresh of the case
// went wrong.
TEST_P(Refresh, EmitsTheChanges) {
    Explorer e;
    int step = 0;
    for (const RefreshStep& s : GetParam().steps) {
        e.desktop = s.desktop;
        EXPECT_EQ(e.refresh(), s.signalsOut) << "refresh " << step;
        ++step;
    }
}

// calcRetitled differs from calc only in its title, which equality ignores. The explorer therefore
// treats it as the same window with a changed title.
const ProcessInfo editor = window("editor", 300, 0x500, "Notes");
const ProcessInfo calc = window("calc", 200, 0x400, "Sheet");
const ProcessInfo calcRetitled = window("calc", 200, 0x400, "Sheet 2");
const ProcessInfo viewer = window("viewer", 100, 0x300, "Doc");

// Records come out sorted by name, then pid, then handle, not in the desktop's top-first order.
// For example, {editor, calc, viewer} is added as calc, editor, viewer; pid 150 precedes 200;
// handle 0x100 (256) precedes 0x900 (2304); and an empty name sorts first. A step expecting {}
// means no signal at all. Additions come before removals. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refresh,
    ::testing::Values(
        RefreshCase{
            "first_refresh_adds_all_sorted",
            {{{editor, calc, viewer},
              {"added: calc, 200, 'Sheet' #1024; editor, 300, 'Notes' #1280; viewer, 100, 'Doc' #768;"}}}},
        RefreshCase{"nothing_changed",
                    {{{editor, calc}, {"added: calc, 200, 'Sheet' #1024; editor, 300, 'Notes' #1280;"}},
                     {{calc, editor}, {}}}},
        RefreshCase{"retitle",
                    {{{editor, calc}, {"added: calc, 200, 'Sheet' #1024; editor, 300, 'Notes' #1280;"}},
                     {{editor, calcRetitled}, {"updated: calc, 200, 'Sheet 2' #1024;"}},
                     {{editor, calcRetitled}, {}}}},
        // The retitle is lost for good; the list still takes the new title, so it is not
        // reported by a later refresh either.
        RefreshCase{"retitle_with_an_added_window",
                    {{{calc}, {"added: calc, 200, 'Sheet' #1024;"}},
                     {{calcRetitled, editor}, {"added: editor, 300, 'Notes' #1280;"}},
                     {{calcRetitled, editor}, {}}}},
        RefreshCase{"closed_window_reported_with_its_old_record",
                    {{{editor, calc}, {"added: calc, 200, 'Sheet' #1024; editor, 300, 'Notes' #1280;"}},
                     {{editor}, {"removed: calc, 200, 'Sheet' #1024;"}}}},
        RefreshCase{"added_and_removed_in_one_refresh",
                    {{{calc}, {"added: calc, 200, 'Sheet' #1024;"}},
                     {{viewer}, {"added: viewer, 100, 'Doc' #768;", "removed: calc, 200, 'Sheet' #1024;"}}}},
        RefreshCase{"windows_of_one_process_by_handle",
                    {{{window("calc", 200, 0x900, "B"), window("calc", 200, 0x100, "A"),
                       window("calc", 150, 0x950, "C")},
                      {"added: calc, 150, 'C' #2384; calc, 200, 'A' #256; calc, 200, 'B' #2304;"}}}},
        RefreshCase{"empty_process_name_first",
                    {{{calc, window("", 0, 0x700, "Unknown")},
                      {"added: , 0, 'Unknown' #1792; calc, 200, 'Sheet' #1024;"}}}}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// The streamed form has no window handle and quotes only the title. The second check shows UTF-8
// text comes back out as the same bytes.
TEST(ProcessInfo, TextForm) {
    std::ostringstream os;
    os << window("excel.exe", 4711, 0x1234, "Results");
    EXPECT_EQ(os.str(), "excel.exe, 4711, 'Results'");
    std::ostringstream utf8;
    utf8 << window("zähler", 7, 1, "Ergebnisse Köln");
    EXPECT_EQ(utf8.str(), "zähler, 7, 'Ergebnisse Köln'");
}

// Equality compares the process name case-sensitively ("Calc" differs), plus the pid and the
// handle. Two records that differ only in title are equal.
TEST(ProcessInfo, EqualityIgnoresTheTitleOnly) {
    const ProcessInfo base = window("calc", 200, 0x400, "Sheet");
    EXPECT_TRUE(base == window("calc", 200, 0x400, "Other title"));
    EXPECT_FALSE(base == window("Calc", 200, 0x400, "Sheet"));
    EXPECT_FALSE(base == window("calc", 201, 0x400, "Sheet"));
    EXPECT_FALSE(base == window("calc", 200, 0x401, "Sheet"));
}

// An empty name sorts before any other name. The title never decides the order, so two records
// that differ only in title are not less than each other in either direction.
TEST(ProcessInfo, OrderTakesNameThenPidThenHandle) {
    EXPECT_LT(window("", 900, 0x900, "x"), window("a", 1, 1, "x"));
    EXPECT_LT(window("a", 1, 0x900, "x"), window("b", 0, 0, "x"));
    EXPECT_LT(window("a", 1, 0x900, "x"), window("a", 2, 0x100, "x"));
    EXPECT_LT(window("a", 1, 0x100, "z"), window("a", 1, 0x900, "a"));
    EXPECT_FALSE(window("a", 1, 0x100, "z") < window("a", 1, 0x100, "a"));
    EXPECT_FALSE(window("a", 1, 0x100, "a") < window("a", 1, 0x100, "z"));
}

// Lookups use the list kept at the last refresh and ignore the title. An outdated title still
// finds 0x400, and a closed window is still found until the next refresh. After that the lookup
// returns false and leaves the caller's handle untouched (0x42).
TEST(GetHandleForProcess, FollowsTheLastRefresh) {
    Explorer e;
    e.desktop = {calc, editor};
    e.refresh();

    WinHelpers::WindowHandle handle = 0;
    EXPECT_TRUE(e.explorer.getHandleForProcess(window("calc", 200, 0x400, "outdated title"), handle));
    EXPECT_EQ(handle, 0x400u);

    e.desktop = {calc};  // the editor closes, the explorer does not know yet
    handle = 0;
    EXPECT_TRUE(e.explorer.getHandleForProcess(editor, handle));
    EXPECT_EQ(handle, 0x500u);

    e.refresh();
    handle = 0x42;
    EXPECT_FALSE(e.explorer.getHandleForProcess(editor, handle));
    EXPECT_EQ(handle, 0x42u);
}

// The first refresh comes by itself shortly after construction; then one every two seconds
// between start() and stop().
TEST(ProcessExplorerTimers, RefreshesAfterConstructionAndWhileStarted) {
    Explorer e;
    e.desktop = {calc};
    // No start() is called; 300 ms of event loop is enough for the construction-time refresh.
    runEventLoop(300);
    EXPECT_EQ(e.log, std::vector<std::string>{"added: calc, 200, 'Sheet' #1024;"});

    e.log.clear();
    e.desktop = {calc, editor};
    // Nothing arrives in the first 1500 ms and a refresh arrives within the next 1200 ms. This
    // places the first periodic refresh between 1.5 and 2.7 seconds after start().
    e.explorer.start();
    runEventLoop(1500);
    EXPECT_TRUE(e.log.empty());
    runEventLoop(1200);
    EXPECT_EQ(e.log, std::vector<std::string>{"added: editor, 300, 'Notes' #1280;"});

    e.log.clear();
    e.desktop = {calc};
    // 2300 ms covers one more period, so the closed editor is reported exactly once.
    runEventLoop(2300);
    EXPECT_EQ(e.log, std::vector<std::string>{"removed: editor, 300, 'Notes' #1280;"});

    e.log.clear();
    // After stop(), the emptied desktop would produce "removed: calc" on any refresh. An empty log
    // over 2300 ms shows that no refresh ran.
    e.explorer.stop();
    e.desktop = {};
    runEventLoop(2300);
    EXPECT_TRUE(e.log.empty());
}

}  // namespace
