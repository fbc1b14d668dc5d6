/*
 * Tests QXlib_Device, which adds online state, a serial number, feature switches and values,
 * presets, a direct joint, loads and messages to the base identity. InitFromTypeCode brings a
 * record online and sets its feature switches by type. The ConnectedDevice fixture fills the state
 * machine's main information block, which RegisterConnected and GetTypeFromMA read. Further tests
 * cover Reset, the version getters, factory defaults with preset images, and merging the direct
 * joint; the last test drives torque range lookups from two threads.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Misc/EntryValueBool.h"
#include "record_fixture.h"
#include "records/DeviceTables.h"
#include "records/QXlib_Device.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// Collects the features whose switch is off, so each row can list only the exceptions.
std::set<int> features_off(const QXlib_Device& device) {
    std::set<int> off;
    for (const auto& [feature, on] : device.get_FeatureSwitches()) {
        if (!on) {
            off.insert(feature);
        }
    }
    return off;
}

TEST(Device, Defaults) {
    QXlib_Device d;
    EXPECT_EQ(d.get_TypeCode(), 255);
    EXPECT_EQ(d.get_ModelFamily(), 255);
    EXPECT_EQ(d.get_DeviceType(), -1);
    EXPECT_FALSE(d.IsOnline());
    EXPECT_EQ(d.get_SerialNumber(), 0u);
    EXPECT_TRUE(d.resultsCarryEvaluation);
    EXPECT_EQ(d.lockState, 0);
    EXPECT_TRUE(d.get_FeatureSwitches().empty());
    EXPECT_TRUE(d.get_FeatureValues().empty());
}

TEST(Device, FeatureSwitchesPerFamily) {
    struct Row {
        int type_code;
        std::set<int> off;
        bool value0;
    };
    // Of 18 switches, type 24 turns off five, types 19 and 18 turn off 6 and 12, and the rest turn
    // off none. Only types 24, 20 and 96 get feature value 0, and it is set to true.
    const Row rows[] = {{24, {6, 8, 9, 10, 12}, true}, {20, {}, true},       {96, {}, true},
                        {19, {6, 12}, false},          {18, {6, 12}, false}, {3, {}, false}};
    for (const Row& r : rows) {
        QXlib_Device d;
        d.InitFromTypeCode(r.type_code);
        EXPECT_TRUE(d.IsOnline());
        EXPECT_EQ(d.get_TypeCode(), r.type_code);
        EXPECT_EQ(d.get_FeatureSwitches().size(), 18u) << r.type_code;
        EXPECT_EQ(features_off(d), r.off) << r.type_code;
        EXPECT_EQ(d.get_FeatureValues().count(0), r.value0 ? 1u : 0u) << r.type_code;
        if (r.value0) {
            EXPECT_TRUE(d.get_FeatureValues().at(0)->as_bool());
            EXPECT_EQ(d.get_FeatureValues().size(), 1u);
        } else {
            EXPECT_TRUE(d.get_FeatureValues().empty());
        }
    }
    QXlib_Device d;
    d.InitFromTypeCode(24);
    EXPECT_EQ(d.get_ModelFamily(), 847);
    // Type 24 belongs to family 847 and keeps switch 11 on.
    EXPECT_TRUE(d.get_FeatureSwitches().at(11));
}

TEST(Device, WrenchWithoutDriver) {
    QXlib_Device d;
    try {
        // Type 34 makes InitDefDevParams throw. The state set before the throw stays: online, type
        // code 34, family 829, and 18 switches, all on.
        d.InitFromTypeCode(34);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(), "void QXlib::QXlib_Device::InitDefDevParams()");
    }
    EXPECT_TRUE(d.IsOnline()) << "set before the features";
    EXPECT_EQ(d.get_TypeCode(), 34);
    EXPECT_EQ(d.get_ModelFamily(), 829);
    EXPECT_EQ(d.get_FeatureSwitches().size(), 18u);
    EXPECT_TRUE(features_off(d).empty());
}

TEST(Device, GetFeature) {
    QXlib_Device d;
    d.InitFromTypeCode(20);
    // get_Feature returns the value cell and whether the switch is on.
    auto zero = d.get_Feature(0);
    EXPECT_TRUE(zero.second);
    EXPECT_TRUE(zero.first->as_bool());
    auto three = d.get_Feature(3);
    EXPECT_TRUE(three.second);
    EXPECT_FALSE(three.first->has_value()) << "an empty cell is made";
    EXPECT_EQ(d.get_FeatureValues().count(3), 1u);
    // An unknown feature is entered as an off switch and gets no value cell.
    auto unknown = d.get_Feature(40);
    EXPECT_FALSE(unknown.second);
    EXPECT_EQ(d.get_FeatureSwitches().count(40), 1u) << "entered as off";
    EXPECT_EQ(d.get_FeatureValues().count(40), 0u);
    QXlib_Device t24;
    t24.InitFromTypeCode(24);
    EXPECT_FALSE(t24.get_Feature(8).second);
}

class ConnectedDevice : public ::testing::Test {
protected:
    // Main information: serial number 4711, range 10.000 to 100.000 N·m.
    void SetUp() override {
        unsigned char* info = machine.get_MainInformation();
        // The fields are little-endian: bytes 4 to 7 give 0x1267 = 4711, bytes 8 to 11 give 0x2710
        // = 10000, and bytes 12 to 15 give 0x0186A0 = 100000.
        const unsigned char block[16] = {0, 0, 0, 0, 0x67, 0x12, 0, 0, 0x10, 0x27, 0, 0, 0xA0, 0x86, 0x01, 0};
        std::copy(block, block + 16, info);
    }
    RecordingStateMachine machine{true};
};

TEST_F(ConnectedDevice, TypeFromTheMeasuringRange) {
    QXlib_BaseDevice block = make_identity(22, 847);
    EXPECT_EQ(QXlib_Device::GetTypeFromMA(block, -1), -1) << "offline: measuring range 0";
    // Once the device is online, the results match the 10000 row of the measuring range cases: 22
    // for code 22, 5 for code 20, 34 for family 846 and 39 for family 874.
    machine.get_Device().InitFromTypeCode(22);
    EXPECT_EQ(QXlib_Device::GetTypeFromMA(block, -1), 22);
    EXPECT_EQ(QXlib_Device::GetTypeFromMA(make_identity(20, 847), -1), 5);
    EXPECT_EQ(QXlib_Device::GetTypeFromMA(make_identity(19, 846), -1), 34);
    EXPECT_EQ(QXlib_Device::GetTypeFromMA(make_identity(3, 874), -1), 39);
    try {
        // Family 829 has no mapping, so the call throws.
        QXlib_Device::GetTypeFromMA(make_identity(34, 829), -1);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(
            e.get_Message(),
            "static Device_Type QXlib::QXlib_Device::GetTypeFromMA(QXlib::QXlib_BaseDevice&, Device_Type)");
    }
}

TEST_F(ConnectedDevice, RegisterConnectedTakesTheMainInformation) {
    QXlib_Device& d = machine.get_Device();
    d.InitFromTypeCode(20);
    d.RegisterConnected();  // no database: nothing recorded
    // The serial number and limits come from the fixture's block; device type 5 follows from 10000
    // for type code 20.
    EXPECT_EQ(d.get_SerialNumber(), 4711u);
    EXPECT_EQ(d.get_LowerRangeLimit(), 10000);
    EXPECT_EQ(d.get_UpperRangeLimit(), 100000);
    EXPECT_EQ(d.get_DeviceType(), 5);
    // Capability 2 is set to 1 for type code 20 and to 0 for type code 24.
    EXPECT_EQ(d.get_Capability(2), 1);
    d.InitFromTypeCode(24);
    d.RegisterConnected();
    EXPECT_EQ(d.get_Capability(2), 0);
    EXPECT_EQ(d.get_DeviceType(), 5) << "type 24 has no size of its own at 10 N·m";
}

TEST_F(ConnectedDevice, ResetKeepsLoadsAndMessages) {
    QXlib_Device& d = machine.get_Device();
    d.InitFromTypeCode(20);
    d.RegisterConnected();
    d.lockState = 1;
    d.set_HardwareRevision(3);
    d.get_Presets().ident_number = "SN";
    d.get_DirectJoint().torque = 1234;
    // A 40-byte loads image and a 72-byte messages image; the messages image yields 16 entries.
    const Bytes loads(40, 0);
    d.get_Loads() = QXlib_Loads(d, ByteView(loads));
    d.get_Loads().load_counter = 99;
    Bytes messages(72, 0);
    d.get_Messages() = QXlib_Messages(d, ByteView(messages));
    d.get_Messages().clear_request = true;

    // Reset clears the identity, serial number, limits, switches, presets and direct joint, but
    // keeps the loads, messages, lock state, hardware revision and feature values.
    d.Reset();
    EXPECT_FALSE(d.IsOnline());
    EXPECT_EQ(d.get_TypeCode(), 255);
    EXPECT_EQ(d.get_ModelFamily(), 255);
    EXPECT_EQ(d.get_DeviceType(), -1);
    EXPECT_EQ(d.get_SerialNumber(), 0u);
    EXPECT_EQ(d.get_LowerRangeLimit(), 0);
    EXPECT_EQ(d.get_UpperRangeLimit(), 0);
    EXPECT_TRUE(d.get_FeatureSwitches().empty());
    EXPECT_TRUE(d.resultsCarryEvaluation);
    EXPECT_EQ(d.get_Presets().ident_number, "");
    EXPECT_EQ(d.get_DirectJoint().torque, 0);
    EXPECT_EQ(d.get_Loads().load_counter, 99);
    EXPECT_TRUE(d.get_Messages().clear_request);
    EXPECT_EQ(d.get_Messages().entries.size(), 16u);
    EXPECT_EQ(d.lockState, 1);
    EXPECT_EQ(d.get_HardwareRevision(), 3);
    EXPECT_EQ(d.get_FeatureValues().count(0), 1u) << "feature values stay too";
}

TEST_F(ConnectedDevice, Versions) {
    // what the identification stores in the telegram core's device information
    lsm_machine* info = machine.machine();
    info->hardware_version = 4;
    const uint8_t versions[8] = {1, 2, 3, 0, 7, 5, 2, 0};  // bootloader 3.2.1, firmware 2.5.7
    // version[0] to version[2] hold the bootloader's patch, minor and major numbers; version[4] to
    // version[6] hold the firmware's patch, minor and major numbers.
    std::copy(versions, versions + 8, info->version);
    // These getters are static and read the telegram core's machine, not a device record.
    EXPECT_EQ(QXlib_Device::get_HardwareVersion(), 4);
    EXPECT_EQ(QXlib_Device::get_BootloaderVersionMajor(), 3);
    EXPECT_EQ(QXlib_Device::get_BootloaderVersionMinor(), 2);
    EXPECT_EQ(QXlib_Device::get_BootloaderVersionPatch(), 1);
    EXPECT_EQ(QXlib_Device::get_FirmwareVersionMajor(), 2);
    EXPECT_EQ(QXlib_Device::get_FirmwareVersionMinor(), 5);
    EXPECT_EQ(QXlib_Device::get_FirmwareVersionPatch(), 7);
}

TEST_F(ConnectedDevice, FactoryDefaultsAndPresets) {
    QXlib_Device& d = machine.get_Device();
    d.InitFromTypeCode(20);
    d.RegisterConnected();
    // After factory defaults the direct joint holds torque 10000, equal to the lower limit here,
    // and type code 20.
    d.SetToFactoryDefaults();
    EXPECT_EQ(d.get_DirectJoint().torque, 10000);
    EXPECT_EQ(d.get_DirectJoint().get_TypeCode(), 20);
    EXPECT_EQ(d.get_Presets().second_password, "7315");
    std::string image;
    d.AppendPresetsToBuffer(image);
    // The 847 preset image takes 44 bytes.
    EXPECT_EQ(image.size(), 44u);
    EXPECT_EQ(static_cast<uint8_t>(image[0]), 0x86);

    // A presets record that never saw a wrench takes the device's identity.
    d.get_Presets() = QXlib_DevicePresets();
    image.clear();
    d.AppendPresetsToBuffer(image);
    EXPECT_EQ(image.size(), 44u);
    // Writing the image gives an unassigned presets record the device's type code.
    EXPECT_EQ(d.get_Presets().get_TypeCode(), 20);
}

TEST_F(ConnectedDevice, MergeDirectJointForThe874) {
    QXlib_Device& d = machine.get_Device();
    d.InitFromTypeCode(3);
    d.set_DeviceType(39);
    d.get_Presets().AssignBaseDevice(d);
    d.get_DirectJoint().unit = 2;
    d.get_DirectJoint().extension = 25.0f;
    d.get_DirectJoint().torque = 1000;
    d.get_DirectJoint().method = 1;
    // Merging copies the direct joint's unit into the presets.
    d.MergeDirectJoint();
    EXPECT_EQ(d.get_Presets().unit, 2);
    std::string image;
    d.AppendPresetsToBuffer(image);
    // The 874 image is 18 bytes: byte 0 holds torque 1000 in unit 2 as 100, and the low two bits
    // of byte 12 hold method 1.
    ASSERT_EQ(image.size(), 18u);
    EXPECT_EQ(static_cast<uint8_t>(image[0]), 100) << "10.0 ft·lb with one decimal";
    EXPECT_EQ(static_cast<uint8_t>(image[12]) & 0x03, 1);
}

// ---- process-wide tables -------------------------------------------------------------------------

TEST(DeviceTablesThreads, RangeLookupsFromTwoThreadsLoseNoRow) {
    QuelvStateMachine machine;
    const int rows_per_thread = 3000;
    // rows_per_thread is a constant, so the capture-less lambda can read it.
    auto work = [](int first_type) {
        for (int i = 0; i < rows_per_thread; ++i) {
            LookupTorqueRange(first_type + i, 3);  // ft·oz: never in the table, so every lookup adds a row
            LookupTorqueRange(5, 0);
        }
    };
    // Disjoint type ranges let every added row be checked afterwards, while the shared {5, 0}
    // lookup reads an existing row from both threads at once.
    std::thread a(work, 1000);
    std::thread b(work, 100000);
    a.join();
    b.join();
    const auto table = TorqueRangeTableSnapshot();
    for (int first : {1000, 100000}) {
        for (int i = 0; i < rows_per_thread; ++i) {
            ASSERT_EQ(table.count({first + i, 3}), 1u) << first + i;
        }
    }
    // The existing row keeps its values, 10 to 100.
    EXPECT_EQ(table.at({5, 0}), TorqueRange(10.0f, 100.0f));
}

}  // namespace
