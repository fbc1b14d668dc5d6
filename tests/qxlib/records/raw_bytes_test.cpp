/*
 * Tests the raw helpers records share and the byte store of the record base class. The free
 * functions are checked by direct values: hex text of a byte, unit factors, fixed-width text
 * fields, and four-digit BCD in both directions. A minimal PlainRecord subclass then shows how the
 * base caps, keeps and replaces its struct bytes and takes the identity fields of its device.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "records/QXlib_BaseDevAdapter.h"

namespace {

using namespace QXlib;

TEST(ByteToHex, TwoLowercaseDigits) {
    EXPECT_EQ(ByteToHex(0x00), "00");
    EXPECT_EQ(ByteToHex(0x0A), "0a");
    EXPECT_EQ(ByteToHex(0xC3), "c3");
    EXPECT_EQ(ByteToHex(0xFF), "ff");
}

TEST(UnitFactor, FactorsFromNewtonMetres) {
    // Codes 0 to 5 each give their own factor; 6 and 255 fall back to 1.0, as code 0 does.
    EXPECT_DOUBLE_EQ(UnitFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(UnitFactor(1), 8.85074577);
    EXPECT_DOUBLE_EQ(UnitFactor(2), 0.73756215);
    EXPECT_DOUBLE_EQ(UnitFactor(3), 11.80099436);
    EXPECT_DOUBLE_EQ(UnitFactor(4), 100.0);
    EXPECT_DOUBLE_EQ(UnitFactor(5), 141.61193228);
    EXPECT_DOUBLE_EQ(UnitFactor(6), 1.0);
    EXPECT_DOUBLE_EQ(UnitFactor(255), 1.0);
}

// One round trip: text written into width bytes, the exact bytes expected there, and the text
// expected back.
struct FieldCase {
    std::string text;
    size_t width;
    std::string field;  // the bytes written
    std::string read;   // FieldToString of those bytes
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" width " << c.width;
}

class TextField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(TextField, WritesExactlyTheWidthAndReadsBackWithoutPadding) {
    const FieldCase& c = GetParam();
    // The '#' bytes past the field show any write beyond width. read starts as "old" so the test
    // sees FieldToString replace the target rather than append to it.
    std::vector<char> buffer(c.width + 2, '#');
    StringToField(c.text, buffer.data(), c.width);
    EXPECT_EQ(std::string(buffer.data(), c.width), c.field);
    EXPECT_EQ(buffer[c.width], '#') << "wrote past the field";
    std::string read = "old";
    FieldToString(read, buffer.data(), c.width);
    EXPECT_EQ(read, c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TextField,
    ::testing::Values(FieldCase{"ABC", 6, "ABC   ", "ABC"}, FieldCase{"ABCDEFGH", 6, "ABCDEF", "ABCDEF"},
                      FieldCase{"", 4, "    ", ""}, FieldCase{" A B", 6, " A B  ", " A B"},
                      FieldCase{"SIXTEEN-CHARS-16", 16, "SIXTEEN-CHARS-16", "SIXTEEN-CHARS-16"}));

// Only trailing spaces are dropped on reading, so the four zero bytes stay.
TEST(TextField, ReadingKeepsZeroBytes) {
    const char field[6] = {'A', 'B', 0, 0, 0, 0};
    std::string text;
    FieldToString(text, field, 6);
    EXPECT_EQ(text, std::string("AB\0\0\0\0", 6));
    EXPECT_EQ(text.size(), 6u);
}

TEST(Bcd, FourNibblesToDigits) {
    EXPECT_EQ(BcdToString(0x1234), "1234");
    EXPECT_EQ(BcdToString(0x0007), "0007");
    EXPECT_EQ(BcdToString(0x0000), "0000");
    // Each nibble prints as a decimal number, so A and B give "10" and "11", six characters in
    // all.
    EXPECT_EQ(BcdToString(0x12AB), "121011");
}

TEST(Bcd, DigitsToNibblesWithPadding) {
    EXPECT_EQ(StringToBcd("1234"), 0x1234);
    // Fewer than four digits are right-aligned, "7" giving 0x0007; empty gives 0; of "98765" only
    // the first four digits are kept.
    EXPECT_EQ(StringToBcd("7"), 0x0007);
    EXPECT_EQ(StringToBcd("42"), 0x0042);
    EXPECT_EQ(StringToBcd(""), 0x0000);
    EXPECT_EQ(StringToBcd("98765"), 0x9876);
    for (const char* digits : {"0000", "0815", "9999", "0042"}) {
        EXPECT_EQ(BcdToString(StringToBcd(digits)), digits);
    }
}

// Smallest concrete record, to look at the base part alone.
class PlainRecord : public QXlib_BaseDevAdapter {
public:
    using QXlib_BaseDevAdapter::QXlib_BaseDevAdapter;
    void set_DeviceName(const std::string& text) override { name = text; }
    void AppendToBuffer(std::string& buffer, unsigned char) override {
        buffer.append(reinterpret_cast<const char*>(get_DevStruct()), get_DevStructLen());
    }
};

TEST(RecordBase, KeepsAtMostSeventyBytes) {
    // Bytes valued 1 to 72: 70 are kept, and byte 69 holding 70 shows these are the first 70.
    std::vector<unsigned char> raw(72);
    for (size_t i = 0; i < raw.size(); ++i) {
        raw[i] = static_cast<unsigned char>(i + 1);
    }
    QXlib_BaseDevice device;
    device.set_TypeCode(20);
    device.set_ModelFamily(847);
    PlainRecord record(raw.data(), raw.size(), device);
    EXPECT_EQ(record.get_DevStructLen(), 70u);
    EXPECT_EQ(record.get_DevStruct()[69], 70);
    EXPECT_EQ(record.get_TypeCode(), 20);
    EXPECT_EQ(record.get_ModelFamily(), 847);
    EXPECT_EQ(record.name, "");
    std::string out;
    record.AppendToBuffer(out, 0);
    EXPECT_EQ(out.size(), 70u);
}

TEST(RecordBase, ReplacingTheStruct) {
    const unsigned char first[4] = {1, 2, 3, 4};
    const unsigned char second[6] = {9, 8, 7, 6, 5, 4};
    PlainRecord record(first, 4, QXlib_BaseDevice());
    // set_DevStructBytes copies only the current length, 4 bytes; set_DevStruct with a length
    // replaces the length too.
    record.set_DevStructBytes(second);
    EXPECT_EQ(record.get_DevStructLen(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.get_DevStruct()), 4), "\x09\x08\x07\x06");
    record.set_DevStruct(second, 6);
    EXPECT_EQ(record.get_DevStructLen(), 6u);
    EXPECT_EQ(record.get_DevStruct()[5], 4);
}

}  // namespace
