#pragma once

#include <QDateTime>

#include <cstdint>

// The calibration date as the device record keeps it: the wrench stores an unsigned 32-bit count
// of seconds, the record keeps it widened with its sign.
inline int64_t calibrationDateSeconds(const QDateTime& dateTime) {
    const auto seconds = static_cast<uint32_t>(dateTime.toSecsSinceEpoch());
    return static_cast<int32_t>(seconds);
}
