#pragma once

// The simulator's own telegram coder, kept apart from the program's so that a fault in one
// cannot hide in the other.
//
// On the wire: start byte (0xAB from the program, 0xAE from the wrench), length L (command
// plus payload), command, L - 1 payload bytes, checksum = sum of all bytes before it mod 256.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kProgramStart = 0xAB;
constexpr std::uint8_t kWrenchStart = 0xAE;

struct Telegram {
    std::uint8_t start = 0;
    std::uint8_t command = 0;
    Bytes payload;
    bool checksum_ok = true;

    // Payload bytes i..i+3, least significant first.
    std::uint32_t u32_at(std::size_t i) const;
};

// Appends bytes at the end. Growing by resize and copy rather than insert: GCC 12's bounds
// warning misfires on inserts into short vectors in optimised builds.
template <class It>
void append(Bytes& to, It first, It last) {
    std::size_t at = to.size();
    to.resize(at + static_cast<std::size_t>(std::distance(first, last)));
    std::copy(first, last, to.begin() + static_cast<std::ptrdiff_t>(at));
}
inline void append(Bytes& to, const Bytes& from) {
    append(to, from.begin(), from.end());
}

// "AB 06 BF 00 00 00 00 01 71" style, for messages.
std::string hex(const Bytes& bytes);

// A whole telegram with its length byte and checksum.
Bytes encode(std::uint8_t start, std::uint8_t command, const Bytes& payload);

// Splits a byte stream into telegrams. Bytes that cannot start one (and a length byte of 0)
// are counted as noise and skipped; a telegram whose checksum does not match is delivered
// with checksum_ok false.
class TelegramDecoder {
public:
    // Feeds bytes; returns the telegrams they completed.
    std::vector<Telegram> feed(const std::uint8_t* data, std::size_t n);
    std::size_t noise() const { return noise_; }
    // Drops a half-received telegram.
    void reset();

private:
    Bytes pending_;  // start, length, command, payload... of the telegram being received
    std::size_t noise_ = 0;
};

}  // namespace sim
