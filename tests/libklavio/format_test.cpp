// Rendering a reading by an output template for the preview. The same cases are built twice,
// once run under a German and once under an English system locale (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "OutputFormater.h"
#include "qt_helpers.h"

namespace {

using klaviotest::u;

using VirtualKeyboard::formatPreview;
using VirtualKeyboard::WrenchData;

// Sets every field, so no placeholder falls back to n/a; the values differ enough that each
// placeholder's output can be told apart.
WrenchData fullReading() {
    WrenchData d;
    d.targetTorque = 20.0f;
    d.torque = 12.5f;
    d.targetAngle = 90.0f;
    d.angle = 45.3f;
    d.unit = u("N·m");
    d.result = u("i.O.");
    d.counter = 17;
    return d;
}

// name becomes part of the test name through the lambda in INSTANTIATE_TEST_SUITE_P, so it may
// hold only letters, digits and underscores.
struct PreviewCase {
    const char* name;
    const char* formatTemplate;
    const char* expected;
};

// Lets gtest print the case name on failure instead of the struct's raw bytes.
void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class GermanPreview : public ::testing::TestWithParam<PreviewCase> {
protected:
    // A fatal failure in SetUp skips the test body, so no case runs under the wrong separators.
    void SetUp() override {
        ASSERT_EQ(QLocale::system().name(), u("de_DE")) << "run with LC_ALL=de_DE.UTF-8";
    }
};

TEST_P(GermanPreview, RendersTheTemplate) {
    const PreviewCase& c = GetParam();
    EXPECT_EQ(formatPreview(fullReading(), u(c.formatTemplate)).toStdString(), std::string(c.expected));
}

// The longest placeholder wins: %tat renders %ta and then a literal t, and %ttt renders %tt and
// then t. Each output ends with one line feed, empty lines are dropped, and an empty or
// line-feed-only template gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GermanPreview,
    ::testing::Values(
        PreviewCase{"percent_percent", "%%", "%\n"}, PreviewCase{"percent_unknown_lower", "%x", "%\n"},
        PreviewCase{"percent_upper_case", "%T", "%\n"}, PreviewCase{"percent_digit", "a%1b", "a%b\n"},
        PreviewCase{"torque_at_line_end", "T=%t", "T=12,5000\n"},
        PreviewCase{"torque_then_other_letter", "%tx", "12,5000x\n"},
        PreviewCase{"target_angle_then_t", "%tat", "90,0000t\n"},
        PreviewCase{"target_torque_then_t", "%ttt", "20,0000t\n"},
        PreviewCase{"angle_unit_result_counter", "%a %u %r %c", "45,3000 N·m i.O. 17\n"},
        PreviewCase{"lone_percent_at_line_end", "a%", "a%\n"},
        PreviewCase{"lone_asterisk_at_line_end", "a*", "a*\n"}, PreviewCase{"escape_letter", "a*nb", "a*b\n"},
        PreviewCase{"double_asterisk", "a**b", "a*b\n"}, PreviewCase{"no_escape_letter", "a*cb", "a*b\n"},
        PreviewCase{"escape_then_lone_asterisk", "*t*", "**\n"},
        PreviewCase{"empty_line_between", "A\n\nB", "A\nB\n"},
        PreviewCase{"leading_and_trailing_line_feeds", "\n\nA\n\n", "A\n"},
        PreviewCase{"carriage_return_kept", "A\r\nB", "A\r\nB\n"},
        PreviewCase{"tab_is_ordinary", "A\tB", "A\tB\n"}, PreviewCase{"empty_template", "", ""},
        PreviewCase{"line_feed_only", "\n", ""}, PreviewCase{"line_feeds_only", "\n\n\n", ""}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST(GermanLocale, RendersTheWorkedExample) {
    WrenchData d;
    d.targetTorque = 20.0f;
    d.torque = 19.87f;
    d.angle = 45.3f;
    d.unit = u("N·m");
    d.result = u("i.O.");
    d.counter = 17;
    // Trace: 19.87f becomes 19,8700 with four decimals, the unset target angle gives n/a, *t and
    // *n each leave only the asterisk, and each line ends with one line feed.
    EXPECT_EQ(formatPreview(d, u("Torque %t %u (target %tt)*t%r\nAngle %a / %ta*n#%c")),
              u("Torque 19,8700 N·m (target 20,0000)*i.O.\nAngle 45,3000 / n/a*#17\n"));
}

TEST(GermanLocale, NumbersHaveFourDecimalsAndGroupSeparators) {
    WrenchData d;
    d.torque = 1234.5f;
    d.angle = 8.56f;
    d.targetTorque = -3.25f;
    // 1234.5 shows the German group separator (a point) and the decimal comma; the negative target
    // torque keeps its minus sign.
    EXPECT_EQ(formatPreview(d, u("%t|%a|%tt")), u("1.234,5000|8,5600|-3,2500\n"));
}

TEST(EnglishLocale, NumbersHaveFourDecimalsAndGroupSeparators) {
    // Checked inside the test rather than in a fixture, since this is the only test here that
    // expects the English locale.
    ASSERT_EQ(QLocale::system().name(), u("en_US")) << "run with LC_ALL=en_US.UTF-8";
    WrenchData d;
    d.torque = 1234.5f;
    d.angle = 8.56f;
    d.targetTorque = 12.5f;
    EXPECT_EQ(formatPreview(d, u("%t|%a|%tt")), u("1,234.5000|8.5600|12.5000\n"));
}

// The counter is an integer written the same way whatever the locale groups numbers with.
TEST(AnyLocale, CounterHasNoGrouping) {
    WrenchData d;
    d.counter = -123456;
    // -123456 comes out with its sign and no separator under either locale.
    EXPECT_EQ(formatPreview(d, u("#%c")), u("#-123456\n"));
}

TEST(AnyLocale, AbsentValuesAreShownAsNotAvailable) {
    // A default-constructed reading has none of the seven values, including unit, result and
    // counter.
    EXPECT_EQ(formatPreview(WrenchData{}, u("%tt %t %ta %a %u %r %c")), u("n/a n/a n/a n/a n/a n/a n/a\n"));
}

TEST(AnyLocale, EmptyTextsRenderNothing) {
    WrenchData d;
    d.unit = QString();
    // Assigned texts count as present even when null or empty, so they render as nothing rather
    // than as n/a.
    d.result = u("");
    EXPECT_EQ(formatPreview(d, u("[%u][%r]")), u("[][]\n"));
}

// Value texts are appended, never read as template again.
TEST(AnyLocale, ValueTextsAreShownUnchanged) {
    WrenchData d;
    d.result = u("%t*n");
    d.unit = u("%%");
    // A result of %t*n and a unit of %% come out verbatim, so placeholders and escapes inside
    // values are not expanded.
    EXPECT_EQ(formatPreview(d, u("%r %u")), u("%t*n %%\n"));
}

}  // namespace
