#pragma once

// What the 874 driver's files share: the command bytes of the family, the steps it runs, the
// layout of its memory image, and the driver state that lives as long as the program (one
// wrench is served at a time).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QXlib {

namespace cmd874 {
constexpr uint8_t kReadInfo = 0x01;      // READ_INFO: nominal torque in thousandths of N·m
constexpr uint8_t kCapabilities = 0x05;  // CAPABILITIES
constexpr uint8_t kReadHardware = 0x06;  // READ_HW
constexpr uint8_t kEraseMemory = 0x0F;   // ERASE MEM
constexpr uint8_t kPing = 0x10;
constexpr uint8_t kReadSegment = 0x12;  // READ MEM SEG: segment number, two bytes
constexpr uint8_t kMemorySize = 0x13;
constexpr uint8_t kSetClock = 0x21;
constexpr uint8_t kReadPresets = 0xB0;  // READ_PRESETS
constexpr uint8_t kSetPresets = 0xB1;   // SET PRESETS
}  // namespace cmd874

// Steps of the 874 driver.
namespace step874 {
constexpr int kConnected = 4;
constexpr int kReadInfo = 6;
constexpr int kPing = 8;
constexpr int kReadMemory = 9;
constexpr int kErase = 10;
constexpr int kSetClock = 12;
constexpr int kReadHardware = 30;
constexpr int kReadPresets = 32;
constexpr int kWritePresets = 33;
constexpr int kCapabilities = 34;
}  // namespace step874

namespace image874 {
// The wrench memory as it is read: 2560 segments of 128 bytes.
constexpr size_t kSize = 0x50000;
constexpr size_t kSegmentSize = 128;
constexpr uint16_t kLastSegment = 0x9FF;
// Bytes of a joint-setting record: its id, then the 18-byte joint struct.
constexpr uint8_t kJoint = 0x07;  // KENNUNG_SCHRAUBFALL
constexpr size_t kJointRecordLength = 19;
// The segment answers are longer than the link's usual telegrams.
constexpr uint8_t kSegmentTelegramLimit = 137;
// The wrench counts its clock from 2003-12-31 23:00 UTC.
constexpr int64_t kClockEpoch = 1072911600;
// Segment number and status before the data of a segment answer.
constexpr size_t kSegmentHeader = 3;
}  // namespace image874

// The process-wide state of the 874 driver, reset on entering the memory step.
struct DriverState874 {
    int32_t remainingSize = -1;  // -1: not yet asked
    uint16_t segmentNumber = 0;
    int32_t fillOffset = 0;
    std::vector<unsigned char> image = std::vector<unsigned char>(image874::kSize, 0xFF);
};
DriverState874& driverState874();

// Which bytes of the 18-byte 874 presets struct are secret (the password).
std::vector<bool> PasswordBytes874();

}  // namespace QXlib
