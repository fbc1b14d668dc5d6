// The assembly-object question as the record store asks it: the main window's callback called
// on a thread of its own (as the connection observer calls it), the prompt answered on the GUI
// thread, the answer handed back; and end to end, a read of three results stored on a thread
// with the window's state machine.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

#include "../../qxlib/store/store_fixture.h"
#include "ProcessWide.h"
#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "dlg_AssemblyObject.h"
#include "dlg_QuelvixSettings.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/ResultStore.h"
#include "support/captured_stream.h"

namespace {

const char* const kWaiting = "Waiting for assembly object";
const char* const kReturned = "callback returned";
// Generous for a loaded machine: the waits end as soon as their condition holds.
constexpr int kDeadlineMs = 30000;

// Everything written to std::cout while it lives, as lines, from any thread.
class CoutLines : public std::streambuf {
public:
    CoutLines() : previous_(std::cout.rdbuf(this)) {}
    ~CoutLines() override { std::cout.rdbuf(previous_); }
    CoutLines(const CoutLines&) = delete;
    CoutLines& operator=(const CoutLines&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    bool has(const std::string& line) const {
        const std::vector<std::string> all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            put(static_cast<char>(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) put(s[i]);
        return n;
    }

private:
    void put(char c) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (c == '\n') {
            lines_.push_back(current_);
            current_.clear();
        } else {
            current_ += c;
        }
    }

    std::streambuf* previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::string current_;
};

// Position of the first (or last) line equal to `line`; -1 when there is none.
int firstIndex(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}
int lastIndex(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.rbegin(), lines.rend(), line);
    return it == lines.rend() ? -1 : static_cast<int>(lines.rend() - it) - 1;
}

// One call of the callback on a thread of its own, as the observer makes it.
struct Call {
    std::string identifier;
    std::atomic<bool> answered{false};
    bool answer = false;
    std::unique_ptr<QThread> thread;
    // A queued call to this object runs on the calling thread.
    std::function<void()> whileWaiting;
};

// The main window opened on a new database in a folder of the test's own (no registry entry,
// so the store takes "quelvix4.db" in the current folder).
class AssemblyObjectQuestion : public ::testing::Test {
public:  // the answering lambdas reach the fixture
    AssemblyObjectQuestion()
        : registry_("QUELVIX_REGISTRY", dir.file("registry.ini")),
          pgtype_("PGTYPE", std::nullopt),
          pgdatabase_("PGDATABASE", std::nullopt),
          cwd_(dir.path()) {
        QXlib::ResetStoreState();
    }
    ~AssemblyObjectQuestion() override {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

    void SetUp() override {
        initQuelvixResources();
        testsupport::CapturedStream quiet(1);
        window = std::make_unique<app_Quelvix>();
        ASSERT_TRUE(window->isDatabaseOpen());
        setting(true);
    }
    void TearDown() override {
        testsupport::CapturedStream quiet(1);
        window.reset();
    }

    // The program setting that switches the prompt on, as the settings window holds it.
    static void setting(bool on) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* settings = qobject_cast<dlg_QuelvixSettings*>(top)) {
                settings->setAssemblyObjectDialogEnabled(on);
                ASSERT_EQ(settings->isAssemblyObjectDialogEnabled(), on);
                return;
            }
        }
        FAIL() << "no settings window";
    }
    static dlg_AssemblyObject* prompt() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<dlg_AssemblyObject*>(top)) {
                return found;
            }
        }
        return nullptr;
    }
    static QLineEdit* field() {
        return prompt()->findChild<QLineEdit*>(QStringLiteral("lne_AssemblyObjectIdentifier"));
    }
    static QPushButton* button(const char* name) {
        return prompt()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static void start(Call& call) {
        call.thread.reset(QThread::create([&call] {
            call.answer = app_Quelvix::assemblyObjectCallback(call.identifier);
            std::cout << kReturned << std::endl;
            call.answered = true;
        }));
        call.thread->start();
    }
    static bool finished(Call& call) {
        return QTest::qWaitFor([&] { return call.thread->isFinished(); }, kDeadlineMs);
    }
    // Answers the prompt as `act` says once it is shown and active. The prompt runs its own event
    // loop below whatever loop the test waits in, so the answer comes from a timer, which fires
    // inside any loop; `act` may wait for things itself.
    static bool answer(const std::function<void()>& act) {
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            dlg_AssemblyObject* p = prompt();
            if (done || p == nullptr || !p->isVisible()) {
                return;
            }
            QApplication::setActiveWindow(p);
            if (!p->isActiveWindow()) {
                return;
            }
            done = true;
            poll.stop();
            act();
        });
        poll.start();
        return QTest::qWaitFor([&] { return done; }, kDeadlineMs);
    }
    // Asks once on a thread, answers with `act` once the prompt is up, waits for the end.
    void ask(Call& call, const std::function<void()>& act) {
        start(call);
        ASSERT_TRUE(answer(act));
        ASSERT_TRUE(finished(call));
    }

    testsupport::TempDir dir;
    std::unique_ptr<app_Quelvix> window;

