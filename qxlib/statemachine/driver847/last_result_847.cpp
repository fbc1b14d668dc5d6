// The last live result of an 847 wrench: each polled KEY_LAST_RESULT record becomes the
// machine's QXlib_LastResult, repetitions dropped, new results handed to the last-result slot.

#include <cstdio>
#include <string>

#include "records/DeviceTables.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/Rounding.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// Byte offsets of the KEY_LAST_RESULT record.
namespace last847 {
constexpr size_t kByte0 = 0;
constexpr size_t kByte1 = 1;
constexpr size_t kTorque = 5;         // signed 24 bits, thousandths
constexpr size_t kAngle = 8;          // signed 16 bits, tenths of a degree
constexpr size_t kEvaluation = 11;    // bits 0-1
constexpr size_t kId = 12;            // 32 bits
constexpr size_t kTargetTorque = 20;  // signed 32 bits, thousandths of N·m
constexpr size_t kTolerance1 = 24;    // unsigned 16 bits, 32768 = 100
constexpr size_t kTolerance2 = 26;
constexpr size_t kTargetAngle = 36;  // signed 16 bits, tenths of a degree
constexpr size_t kAngleTolerance1 = 38;
constexpr size_t kAngleTolerance2 = 40;
constexpr size_t kModes = 48;  // bits 4-5 torque tolerance mode, 6-7 angle tolerance mode
constexpr size_t kUnit = 49;   // bits 0-2
constexpr size_t kText = 52;
constexpr size_t kTextSize = 20;
}  // namespace last847

constexpr int kNoEvaluation = 3;
// Tolerance raw values count 100 in 32768 steps.
constexpr double kToleranceScale = 100.0 / 32768.0;

int32_t signed24(const unsigned char* p) {
    uint32_t value =
        static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
    if (value & 0x800000u) {
        value |= 0xFF000000u;
    }
    return static_cast<int32_t>(value);
}

// Modes 2 and 3 give the tolerance as a percentage of the target.
bool percent_mode(unsigned mode) {
    return mode == 2 || mode == 3;
}

}  // namespace

void QuelvStateMachine::result_received(const KEY_LAST_RESULT& record) {
    using namespace last847;
    const unsigned char* r = record.data.data();
    QXlib_LastResult& last = lastResult;
    const uint32_t id = GetLE32(r + kId);
    const int torque = signed24(r + kTorque);
    if (id == last.resultId && torque == last.torque) {
        return;
    }
    last.resultId = id;
    last.torque = torque;
    ++last.counter;
    last.angle = static_cast<int16_t>(GetLE16(r + kAngle));
    last.unit = static_cast<int>(GetBits(r[kUnit], 0, 3));
    last.result = static_cast<int>(GetBits(r[kEvaluation], 0, 2));
    const int32_t target = static_cast<int32_t>(GetLE32(r + kTargetTorque));
    last.targetTorque =
        RoundToInt(target * 0.001 * UnitFactor(static_cast<unsigned char>(last.unit)) * 100.0);
    last.targetAngle = static_cast<int16_t>(GetLE16(r + kTargetAngle));
    last.recordByte0 = r[kByte0];
    last.recordByte1 = r[kByte1];
    last.text = DeviceTextToUtf8(StripNul(std::string(reinterpret_cast<const char*>(r + kText), kTextSize)));

    last.torqueTolerance1 = last.torqueTolerance2 = 0;
    last.angleTolerance1 = last.angleTolerance2 = 0;
    if (last.result != kNoEvaluation) {
        const double t1 = GetLE16(r + kTolerance1) * kToleranceScale;
        const double t2 = GetLE16(r + kTolerance2) * kToleranceScale;
        const double a1 = GetLE16(r + kAngleTolerance1) * kToleranceScale;
        const double a2 = GetLE16(r + kAngleTolerance2) * kToleranceScale;
        if (percent_mode(GetBits(r[kModes], 4, 2))) {
            const double target_units = last.targetTorque * 0.01;
            last.torqueTolerance1 = RoundToInt(t1 / 100.0 * target_units * 10.0);
            last.torqueTolerance2 = RoundToInt(t2 / 100.0 * target_units * 10.0);
        } else {
            last.torqueTolerance1 = RoundToInt(t1 * 10.0);
            last.torqueTolerance2 = RoundToInt(t2 * 10.0);
        }
        if (percent_mode(GetBits(r[kModes], 6, 2))) {
            const double target_degrees = last.targetAngle * 0.1;
            last.angleTolerance1 = RoundToInt(a1 / 100.0 * target_degrees * 10.0);
            last.angleTolerance2 = RoundToInt(a2 / 100.0 * target_degrees * 10.0);
        } else {
            last.angleTolerance1 = RoundToInt(a1 * 10.0);
            last.angleTolerance2 = RoundToInt(a2 * 10.0);
        }
    }

    if (cb_LastResult != nullptr) {
        cb_LastResult(last);
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", last.torque * 0.001);
        std::fputs(("Callback result_received with torque " + std::string(text) + " called\n").c_str(),
                   stdout);
        std::fflush(stdout);
    }
}

}  // namespace QXlib
