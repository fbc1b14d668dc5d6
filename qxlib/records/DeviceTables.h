#pragma once

#include <map>
#include <string>
#include <utility>

namespace QXlib {

class QuelvStateMachine;

// Process-wide tables of the wrench types, filled once when the state machine is built.

// Wrench character set: the three bytes that differ from ASCII, with their UTF-8 text.
const std::map<unsigned char, std::string>& DeviceCharMap();

// Type code -> first and last Device_Type of that wrench type's sizes.
const std::map<int, std::pair<int, int>>& TypeSpanTable();

// (Device_Type, torque unit) -> (minimum, maximum) torque in that unit.
using TorqueRangeKey = std::pair<int, int>;
using TorqueRange = std::pair<float, float>;
// The row for (type, unit); a missing row is added as (0, 0) and returned. Safe to call from
// the GUI thread and the state machine's thread at the same time.
TorqueRange LookupTorqueRange(int device_type, int unit);
// A copy of the whole torque range table.
std::map<TorqueRangeKey, TorqueRange> TorqueRangeTableSnapshot();

// (torque unit, Device_Type) -> torque step of the 874 sizes: the tenths digit of a torque
// must be divisible by it.
const std::map<std::pair<int, int>, int>& TorqueStepTable();

// Stores the state machine and fills the tables; a second call changes nothing.
void InitDeviceTables(QuelvStateMachine* machine);
// The state machine of the last InitDeviceTables, null before and after its end.
QuelvStateMachine* DeviceTablesStateMachine();
// Called by an ending state machine: the tables stay, the pointer to it goes.
void ReleaseDeviceTablesStateMachine(QuelvStateMachine* machine);

// Wrench character set -> UTF-8 and back.
std::string DeviceTextToUtf8(const std::string& text);
std::string Utf8ToDeviceText(const std::string& text);

}  // namespace QXlib
