// The portable half of typing: the records a template produces and how they are counted and
// batched. A recording backend stands in for the window system and keeps every call in order.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <cerrno>
#include <string>
#include <vector>

#include "WinHelpers.h"
#include "qt_helpers.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"

namespace {

using klaviotest::u;

using VirtualKeyboard::WrenchData;
using WinHelpers::KeyInput;
using WinHelpers::WindowHandle;

// Two distinct window handles: focusTarget checks that every focus request is for kTarget, while
// kOwn is only passed through as sendToWindow's last argument.
constexpr WindowHandle kTarget = 0x2a00007;
constexpr WindowHandle kOwn = 0x1c00003;

// One backend call as seen by the recorder; count is set only for Send.
struct Call {
    enum Kind { Focus, Send } kind;
    std::size_t count = 0;
};

// Installs itself as the keystroke backend for its lifetime and puts the previous backend back on
// destruction; copying is deleted because a copy would restore the previous backend a second time.
class RecordingBackend : public WinHelpers::KeystrokeBackend {
public:
    RecordingBackend() { previous_ = WinHelpers::setKeystrokeBackend(this); }
    RecordingBackend(const RecordingBackend&) = delete;
    RecordingBackend& operator=(const RecordingBackend&) = delete;
    ~RecordingBackend() override { WinHelpers::setKeystrokeBackend(previous_); }

    bool focusTarget(WindowHandle target, WindowHandle) override {
        EXPECT_EQ(target, kTarget);
        calls.push_back({Call::Focus, 0});
        // With focusAnswers at 1 the first request succeeds (1 > 0, then 0) and the second fails
        // (0 > 0 is false); at -1 every request succeeds.
        return focusAnswers < 0 || focusAnswers-- > 0;
    }
    quint32 send(const KeyInput* records, std::size_t count) override {
        calls.push_back({Call::Send, count});
        sent.insert(sent.end(), records, records + count);
        // Reports every record as accepted, so the counts in the transfer's output come only from
        // what was passed in.
        return static_cast<quint32>(count);
    }

