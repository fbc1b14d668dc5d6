/*
 * Holds the raw bytes of a wrench struct in a fixed buffer and supplies helpers that turn bytes
 * into program values and back. set_DevStruct sets the length and refills the buffer,
 * set_DevStructBytes refills it at the current length, and resize_raw changes the length while
 * keeping the old bytes.
 */
#include "records/QXlib_BaseDevAdapter.h"

#include <cstring>

#include "Misc/itos.h"
#include "records/DeviceTables.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

QXlib_BaseDevAdapter::QXlib_BaseDevAdapter(const void* raw, size_t length, const QXlib_BaseDevice& device)
    : QXlib_BaseDevice(device) {
    set_DevStruct(raw, length);
}

QXlib_BaseDevAdapter::~QXlib_BaseDevAdapter() = default;

void QXlib_BaseDevAdapter::set_DevStruct(const void* raw, size_t length) {
    set_raw_length(length);
    // The whole buffer is cleared first, so bytes past the new length are zero.
    std::memset(raw_, 0, sizeof raw_);
    // Without bytes the struct keeps its length and reads as zeros.
    if (raw != nullptr && raw_length_ > 0) {
        // Copies raw_length_ bytes, the length that set_raw_length stored, not length itself.
        std::memcpy(raw_, raw, raw_length_);
    }
}

void QXlib_BaseDevAdapter::set_DevStructBytes(const void* raw) {
    if (raw != nullptr && raw_length_ > 0) {
        std::memcpy(raw_, raw, raw_length_);
    }
}

void QXlib_BaseDevAdapter::resize_raw(size_t length) {
    if (raw_length_ == length) {
        return;
    }
    unsigned char kept[kMaxStructLen] = {};
    // kept is zero past the old length, so growing the struct leaves the new tail zero.
    std::memcpy(kept, raw_, raw_length_);
    set_DevStruct(kept, length);
}

void QXlib_BaseDevAdapter::AssignConnectedDevice() {
    // Does nothing while no state machine is stored in the device tables.
    if (const QuelvStateMachine* machine = DeviceTablesStateMachine()) {
        AssignBaseDevice(machine->get_Device());
    }
}

std::string ByteToHex(unsigned char byte) {
    static const char kDigits[] = "0123456789abcdef";
    // Lowercase, high nibble first: 0xA5 gives "a5".
    return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

// A torque in N·m times this factor gives the torque in that unit, for example 100 for cN·m.
double UnitFactor(unsigned char unit) {
    switch (unit) {
        case 1:
            return 8.85074577;  // in·lb
        case 2:
            return 0.73756215;  // ft·lb
        case 3:
            return 11.80099436;  // ft·oz
        case 4:
            return 100.0;  // cN·m
        case 5:
            return 141.61193228;  // in·oz
        default:
            return 1.0;  // N·m and anything unknown
    }
}

void StringToField(const std::string& text, void* field, size_t width) {
    unsigned char* out = static_cast<unsigned char*>(field);
    const size_t n = text.size() < width ? text.size() : width;
    std::memcpy(out, text.data(), n);
    // Shorter text is padded with spaces, longer text is cut at width, and no terminator is
    // written.
    std::memset(out + n, ' ', width - n);
}

void FieldToString(std::string& text, const void* field, size_t width) {
    text.assign(static_cast<const char*>(field), width);
    const size_t end = text.find_last_not_of(' ');
    // Trailing spaces are dropped, and an all-space field becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
}

std::string BcdToString(uint16_t value) {
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += itos((value >> shift) & 0x0F);
    }
    return text;
}

uint16_t StringToBcd(const std::string& text) {
    // Text of four or more characters keeps its first four; shorter text is padded on the left
    // with '0', so "42" gives 0x0042.
    std::string digits = text.size() > 3 ? text.substr(0, 4) : std::string(4 - text.size(), '0') + text;
    uint16_t value = 0;
    for (char c : digits) {
        value = static_cast<uint16_t>((value << 4) | ((c - '0') & 0x0F));
    }
    return value;
}

float GetFloatLE(const unsigned char* p) {
    const uint32_t bits = GetLE32(p);
    float value;
    // memcpy copies the bit pattern without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutFloatLE(unsigned char* p, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutLE32(p, bits);
}

}  // namespace QXlib
