/*
 * Tests that QXlib_Messages and QXlib_Loads read device struct bytes into keyed entries, write
 * them back through AppendToBuffer, and reject the wrong device family or input that is too short.
 * The helper functions build struct images in little-endian order, one byte at a time. wrench847
 * makes a family-847 identity whose capability 8 turns on the extended load struct. Each test
 * builds a record from a ByteView and then checks its fields, its struct length or the buffer it
 * writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "record_fixture.h"
#include "records/QXlib_Loads.h"
#include "records/QXlib_Messages.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// Message struct: word 0x1234, active mask 0xFFFE (only message 0 active), counters 0..15 with
// message i counted i times (message 0 never), second mask 0x0001, two trailing bytes.
Bytes message_struct() {
    // The word 0x1234 comes first, low byte first. The active mask follows, and a cleared bit
    // marks a message as active: 0xFFFE leaves only bit 0 clear.
    Bytes s = bytes({0x34, 0x12, 0xFE, 0xFF});
    for (int i = 0; i < 16; ++i) {
        // Message i's counter holds the value i as a 32-bit little-endian number at offset 4 +
        // 4*i. The image is therefore 4 + 64 + 4 = 72 bytes long.
        s.insert(s.end(), {static_cast<uint8_t>(i), 0, 0, 0});
    }
    // 0x0001 is the second mask, read as a 16-bit little-endian value. 0xAA and 0xBB are the two
    // trailing bytes.
    s.insert(s.end(), {0x01, 0x00, 0xAA, 0xBB});
    return s;
}

// The extended-loads flag lives in capability 8. type_code defaults to 20 so that the load tests
// can try the other type codes.
QXlib_BaseDevice wrench847(unsigned char extended_loads, int type_code = 20) {
    QXlib_BaseDevice device = make_identity(type_code, 847);
    device.set_Capability(8, extended_loads);
    return device;
}

TEST(Messages, ReadsActiveFlagsAndCounters) {
    const Bytes raw = message_struct();
    ASSERT_EQ(raw.size(), 72u);
    const QXlib_Messages m(wrench847(0), ByteView(raw));
    // Only 70 of the 72 bytes count as the struct, so the two trailing bytes fall outside it.
    EXPECT_EQ(m.get_DevStructLen(), 70u);
    EXPECT_FALSE(m.clear_request);
    ASSERT_EQ(m.entries.size(), 16u);
    EXPECT_TRUE(m.entries.at(0).active);
    // Messages 1 to 15 have their mask bits set, so they read as inactive, and each index equals
    // its position.
    for (int i = 1; i < 16; ++i) {
        EXPECT_FALSE(m.entries.at(i).active) << i;
        EXPECT_EQ(m.entries.at(i).count, i);
        EXPECT_EQ(m.entries.at(i).index, i);
    }
}

TEST(Messages, WritesBackWithForcedBits) {
    const Bytes raw = message_struct();
    for (unsigned char extended : {0, 1}) {
        QXlib_Messages m(wrench847(extended), ByteView(raw));
        std::string out;
        m.AppendToBuffer(out, 0);
        const Bytes b = to_bytes(out);
        // The written image is the full 72 bytes, but the last two come out as zero instead of
        // 0xAA 0xBB.
        ASSERT_EQ(b.size(), 72u);
        // The word 0x1234 is not written back; both of its bytes come out as zero.
        EXPECT_EQ(b[0], 0);
        EXPECT_EQ(b[1], 0);
        // With extended loads the mask is written as it was read. Without them, bits 0 to 3 are
        // forced on, which turns the low byte 0xFE into 0xFF.
        if (extended) {
            EXPECT_EQ(b[2], 0xFE) << "message 0 stays active";
            EXPECT_EQ(b[3], 0xFF);
        } else {
            EXPECT_EQ(b[2], 0xFF) << "messages 0 to 3 are written inactive";
            EXPECT_EQ(b[3], 0xFF);
        }
        // Message 0 had a counter of 0, and a zero counter is written as 0xFFFFFFFF.
        EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 8), bytes({0xFF, 0xFF, 0xFF, 0xFF})) << "a zero counter";
        // Bytes 24 to 27 belong to message 5 (4 + 5*4), and its counter of 5 is written unchanged.
        EXPECT_EQ(Bytes(b.begin() + 24, b.begin() + 28), bytes({0x05, 0x00, 0x00, 0x00}));
        // The second mask at bytes 68 and 69 was read as 0x0001 but is written as 0xFFFF.
        EXPECT_EQ(b[68], 0xFF);
        EXPECT_EQ(b[69], 0xFF);
        EXPECT_EQ(b[70], 0);
        EXPECT_EQ(b[71], 0);
    }
}

TEST(Messages, ClearedMessagesAndMissingEntries) {
    QXlib_Messages m(wrench847(1), ByteView(message_struct()));
    m.entries[0].active = false;  // acknowledged by the user
    m.entries[7].active = true;
    m.entries.erase(9);
    std::string out;
    m.AppendToBuffer(out, 0);
    // Making entry 0 inactive sets bit 0, which gives 0xFF. Making entry 7 active clears bit 7,
    // which gives 0x7F.
    EXPECT_EQ(static_cast<uint8_t>(out[2]), 0x7F);
    EXPECT_EQ(static_cast<uint8_t>(out[3]), 0xFF);
    // Message 9's counter sits at offset 4 + 9*4 = 40.
    EXPECT_EQ(Bytes(out.begin() + 40, out.begin() + 44), bytes({0xFF, 0xFF, 0xFF, 0xFF}))
        << "message 9 had no entry: counted as never";
    EXPECT_EQ(m.entries.at(9).index, -1) << "a missing entry is made with its defaults";
    // Message 8 sits at offset 36 and keeps its counter of 8.
    EXPECT_EQ(Bytes(out.begin() + 36, out.begin() + 40), bytes({0x08, 0x00, 0x00, 0x00}));
}

TEST(Messages, OnlyThe847Family) {
    const Bytes raw = message_struct();
    try {
        // A family-846 identity with type code 19 throws UNKNOWN_DEVICE, and the error message is
        // empty.
        QXlib_Messages m(make_identity(19, 846), ByteView(raw));
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(), "");
    }
}

TEST(Messages, TextTables) {
    // InitTables is called first to fill the static tables that the text and description lookups
    // read. Indices outside 0 to 15 give an empty string.
    QXlib_Messages::InitTables();
    EXPECT_EQ(QXlib_Messages::get_MessageText(0), "Memory full");
    EXPECT_EQ(QXlib_Messages::get_MessageText(4), "Overload!");
    EXPECT_EQ(QXlib_Messages::get_MessageText(15), "Service alert");
    EXPECT_EQ(QXlib_Messages::get_MessageText(16), "");
    EXPECT_EQ(QXlib_Messages::get_MessageText(-1), "");
    EXPECT_EQ(QXlib_Messages::get_MessageDescription(1), "");
    EXPECT_EQ(QXlib_Messages::get_MessageDescription(5), "E06: Calibration due!\nCalibrate the 847.");
    EXPECT_EQ(QXlib_Messages::get_MessageDescription(14), "E15: USB Error1\nCommunication disturbed.");
}

// ---- loads ------------------------------------------------------------------------------------------

// Load struct: four values (thousandths), four keys, the load counter, four bytes of the
// extended form.
Bytes load_struct(const int32_t (&values)[4], const uint32_t (&keys)[4], int32_t counter) {
    // The four bytes 0x11 to 0x44 come first. The values follow at offset 4, the keys at 20, the
    // counter at 36 and the extended bytes at 40, for 44 bytes in all.
    Bytes s = bytes({0x11, 0x22, 0x33, 0x44});
    // Writes v little-endian, low byte first.
    auto put = [&s](uint32_t v) {
        s.insert(s.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                           static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
    };
    for (int32_t v : values) {
        put(static_cast<uint32_t>(v));
    }
    for (uint32_t k : keys) {
        put(k);
    }
    put(static_cast<uint32_t>(counter));
    put(0xDEADBEEF);
    return s;
}

TEST(Loads, EntriesAndCounter) {
    // A key of 0xFFFFFF marks an empty slot. Key 500 is given three times on purpose.
    const Bytes raw = load_struct({12345, -12345, 1000, 7}, {500, 500, 0xFFFFFF, 500}, 4711);
    const QXlib_Loads l(wrench847(0), ByteView(raw));
    EXPECT_EQ(l.get_DevStructLen(), 40u);
    EXPECT_EQ(l.load_counter, 4711);
    // The slot keyed 0xFFFFFF is skipped. The repeated key 500 moves on to the next free keys, 501
    // and 502.
    ASSERT_EQ(l.entries.size(), 3u);
    // Thousandths are divided by ten and rounded half away from zero: 12345 gives 1235, -12345
    // gives -1235, and 7 gives 1.
    EXPECT_EQ(l.entries.at(500), 1235);
    EXPECT_EQ(l.entries.at(501), -1235);
    EXPECT_EQ(l.entries.at(502), 1);
}

TEST(Loads, EmptyKeysGiveNoEntries) {
    const Bytes raw = load_struct({1, 2, 3, 4}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, -3);
    const QXlib_Loads l(wrench847(0), ByteView(raw));
    EXPECT_TRUE(l.entries.empty());
    // The load counter is read as a signed value.
    EXPECT_EQ(l.load_counter, -3);
}

TEST(Loads, StructLengthAndFamily) {
    const Bytes raw = load_struct({0, 0, 0, 0}, {1, 2, 3, 4}, 0);
    // The 44-byte length needs the extended flag together with type code 20 or 96. Type code 22
    // keeps 40 bytes even with the flag set.
    EXPECT_EQ(QXlib_Loads(wrench847(1, 20), ByteView(raw)).get_DevStructLen(), 44u);
    EXPECT_EQ(QXlib_Loads(wrench847(1, 96), ByteView(raw)).get_DevStructLen(), 44u);
    EXPECT_EQ(QXlib_Loads(wrench847(0, 20), ByteView(raw)).get_DevStructLen(), 40u);
    EXPECT_EQ(QXlib_Loads(wrench847(1, 22), ByteView(raw)).get_DevStructLen(), 40u);
    // A family-874 identity is rejected for loads.
    EXPECT_THROW(QXlib_Loads(make_identity(3, 874), ByteView(raw)), QXlib_error);
    QXlib_Loads l(wrench847(0), ByteView(raw));
    // AppendToBuffer writes nothing for loads, so the buffer keeps what it already held.
    std::string out = "x";
    l.AppendToBuffer(out, 0);
    EXPECT_EQ(out, "x");
}

// Messages keep 70 bytes of their struct, loads 40 or 44: fewer are refused, never read past.
TEST(MessagesAndLoads, ShortStructsAreRefused) {
    const Bytes messages = message_struct();
    const Bytes loads = load_struct({0, 0, 0, 0}, {1, 2, 3, 4}, 0);
    // Each case names the record type, the device, how many bytes of the image are offered, and
    // the function signature expected in the error.
    struct Case {
        const char* what;
        bool is_loads;
        QXlib_BaseDevice device;
        size_t received;
        const char* message;
    };
    const char* const kMessages =
        "QXlib::QXlib_Messages::QXlib_Messages(const QXlib::QXlib_BaseDevice&, const void*)";
    const char* const kLoads = "QXlib::QXlib_Loads::QXlib_Loads(const QXlib::QXlib_BaseDevice&, const void*)";
    // Type code 96 with the extended flag needs 44 bytes, so a 40-byte input is too short.
    const Case cases[] = {
        {"message struct of 69 bytes", false, wrench847(0), 69, kMessages},
        {"no message struct", false, wrench847(0), 0, kMessages},
        {"load struct of 39 bytes", true, wrench847(0), 39, kLoads},
        {"extended load struct of 43 bytes", true, wrench847(1, 20), 43, kLoads},
        {"extended load struct in the short length", true, wrench847(1, 96), 40, kLoads},
    };
    for (const Case& c : cases) {
        try {
            if (c.is_loads) {
                QXlib_Loads l(c.device, ByteView(loads.data(), c.received));
            } else {
                QXlib_Messages m(c.device, ByteView(messages.data(), c.received));
            }
            ADD_FAILURE() << c.what;
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH) << c.what;
            // The error message is the full signature of the constructor that refused the input.
            EXPECT_EQ(e.get_Message(), c.message) << c.what;
        }
    }
    // Exactly 70 bytes are enough for messages, and exactly 40 for non-extended loads.
    EXPECT_EQ(QXlib_Messages(wrench847(0), ByteView(messages.data(), 70)).entries.size(), 16u);
    EXPECT_EQ(QXlib_Loads(wrench847(0), ByteView(loads.data(), 40)).get_DevStructLen(), 40u);
}

}  // namespace
