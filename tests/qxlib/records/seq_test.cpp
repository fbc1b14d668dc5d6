/*
 * Tests QXlib_Seq, the sequence record: reading the 847 and 846 byte layouts, writing them back,
 * and the checks that refuse a write or a device. Writes are checked against the joints the
 * registered state machine holds as in use, so the SeqTest fixture fills a RecordingStateMachine
 * with joints 5, 6 and 7 and a sequence using them. Refusals go to that machine's error callback,
 * which records them and answers handled; with no callback, or one answering false, they are
 * thrown. CanWrite is expected to answer as AppendToBuffer does, without reporting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "record_fixture.h"
#include "records/QXlib_Seq.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// ---- golden records --------------------------------------------------------------------------

// 847 sequence number 2 with the steps 5, 6, 7 and a 4-byte name: 4 + 3 + 4 = 11 bytes, and
// the padding byte that follows an odd record in memory.
const Bytes kSeq847Odd =
    concat({bytes({0x82, 0x0B, 0x02, 0x03, 0x05, 0x06, 0x07}), text_bytes("SEQ1"), bytes({0xFF})});
// The same with a 5-byte name: 12 bytes, no padding.
const Bytes kSeq847Even = concat({bytes({0x82, 0x0C, 0x02, 0x03, 0x05, 0x06, 0x07}), text_bytes("SEQ12")});
// One-step sequence of joint 5: the name begins with the wrench's marker byte 0x7F.
const Bytes kOneStep847 = bytes({0x82, 0x08, 0x0A, 0x01, 0x05, 0x7F, 0x4D, 0x38});
// 846 sequence number 4, steps at 18..32 with an empty place (0) and a free one (255).
const Bytes kSeq846 = concat({bytes({0xE8, 0x04}), text_bytes("SEQ 846"), spaces(9),
                              bytes({0x03, 0x00, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0x00})});

// A state machine whose wrench image holds the joints 5, 6 and 7 and a sequence using them,
// so that those joints are being written.
class SeqTest : public ::testing::Test {
protected:
    // Adds joints 5, 6 and 7 and a sequence stepping through them, then rebuilds the in-use set
    // that steps are checked against, so the joints 8 and 9 used below are not in it.
    void SetUp() override {
        machine.connect(make_identity(20, 847, 5));
        for (int id : {5, 6, 7}) {
            QXlib_Joint joint;
            joint.device_joint_id = static_cast<unsigned char>(id);
            joint.name = "J" + std::to_string(id);
            machine.get_Joints().push_back(joint);
        }
        QXlib_Seq user;
        user.device_joint_ids = {5, 6, 7};
        machine.get_Sequences().push_back(user);
        machine.RebuildJointIdsInUse();
    }
    RecordingStateMachine machine{true};
    // Captures what the reads print, for the trace checked in Reads847Sequence.
    testsupport::CapturedStream printed{1};
};

TEST_F(SeqTest, Reads847Sequence) {
    // Record id 0x82, length 11, sequence 2, 3 steps, then the name; the padding byte is not part
    // of the struct.
    const QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
    EXPECT_EQ(s.get_DevStructLen(), 11u);
    EXPECT_EQ(s.device_seq_id, 2);
    EXPECT_EQ(s.device_joint_ids, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(s.seq_name, "SEQ1");
    EXPECT_FALSE(s.one_step);
    // The read is expected to print a trace line naming the last pushed step.
    EXPECT_NE(printed.text().find("push back joints i,id:2,07"), std::string::npos);
}

TEST_F(SeqTest, Writes847SequencesPaddedToEvenSizes) {
    QXlib_Seq odd(device_of(20, 847), ByteView(kSeq847Odd));
    std::string out;
    // The second argument is the sequence id written. The odd record comes back with its 0xFF
    // padding byte, 12 bytes; the even one as its 12 bytes alone.
    odd.AppendToBuffer(out, 2);
    EXPECT_EQ(to_bytes(out), kSeq847Odd);

    QXlib_Seq even(device_of(20, 847), ByteView(kSeq847Even));
    out.clear();
    even.AppendToBuffer(out, 2);
    EXPECT_EQ(to_bytes(out), kSeq847Even);
}

TEST_F(SeqTest, OneStepMarkerIsWrittenOnceAndNotKept) {
    // Bytes 0x7F 'M' '8' mark a one-step sequence: the read moves the marker into one_step,
    // leaving "M8". Length 8 = 4 + 1 step + 3 name bytes, even, so no padding.
    QXlib_Seq s(device_of(20, 847), ByteView(kOneStep847));
    EXPECT_TRUE(s.one_step);
    EXPECT_EQ(s.seq_name, "M8");
    EXPECT_EQ(s.device_seq_id, 10);
    std::string out;
    s.AppendToBuffer(out, 0x0A);
    EXPECT_EQ(to_bytes(out), kOneStep847);
    EXPECT_EQ(s.seq_name, "M8") << "the record keeps its name";
    out.clear();
    // The marker goes into the written bytes only, so a repeated write gives the same 8 bytes.
    s.AppendToBuffer(out, 0x0A);
    EXPECT_EQ(to_bytes(out), kOneStep847) << "a second write does not double the marker";

    // A name that carries the marker already gets no second one.
    s.seq_name = "\xE2\x8F\xA3M8";
    out.clear();
    s.AppendToBuffer(out, 0x0A);
    EXPECT_EQ(to_bytes(out), kOneStep847);
}

TEST_F(SeqTest, StepOfAJointThatIsNotWrittenRefusesTheSequence) {
    QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
    // Joint 9 is outside the in-use set; out starts as "image" so any appended byte would show.
    s.device_joint_ids = {5, 9, 7};
    std::string out = "image";
    s.AppendToBuffer(out, 2);
    EXPECT_EQ(out, "image") << "no step is ever written as 0xFF";
    ASSERT_EQ(RecordingStateMachine::errors().size(), 1u);
    EXPECT_EQ(RecordingStateMachine::errors()[0].get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
    // Steps count from 1 in the message: index 1, joint 9, is step 2.
    EXPECT_EQ(RecordingStateMachine::errors()[0].get_Message(),
              "The sequence 'SEQ1' cannot be written: its step 2 refers to a joint that is not written to "
              "the wrench.");
    std::string text;
    EXPECT_FALSE(s.StepsWritten(text));
    // Order does not matter; each step only has to name a joint in the in-use set.
    s.device_joint_ids = {7, 5};
    EXPECT_TRUE(s.StepsWritten(text));
}

TEST_F(SeqTest, RefusalIsThrownWithoutHandler) {
    // With no callback the refusal is thrown, and still nothing is appended.
    machine.cb_Error = nullptr;
    QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
    s.device_joint_ids = {8};
    std::string out;
    EXPECT_THROW(s.AppendToBuffer(out, 2), QXlib_error);
    EXPECT_TRUE(out.empty());
}

TEST_F(SeqTest, RecordsThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        Bytes raw;
        size_t available;
        int code;
    };
    // Code 13 for a header that does not match (id 0x83, length 4, or 9 steps in length 8 that
    // holds 4), 9 when fewer bytes arrived than the header needs (10 of 11, or 3), 12 for joint
    // 0xFB = 251.
    const Case cases[] = {
        {"other record id", concat({bytes({0x83}), Bytes(kSeq847Odd.begin() + 1, kSeq847Odd.end())}), 12, 13},
        {"length of 4", bytes({0x82, 0x04, 0x02, 0x00}), 4, 13},
        {"more steps than the record holds", bytes({0x82, 0x08, 0x02, 0x09, 0x05, 0x06, 0x07, 0x08}), 8, 13},
        {"record longer than what arrived", kSeq847Odd, 10, 9},
        {"header cut off", kSeq847Odd, 3, 9},
        {"joint number above 250", bytes({0x82, 0x06, 0x02, 0x02, 0x05, 0xFB}), 6, 12},
    };
    for (const Case& c : cases) {
        try {
            QXlib_Seq s(device_of(20, 847), ByteView(c.raw.data(), c.available));
            ADD_FAILURE() << c.what;
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), c.code) << c.what;
        }
    }
    try {
        QXlib_Seq s(device_of(20, 847), ByteView(bytes({0x82, 0x06, 0x02, 0x02, 0x05, 0xFB})));
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(), "The sequence data is corrupted. Fastener out of range\n");
    }
    // The 11 struct bytes without the padding byte are enough to read.
    QXlib_Seq exact(device_of(20, 847), ByteView(kSeq847Odd.data(), 11));
    EXPECT_EQ(exact.seq_name, "SEQ1");
}

// The 847 record length byte holds 4 + steps + name: 255 at most.
TEST_F(SeqTest, RecordLengthMustFitItsByte) {
    // length_byte is the expected length byte of the written record, or -1 when the write is
    // refused with message as the text's tail.
    struct Case {
        const char* what;
        size_t steps;
        size_t name_length;
        bool one_step;
        int length_byte;  // -1: refused
        const char* message;
    };
    // Traced: 4 + 3 + 248 = 255 fits, 249 gives 256; 4 + 1 + 260 = 265; the marker adds a byte, so
    // 4 + 1 + 250 + 1 = 256 is refused and 249 gives 255. With 256 steps the step count byte is
    // the one reported.
    const Case cases[] = {
        {"longest record", 3, 248, false, 255, ""},
        {"one byte more", 3, 249, false, -1,
         "its record of 256 bytes does not fit the wrench's length byte."},
        {"name of 260 bytes", 1, 260, false, -1,
         "its record of 265 bytes does not fit the wrench's length byte."},
        {"the one-step marker counts", 1, 250, true, -1,
         "its record of 256 bytes does not fit the wrench's length byte."},
        {"one-step sequence that fits", 1, 249, true, 255, ""},
        {"steps beyond the step count byte", 256, 0, false, -1,
         "its 256 steps do not fit the wrench's step count byte."},
    };
    for (const Case& c : cases) {
        RecordingStateMachine::errors().clear();
        // Each case edits a record read from kSeq847Odd, whose struct still says length 11.
        QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
        s.seq_name.assign(c.name_length, 'S');
        s.one_step = c.one_step;
        s.device_joint_ids.assign(c.steps, 5);
        std::string out = "image";
        s.AppendToBuffer(out, 2);
        std::string why;
        // CanWrite must agree with the write, and on refusal its text must equal the reported
        // message.
        EXPECT_EQ(s.CanWrite(why), c.length_byte >= 0) << c.what;
        if (c.length_byte < 0) {
            EXPECT_EQ(out, "image") << c.what << ": nothing of the sequence is appended";
            ASSERT_EQ(RecordingStateMachine::errors().size(), 1u) << c.what;
            const QXlib_error& e = RecordingStateMachine::errors()[0];
            EXPECT_EQ(e.get_Code(), QXLIB_UNSUPPORTED) << c.what;
            EXPECT_EQ(e.get_Message(), "The sequence '" + std::string(c.name_length, 'S') +
                                           "' cannot be written: " + c.message)
                << c.what;
            EXPECT_EQ(why, e.get_Message()) << c.what;
            EXPECT_EQ(Bytes(s.get_DevStruct(), s.get_DevStruct() + 4), bytes({0x82, 0x0B, 0x02, 0x03}))
                << c.what << ": the record keeps the struct it was read with";
        } else {
            ASSERT_GT(out.size(), 5u + 3) << c.what;
            // out begins with the 5 bytes of "image", so out[6] is the length byte and out[8] the
            // step count; 255 bytes are odd, so padding makes 256.
            EXPECT_EQ(static_cast<uint8_t>(out[5 + 1]), c.length_byte) << c.what;
            EXPECT_EQ(static_cast<uint8_t>(out[5 + 3]), c.steps) << c.what;
            EXPECT_EQ(out.size(), 5u + 256) << c.what << ": 255 bytes and the padding byte";
            EXPECT_TRUE(RecordingStateMachine::errors().empty()) << c.what;
        }
        EXPECT_EQ(s.seq_name, std::string(c.name_length, 'S')) << c.what << ": the name stays as it was";
    }
}

TEST_F(SeqTest, RefusalThrownWithoutHandlerAppendsNothing) {
    // 249 name bytes with the three read steps make 4 + 3 + 249 = 256; without a callback this
    // throws before anything is appended.
    machine.cb_Error = nullptr;
    QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
    s.seq_name.assign(249, 'S');
    std::string out = "image";
    EXPECT_THROW(s.AppendToBuffer(out, 2), QXlib_error);
    EXPECT_EQ(out, "image");
}

TEST_F(SeqTest, CanWriteAnswersWhatTheWriteDoesAndReportsNothing) {
    struct Case {
        const char* what;
        QXlib_Device device;
        std::vector<int> steps;
        bool writes;
        const char* why_begins;
    };
    // Each case points one read record at another device. For writable cases the expected prefix
    // is empty, which rfind at 0 always finds, so only the verdict is checked; for the 874 the
    // text is AppendToBuffer's signature.
    const Case cases[] = {
        {"847 steps all written", device_of(20, 847), {5, 7}, true, ""},
        {"847 step of a joint that is not written",
         device_of(20, 847),
         {5, 9},
         false,
         "The sequence 'SEQ1' cannot be written: its step 2"},
        {"846 fifteen steps", device_of(19, 846), std::vector<int>(15, 3), true, ""},
        {"846 sixteen steps", device_of(19, 846), std::vector<int>(16, 3), false,
         "The sequence 'SEQ1' has to many steps. Only 15 steps allowed"},
        {"874 takes no sequences",
         device_of(3, 874, 39),
         {5},
         false,
         "virtual void QXlib::QXlib_Seq::AppendToBuffer(std::string&, unsigned char)"},
    };
    for (const Case& c : cases) {
        RecordingStateMachine::errors().clear();
        QXlib_Seq s(device_of(20, 847), ByteView(kSeq847Odd));
        s.AssignBaseDevice(c.device);
        s.device_joint_ids = c.steps;
        std::string why;
        EXPECT_EQ(s.CanWrite(why), c.writes) << c.what;
        EXPECT_EQ(why.rfind(c.why_begins, 0), 0u) << c.what << ": " << why;
        // CanWrite reports nothing to the callback, even when it answers false.
        EXPECT_TRUE(RecordingStateMachine::errors().empty()) << c.what;
        std::string out;
        // The write may throw, as for the 874; what counts is whether anything was appended.
        try {
            s.AppendToBuffer(out, 2);
        } catch (const QXlib_error&) {
        }
        EXPECT_EQ(!out.empty(), c.writes) << c.what;
    }
}

TEST_F(SeqTest, Reads846SequenceAndWritesItBack) {
    // Id 0xE8, sequence 4, a 16-byte space-padded name, 15 step bytes and a trailing 0: 34 bytes.
    // The empty place 0 and the free places 0xFF are skipped, leaving 3 and 7.
    const QXlib_Device d846 = device_of(19, 846, 34);
    machine.connect(d846);
    QXlib_Seq s(d846, ByteView(kSeq846));
    EXPECT_EQ(s.get_DevStructLen(), 34u);
    EXPECT_EQ(s.device_seq_id, 4);
    EXPECT_EQ(s.seq_name, "SEQ 846");
    EXPECT_EQ(s.device_joint_ids, (std::vector<int>{3, 7}));
    std::string out;
    s.AppendToBuffer(out, 4);
    // The kept steps are packed to the front and the other 13 of 15 places written as 0xFF, so the
    // empty place between 3 and 7 is gone.
    EXPECT_EQ(to_bytes(out), concat({bytes({0xE8, 0x04}), text_bytes("SEQ 846"), spaces(9),
                                     bytes({0x03, 0x07}), Bytes(13, 0xFF), bytes({0x00})}));
}

TEST_F(SeqTest, An846SequenceOfMoreThan15StepsIsNotWritten) {
    QXlib_Seq s(device_of(19, 846), ByteView(kSeq846));
    // Sixteen steps exceed the 846's 15 places; the write is refused as unsupported.
    s.device_joint_ids.assign(16, 3);
    std::string out;
    s.AppendToBuffer(out, 4);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(RecordingStateMachine::errors().size(), 1u);
    EXPECT_EQ(RecordingStateMachine::errors()[0].get_Code(), QXLIB_UNSUPPORTED);
}

TEST_F(SeqTest, UnknownFamily) {
    const Bytes raw(34, 0);
    try {
        // An unknown family throws with the constructor's signature as message; a default-built
        // record's write throws with AppendToBuffer's signature.
        QXlib_Seq s(device_of(3, 874), ByteView(raw));
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(), "QXlib::QXlib_Seq::QXlib_Seq(const QXlib::QXlib_Device&, const void*)");
    }
    QXlib_Seq s;
    std::string out;
    try {
        s.AppendToBuffer(out, 1);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(),
                  "virtual void QXlib::QXlib_Seq::AppendToBuffer(std::string&, unsigned char)");
    }
}

TEST_F(SeqTest, OneStepSequenceAroundAJoint) {
    RegisterStateMachine(&machine);
    QXlib_Joint joint;
    joint.AssignBaseDevice(make_identity(20, 847, 5));
    joint.name = "M10";
    joint.device_joint_id = 12;
    joint.get_StoreAdapter().id = 10042;
    joint.get_StoreAdapter().base_id = 40;
    joint.get_StoreAdapter().current_id = 10050;
    // Built around a joint: a one-step sequence with the joint's name and device number and
    // sequence id 0. The joint's store id 10042 becomes 42, the base and current ids are copied,
    // and 10042 and 10050 go into the id lists.
    const QXlib_Seq s(joint);
    EXPECT_TRUE(s.one_step);
    EXPECT_EQ(s.seq_name, "M10");
    EXPECT_EQ(s.device_joint_ids, (std::vector<int>{12}));
    EXPECT_EQ(s.device_seq_id, 0);
    EXPECT_EQ(s.get_TypeCode(), 20);
    EXPECT_EQ(s.get_StoreAdapter().id, 42);
    EXPECT_EQ(s.get_StoreAdapter().base_id, 40);
    EXPECT_EQ(s.get_StoreAdapter().current_id, 10050);
    EXPECT_EQ(s.get_StoreAdapter().joint_ids, (std::vector<int32_t>{10042}));
    EXPECT_EQ(s.get_StoreAdapter().current_joint_ids, (std::vector<int32_t>{10050}));
}

TEST_F(SeqTest, StorePartAndJointIds) {
    QXlib_Seq s;
    try {
        // Without a registered state machine this throws QXLIB_DB_NOINIT, but only after the
        // wrench numbers were assigned.
        s.set_JointIds({4, 5});
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_DB_NOINIT);
    }
    EXPECT_EQ(s.device_joint_ids, (std::vector<int>{4, 5})) << "the wrench numbers are taken first";
    RegisterStateMachine(&machine);
    s.set_JointIds({6});
    EXPECT_EQ(s.get_StoreAdapter().joint_ids, (std::vector<int32_t>{6}));
}

struct IdCase {
    int id;
    unsigned max;
    int result;  // -1: code 16
};

void PrintTo(const IdCase& c, std::ostream* os) {
    *os << "id " << c.id << " max " << c.max;
}

class IncrementId : public ::testing::TestWithParam<IdCase> {};

// 8 with max 10 gives 9, but 9 is refused since 10 is not below 10; 10008 and 10009 act as 8 and
// 9; max 0 or 1 refuses 0, max 2 gives 1. A refusal throws code 16 and keeps the id.
TEST_P(IncrementId, WithinTheRange) {
    QXlib_Seq s;
    s.device_seq_id = GetParam().id;
    if (GetParam().result < 0) {
        try {
            s.IncrementId(GetParam().max);
            FAIL();
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), 16);
            EXPECT_EQ(e.get_Message(), "void QXlib::QXlib_Seq::IncrementId(unsigned int)");
        }
        EXPECT_EQ(s.device_seq_id, GetParam().id);
    } else {
        EXPECT_EQ(s.IncrementId(GetParam().max), static_cast<unsigned>(GetParam().result));
        EXPECT_EQ(s.device_seq_id, GetParam().result);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IncrementId,
                         ::testing::Values(IdCase{8, 10, 9}, IdCase{9, 10, -1}, IdCase{10008, 10, 10009},
                                           IdCase{10009, 10, -1}, IdCase{0, 0, -1}, IdCase{0, 1, -1},
                                           IdCase{0, 2, 1}));

// 1 goes to 0 and 0 is refused with code 16; 10000 and 10003 act as 0 and 3, the first refused and
// unchanged, the second giving 10002.
TEST(DecrementId, DownToPositionZero) {
    QXlib_Seq s;
    s.device_seq_id = 1;
    EXPECT_EQ(s.DecrementId(), 0u);
    EXPECT_EQ(s.device_seq_id, 0);
    try {
        s.DecrementId();
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), 16);
        EXPECT_EQ(e.get_Message(), "void QXlib::QXlib_Seq::DecrementId()");
    }
    s.device_seq_id = 10000;
    EXPECT_THROW(s.DecrementId(), QXlib_error);
    EXPECT_EQ(s.device_seq_id, 10000);
    s.device_seq_id = 10003;
    EXPECT_EQ(s.DecrementId(), 10002u);
}

// The joints being written belong to the state machine whose image is written: another state
// machine, or none, knows none of them.
TEST(JointIdsInUse, BelongToTheirStateMachine) {
    QXlib_Seq s;
    s.seq_name = "S";
    s.device_joint_ids = {5};
    std::string why;
    {
        RecordingStateMachine first{true};
        QXlib_Joint joint;
        joint.device_joint_id = 5;
        joint.name = "J5";
        first.get_Joints().push_back(joint);
        QXlib_Seq user;
        user.device_joint_ids = {5};
        first.get_Sequences().push_back(user);
        first.RebuildJointIdsInUse();
        EXPECT_TRUE(s.StepsWritten(why));
    }
    EXPECT_FALSE(s.StepsWritten(why)) << "no state machine";
    RecordingStateMachine second{true};
    EXPECT_FALSE(s.StepsWritten(why)) << "a new state machine has written nothing";
    // A fresh machine has no device joint 5 to look up either.
    EXPECT_EQ(second.LookupDeviceJointId(5), -1);
}

TEST(SeqNameLess, ByteOrderWithPrefixFirst) {
    QXlib_Seq a, b;
    a.seq_name = "AB";
    b.seq_name = "ABC";
    EXPECT_TRUE(SeqNameLess(a, b));
    EXPECT_FALSE(SeqNameLess(b, a));
    b.seq_name = "\xC3\x84";  // a byte above 0x7F sorts after ASCII
    EXPECT_TRUE(SeqNameLess(a, b));
    // Strict order: a name is not less than itself.
    EXPECT_FALSE(SeqNameLess(a, a));
}

// ---- device check ----------------------------------------------------------------------------

struct StepsCase {
    const char* what;
    int type_code;
    int family;
    bool one_step;
    int steps;
    std::string name;
    bool passes;
    int limit;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.what;
}

class SeqSupported : public ::testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override { RegisterStateMachine(&machine); }
    RecordingStateMachine machine{true};
};

TEST_P(SeqSupported, StepLimits) {
    const StepsCase& c = GetParam();
    const QXlib_BaseDevice device = make_identity(c.type_code, c.family, -1);
    QXlib_Seq s;
    s.seq_name = c.name;
    s.one_step = c.one_step;
    s.device_joint_ids.assign(static_cast<size_t>(c.steps), 1);
    // -99 shows that each case writes limit; supported must mirror the result, with exactly one
    // error reported on failure.
    int limit = -99;
    EXPECT_EQ(s.Supported(device, limit), c.passes);
    EXPECT_EQ(limit, c.limit);
    EXPECT_EQ(s.supported, c.passes);
    EXPECT_EQ(RecordingStateMachine::errors().size(), c.passes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SeqSupported,
    ::testing::Values(StepsCase{"846 one step", 19, 846, false, 1, "S", false, 15},
                      StepsCase{"846 two steps", 19, 846, false, 2, "S", true, 15},
                      StepsCase{"846 fifteen steps", 19, 846, false, 15, "S", true, 15},
                      StepsCase{"846 sixteen steps", 19, 846, false, 16, "S", false, 15},
                      StepsCase{"846 one-step sequence", 19, 846, true, 1, "S", true, 1},
                      StepsCase{"874 ordinary sequence", 3, 874, false, 1, "S", false, 1},
                      StepsCase{"874 one-step sequence", 3, 874, true, 1, "S", true, 1},
                      StepsCase{"type 24 ordinary sequence", 24, 847, false, 1, "S", false, 1},
                      StepsCase{"type 24 one-step sequence", 24, 847, true, 1, "S", true, 1},
                      StepsCase{"847 limit by name length", 20, 847, false, 54, "NAME", true, 54},
                      StepsCase{"847 one step too many", 20, 847, false, 55, "NAME", false, 54},
                      StepsCase{"empty sequence", 20, 847, false, 0, "NAME", false, 54},
                      StepsCase{"name outside the charset", 20, 847, false, 2, "a@b", false, 55},
                      StepsCase{"family without driver", 34, 829, false, 1, "S", false, 0},
                      StepsCase{"family without driver, one step", 34, 829, true, 0, "S", false, 0}));

// Each record trips one violation flag: 16 steps and 1 step on the 846, no steps on the 847, an
// ordinary sequence on type 24.
TEST(SeqSupportedDetails, ViolationCodesAndMessage) {
    RecordingStateMachine machine{true};
    RegisterStateMachine(&machine);
    machine.connect(make_identity(19, 846, 34));
    const QXlib_BaseDevice device = make_identity(19, 846, 34);
    QXlib_Seq s;
    s.seq_name = "Rad vorn";
    s.device_joint_ids.assign(16, 2);
    int limit = 0;
    EXPECT_FALSE(s.Supported(device, limit));
    EXPECT_TRUE(s.violations[QXLIB_SEQDEV_STEPS_OUT_OF_RANGE]);
    EXPECT_FALSE(s.violations[QXLIB_ERR_DATA_CONSISTENCY]);
    // The checked identity's device type, 34, is kept with the verdict.
    EXPECT_EQ(s.verdict_device_type, 34);
    ASSERT_EQ(RecordingStateMachine::errors().size(), 1u);
    EXPECT_EQ(RecordingStateMachine::errors()[0].get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(RecordingStateMachine::errors()[0].get_Message(),
              "The sequence 'Rad vorn' has to many steps. Only 15 steps allowed\n");

    QXlib_Seq one;
    one.seq_name = "A";
    one.device_joint_ids = {2};
    EXPECT_FALSE(one.Supported(device, limit));
    EXPECT_TRUE(one.violations[QXLIB_SEQDEV_STEPS_OUT_OF_RANGE]) << "too few steps on the 846";
    // Too few steps is reported with Supported's signature as message, unlike the too-many text.
    EXPECT_EQ(RecordingStateMachine::errors().back().get_Message(),
              "bool QXlib::QXlib_Seq::Supported(const QXlib::QXlib_BaseDevice&, int&) const");

    QXlib_Seq empty;
    empty.seq_name = "E";
    EXPECT_FALSE(empty.Supported(make_identity(20, 847, 5), limit));
    EXPECT_TRUE(empty.violations[QXLIB_ERR_DATA_CONSISTENCY]);

    QXlib_Seq ordinary;
    ordinary.seq_name = "O";
    ordinary.device_joint_ids = {1};
    EXPECT_FALSE(ordinary.Supported(make_identity(24, 847, 16), limit));
    EXPECT_TRUE(ordinary.violations[QXLIB_SEQDEV_DUMMY_UNSUPPORTED]);
}

TEST(SeqSupportedDetails, ThrownWithoutHandler) {
    // The callback answers false, not handled, so the empty sequence's refusal is thrown.
    RecordingStateMachine machine{false};
    RegisterStateMachine(&machine);
    QXlib_Seq s;
    s.seq_name = "S";
    int limit = 0;
    EXPECT_THROW(s.Supported(make_identity(20, 847, 5), limit), QXlib_error);
}

}  // namespace
