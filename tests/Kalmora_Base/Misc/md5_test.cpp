/*
 * Tests md5 against known digests: fixed message strings, runs of 'a' around the block boundary,
 * all 256 byte values and an embedded zero byte. md5 returns the 16 raw digest bytes, which hex
 * writes as lowercase hex for comparison.
 */
#include <string>

#include <gtest/gtest.h>

#include "Misc/md5.h"

namespace {

// Each byte gives two digits, high nibble first, so 0xd4 becomes "d4".
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

struct Vector {
    std::string input;
    const char* digest;
};

// 768 bytes, 0 to 255 three times, so every byte value is hashed, including zero and those above
// 127.
std::string all_bytes_three_times() {
    std::string s;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) {
            s += static_cast<char>(b);
        }
    }
    return s;
}

}  // namespace

TEST(Md5, RfcTestSuite) {
    const Vector vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Vector& v : vectors) {
        EXPECT_EQ(hex(md5(v.input)), v.digest) << '"' << v.input << '"';
    }
}

// Around 56 and 64 bytes the padding and the length move into a block of their own.
// Digests of runs of "a" as md5sum computes them.
TEST(Md5, LengthsAroundTheBlockBoundary) {
    // With one padding byte and 8 length bytes, 55 bytes still fit in one 64-byte block while 56
    // need a second; 64 and 65 reach into a second block of input.
    const std::pair<std::size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(hex(md5(std::string(length, 'a'))), digest) << length << " bytes";
    }
}

TEST(Md5, ResultIsSixteenRawBytesOfAnyInputBytes) {
    std::string digest = md5(all_bytes_three_times());
    ASSERT_EQ(digest.size(), 16u);
    EXPECT_EQ(hex(digest), "e6899eaaf06fd702f3ed3f988eb19362");
    // A zero byte is part of the input, not its end.
    EXPECT_NE(md5(std::string("abc\0", 4)), md5("abc"));
}