private:
    testsupport::ScopedEnv registry_;
    testsupport::ScopedEnv pgtype_;
    testsupport::ScopedEnv pgdatabase_;
    storetest::ScopedDirectory cwd_;
};

TEST_F(AssemblyObjectQuestion, OkHandsBackTheTypedTextAsUtf8) {
    CoutLines out;
    Call call;
    start(call);
    bool waitedWhileOpen = false;
    bool answeredWhileOpen = true;
    ASSERT_TRUE(answer([&] {
        field()->clear();
        QTest::keyClicks(field(), QString::fromUtf8("\u00c412"));
        // The saving thread reports its wait while the prompt is open.
        waitedWhileOpen = QTest::qWaitFor([&] { return out.has(kWaiting); }, kDeadlineMs);
        answeredWhileOpen = call.answered;
        button("btn_Ok")->click();
    }));
    ASSERT_TRUE(finished(call));
    EXPECT_TRUE(waitedWhileOpen);
    EXPECT_FALSE(answeredWhileOpen);
    EXPECT_TRUE(call.answer);
    EXPECT_EQ(call.identifier, std::string("\xC3\x84\x31\x32"));
    // Lines written after the return would come within this while.
    QTest::qWait(300);

    const std::vector<std::string> lines = out.lines();
    const int stage1 = firstIndex(lines, "startStage1");
    const int stage2 = firstIndex(lines, "startStage2");
    const int returned = firstIndex(lines, kReturned);
    ASSERT_GE(stage1, 0);
    EXPECT_LT(stage1, firstIndex(lines, kWaiting));
    EXPECT_LT(firstIndex(lines, kWaiting), stage2);
    EXPECT_LT(stage2, returned);
    EXPECT_LT(lastIndex(lines, kWaiting), returned) << "no waiting line after the callback returned";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "startStage1"), 1);
}

// How the prompt ends -> the callback's answer and the caller's string.
TEST_F(AssemblyObjectQuestion, EveryWayOfAnsweringGivesItsResult) {
    struct Case {
        const char* name;
        QString typed;
        std::function<void()> finish;
        bool answer;
        std::string identifier;
    };
    const std::vector<Case> cases = {
        {"Ok", QString::fromUtf8("\u00c412"), [] { button("btn_Ok")->click(); }, true, "\xC3\x84\x31\x32"},
        {"Return in the field", "R 7 ", [] { QTest::keyClick(field(), Qt::Key_Return); }, true, "R 7 "},
        {"Ok with an empty field", "", [] { button("btn_Ok")->click(); }, false, ""},
        {"Abbrechen", "X1", [] { button("btn_Abort")->click(); }, false, ""},
        {"Esc", "X1", [] { QTest::keyClick(field(), Qt::Key_Escape); }, false, ""},
        {"close of the prompt", "X1", [] { prompt()->close(); }, false, ""},
    };
    for (const Case& c : cases) {
        Call call;
        call.identifier = "before";
        ask(call, [&] {
            field()->clear();
            field()->setFocus();
            QTest::keyClicks(field(), c.typed);
            c.finish();
        });
        EXPECT_EQ(call.answer, c.answer) << c.name;
        EXPECT_EQ(call.identifier, c.identifier) << c.name;
        EXPECT_FALSE(prompt()->isVisible()) << c.name;
    }
}