    std::vector<Call> calls;
    std::vector<KeyInput> sent;
    int focusAnswers = -1;  // how many focus requests succeed; -1: all

private:
    WinHelpers::KeystrokeBackend* previous_ = nullptr;
};

// Types the template and returns what went to standard output.
std::string type(const WrenchData& data, const QString& formatTemplate) {
    // Captures file descriptor 1 for the duration of the transfer; text() is read after
    // sendToWindow has returned.
    testsupport::CapturedStream out(1);
    WinHelpers::sendToWindow(data, formatTemplate, kTarget, kOwn);
    return out.text();
}

// Key records as a readable list: "c:0041" for a character, "vk:0D" for a special key.
std::vector<std::string> keys(const std::vector<KeyInput>& records) {
    // Records must come in down/up pairs with the same key and scan code. A character has
    // virtualKey 0 and its UTF-16 unit in scanCode, so 'A' gives c:0041; a special key is named by
    // its virtualKey, so Enter gives vk:0D. Each kind has its own fixed pair of flags.
    std::vector<std::string> out;
    EXPECT_EQ(records.size() % 2, 0u);
    // i + 1 < size keeps an odd trailing record from being read past the end; the odd count is
    // already reported above.
    for (std::size_t i = 0; i + 1 < records.size(); i += 2) {
        const KeyInput& down = records[i];
        const KeyInput& up = records[i + 1];
        EXPECT_EQ(down.virtualKey, up.virtualKey);
        EXPECT_EQ(down.scanCode, up.scanCode);
        char text[16];
        if (down.virtualKey == 0) {
            EXPECT_EQ(down.flags, 4u);
            EXPECT_EQ(up.flags, 6u);
            std::snprintf(text, sizeof text, "c:%04X", down.scanCode);
        } else {
            EXPECT_EQ(down.flags, 8u);
            EXPECT_EQ(up.flags, 10u);
            std::snprintf(text, sizeof text, "vk:%02X", down.virtualKey);
        }
        out.push_back(text);
    }
    return out;
}

// One entry per UTF-16 unit of the UTF-8 text, so é gives c:00E9 and a character outside the basic
// plane would give two entries.
std::vector<std::string> chars(const char* utf8) {
    std::vector<std::string> out;
    for (const QChar c : QString::fromUtf8(utf8)) {
        char text[16];
        std::snprintf(text, sizeof text, "c:%04X", c.unicode());
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(InputList, TorqueThenEnterUnderGerman) {
    ASSERT_EQ(QLocale::system().name(), u("de_DE")) << "run with LC_ALL=de_DE.UTF-8";
    RecordingBackend backend;
    WrenchData d;
    d.torque = 12.5f;
    type(d, u("%t*n"));
    // 12.5 under German is 12,5000: 7 characters make 14 records, and 2 more for Enter give 16;
    // record 14 is Enter's key-down.
    ASSERT_EQ(backend.sent.size(), 16u);
    EXPECT_EQ(keys(backend.sent), chars("12,5000") + std::vector<std::string>{"vk:0D"});
    EXPECT_EQ(backend.sent[14].scanCode, 0x1C);
}

TEST(InputList, EscapesSendTheirKeysInOrder) {
    RecordingBackend backend;
    type(WrenchData{}, u("*b*d*e*h*l*n*r*t*u"));
    ASSERT_EQ(backend.sent.size(), 18u);
    // The nine escape letters map to their keys in template order, 18 records in all.
    EXPECT_EQ(keys(backend.sent), (std::vector<std::string>{"vk:08", "vk:28", "vk:23", "vk:24", "vk:25",
                                                            "vk:0D", "vk:27", "vk:09", "vk:26"}));
    // PC scan codes of Backspace, Down, End, Home, Left, Enter, Right, Tab, Up.
    const std::vector<quint16> scans{0x0E, 0x50, 0x4F, 0x47, 0x4B, 0x1C, 0x4D, 0x0F, 0x48};
    // Only the key-down records, at index 2i, are checked, since keys() already matched each
    // key-up to its key-down.
    for (std::size_t i = 0; i < scans.size(); ++i)
        EXPECT_EQ(backend.sent[2 * i].scanCode, scans[i]) << "key " << i;
}

struct TypedCase {
    const char* name;
    const char* formatTemplate;
    const char* typed;  // the characters that arrive, no special keys among them
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedCharacters : public ::testing::TestWithParam<TypedCase> {};

// result and unit carry texts for the %r and %u cases; the unit's surrogate pair is expected to be
// left out of the typed output.
TEST_P(TypedCharacters, AreTypedAsCharacterPairs) {
    RecordingBackend backend;
    WrenchData d;
    d.result = u("a*n%t");
    d.unit = u("x\xF0\x9F\x94\xA7y");  // a wrench emoji, outside the basic plane, between x and y
    type(d, u(GetParam().formatTemplate));
    EXPECT_EQ(keys(backend.sent), chars(GetParam().typed));
}

// Trace: after an asterisk, an ASCII letter that is no escape, any upper-case letter and any
// letter above ASCII are typed along with the asterisk, while other characters after it are
// dropped; a line feed sends no key, but a carriage return is typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCharacters,
    ::testing::Values(TypedCase{"upper_case_escape_letter", "*N*T*B", "*N*T*B"},
                      TypedCase{"letter_that_is_no_escape", "*c*x", "*c*x"},
                      TypedCase{"letter_above_ascii", "*ü*é", "*ü*é"}, TypedCase{"digit_dropped", "*5", "*"},
                      TypedCase{"percent_dropped", "*%", "*"}, TypedCase{"asterisk_dropped", "**", "*"},
                      TypedCase{"non_letter_above_ascii_dropped", "*€", "*"},
                      TypedCase{"lone_asterisk", "a*", "a*"}, TypedCase{"percent_percent", "%%", "%"},
                      TypedCase{"percent_unknown", "%x", "%"}, TypedCase{"lone_percent", "a%", "a%"},
                      TypedCase{"lines_joined_without_a_key", "A\nB", "AB"},
                      TypedCase{"carriage_return_typed", "A\r\nB", "A\rB"},
                      TypedCase{"result_text_not_interpreted", "%r", "a*n%t"},
                      TypedCase{"surrogates_left_out", "%u", "xy"},
                      TypedCase{"surrogates_in_template_left_out", "<\xF0\x9F\x94\xA7>", "<>"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A template of n ordinary characters: 2n records.
QString characters(std::size_t n) {
    return QString(static_cast<int>(n), QLatin1Char('a'));
}

// records must be even, since the template is built from records / 2 characters.
struct BatchCase {
    const char* name;
    std::size_t records;
    const char* stdoutText;
    std::vector<std::size_t> calls;  // records per send call, each preceded by a focus request
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class Batching : public ::testing::TestWithParam<BatchCase> {};

TEST_P(Batching, FocusesBeforeEveryCallAndCounts) {
    const BatchCase& c = GetParam();
    RecordingBackend backend;
    const std::string out = type(WrenchData{}, characters(c.records / 2));
    EXPECT_EQ(out, c.stdoutText);
    std::vector<Call> expected;
    // The expected call list interleaves one Focus and one Send for each entry of calls.
    for (std::size_t n : c.calls) {
        expected.push_back({Call::Focus, 0});
        expected.push_back({Call::Send, n});
    }
    ASSERT_EQ(backend.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(backend.calls[i].kind, expected[i].kind) << "call " << i;
        EXPECT_EQ(backend.calls[i].count, expected[i].count) << "call " << i;
    }
    EXPECT_EQ(backend.sent.size(), c.records);
}

// Trace: up to 1022 records go in one call announced as all at once, while 1024 and more go in
// batches of 1024, so 2050 = 1024 + 1024 + 2 gives three batches and a total line; an empty
// template still focuses once and sends 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Batching,
    ::testing::Values(
        BatchCase{
            "empty_template", 0, "Sending 0 inputs \nSending all INPUTs at once\nSent 0 events \n", {0}},
        BatchCase{"largest_single_call",
                  1022,
                  "Sending 1022 inputs \nSending all INPUTs at once\nSent 1022 events \n",
                  {1022}},
        BatchCase{
            "one_full_batch",
            1024,
            "Sending 1024 inputs \nSending INPUTs in 1 batches\nSent 1024 events \nTotal events sent: 1024\n",
            {1024}},
        BatchCase{"two_full_batches_and_a_rest",
                  2050,
                  "Sending 2050 inputs \nSending INPUTs in 3 batches\nSent 1024 events \nSent 1024 events \n"
                  "Sent 2 events \nTotal events sent: 2050\n",
                  {1024, 1024, 2}}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

TEST(Batching, ItemsAreSentInOrderAcrossBatches) {
    RecordingBackend backend;
    QString text;
    // 1100 distinct characters make 2200 records, which cross two batch boundaries (1024, 1024,
    // 152); each key-down's scan code must match its position.
    for (int i = 0; i < 1100; ++i) text += QChar(0x4E00 + i);
    type(WrenchData{}, text);
    ASSERT_EQ(backend.sent.size(), 2200u);
    for (int i = 0; i < 1100; ++i) ASSERT_EQ(backend.sent[2 * i].scanCode, 0x4E00 + i) << "character " << i;
}

// A backend that refuses the target ends the transfer: nothing more is sent.
TEST(Batching, RefusedFocusDropsTheRestOfTheTransfer) {
    RecordingBackend backend;
    backend.focusAnswers = 1;
    // 1500 characters are 3000 records in three announced batches; the first focus succeeds and
    // 1024 records go out, then the second focus is refused and the transfer ends with a total of
    // 1024.
    const std::string out = type(WrenchData{}, characters(1500));
    EXPECT_EQ(
        out,
        "Sending 3000 inputs \nSending INPUTs in 3 batches\nSent 1024 events \nTotal events sent: 1024\n");
    ASSERT_EQ(backend.calls.size(), 3u);
    EXPECT_EQ(backend.calls[2].kind, Call::Focus);
    EXPECT_EQ(backend.sent.size(), 1024u);
}

TEST(Batching, RefusedFocusSendsNothingInASingleCall) {
    RecordingBackend backend;
    backend.focusAnswers = 0;
    // In a single call a refused focus leaves out the Sent line as well as the send itself.
    EXPECT_EQ(type(WrenchData{}, u("abc")), "Sending 6 inputs \nSending all INPUTs at once\n");
    EXPECT_TRUE(backend.sent.empty());
}

// Without an X display the built-in backend types nothing and says why, once per transfer.
TEST(Batching, WithoutADisplayNothingIsTyped) {
    // DISPLAY is unset only within this scope, and no recording backend is installed, so the
    // built-in backend runs; its message appears once although three batches were announced.
    testsupport::ScopedEnv noDisplay("DISPLAY", std::nullopt);
    EXPECT_EQ(type(WrenchData{}, characters(1500)),
              "Sending 3000 inputs \nSending INPUTs in 3 batches\n"
              "No keystrokes: DISPLAY is not set\nTotal events sent: 0\n");
    EXPECT_EQ(type(WrenchData{}, u("ab")),
              "Sending 4 inputs \nSending all INPUTs at once\nNo keystrokes: DISPLAY is not set\n");
}

TEST(SendTextToWindow, TypesEachByteAsACharacter) {
    RecordingBackend backend;
    testsupport::CapturedStream out(1);
    // Each byte of the string becomes one character, so the byte 0xE9 arrives as U+00E9, the same
    // unit that chars() gives for é.
    WinHelpers::sendTextToWindow("Ab!\xE9", kTarget);
    EXPECT_EQ(out.text(), "Input sent\n");
    EXPECT_EQ(keys(backend.sent), chars("Ab!é"));
}

TEST(SendTextToWindow, RefusedTargetGetsNothing) {
    RecordingBackend backend;
    backend.focusAnswers = 0;
    testsupport::CapturedStream out(1);
    WinHelpers::sendTextToWindow("Ab!", kTarget);
    EXPECT_EQ(
        out.text(),
        "SetForegroundWindow has returned 0 (not brought to the foreground)\nSending inputs has failed\n");
    EXPECT_TRUE(backend.sent.empty());
}

TEST(FormatErrorMessage, SystemTextInTheCLocale) {
    // The message ends with a line feed; 99999 and a value beyond 32 bits both give an empty
    // string.
    EXPECT_EQ(WinHelpers::formatErrorMessage(ENOENT), "No such file or directory\n");
    EXPECT_EQ(WinHelpers::formatErrorMessage(EACCES), "Permission denied\n");
    EXPECT_EQ(WinHelpers::formatErrorMessage(99999), "");
    EXPECT_EQ(WinHelpers::formatErrorMessage(0x100000000UL), "");
}

}  // namespace
