/*
 * Computes an MD5 digest in one pass. update fills a 64-byte buffer and hashes each full block
 * with transform. finish appends the padding and the bit length through update itself, so the last
 * blocks take the same path, and then it reads the digest out of the four state words. finish
 * wipes the context, so a context serves one digest only, which is how md5 uses it.
 */
#include "Misc/md5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Per-step shift amounts of the four rounds.
constexpr std::array<unsigned, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// T[i] = floor(abs(sin(i + 1)) * 2^32), typed from the RFC's table.
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Every shift taken from kShift lies between 4 and 23, so 32 - n never makes an out-of-range
// shift.
std::uint32_t rotate_left(std::uint32_t x, unsigned n) {
    return (x << n) | (x >> (32 - n));
}

class Md5 {
public:
    void update(const unsigned char* data, std::size_t size) {
        // The length counts bits, so it wraps modulo 2^64, as the length field does.
        bit_count_ += static_cast<std::uint64_t>(size) * 8;
        while (size > 0) {
            // Takes only what fits in the current block, so input of any size can be split across
            // calls.
            std::size_t take = std::min(size, buffer_.size() - buffered_);
            std::memcpy(buffer_.data() + buffered_, data, take);
            buffered_ += take;
            data += take;
            size -= take;
            // A full block is hashed at once, so buffered_ stays below 64 between calls.
            if (buffered_ == buffer_.size()) {
                transform(buffer_.data());
                buffered_ = 0;
            }
        }
    }

    std::string finish() {
        // One 0x80 byte, zeros up to 56 bytes modulo 64, then the message length in
        // bits as 8 bytes little-endian.
        std::uint64_t bits = bit_count_;
        unsigned char pad[64] = {0x80};
        // Example: 50 bytes buffered need 6 padding bytes to reach 56. 60 bytes buffered need 60,
        // which brings the total to 120, that is 56 in the next block.
        std::size_t pad_size = buffered_ < 56 ? 56 - buffered_ : 120 - buffered_;
        update(pad, pad_size);
        unsigned char length[8];
        for (int i = 0; i < 8; ++i) {
            length[i] = static_cast<unsigned char>(bits >> (8 * i));
        }
        // The length fills bytes 56 to 63, so this update always ends exactly on a block boundary.
        update(length, sizeof length);

        std::string digest(16, '\0');
        // Each state word is written least significant byte first.
        for (int word = 0; word < 4; ++word) {
            for (int i = 0; i < 4; ++i) {
                digest[4 * word + i] = static_cast<char>(state_[word] >> (8 * i));
            }
        }
        // The context held everything about the input; leave nothing of it behind.
        state_.fill(0);
        buffer_.fill(0);
        bit_count_ = 0;
        return digest;
    }

private:
    void transform(const unsigned char* block) {
        std::uint32_t x[16];
        // Input words are read little-endian, independent of the host's byte order.
        for (int i = 0; i < 16; ++i) {
            x[i] = static_cast<std::uint32_t>(block[4 * i]) |
                   static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
                   static_cast<std::uint32_t>(block[4 * i + 2]) << 16 |
                   static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
        }
        std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        for (unsigned i = 0; i < 64; ++i) {
            std::uint32_t f;
            unsigned k;
            // Each 16-step round uses its own mixing function and its own order of input words,
            // given by k.
            unsigned round = i / 16;
            if (round == 0) {
                f = (b & c) | (~b & d);
                k = i;
            } else if (round == 1) {
                f = (b & d) | (c & ~d);
                k = (5 * i + 1) % 16;
            } else if (round == 2) {
                f = b ^ c ^ d;
                k = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                k = (7 * i) % 16;
            }
            // The shift depends on the round and on the step's position within a group of four.
            std::uint32_t rotated = rotate_left(a + f + x[k] + kSine[i], kShift[4 * round + i % 4]);
            // The four registers rotate one place per step, and only b takes the new value.
            a = d;
            d = c;
            c = b;
            b = b + rotated;
        }
        // The block's result is added to the previous state rather than replacing it.
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
    }

    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t bit_count_ = 0;
    std::array<unsigned char, 64> buffer_{};
    std::size_t buffered_ = 0;
};

}  // namespace

// A fresh context per call keeps calls independent.
std::string md5(const std::string& bytes) {
    Md5 context;
    context.update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return context.finish();
}
