#pragma once

// What the 846 driver's files share: the command bytes of the family, the ids of its memory
// records, the steps it runs, and the driver state that lives as long as the program (one
// wrench is served at a time).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QXlib {

namespace cmd846 {
constexpr uint8_t kReadInfo = 0x01;      // READ_INFO: nominal torque
constexpr uint8_t kBeginWrite = 0x02;    // before the first memory block
constexpr uint8_t kReadFirmware = 0x03;  // READ_FW (older hardware)
constexpr uint8_t kMemoryLength = 0x04;
constexpr uint8_t kEraseMemory = 0x0F;  // ERASE MEM
constexpr uint8_t kPing = 0x10;
constexpr uint8_t kReadMemory = 0x12;      // KEY_READ_MEMORY, one-byte index (older hardware)
constexpr uint8_t kSetMemory = 0x14;       // KEY_SET_MEM, one record per block
constexpr uint8_t kReadMemoryLong = 0x19;  // KEY_READ_MEMORY_LONG, four-byte index (newer hardware)
constexpr uint8_t kSetClock = 0x21;        // newer hardware
constexpr uint8_t kReadPresets = 0xB0;
constexpr uint8_t kSetPresets = 0xB1;  // KEY_SET_PRESETS
}  // namespace cmd846

// Ids of the records of 846 wrench memory (KENNUNG, the first byte of a record). Ids below
// kFirstLive mark deleted records.
namespace kennung846 {
constexpr uint8_t kFirstLive = 0x80;
constexpr uint8_t kJoint = 0xE0;     // KENNUNG_SCHRAUBFALL
constexpr uint8_t kResult = 0xE1;    // KENNUNG_SCHRAUBVORGANG
constexpr uint8_t kSequence = 0xE8;  // KENNUNG_ABLAUFPLAN
constexpr uint8_t kEnd = 0xFF;       // first byte of the answer past the last record
constexpr uint32_t kJointLength = 44;
constexpr uint32_t kSequenceLength = 34;
}  // namespace kennung846

// Steps of the 846 driver.
namespace step846 {
constexpr int kConnected = 4;
constexpr int kReadInfo = 6;
constexpr int kPing = 8;
constexpr int kReadMemory = 9;
constexpr int kErase = 10;
constexpr int kWriteBlocks = 11;
constexpr int kSetClock = 12;
constexpr int kReadFirmware = 29;
constexpr int kReadPresets = 32;
constexpr int kWritePresets = 33;
}  // namespace step846

// Hardware revisions below this one speak the older variant: firmware request, one-byte
// record index, no clock.
constexpr int kNewerHardware846 = 2;
// The highest one-byte record index; its answer ends the reading.
constexpr uint8_t kLastShortIndex846 = 255;
// The block number that says the begin-write command is still to be sent.
constexpr int32_t kBeginWriteMark846 = 256;

// The process-wide state of the 846 driver: the reading part is reset on entering the memory
// step, the writing part on entering the write step.
struct DriverState846 {
    int32_t memoryLength = -1;  // -1: not yet asked
    uint8_t shortIndex = 0;
    int32_t longIndex = 0;
    bool endOfMemory = false;
    int32_t blockNumber = kBeginWriteMark846;
};
DriverState846& driverState846();

// Which bytes of an 846 presets struct are passwords (the worker password and the password).
std::vector<bool> PasswordBytes846(size_t structSize);

}  // namespace QXlib
