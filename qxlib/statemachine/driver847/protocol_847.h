#pragma once

// What the 847 driver's files share: the command bytes of the family, the ids of the records
// of wrench memory, the length a record occupies there, the two conversions of older record
// layouts and the hex dumps of memory bytes with the password bytes masked.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/ByteView.h"
#include "statemachine/hex_dump.h"

namespace QXlib {

namespace cmd847 {
constexpr uint8_t kInfo = 0xC3;  // information request; the sub id says which
constexpr uint8_t kBeginWrite = 0x0F;
constexpr uint8_t kReadMemory = 0x12;  // SUBS_READ_MEMORY
constexpr uint8_t kSetMemory = 0x14;   // KEY_SET_MEM
constexpr uint8_t kLanguage = 0x15;    // KEY_SET_FONT
constexpr uint8_t kStartFirmware = 0x16;
constexpr uint8_t kSetClock = 0x21;
constexpr uint8_t kGetMessages = 0x22;  // KEY_GET_MSG
constexpr uint8_t kSetMessages = 0x23;  // KEY_SET_MSG
constexpr uint8_t kReload = 0x7B;
constexpr uint8_t kActivateJoint = 0xDC;  // KEY_ACTIVATE_JOINT
constexpr uint8_t kLock = 0xDE;           // KEY_LOCK
constexpr uint8_t kOnline = 0xDF;         // KEY_ONLINE
constexpr uint8_t kLastResult = 0xE1;     // KEY_GET_LAST_FASTENER

// Sub ids of kInfo.
constexpr uint8_t kSubMainInfo = 0x00;  // SUBKENN_MAIN_INFO
constexpr uint8_t kSubLoads = 0x03;     // SUBKENN_BELASTUNGEN
constexpr uint8_t kSubPing = 0xFF;

// Lock arguments.
constexpr uint8_t kLockQuery = 0x00;
constexpr uint8_t kLockOn = 0x01;
constexpr uint8_t kLockOff = 0xFF;

// The language request of kLanguage, and the refusal in byte 1 of its answer.
constexpr uint8_t kAskLanguage = 0x02;
constexpr uint8_t kLanguageRefused = 0xFE;

// Payload bytes a request carries behind the telegram parameter, and memory bytes in one
// write block (the block follows the two address bytes).
constexpr size_t kMaxRequestPayload = 64;
constexpr uint32_t kMaxWriteBlock = 62;
}  // namespace cmd847

// Ids of the records of 847 wrench memory. Ids below kFirstCid begin a stored result.
namespace cid847 {
constexpr uint8_t kFirstCid = 0x80;
constexpr uint8_t kDeleted = 0x80;                  // CID_DELETED
constexpr uint8_t kJointSettingsDeprecated = 0x81;  // CID_JOINT_SETTINGS_DEPRIACTED
constexpr uint8_t kSequence = 0x82;                 // CID_SEQUENCE
constexpr uint8_t kTimebase = 0x83;                 // CID_TIMEBASE
constexpr uint8_t kVersion = 0x85;                  // CID_VERSION
constexpr uint8_t kDefaults = 0x86;                 // CID_DEFAULTS
constexpr uint8_t kJointSettings = 0x87;            // CID_JOINT_SETTINGS (packed)
constexpr uint8_t kDirect = 0x88;                   // CID_DIREKT (packed)
constexpr uint8_t kSaveStruct = 0x89;               // CID_SAVE_STRUCT
constexpr uint8_t kJointSettingsExt = 0x8B;         // CID_JOINT_SETTINGS_EXT
constexpr uint8_t kDirectExt = 0x8C;                // CID_DIREKT_EXT
constexpr uint8_t kDefaults35QK2 = 0x8E;            // CID_DEFAULTS_35QK2

constexpr size_t kResultLength = 10;
constexpr size_t kResultLengthExtended = 12;
constexpr size_t kTimebaseLength = 6;
constexpr size_t kVersionLength = 4;
constexpr size_t kPackedPresetsLength = 40;
}  // namespace cid847

// Bytes the record beginning at record[0] occupies in memory: results by the layout (12 bytes
// with the extended layouts, else 10), CID records by their length byte made even (0 counts as
// 2). A CID record whose length byte is missing counts as 2.
size_t RecordLength847(ByteView record, bool extendedResults);

// The packed 26-byte joint form (ids 0x87, 0x88) unpacked into the 36-byte form (ids 0x8B,
// 0x8C) with the torque multiplier 1.00. `old` holds 26 bytes, `out` takes 36.
void ConvertJointRecordV1(const unsigned char* old, unsigned char* out);
// The packed 40-byte presets form unpacked into the 44-byte form. `old` holds 40 bytes, `out`
// takes 44.
void ConvertPresetsRecord40(const unsigned char* old, unsigned char* out);

// Which bytes of a run of memory records are password bytes (the two passwords of a presets
// record); the records begin at byte 0.
std::vector<bool> PasswordBytes847(ByteView memory, bool extendedResults);

}  // namespace QXlib
