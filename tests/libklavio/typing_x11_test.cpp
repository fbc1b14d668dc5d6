// Typing into another process's window on a private X server without a window manager, and
// the checks that keep keys away from any other window.

#include <gtest/gtest.h>

#include <QLocale>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WinHelpers.h"
#include "qt_helpers.h"
#include "support/key_recorder.h"
#include "x11_application.h"
#include "x11_helpers.h"

// Xlib last: its macros clash with Qt's headers.
#include <X11/Xlib.h>

namespace {

using klaviotest::u;

using klaviotest::eventually;
using klaviotest::keysAfterTyping;
using klaviotest::titled;
using klaviotest::typeInto;
using testsupport::KeyRecorder;
using VirtualKeyboard::WrenchData;

const auto* const x11 = ::testing::AddGlobalTestEnvironment(new klaviotest::X11Application(false));

// The characters of the recorded keys, joined.
std::string typedText(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += key.substr(key.find('\t') + 1);
    return text;
}

std::vector<std::string> keysyms(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) names.push_back(key.substr(0, key.find('\t')));
    return names;
}

// The whole core keyboard map, read on a connection of the test's own.
std::vector<KeySym> keyboardMap() {
    Display* display = XOpenDisplay(nullptr);
    int min = 0;
    int max = 0;
    XDisplayKeycodes(display, &min, &max);
    int per = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(min), max - min + 1, &per);
    std::vector<KeySym> copy(map, map + (max - min + 1) * per);
    XFree(map);
    XCloseDisplay(display);
    return copy;
}

TEST(Typing, TorqueAndEnterUnderGerman) {
    ASSERT_EQ(QLocale::system().name(), u("de_DE"));
    KeyRecorder target(titled("Ergebnisse"));
    WrenchData d;
    d.torque = 12.5f;
    const std::string out = typeInto(target.window(), d, u("%t*n"));
    EXPECT_EQ(out, "Sending 16 inputs \nSending all INPUTs at once\nSent 16 events \n");
    EXPECT_EQ(keysAfterTyping(target, 8), (std::vector<std::string>{"1\t1", "2\t2", "comma\t,", "5\t5",
                                                                    "0\t0", "0\t0", "0\t0", "Return\t"}));
}

TEST(Typing, CharactersOnAndOffTheKeyboardMap) {
    KeyRecorder target(titled("Ergebnisse"));
    const std::vector<KeySym> before = keyboardMap();
    WrenchData d;
    d.unit = u("N·m");
    d.result = u("i.O.");
    // The middle dot, ü and € are not on the server's keyboard map: they need spare keycodes.
    const std::string out = typeInto(target.window(), d, u("%u|%r|ü|€|%%|*|ü·"));
    EXPECT_EQ(out, "Sending 36 inputs \nSending all INPUTs at once\nSent 36 events \n");
    EXPECT_EQ(typedText(keysAfterTyping(target, 18)), "N·m|i.O.|ü|€|%|*ü·");
    EXPECT_EQ(keyboardMap(), before);
}

TEST(Typing, EscapeKeys) {
    KeyRecorder target(titled("Ergebnisse"));
    typeInto(target.window(), WrenchData{}, u("*b*d*e*h*l*n*r*t*u"));
    EXPECT_EQ(keysyms(keysAfterTyping(target, 9)),
              (std::vector<std::string>{"BackSpace", "Down", "End", "Home", "Left", "Return", "Right", "Tab",
                                        "Up"}));
}

TEST(Typing, LongTemplateArrivesCompleteAndInOrder) {
    KeyRecorder target(titled("Ergebnisse"));
    const std::vector<KeySym> before = keyboardMap();
    std::string expected;
    QString formatTemplate;
    const char* alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ÄÖß";
    const QString letters = u(alphabet);
    for (int i = 0; i < 1025; ++i) formatTemplate += letters.at(i % letters.size());
    expected = formatTemplate.toStdString();
    const std::string out = typeInto(target.window(), WrenchData{}, formatTemplate);
    EXPECT_EQ(out,
              "Sending 2050 inputs \nSending INPUTs in 3 batches\nSent 1024 events \nSent 1024 events \n"
              "Sent 2 events \nTotal events sent: 2050\n");
    EXPECT_EQ(typedText(keysAfterTyping(target, 1025)), expected);
    EXPECT_EQ(keyboardMap(), before);
}

