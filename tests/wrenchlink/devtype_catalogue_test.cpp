/*
 * Checks the device-type catalogue against a table of listed type codes: each code's family, its
 * 16-character space-padded display name, and its membership in each of the six families. Codes
 * outside the table must come back as their own family number, belong to no family and show the
 * padded unknown name. The display name is returned from one buffer that each call overwrites. The
 * torque limit depends on both the type code and a value band.
 */
#include "wrenchlink/core/devtype_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KnownType {
    int code;
    int family;
    const char* name;  // padded to 16
};

// Several codes share one family, so the family alone does not identify the type. For example, 5,
// 20, 21, 22 and 80 all give 847.
const KnownType kKnownTypes[] = {
    {3, 874, "VARNHOLT 874D   "},  {5, 847, "VHT 874D-2      "},  {18, 846, "VARNHOLT 845    "},
    {19, 846, "VARNHOLT 846    "}, {20, 847, "VARNHOLT 847    "}, {21, 847, "ORBAN 480917    "},
    {22, 847, "VARNHOLT 847i   "}, {24, 847, "VARNHOLT 356/2  "}, {32, 829, "UNKNOWN         "},
    {33, 829, "UNKNOWN         "}, {34, 829, "Probix_USB      "}, {37, 829, "UNKNOWN         "},
    {38, 829, "Probix_ANGLE    "}, {41, 829, "Probix_QRN      "}, {64, 838, "5286-2          "},
    {65, 838, "5286-3          "}, {80, 847, "VARNHOLT 894    "}, {82, 847, "VARNHOLT 893    "},
    {96, 847, "VHT RAVENQUILL  "}, {98, 847, "VHT RAVENQ.-QRN "},
};

const int kFamilies[] = {829, 838, 845, 846, 847, 874};

TEST(DeviceTypes, KnownCodes) {
    for (const KnownType& t : kKnownTypes) {
        SCOPED_TRACE(t.code);
        EXPECT_EQ(devtype_family(t.code), t.family);
        EXPECT_EQ(std::string(devtype_display_name(t.code)), t.name);
        // Membership must be true for exactly the code's own family and false for the other five,
        // so no known code belongs to two families.
        for (int family : kFamilies)
            EXPECT_EQ(devtype_in_family(t.code, family), family == t.family) << family;
    }
}

TEST(DeviceTypes, UnlistedCodes) {
    for (int code : {0, 1, 4, 6, 23, 99, 200, 255}) {
        SCOPED_TRACE(code);
        // An unlisted code is returned unchanged as its family, yet asking whether it belongs to
        // that same number gives false.
        EXPECT_EQ(devtype_family(code), code);
        EXPECT_FALSE(devtype_in_family(code, code));
        EXPECT_EQ(std::string(devtype_display_name(code)), "UNKNOWN         ");
        for (int family : kFamilies) EXPECT_FALSE(devtype_in_family(code, family));
    }
    EXPECT_FALSE(devtype_in_family(4, 845));
}

TEST(DeviceTypes, DisplayNameBufferIsReused) {
    // Both calls return the same pointer, so the second name replaces the first. A caller that
    // needs two names at once must copy the first before asking again.
    const char* first = devtype_display_name(20);
    const char* second = devtype_display_name(3);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "VARNHOLT 874D   ");
}

struct LimitCase {
    int code;
    int value;
    float limit;
};

// The bands traced by this table: codes 5, 20, 22, 80 and 82 give 17.5 below 20000, 25.0 from
// 20000 to 64999 and 55.0 from 65000. Code 21 gives 19.5 and 38.5 in the first two bands and 0
// from 65000. Codes 3, 24, 96 and the unlisted 200 give 0.
const LimitCase kLimitCases[] = {
    {5, 0, 17.5f},      {5, 19999, 17.5f},  {5, 20000, 25.0f},  {5, 64999, 25.0f},  {5, 65000, 55.0f},
    {20, 19999, 17.5f}, {20, 20000, 25.0f}, {20, 65000, 55.0f}, {22, 19999, 17.5f}, {22, 64999, 25.0f},
    {22, 65000, 55.0f}, {80, 19999, 17.5f}, {80, 20000, 25.0f}, {80, 99999, 55.0f}, {82, 19999, 17.5f},
    {82, 64999, 25.0f}, {82, 65000, 55.0f}, {21, 0, 19.5f},     {21, 19999, 19.5f}, {21, 20000, 38.5f},
    {21, 64999, 38.5f}, {21, 65000, 0.0f},  {24, 10000, 0.0f},  {3, 10000, 0.0f},   {96, 10000, 0.0f},
    {200, 10000, 0.0f},
};

TEST(DeviceTypes, TorqueLimits) {
    for (const LimitCase& c : kLimitCases)
        EXPECT_EQ(devtype_torque_limit(c.code, c.value), c.limit) << c.code << " " << c.value;
}

}  // namespace