TEST_F(AssemblyObjectQuestion, SwitchedOffAsksNothing) {
    setting(false);
    CoutLines out;
    Call call;
    call.identifier = "untouched";
    start(call);
    ASSERT_TRUE(finished(call));
    EXPECT_FALSE(call.answer);
    EXPECT_EQ(call.identifier, "untouched");
    EXPECT_FALSE(out.has("startStage1"));
    EXPECT_FALSE(out.has(kWaiting));
    EXPECT_FALSE(prompt()->isVisible());
}

TEST_F(AssemblyObjectQuestion, WithoutAMainWindowTheAnswerIsNo) {
    {
        testsupport::CapturedStream quiet(1);
        window.reset();
    }
    ASSERT_EQ(mainWindowInstance, nullptr);
    CoutLines out;
    Call call;
    call.identifier = "untouched";
    start(call);
    ASSERT_TRUE(finished(call));
    EXPECT_FALSE(call.answer);
    EXPECT_EQ(call.identifier, "untouched");
    EXPECT_FALSE(out.has("startStage1"));
}

TEST_F(AssemblyObjectQuestion, ThePromptKeepsTheLastIdentifierAndItsLooks) {
    Call first;
    ask(first, [] {
        field()->clear();
        QTest::keyClicks(field(), "SN-4711");
        button("btn_Ok")->click();
    });
    EXPECT_EQ(first.identifier, "SN-4711");

    QString offered;
    QString title;
    Call second;
    ask(second, [&] {
        offered = field()->text();
        title = prompt()->windowTitle();
        button("btn_Abort")->click();
    });
    EXPECT_EQ(offered, "SN-4711");
    EXPECT_EQ(title, "Montageobjekt-Bezeichner");
    EXPECT_FALSE(second.answer);

    dlg_AssemblyObject* p = prompt();
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->size(), QSize(400, 150));
    EXPECT_EQ(p->minimumSize(), p->maximumSize());
    const Qt::WindowFlags flags = p->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(AssemblyObjectQuestion, TheSavingThreadServesItsQueueWhileItWaits) {
    // An object of the saving thread, as the observer's own objects are.
    std::atomic<QObject*> resident{nullptr};
    std::atomic<bool> served{false};
    std::atomic<bool> servedBeforeReturn{false};
    Call call;
    call.thread.reset(QThread::create([&] {
        QObject object;
        resident = &object;
        call.answer = app_Quelvix::assemblyObjectCallback(call.identifier);
        servedBeforeReturn = served.load();
        resident = nullptr;
    }));
    call.thread->start();
    bool servedWhileOpen = false;
    ASSERT_TRUE(answer([&] {
        QObject* target = resident.load();
        if (target != nullptr) {
            QMetaObject::invokeMethod(
                target, [&] { served = true; }, Qt::QueuedConnection);
            servedWhileOpen = QTest::qWaitFor([&] { return served.load(); }, kDeadlineMs);
        }
        button("btn_Ok")->click();
    }));
    ASSERT_TRUE(finished(call));
    EXPECT_TRUE(servedWhileOpen) << "the queued call did not run while the prompt was open";
    EXPECT_TRUE(servedBeforeReturn);
}

// A read of three results stored on a thread with the window's state machine.
class AssemblyObjectStore : public AssemblyObjectQuestion {
public:
    void SetUp() override {
        witness = std::make_unique<storetest::ConnectionWitness>();
        AssemblyObjectQuestion::SetUp();
        QXlib::QuelvStateMachine& machine = window->machine();
        machine.assemblyObjectEnabled = true;
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(20);
        QXlib::PutLE32(machine.get_MainInformation() + 4, 4711);
        device.RegisterConnected();
        device.set_DeviceType(5);
        device.set_Capability(1, 1);
        machine.deleteDataOnWrench = false;
        QXlib::QXlib_Joint joint;
        joint.AssignBaseDevice(device);
        joint.device_joint_id = 1;
        joint.name = "J1";
        joint.torque = 2000;
        joint.tolerance_fun = 1;
        joint.tol_upper = 100;
        joint.tol_lower = 100;
        joint.method = 1;
        joint.mode = 1;
        machine.get_Joints() = {joint};
        QXlib::QXlib_Seq sequence;
        sequence.AssignBaseDevice(device);
        sequence.seq_name = "S";
        sequence.device_joint_ids = {1};
        machine.get_Sequences() = {sequence};
    }
    // A read of three new results (their times follow the previous read's).
    void readThreeResults() {
        QXlib::QuelvStateMachine& machine = window->machine();
        std::vector<QXlib::QXlib_Fastenerdata> read;
        for (int n = 0; n < 3; ++n) {
            unsigned char r[12] = {0, 1};
            QXlib::PutLE16(r + 2, static_cast<uint32_t>(++clock));
            const int torque = 19800 + 100 * n;
            r[5] = static_cast<unsigned char>(torque);
            r[6] = static_cast<unsigned char>(torque >> 8);
            read.emplace_back(machine.get_Device(), QXlib::ByteView(r, 12), QXlib::QXlib_Joint());
        }
        machine.get_Results() = read;
    }
    void TearDown() override {
        AssemblyObjectQuestion::TearDown();
        witness.reset();
    }