TEST(Typing, SendTextToWindowUsesTheShiftLevel) {
    KeyRecorder target(titled("Ergebnisse"));
    ASSERT_TRUE(klaviotest::onPrivateDisplay());
    // Listed first, as the dialog does: the server hands a window id of an earlier case's client
    // to a later client, and a listing that still names the earlier owner refuses the window.
    VirtualKeyboard::ProcessInfoList list;
    WinHelpers::enumerateWindows(list);
    testsupport::CapturedStream out(1);
    WinHelpers::sendTextToWindow("Ab!", target.window());
    EXPECT_EQ(out.text(), "Input sent\n");
    EXPECT_EQ(keysAfterTyping(target, 3), (std::vector<std::string>{"A\tA", "b\tb", "exclam\t!"}));
}

// The safe form: another client has the focus while the target is not fit to type into.
struct RefusalCase {
    const char* name;
    const char* commandBefore;  // what happens to the target before the transfer
    const char*
        diagnostic;  // the reason in "No keystrokes: the target window <id> <reason>", {pid} the target's
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, TypesNothingAnywhere) {
    KeyRecorder target(titled("Ergebnisse"));
    KeyRecorder other(titled("Other"));
    VirtualKeyboard::ProcessInfoList list;
    WinHelpers::enumerateWindows(list);  // the target is listed with its pid
    target.command(GetParam().commandBefore);
    other.command("focus");
    std::ostringstream id;
    id << "0x" << std::hex << target.window();
    // No new listing: the dialog types between two listings.
    const std::string out = typeInto(target.window(), WrenchData{}, u("abc"), false);
    std::string reason = GetParam().diagnostic;
    const std::size_t pid = reason.find("{pid}");
    if (pid != std::string::npos)
        reason.replace(pid, 5, std::to_string(target.pid()));
    EXPECT_EQ(out, "Sending 6 inputs \nSending all INPUTs at once\nNo keystrokes: the target window " +
                       id.str() + " " + reason + "\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(target.keys().empty());
    EXPECT_TRUE(other.keys().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(RefusalCase{"destroyed", "destroy", "no longer exists"},
                      RefusalCase{"withdrawn", "withdraw", "is not shown"},
                      RefusalCase{"other_pid", "pid 4242",
                                  "belongs to process 4242, not to the listed process {pid}"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Hands every call to the real backend; after the first batch another client takes the focus.
class FocusTakenAfterFirstBatch : public WinHelpers::KeystrokeBackend {
public:
    explicit FocusTakenAfterFirstBatch(KeyRecorder& thief) : thief_(thief) {
        previous_ = WinHelpers::setKeystrokeBackend(this);
    }
    ~FocusTakenAfterFirstBatch() override { WinHelpers::setKeystrokeBackend(previous_); }
    bool focusTarget(WinHelpers::WindowHandle target, WinHelpers::WindowHandle own) override {
        return real_.focusTarget(target, own);
    }
    quint32 send(const WinHelpers::KeyInput* records, std::size_t count) override {
        const quint32 sent = real_.send(records, count);
        if (++batches_ == 1)
            thief_.command("focus");
        return sent;
    }
    void endTransfer() override { real_.endTransfer(); }

private:
    WinHelpers::KeystrokeBackend& real_ = WinHelpers::x11KeystrokeBackend();
    WinHelpers::KeystrokeBackend* previous_ = nullptr;
    KeyRecorder& thief_;
    int batches_ = 0;
};

TEST(Typing, FocusLostBetweenBatchesEndsTheTransfer) {
    KeyRecorder target(titled("Ergebnisse"));
    KeyRecorder other(titled("Other"));
    std::ostringstream id;
    id << "0x" << std::hex << target.window();
    std::string out;
    {
        FocusTakenAfterFirstBatch backend(other);
        out = typeInto(target.window(), WrenchData{}, QString(1500, QLatin1Char('x')));
    }
    EXPECT_EQ(out,
              "Sending 3000 inputs \nSending INPUTs in 3 batches\nSent 1024 events \n"
              "No keystrokes: the target window " +
                  id.str() + " does not hold the keyboard focus\nTotal events sent: 1024\n");
    EXPECT_EQ(keysAfterTyping(target, 512).size(), 512u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(target.keys().size(), 512u);
    EXPECT_TRUE(other.keys().empty());
}

// Once into a real Qt text field of another process.
TEST(Typing, IntoAQtLineEdit) {
    KeyRecorder::Options options;
    options.program = KLAVIO_LINE_EDIT;
    KeyRecorder lineEdit(options);
    WrenchData d;
    d.torque = 8.56f;
    d.unit = u("N·m");
    typeInto(lineEdit.window(), d, u("Torque %t %u"));
    std::string text;
    EXPECT_TRUE(eventually([&] { return (text = lineEdit.ask("text")) == "Torque 8,5600 N·m"; })) << text;
}

}  // namespace
