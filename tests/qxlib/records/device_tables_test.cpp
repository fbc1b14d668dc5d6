/*
 * Tests the process-wide device tables that are filled when a QuelvStateMachine is constructed:
 * the character map, the type code spans, the torque steps and the torque ranges, plus the text
 * conversion between device bytes and UTF-8. A torque range lookup adds an empty row for a missing
 * key, so table counts include only non-empty rows. Initialising a second time must leave every
 * table unchanged.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>

#include "records/DeviceTables.h"
#include "records/QXlib_BaseDevice.h"
#include "statemachine/QuelvStateMachine.h"

namespace {

using namespace QXlib;

class DeviceTablesTest : public ::testing::Test {
protected:
    QuelvStateMachine machine;  // fills the tables
};

TEST_F(DeviceTablesTest, SizesOfTheTables) {
    EXPECT_EQ(DeviceCharMap().size(), 3u);
    EXPECT_EQ(TypeSpanTable().size(), 8u);
    EXPECT_EQ(TorqueStepTable().size(), 21u);
    // Lookups elsewhere may have added empty rows; the table's own rows are the non-empty ones
    // and the three rows of "no type".
    const auto ranges = TorqueRangeTableSnapshot();
    // 147 filled rows; rows added empty by lookups anywhere in the process are left out of the
    // count.
    const auto filled = std::count_if(ranges.begin(), ranges.end(),
                                      [](const auto& row) { return row.second != TorqueRange(0.0f, 0.0f); });
    EXPECT_EQ(filled, 147);
    for (int unit : {0, 1, 2}) {
        // Type -1 has an empty row for each of the units 0 to 2.
        ASSERT_EQ(ranges.count({-1, unit}), 1u);
        EXPECT_EQ(ranges.at({-1, unit}), TorqueRange(0.0f, 0.0f));
    }
}

TEST_F(DeviceTablesTest, SecondInitialisationChangesNothing) {
    const auto before = TorqueRangeTableSnapshot();
    // Initialising again with the same machine keeps the rows and the registered machine.
    InitDeviceTables(&machine);
    EXPECT_EQ(TorqueRangeTableSnapshot(), before);
    EXPECT_EQ(TypeSpanTable().size(), 8u);
    EXPECT_EQ(DeviceTablesStateMachine(), &machine);
}

TEST_F(DeviceTablesTest, TypeSpans) {
    // Each type code maps to its first and last device type, both inclusive.
    const std::pair<int, std::pair<int, int>> rows[] = {
        {3, {39, 45}},  {18, {36, 38}}, {19, {33, 35}}, {20, {0, 11}},
        {21, {12, 15}}, {22, {17, 28}}, {24, {16, 16}}, {96, {29, 32}},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(TypeSpanTable().count(row.first), 1u) << row.first;
        EXPECT_EQ(TypeSpanTable().at(row.first), row.second) << row.first;
    }
}

struct RangeCase {
    int type;
    int unit;
    float min;
    float max;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "type " << c.type << " unit " << c.unit;
}

class RangeRows : public ::testing::TestWithParam<RangeCase> {
protected:
    // Parameterised cases cannot use DeviceTablesTest, so this fixture builds its own machine.
    QuelvStateMachine machine;
};

TEST_P(RangeRows, AsListed) {
    const RangeCase& c = GetParam();
    // LookupTorqueRange takes the device type first and the unit second.
    EXPECT_EQ(LookupTorqueRange(c.type, c.unit), TorqueRange(c.min, c.max));
}

INSTANTIATE_TEST_SUITE_P(
    Spots, RangeRows,
    ::testing::Values(RangeCase{-1, 0, 0, 0}, RangeCase{-1, 2, 0, 0}, RangeCase{0, 2, 0.7f, 7.5f},
                      RangeCase{3, 0, 4.5f, 45}, RangeCase{9, 1, 580, 5800}, RangeCase{11, 2, 75, 750},
                      RangeCase{13, 1, 110, 1100}, RangeCase{16, 4, 100, 2000}, RangeCase{16, 0, 1, 20},
                      RangeCase{28, 2, 75, 750}, RangeCase{29, 0, 0.12f, 1.2f},
                      RangeCase{29, 2, 0.08f, 0.885f}, RangeCase{29, 5, 17, 170},
                      RangeCase{30, 1, 2.6f, 26.6f}, RangeCase{31, 2, 0.4f, 4.44f}, RangeCase{31, 5, 84, 849},
                      RangeCase{32, 2, 0.7f, 7.3f}, RangeCase{32, 5, 140, 1415}, RangeCase{33, 2, 2.5f, 44},
                      RangeCase{35, 2, 15, 296}, RangeCase{38, 1, 180, 3600}, RangeCase{42, 0, 46, 460},
                      RangeCase{42, 1, 410, 4140}, RangeCase{42, 2, 34, 345}, RangeCase{45, 2, 74, 750},
                      RangeCase{45, 1, 900, 9000}));

TEST_F(DeviceTablesTest, MissingRowIsAddedEmpty) {
    ASSERT_EQ(TorqueRangeTableSnapshot().count({29, 3}), 0u) << "ft·oz has no rows";
    EXPECT_EQ(LookupTorqueRange(29, 3), TorqueRange(0.0f, 0.0f));
    EXPECT_EQ(TorqueRangeTableSnapshot().count({29, 3}), 1u);
    // Only the key that was looked up gains a row; {5, 4} stays absent.
    EXPECT_EQ(TorqueRangeTableSnapshot().count({5, 4}), 0u);
}

TEST_F(DeviceTablesTest, TorqueSteps) {
    const int expected[3][7] = {
        {2, 5, 10, 10, 10, 10, 10},
        {20, 50, 100, 100, 100, 100, 100},
        {5, 20, 20, 20, 20, 20, 20},
    };
    for (int unit = 0; unit < 3; ++unit) {
        for (int type = 39; type <= 45; ++type) {
            // Step keys are unit first and device type second, the reverse of the range table's
            // order. Only units 0 to 2 and types 39 to 45 have steps.
            ASSERT_EQ(TorqueStepTable().count({unit, type}), 1u);
            EXPECT_EQ(TorqueStepTable().at({unit, type}), expected[unit][type - 39]) << unit << "," << type;
        }
    }
    EXPECT_EQ(TorqueStepTable().count({4, 39}), 0u);
    EXPECT_EQ(TorqueStepTable().count({0, 38}), 0u);
}

TEST_F(DeviceTablesTest, WrenchCharactersToUtf8) {
    // Byte 0x60 becomes the UTF-8 for ° and byte 0x7B the UTF-8 for ö; 0x7F becomes a three-byte
    // sequence, and other bytes pass unchanged.
    EXPECT_EQ(DeviceTextToUtf8("\x60\x7B"), "\xC2\xB0\xC3\xB6");  // "°ö"
    EXPECT_EQ(DeviceTextToUtf8("\x7F"
                               "Seq"),
              "\xE2\x8F\xA3"
              "Seq");
    // The literals are split wherever a hex escape is followed by a hex digit, since "\x60b" would
    // otherwise be read as a single escape.
    EXPECT_EQ(DeviceTextToUtf8("a\x60"
                               "b\x7B"
                               "c\x60\x7B"),
              "a\xC2\xB0"
              "b\xC3\xB6"
              "c\xC2\xB0\xC3\xB6");
    EXPECT_EQ(DeviceTextToUtf8("plain"), "plain");
    EXPECT_EQ(DeviceTextToUtf8(""), "");
}

TEST_F(DeviceTablesTest, Utf8ToWrenchCharacters) {
    EXPECT_EQ(Utf8ToDeviceText("\xC3\xB6\xC2\xB0\xE2\x8F\xA3"), "\x7B\x60\x7F");
    EXPECT_EQ(Utf8ToDeviceText("x\xC2\xB0y\xC2\xB0"), "x\x60y\x60");
    EXPECT_EQ(Utf8ToDeviceText("\xC3\xA4"), "\xC3\xA4") << "other characters stay as they are";
    const std::string wrench =
        "\x7F"
        "M8 90\x60 Schl\x7B"
        "ssel";
    // Converting to UTF-8 and back restores the device text byte for byte.
    EXPECT_EQ(Utf8ToDeviceText(DeviceTextToUtf8(wrench)), wrench);
}

}  // namespace