    // Stores the read on a thread; `act` answers the prompt. Notes whether a transaction was
    // open while the prompt was up.
    void storeAnswering(const std::function<void()>& act) {
        readThreeResults();
        std::atomic<bool> stored{false};
        std::unique_ptr<QThread> saver(
            QThread::create([&] { stored = QXlib::StoreResultsFromDevice_847(window->machine()); }));
        saver->start();
        ASSERT_TRUE(answer([&] {
            // The saving thread sits in the callback now; its statements so far, once.
            const std::vector<std::string> statements = witness->statements();
            long begun = 0;
            long ended = 0;
            for (const std::string& s : statements) {
                begun += s.rfind("BEGIN", 0) == 0;
                ended += s == "commit transaction" || s == "rollback transaction";
            }
            transactionOpenDuringPrompt = begun != ended;
            begunAtPrompt = begun;
            act();
        }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return saver->isFinished(); }, kDeadlineMs));
        EXPECT_TRUE(stored);
        // The witness saw the store's own transaction, after the prompt.
        EXPECT_GT(witness->count("BEGIN EXCLUSIVE TRANSACTION") + witness->count("BEGIN TRANSACTION"),
                  begunAtPrompt);
    }
    std::vector<std::string> rows(const std::string& sql) {
        return storetest::RawDatabase(dir.file("quelvix4.db")).rows(sql);
    }

    std::unique_ptr<storetest::ConnectionWitness> witness;
    bool transactionOpenDuringPrompt = true;
    long begunAtPrompt = 0;
    int clock = 0;
};

TEST_F(AssemblyObjectStore, OkLinksTheThreeResultsToOneAssemblyObject) {
    CoutLines out;
    storeAnswering([] {
        field()->clear();
        QTest::keyClicks(field(), QString::fromUtf8("\u00c412"));
        button("btn_Ok")->click();
    });
    EXPECT_FALSE(transactionOpenDuringPrompt);
    const std::vector<std::string> lines = out.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "startStage1"), 1) << "asked once per read";
    EXPECT_EQ(rows("select count(*) from joint_data"), std::vector<std::string>{"3"});
    EXPECT_EQ(rows("select ident from assembly_object"), std::vector<std::string>{"\xC3\x84"
                                                                                  "12"});
    EXPECT_EQ(rows("select count(*) from joint_data jd join assembly_object ao on ao.id = jd.assembly_object "
                   "where ao.ident = '\xC3\x84"
                   "12'"),
              std::vector<std::string>{"3"});
}

TEST_F(AssemblyObjectStore, AbbrechenAndEscStoreTheResultsWithoutAnAssemblyObject) {
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"Abbrechen", [] { button("btn_Abort")->click(); }},
        {"Esc", [] { QTest::keyClick(field(), Qt::Key_Escape); }},
    };
    for (const auto& [name, end] : ends) {
        const std::function<void()>& answer = end;
        storeAnswering([&] {
            field()->clear();
            QTest::keyClicks(field(), "X1");
            answer();
        });
        EXPECT_FALSE(transactionOpenDuringPrompt) << name;
        EXPECT_EQ(rows("select count(*) from joint_data where assembly_object is not null"),
                  std::vector<std::string>{"0"})
            << name;
        EXPECT_EQ(rows("select count(*) from assembly_object"), std::vector<std::string>{"0"}) << name;
    }
    EXPECT_EQ(rows("select count(*) from joint_data"), std::vector<std::string>{"6"});
}

}  // namespace
