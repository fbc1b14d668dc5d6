#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/QXlib_BaseDevice.h"

namespace QXlib {

// A record mapped from one wrench memory struct. It keeps the raw struct it was built from, so
// that writing it back patches only the fields the record knows and keeps every other byte.
class QXlib_BaseDevAdapter : public QXlib_BaseDevice {
public:
    static constexpr size_t kMaxStructLen = 70;

    // Takes the identity block of the device and at most 70 bytes of the struct.
    QXlib_BaseDevAdapter(const void* raw, size_t length, const QXlib_BaseDevice& device);
    QXlib_BaseDevAdapter(const QXlib_BaseDevAdapter&) = default;
    QXlib_BaseDevAdapter& operator=(const QXlib_BaseDevAdapter&) = default;
    ~QXlib_BaseDevAdapter() override = 0;

    virtual size_t get_DevStructLen() const { return raw_length_; }
    virtual void set_DeviceName(const std::string& name) = 0;
    // Appends the record's wrench form to a memory image; the byte is the record's id or slot.
    virtual void AppendToBuffer(std::string& buffer, unsigned char id) = 0;

    // Replaces the kept struct (at most 70 bytes).
    void set_DevStruct(const void* raw, size_t length);
    // Overwrites the kept struct with as many bytes as it holds now.
    void set_DevStructBytes(const void* raw);
    const unsigned char* get_DevStruct() const { return raw_; }

    // Takes the identity block of the state machine's connected wrench (none: nothing changes).
    void AssignConnectedDevice();

    // The record's name as read from the wrench.
    std::string name;

protected:
    unsigned char* raw() { return raw_; }
    size_t raw_length() const { return raw_length_; }
    void set_raw_length(size_t length) { raw_length_ = length < kMaxStructLen ? length : kMaxStructLen; }
    // Gives the kept struct another length: its bytes stay as far as they reach, the rest
    // reads as zeros.
    void resize_raw(size_t length);

private:
    unsigned char raw_[kMaxStructLen] = {};
    size_t raw_length_ = 0;
};

// ---- raw byte helpers shared by the records and the protocol drivers ----------------------

// Two lowercase hexadecimal digits, high nibble first.
std::string ByteToHex(unsigned char byte);

// Torque units of every record: 0 N·m, 1 in·lb, 2 ft·lb, 3 ft·oz, 4 cN·m, 5 in·oz.
// Factor from newton metres to the unit (1.0 for N·m and any unknown index).
double UnitFactor(unsigned char unit);

// The 846 and 874 structs number the units 0 N·m, 1 ft·lb, 2 in·lb; the records use the
// indices above. The two numberings swap 1 and 2 and read anything else as N·m, so the one
// mapping serves both ways.
inline int SwapUnitCode(int unit) {
    return unit == 1 ? 2 : unit == 2 ? 1 : 0;
}

// Writes exactly `width` bytes: the text, cut or padded with spaces; no terminator.
void StringToField(const std::string& text, void* field, size_t width);
// The `width` bytes of the field (zero bytes included) without trailing spaces.
void FieldToString(std::string& text, const void* field, size_t width);

// Four-digit numbers of the 874 structs, one decimal digit per nibble.
std::string BcdToString(uint16_t value);
uint16_t StringToBcd(const std::string& text);

// Little-endian access to the wrench structs.
inline uint16_t GetLE16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t GetLE32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutLE16(unsigned char* p, uint32_t value) {
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}
inline void PutLE32(unsigned char* p, uint32_t value) {
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
    p[2] = static_cast<unsigned char>(value >> 16);
    p[3] = static_cast<unsigned char>(value >> 24);
}
float GetFloatLE(const unsigned char* p);
void PutFloatLE(unsigned char* p, float value);

// Flag bits and bit fields inside one byte of a wrench struct.
inline bool GetBit(unsigned char byte, int n) {
    return (byte >> n) & 1;
}
inline void PutBit(unsigned char& byte, int n, bool on) {
    byte = static_cast<unsigned char>(on ? (byte | (1u << n)) : (byte & ~(1u << n)));
}
// The bits [first, first + count) of the byte.
inline unsigned GetBits(unsigned char byte, int first, int count) {
    return (byte >> first) & ((1u << count) - 1);
}
// Puts `value` into the bits [first, first + count) of the byte.
inline void PutBits(unsigned char& byte, int first, int count, unsigned value) {
    const unsigned mask = ((1u << count) - 1) << first;
    byte = static_cast<unsigned char>((byte & ~mask) | ((value << first) & mask));
}

}  // namespace QXlib
