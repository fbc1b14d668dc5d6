/*
 * Tests the cell values behind Handle<EntryValueBase>: the text and number views of int/string and
 * boolean cells, the empty base cell, equality and order between any two cells, and the handle's
 * reference counting. The helpers wrap each new cell in a Handle so the tables can mix cell types.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Misc/EntryValueBool.h"
#include "Misc/EntryValueIntString.h"

namespace {

using Cell = Handle<EntryValueBase>;

// number() and text() build the same cell type from an int or a string, and the tables show they
// agree when the text is the number's digits.
Cell number(int value) {
    return Cell(new EntryValueIntString(value));
}
Cell text(const std::string& value) {
    return Cell(new EntryValueIntString(value));
}
Cell flag(bool value) {
    return Cell(new EntryValueBool(value));
}
// A bare EntryValueBase is the empty cell: text "" and no number.
Cell empty() {
    return Cell(new EntryValueBase());
}

}  // namespace

TEST(EntryValue, IntStringViews) {
    struct Case {
        Cell cell;
        const char* text;
        int as_int;
        bool has_value;
    };
    // as_int skips leading blanks and tabs and reads digits up to the first non-digit. It gives -1
    // when there is no digit or the value does not fit 32 bits. In these cases has_value is false
    // only for the empty text.
    const Case cases[] = {
        {number(42), "42", 42, true},
        {number(-7), "-7", -7, true},
        {text(" 17 Nm"), " 17 Nm", 17, true},
        {text("\t 08"), "\t 08", 8, true},
        {text("-5"), "-5", -1, true},  // a sign is no digit
        {text("+5"), "+5", -1, true},
        {text("abc"), "abc", -1, true},
        {text(""), "", -1, false},
        {text("   "), "   ", -1, true},
        {text("2147483647"), "2147483647", 2147483647, true},
        {text("3000000000"), "3000000000", -1, true},  // no 32-bit number
        {text("99999999999999999999"), "99999999999999999999", -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell->text(), c.text);
        EXPECT_EQ(c.cell->display_text(), c.text);
        EXPECT_EQ(c.cell->as_int(), c.as_int) << '"' << c.text << '"';
        // as_long gives the same -1 for numbers past 32 bits, for example 3000000000.
        EXPECT_EQ(c.cell->as_long(), c.as_int) << '"' << c.text << '"';
        EXPECT_EQ(c.cell->has_value(), c.has_value) << '"' << c.text << '"';
    }
    // as_double is reached through the concrete class and follows as_int, so "x" gives -1.0.
    EXPECT_DOUBLE_EQ(static_cast<EntryValueIntString*>(number(42).get())->as_double(), 42.0);
    EXPECT_DOUBLE_EQ(static_cast<EntryValueIntString*>(text("x").get())->as_double(), -1.0);
}

TEST(EntryValue, BooleanViews) {
    // A boolean cell shows Ja or Nein and counts as 1 or 0; false still counts as a value.
    EXPECT_EQ(flag(true)->text(), "Ja");
    EXPECT_EQ(flag(true)->display_text(), "Ja");
    EXPECT_EQ(flag(true)->as_int(), 1);
    EXPECT_TRUE(flag(true)->as_bool());
    EXPECT_EQ(flag(false)->text(), "Nein");
    EXPECT_EQ(flag(false)->as_int(), 0);
    EXPECT_FALSE(flag(false)->as_bool());
    EXPECT_TRUE(flag(false)->has_value());

    // Of these, only the text "t" reads as true; the number 1 does not.
    EXPECT_TRUE(text("t")->as_bool());
    EXPECT_FALSE(text("true")->as_bool());
    EXPECT_FALSE(text("f")->as_bool());
    EXPECT_FALSE(number(1)->as_bool());
}

TEST(EntryValue, EmptyCell) {
    Cell cell = empty();
    EXPECT_EQ(cell->text(), "");
    EXPECT_EQ(cell->as_int(), -1);
    EXPECT_FALSE(cell->has_value());
    EXPECT_FALSE(cell->as_bool());
    // The empty cell equals the empty text cell.
    EXPECT_TRUE(cell->equals(*text("").get()));
    EXPECT_FALSE(cell->equals(*text("x").get()));
}

TEST(EntryValue, EqualityAndOrderTable) {
    struct Case {
        Cell a, b;
        bool equal, a_less, b_less;
    };
    // Cells holding two different numbers compare by number. When the numbers match, or only one
    // or neither cell holds a number, they compare by text as unsigned bytes, with a prefix first.
    // So "007" against 7 compares texts, "007" < "7", and true against 1 compares "Ja" with "1".
    const Case cases[] = {
        {number(9), number(10), false, true, false},  // numbers by value
        {text("9"), text("10"), false, true, false},
        {text("b"), text("ab"), false, false, true},    // texts byte by byte
        {text("ab"), text("abc"), false, true, false},  // a prefix first
        {text("7"), number(7), true, false, false},
        {text("007"), number(7), false, true, false},  // same number, other text: by text
        {text("x7"), text("x7"), true, false, false},
        {text("z"), text("\xC3\xA4"), false, true, false},  // bytes above 127 after ASCII
        {text("-5"), text("3"), false, true, false},        // "-5" holds no number: texts
        {text("abc"), number(5), false, false, true},       // one number only: texts, "5" < "abc"
        {flag(true), number(1), false, false, true},        // same number, texts "Ja" and "1"
        {flag(true), flag(true), true, false, false},
        {flag(false), flag(true), false, true, false},
        {empty(), text(""), true, false, false},
    };
    for (const Case& c : cases) {
        const std::string pair = "\"" + c.a->text() + "\" / \"" + c.b->text() + "\"";
        // Each pair is checked in both orders, so equals must be symmetric and less may hold for
        // at most one order.
        EXPECT_EQ(c.a->equals(*c.b.get()), c.equal) << pair;
        EXPECT_EQ(c.b->equals(*c.a.get()), c.equal) << pair;
        EXPECT_EQ(c.a->less(*c.b.get()), c.a_less) << pair;
        EXPECT_EQ(c.b->less(*c.a.get()), c.b_less) << pair;
    }
}

// Comparisons go through the cells' own views, so a class that shows other text or
// numbers is compared by those.
TEST(EntryValue, ComparisonsUseTheViewsOfSubclasses) {
    // Grade overrides only text and as_int; all its texts are equal, so the order comes from the
    // numbers 1 and 2.
    struct Grade : EntryValueBase {
        explicit Grade(int g) : g_(g) {}
        std::string text() const override { return "grade"; }
        int as_int() const override { return g_; }
        int g_;
    };
    Cell low(new Grade(1));
    Cell high(new Grade(2));
    EXPECT_TRUE(low->less(*high.get()));
    EXPECT_FALSE(low->equals(*high.get()));
    EXPECT_TRUE(low->equals(*Cell(new Grade(1)).get()));
    EXPECT_TRUE(low->has_value());
}

TEST(EntryValue, HandlesShareAndFreeTheCell) {
    int destroyed = 0;
    struct Counted : EntryValueBool {
        explicit Counted(int* d) : EntryValueBool(true), d_(d) {}
        ~Counted() override { ++*d_; }
        int* d_;
    };
    {
        Cell a(new Counted(&destroyed));
        // Copying the handle raises the count to 2. Resetting a leaves b the only owner, so the
        // cell is destroyed once, when b leaves the block.
        Cell b = a;
        EXPECT_EQ(a->reference_count(), 2u);
        a = Cell();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(b->text(), "Ja");
    }
    EXPECT_EQ(destroyed, 1);
}
