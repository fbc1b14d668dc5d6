/*
 * Tests QXlib_BaseDevice, a device identity made of type code, model family, device type, range
 * limits and capability bytes, and the rules derived from them. Setting a device type loads the
 * range limits from the process-wide torque range table. Default extension lengths are chosen by
 * type code first and family second, and free functions map a measuring range to a device type per
 * family. Name checks use the character filters of the state machine registered with the device
 * tables, so many tests build a QuelvStateMachine first; the last test runs without one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "records/DeviceTables.h"
#include "records/QXlib_BaseDevice.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace {

using namespace QXlib;

// The upper limit stays 0 because only the lower limit affects the default extension.
QXlib_BaseDevice make_device(int type_code, int family, int lower_limit = 0) {
    QXlib_BaseDevice device;
    device.set_TypeCode(type_code);
    device.set_ModelFamily(family);
    device.set_RangeLimits(lower_limit, 0);
    return device;
}

TEST(BaseDevice, Defaults) {
    QXlib_BaseDevice device;
    // 255 marks an unset type code or family, and -1 an unset device type.
    EXPECT_EQ(device.get_TypeCode(), 255);
    EXPECT_EQ(device.get_ModelFamily(), 255);
    EXPECT_EQ(device.get_DeviceType(), -1);
    // Capabilities are numbered from 1; bytes 1 and 6 default to 1.
    const unsigned char capabilities[8] = {1, 0, 0, 0, 0, 1, 0, 0};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(device.get_Capability(i), capabilities[i - 1]) << "capability byte " << i;
    }
    EXPECT_EQ(device.get_OptionFlag(), 0);
    EXPECT_EQ(device.get_HardwareRevision(), 0);
    EXPECT_EQ(device.get_LowerRangeLimit(), 0);
    EXPECT_EQ(device.get_UpperRangeLimit(), 0);
    EXPECT_EQ(device.get_FirmwareMainVersion(), 0);
}

TEST(BaseDevice, SetDeviceTypeTakesTheNewtonMetreRange) {
    // Building the state machine fills the device tables that set_DeviceType reads.
    QuelvStateMachine machine;
    QXlib_BaseDevice device;
    device.set_DeviceType(5);
    EXPECT_EQ(device.get_DeviceType(), 5);
    // The limits are the unit-0 row of the torque range table in thousandths. Type 5 has 10 to
    // 100, giving 10000 and 100000; type 29 has 0.12 to 1.2, giving 120 and 1200.
    EXPECT_EQ(device.get_LowerRangeLimit(), 10000);
    EXPECT_EQ(device.get_UpperRangeLimit(), 100000);
    device.set_DeviceType(29);
    EXPECT_EQ(device.get_LowerRangeLimit(), 120);
    EXPECT_EQ(device.get_UpperRangeLimit(), 1200);
    device.set_DeviceType(3);
    EXPECT_EQ(device.get_LowerRangeLimit(), 4500);
    EXPECT_EQ(device.get_UpperRangeLimit(), 45000);
}

TEST(BaseDevice, SetDeviceTypeWithoutRowAddsAnEmptyRow) {
    QuelvStateMachine machine;
    QXlib_BaseDevice device;
    device.set_RangeLimits(5, 7);
    // The table is shared by the whole process, so the test first makes sure type 77 has no row
    // yet.
    ASSERT_EQ(TorqueRangeTableSnapshot().count({77, 0}), 0u);
    // A type without a row overwrites the limits 5 and 7 with zeros and leaves an empty row
    // behind.
    device.set_DeviceType(77);
    EXPECT_EQ(device.get_LowerRangeLimit(), 0);
    EXPECT_EQ(device.get_UpperRangeLimit(), 0);
    const auto table = TorqueRangeTableSnapshot();
    ASSERT_EQ(table.count({77, 0}), 1u);
    EXPECT_EQ(table.at({77, 0}), TorqueRange(0.0f, 0.0f));
    // -1 reads the empty no-type row, so the limits stay 0.
    device.set_DeviceType(-1);
    EXPECT_EQ(device.get_LowerRangeLimit(), 0);
    EXPECT_EQ(device.get_UpperRangeLimit(), 0);
}

TEST(BaseDevice, DeviceTypesPerFamily) {
    auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) {
            v.push_back(i);
        }
        return v;
    };
    QXlib_BaseDevice device;
    // Families 846, 847 and 874 each have their own span; any other family, such as 845, gets all
    // types 0 to 45.
    EXPECT_EQ(device.get_DeviceTypes(846), range(33, 35));
    EXPECT_EQ(device.get_DeviceTypes(847), range(0, 32));
    EXPECT_EQ(device.get_DeviceTypes(874), range(39, 45));
    EXPECT_EQ(device.get_DeviceTypes(845), range(0, 45));
    // Without an argument the device's own family is used: family 255 here gives all types, and
    // family 846 below gives 33 to 35.
    EXPECT_EQ(device.get_DeviceTypes(), range(0, 45));
    EXPECT_EQ(make_device(19, 846).get_DeviceTypes(), range(33, 35));
}

struct ExtensionsCase {
    int type_code;
    int family;
    std::vector<float> lengths;
};

// Lets gtest name a failing parameter instead of printing its raw bytes.
void PrintTo(const ExtensionsCase& c, std::ostream* os) {
    *os << "type code " << c.type_code << " family " << c.family;
}

class DefaultExtensions : public ::testing::TestWithParam<ExtensionsCase> {};

TEST_P(DefaultExtensions, ByTypeCodeThenFamily) {
    const ExtensionsCase& c = GetParam();
    // get_DefaultExtensions returns three lengths, which are compared exactly as floats.
    EXPECT_EQ(make_device(c.type_code, c.family).get_DefaultExtensions(), c.lengths);
}

INSTANTIATE_TEST_SUITE_P(Types, DefaultExtensions,
                         ::testing::Values(ExtensionsCase{20, 847, {17.5f, 25.0f, 55.0f}},
                                           ExtensionsCase{22, 847, {17.5f, 25.0f, 55.0f}},
                                           ExtensionsCase{21, 847, {19.5f, 38.5f, 0.0f}},
                                           ExtensionsCase{24, 847, {0.0f, 0.0f, 0.0f}},
                                           ExtensionsCase{96, 847, {0.0f, 0.0f, 0.0f}},
                                           ExtensionsCase{19, 846, {17.5f, 25.0f, 0.0f}},
                                           ExtensionsCase{18, 846, {17.5f, 25.0f, 0.0f}},
                                           ExtensionsCase{3, 874, {17.5f, 25.0f, 55.0f}},
                                           // the type code decides before the family
                                           ExtensionsCase{20, 255, {17.5f, 25.0f, 55.0f}}));

// Each of these throws: an unknown type code and family, an unknown type code in family 847, and
// type 34 in family 829.
TEST(DefaultExtensions, UnknownFamilyThrows) {
    for (const QXlib_BaseDevice& device :
         {make_device(255, 255), make_device(80, 847), make_device(34, 829)}) {
        try {
            device.get_DefaultExtensions();
            FAIL() << "no error for type code " << device.get_TypeCode();
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
            // The message is the throwing function's full signature.
            EXPECT_EQ(e.get_Message(),
                      "std::vector<float> QXlib::QXlib_BaseDevice::get_DefaultExtensions() const");
        }
    }
}

struct ExtensionCase {
    int type_code;
    int family;
    int lower_limit;
    float length;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << "type code " << c.type_code << " family " << c.family << " lower " << c.lower_limit;
}

class DefaultExtension : public ::testing::TestWithParam<ExtensionCase> {};

// The cases mark the thresholds. Type 19 in family 846 gives 17.5 below 10000, 25.0 from 10000 to
// 19999, and 0.0 at 20000. Type 20 in family 847 gives 17.5 below 20000, 25.0 up to 64999, and
// 55.0 from 65000.
TEST_P(DefaultExtension, ChosenByTheLowerRangeLimit) {
    const ExtensionCase& c = GetParam();
    EXPECT_EQ(make_device(c.type_code, c.family, c.lower_limit).get_DefaultExtension(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DefaultExtension,
    ::testing::Values(ExtensionCase{19, 846, 3000, 17.5f}, ExtensionCase{19, 846, 9999, 17.5f},
                      ExtensionCase{19, 846, 10000, 25.0f}, ExtensionCase{19, 846, 19999, 25.0f},
                      ExtensionCase{19, 846, 20000, 0.0f}, ExtensionCase{20, 847, 19999, 17.5f},
                      ExtensionCase{20, 847, 20000, 25.0f}, ExtensionCase{20, 847, 64999, 25.0f},
                      ExtensionCase{20, 847, 65000, 55.0f}, ExtensionCase{21, 847, 40000, 38.5f},
                      ExtensionCase{24, 847, 1000, 0.0f}, ExtensionCase{3, 874, 10000, 17.5f},
                      ExtensionCase{3, 874, 100000, 55.0f}));

// Type code 20 has extensions, but family 255 has no rule for choosing one, so
// get_DefaultExtension throws under its own name. With type code 255 the list lookup fails first,
// and its message comes through.
TEST(DefaultExtension, FamilyWithoutRuleThrowsItsOwnMessage) {
    try {
        make_device(20, 255, 1000).get_DefaultExtension();
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(), "float QXlib::QXlib_BaseDevice::get_DefaultExtension() const");
    }
    try {
        make_device(255, 255, 1000).get_DefaultExtension();
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(),
                  "std::vector<float> QXlib::QXlib_BaseDevice::get_DefaultExtensions() const");
    }
}

struct MaCase {
    int value;
    Device_Type t20, t21, t22, t24, t96;  // TypeFromMA847 per type code
    // Expected results of TypeFromMA846 and TypeFromMA874, which take only the value.
    Device_Type t846, t874;
};

void PrintTo(const MaCase& c, std::ostream* os) {
    *os << "measuring range " << c.value;
}

// -9 stands for the caller's default.
class TypeFromMA : public ::testing::TestWithParam<MaCase> {};

// Only the 847 mapping depends on the device's type code: at 1000, codes 20 and 21 give 0, 22
// gives 17, 24 gives 16 and 96 gives 32. A value must match exactly, so 999 gives the default.
TEST_P(TypeFromMA, PerFamilyAndTypeCode) {
    const MaCase& c = GetParam();
    EXPECT_EQ(TypeFromMA847(make_device(20, 847), c.value, -9), c.t20);
    EXPECT_EQ(TypeFromMA847(make_device(21, 847), c.value, -9), c.t21);
    EXPECT_EQ(TypeFromMA847(make_device(22, 847), c.value, -9), c.t22);
    EXPECT_EQ(TypeFromMA847(make_device(24, 847), c.value, -9), c.t24);
    EXPECT_EQ(TypeFromMA847(make_device(96, 847), c.value, -9), c.t96);
    EXPECT_EQ(TypeFromMA846(c.value, -9), c.t846);
    EXPECT_EQ(TypeFromMA874(c.value, -9), c.t874);
}

// value: 847 with type codes 20, 21, 22, 24, 96; 846; 874
INSTANTIATE_TEST_SUITE_P(
    Values, TypeFromMA,
    ::testing::Values(MaCase{0, -9, -9, -9, -9, -9, -9, -9},  //
                      MaCase{120, 29, 29, 29, 29, 29, -9, -9}, MaCase{300, 30, 30, 30, 30, 30, -9, -9},
                      MaCase{600, 31, 31, 31, 31, 31, -9, -9}, MaCase{1000, 0, 0, 17, 16, 32, -9, -9},
                      MaCase{2000, 1, 1, 18, 1, 1, -9, -9}, MaCase{3000, 12, 12, 12, 12, 12, 33, -9},
                      MaCase{4000, 2, 2, 19, 2, 2, -9, -9}, MaCase{4500, 3, 3, 20, 3, 3, -9, -9},
                      MaCase{6000, 4, 4, 21, 4, 4, -9, -9}, MaCase{10000, 5, 5, 22, 5, 5, 34, 39},
                      MaCase{12000, 13, 13, 13, 13, 13, -9, -9}, MaCase{20000, 6, 14, 23, 6, 6, 35, 40},
                      MaCase{25000, 7, 7, 24, 7, 7, -9, -9}, MaCase{40000, 8, 15, 25, 8, 8, -9, 41},
                      MaCase{46000, -9, -9, -9, -9, -9, -9, 42}, MaCase{65000, 9, 9, 26, 9, 9, -9, 43},
                      MaCase{80000, 10, 10, 27, 10, 10, -9, 44}, MaCase{100000, 11, 11, 28, 11, 11, -9, 45},
                      MaCase{999, -9, -9, -9, -9, -9, -9, -9}, MaCase{-1000, -9, -9, -9, -9, -9, -9, -9}));

TEST(SizeIndex874, SizesOfTheFamily) {
    // Types 39 to 45 map to positions 0 to 6, except that 42 and 43 swap places; any other type
    // gives -1.
    const int expected[] = {0, 1, 2, 4, 3, 5, 6};
    for (int type = 39; type <= 45; ++type) {
        EXPECT_EQ(SizeIndex874(type), expected[type - 39]) << "Device_Type " << type;
    }
    for (int type : {-1, 0, 38, 46, 255}) {
        EXPECT_EQ(SizeIndex874(type), -1) << "Device_Type " << type;
    }
}

TEST(KnownTypeCode, CodesOfTheTypeSpanTable) {
    QuelvStateMachine machine;
    // The codes accepted here are the keys of the type span table.
    for (int code : {3, 18, 19, 20, 21, 22, 24, 96}) {
        EXPECT_TRUE(IsKnownTypeCode(code)) << code;
    }
    for (int code : {0, 4, 5, 80, 255}) {
        EXPECT_FALSE(IsKnownTypeCode(code)) << code;
    }
}

TEST(NameRules, CharsetOfEachFamily) {
    QuelvStateMachine machine;
    const QXlib_BaseDevice w847 = make_device(20, 847);
    const QXlib_BaseDevice w846 = make_device(19, 846);
    // Family 847 rejects '@' and bytes above ASCII; family 846 allows '@' but rejects apostrophes
    // and braces.
    EXPECT_TRUE(w847.IsNameInCharset("M8 Flansch 25Nm"));
    EXPECT_FALSE(w847.IsNameInCharset("a@b"));
    EXPECT_FALSE(
        w847.IsNameInCharset("Stra\xC3\x9F"
                             "e"));  // "Straße"
    EXPECT_TRUE(w846.IsNameInCharset("a@b"));
    EXPECT_FALSE(w846.IsNameInCharset("it's"));
    EXPECT_FALSE(w846.IsNameInCharset("{x}"));
    // another family's rules on request
    EXPECT_FALSE(w846.IsNameInCharset("a@b", 847));
    // a family without filter gets both: 846 then 847
    EXPECT_FALSE(make_device(3, 874).IsNameInCharset("a@b"));
    EXPECT_FALSE(make_device(3, 874).IsNameInCharset("it's"));
    // A plain name passes both filters.
    EXPECT_TRUE(make_device(3, 874).IsNameInCharset("Joint 1"));
}

TEST(NameRules, FitNameToDevice) {
    QuelvStateMachine machine;
    // Family 846 keeps a 16-character name as it is; family 847 cuts to 20 characters and family
    // 874 to 16.
    std::string name = "ABCDEFGHIJKLMNOP";
    make_device(19, 846).FitNameToDevice(name);
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOP");
    name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    make_device(20, 847).FitNameToDevice(name);
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRST");
    name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    make_device(3, 874).FitNameToDevice(name);
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOP");
    name = "it's @ home";
    make_device(20, 847).FitNameToDevice(name);
    // Characters outside the charset are removed, not replaced, so dropping '@' leaves the two
    // spaces that surrounded it.
    EXPECT_EQ(name, "it's  home");
    name = "it's @ home";
    make_device(19, 846).FitNameToDevice(name);
    EXPECT_EQ(name, "its @ home");
}

}  // namespace

namespace {

// With no state machine registered, no charset filter applies, and FitNameToDevice only cuts 847
// names to 20 characters.
TEST(NameRules, WithoutStateMachineOnlyTheLengthIsCut) {
    // The assertion stops the test if a state machine is still registered.
    ASSERT_EQ(QXlib::DeviceTablesStateMachine(), nullptr);
    const QXlib::QXlib_BaseDevice w847 = make_device(20, 847);
    EXPECT_TRUE(w847.IsNameInCharset("a@b{}"));
    std::string name = "a@b{}ABCDEFGHIJKLMNOPQRST";
    w847.FitNameToDevice(name);
    EXPECT_EQ(name, "a@b{}ABCDEFGHIJKLMNO");
}

}  // namespace
