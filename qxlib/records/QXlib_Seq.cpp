/*
 * Handles sequences, ordered lists of wrench joint numbers with a name, read from the fixed
 * 34-byte 846 struct, from the variable 847 record (id, length, number, step count, steps, name)
 * or built from a single joint as a one-step sequence. A private refusal check drives both
 * CanWrite and AppendToBuffer, so a writer can test every sequence before anything is written and
 * get the same answer the write gives. Supported checks the sequence against a target device and
 * loads each stored joint it refers to, recording violations. IncrementId and DecrementId move the
 * sequence's number on the wrench inside bounds the caller gives.
 */
#include "records/QXlib_Seq.h"

#include <algorithm>
#include <iostream>

#include "Misc/itos.h"
#include "records/DeviceTables.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "records/Translate.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/CurrentDevice.h"
#include "store/JointStore.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// These signatures become the text of the errors thrown or reported from the matching methods.
constexpr const char kConstructorSignature[] =
    "QXlib::QXlib_Seq::QXlib_Seq(const QXlib::QXlib_Device&, const void*)";
constexpr const char kSupportedSignature[] =
    "bool QXlib::QXlib_Seq::Supported(const QXlib::QXlib_BaseDevice&, int&) const";
constexpr const char kAppendSignature[] =
    "virtual void QXlib::QXlib_Seq::AppendToBuffer(std::string&, unsigned char)";

constexpr unsigned char kIdSequence847 = 0x82;
constexpr unsigned char kIdSequence846 = 0xE8;
constexpr size_t kHeader847 = 4;  // id, length, number, step count
constexpr size_t kLen846 = 34;
constexpr size_t kSteps846 = 15;
constexpr size_t kFirstStep846 = 18;
// A step above this number is refused on reading as corrupted data; this covers 0xFF as well.
constexpr int kHighestJointNumber = 250;
// Fills the unused step places of an 846 struct.
constexpr unsigned char kFreePlace = 0xFF;

// U+23E3, the wrench's byte 0x7F: marks the name of a one-step sequence.
const std::string kOneStepMarker = "\xE2\x8F\xA3";

// A name shorter than the marker compares unequal, so it simply answers false.
bool starts_with_marker(const std::string& name) {
    return name.compare(0, kOneStepMarker.size(), kOneStepMarker) == 0;
}

// The 847 record length and step count are one byte each.
constexpr size_t kLargestRecord847 = 0xFF;

// Bytes of the struct the record keeps: 846 the fixed struct, 847 the record's own length.
size_t struct_length(int family, ByteView data) {
    // For 847 the length byte is taken when at least two bytes arrived. Example: 20 bytes with
    // length byte 12 keep 12 bytes; a single byte keeps it and read_847 refuses the short header.
    switch (family) {
        case 846:
            return std::min(kLen846, data.size());
        case 847:
            return data.holds(2) ? std::min<size_t>(data[1], data.size()) : data.size();
        default:
            return 0;
    }
}

// Prints each step read to standard output, the joint as hex.
void report_step(size_t place, int joint) {
    std::cout << "push back joints i,id:" << place << "," << ByteToHex(static_cast<unsigned char>(joint))
              << std::endl;
}

}  // namespace

QXlib_Seq::QXlib_Seq() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

QXlib_Seq::QXlib_Seq(const QXlib_Device& device, ByteView data)
    : QXlib_BaseDevAdapter(data.data(), struct_length(device.get_ModelFamily(), data), device) {
    switch (get_ModelFamily()) {
        case 847:
            read_847(data);
            break;
        case 846:
            // The base may already hold fewer bytes; this check refuses them before any field is
            // read.
            if (!data.holds(kLen846)) {
                throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
            }
            read_846(get_DevStruct());
            break;
        default:
            throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kConstructorSignature);
    }
}

void QXlib_Seq::read_847(ByteView data) {
    if (!data.holds(kHeader847)) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    const unsigned char* s = get_DevStruct();
    device_seq_id = s[2];
    const size_t record_length = s[1];
    // A record of four bytes or fewer holds neither steps nor name, so it is refused together with
    // a wrong id.
    if (s[0] != kIdSequence847 || record_length <= kHeader847) {
        throw QXlib_error(QXLIB_ERR_INVALID_DEVICE_STRUCT, "");
    }
    if (!data.holds(record_length)) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    const size_t steps = s[3];
    if (kHeader847 + steps > record_length) {
        // More steps than the record holds: the name would be read as steps and beyond.
        throw QXlib_error(QXLIB_ERR_INVALID_DEVICE_STRUCT, "");
    }
    // Example: record length 10 with 3 steps leaves the 3 name bytes from offset 7 to the end.
    const char* text = reinterpret_cast<const char*>(data.data());
    set_DeviceName(QuelvStateMachine::StripNul(
        std::string(text + kHeader847 + steps, record_length - kHeader847 - steps)));
    // The flag is taken before the marker is stripped, so a stripped name still remembers it was a
    // one-step sequence.
    one_step = starts_with_marker(seq_name);
    StripNameMarker(seq_name);
    for (size_t i = 0; i < steps; ++i) {
        const int joint = data[kHeader847 + i];
        if (joint > kHighestJointNumber) {
            throw QXlib_error(QXLIB_ERR_DATA_CONSISTENCY,
                              Translate("The sequence data is corrupted. Fastener out of range\n"));
        }
        report_step(i, joint);
        device_joint_ids.push_back(joint);
    }
}

// The 846 name takes 16 bytes from byte 2; steps are bytes 18..32.
void QXlib_Seq::read_846(const unsigned char* s) {
    device_seq_id = s[1];
    FieldToString(seq_name, s + 2, 16);
    one_step = false;
    for (size_t i = 0; i < kSteps846; ++i) {
        const int joint = s[kFirstStep846 + i];
        // 0 and 255 mark empty places and are skipped, so later steps close up: places 3, 0, 5
        // give steps {3, 5}.
        if (joint != 0 && joint != 255) {
            report_step(i, joint);
            device_joint_ids.push_back(joint);
        }
    }
}

// The sequence takes the joint's device identity and raw bytes, and its only step is the joint's
// wrench number.
QXlib_Seq::QXlib_Seq(const QXlib_Joint& joint)
    : QXlib_BaseDevAdapter(static_cast<const QXlib_BaseDevAdapter&>(joint)),
      device_joint_ids{joint.device_joint_id},
      seq_name(joint.name),
      one_step(true) {
    const QXlib_JointStoreAdapter& joint_store = joint.store_;
    // A joint id above kOneStepIdBase is brought down by that base for the sequence; the step list
    // keeps the joint's own id unchanged.
    store_.id = joint_store.id > kOneStepIdBase ? joint_store.id - kOneStepIdBase : joint_store.id;
    store_.base_id = joint_store.base_id;
    store_.current_id = joint_store.current_id;
    store_.joint_ids = {joint_store.id};
    store_.current_joint_ids = {joint_store.current_id};
}

QXlib_Seq::~QXlib_Seq() = default;

void QXlib_Seq::set_DeviceName(const std::string& text) {
    // 847 names are kept as UTF-8 and converted back by get_DeviceName, so seq_name is always the
    // readable form.
    seq_name = get_ModelFamily() == 847 ? DeviceTextToUtf8(text) : text;
}

std::string QXlib_Seq::get_DeviceName() const {
    return get_ModelFamily() == 847 ? Utf8ToDeviceText(seq_name) : seq_name;
}

void QXlib_Seq::StripNameMarker(std::string& text) const {
    if (get_ModelFamily() == 847 && starts_with_marker(text)) {
        text.erase(0, kOneStepMarker.size());
    }
}

// ---- writing -------------------------------------------------------------------------------------

bool QXlib_Seq::StepsWritten(std::string& text) const {
    // Without a state machine every step fails; a sequence with no steps passes.
    const QuelvStateMachine* machine = DeviceTablesStateMachine();
    for (size_t i = 0; i < device_joint_ids.size(); ++i) {
        // -1 means the step's joint number is not among the joints written; the message counts
        // steps from 1.
        if (machine == nullptr || machine->LookupDeviceJointId(device_joint_ids[i]) == -1) {
            StringFormat format(
                Translate("The sequence '%1' cannot be written: its step %2 refers to a joint that is not "
                          "written to the "
                          "wrench."));
            format.Append(seq_name).Append(static_cast<unsigned>(i + 1));
            text = format.str();
            return false;
        }
    }
    return true;
}

// The name as the 847 wrench stores it: a one-step sequence carries the marker in the bytes
// written, while the record keeps its name as it is.
std::string QXlib_Seq::written_name_847() const {
    // The marker is added only when absent, so a name that already carries it is not marked twice.
    const std::string written =
        one_step && !starts_with_marker(seq_name) ? kOneStepMarker + seq_name : seq_name;
    return Utf8ToDeviceText(written);
}

// Answers 0 or the refusal code with its text in `why`; changes nothing, so CanWrite and
// AppendToBuffer see the same verdict.
int QXlib_Seq::refusal(std::string& why) const {
    const int family = get_ModelFamily();
    const size_t steps = device_joint_ids.size();
    if (family == 846) {
        if (steps > kSteps846) {
            why = Format(Translate("The sequence '%1' has to many steps. Only %2 steps allowed"), seq_name,
                         static_cast<unsigned>(kSteps846)) +
                  "\n";
            return QXLIB_UNSUPPORTED;
        }
        return 0;
    }
    if (family != 847) {
        why = kAppendSignature;
        return QXLIB_ERR_UNKNOWN_DEVICE;
    }
    // A step must never be written as 0xFF: the wrench would read the sequence as corrupted.
    if (!StepsWritten(why)) {
        return QXLIB_ERR_DATA_CONSISTENCY;
    }
    // Example: 10 steps and a name of 243 wrench bytes give 4 + 10 + 243 = 257, which is over 255
    // and refused below.
    const size_t record_length = kHeader847 + steps + written_name_847().size();
    if (steps > kLargestRecord847) {
        StringFormat text(Translate(
            "The sequence '%1' cannot be written: its %2 steps do not fit the wrench's step count byte."));
        text.Append(seq_name).Append(static_cast<unsigned>(steps));
        why = text.str();
        return QXLIB_UNSUPPORTED;
    }
    if (record_length > kLargestRecord847) {
        StringFormat text(Translate(
            "The sequence '%1' cannot be written: its record of %2 bytes does not fit the wrench's length "
            "byte."));
        text.Append(seq_name).Append(static_cast<unsigned>(record_length));
        why = text.str();
        return QXLIB_UNSUPPORTED;
    }
    return 0;
}

bool QXlib_Seq::CanWrite(std::string& why) const {
    return refusal(why) == 0;
}

void QXlib_Seq::AppendToBuffer(std::string& buffer, unsigned char id) {
    std::string why;
    const int code = refusal(why);
    // An unknown family always throws; other refusals go through the error slot. In both cases the
    // buffer stays untouched.
    if (code == QXLIB_ERR_UNKNOWN_DEVICE) {
        throw QXlib_error(code, why);
    }
    if (code != 0) {
        ReportOrThrow(QXlib_error(code, why));
        return;
    }
    if (get_ModelFamily() == 846) {
        // 846 layout: id, number, 16 name bytes, 15 step places filled with 0xFF before the steps
        // are set, and a zero at byte 33.
        set_raw_length(kLen846);
        unsigned char* s = raw();
        s[0] = kIdSequence846;
        s[1] = id;
        s[33] = 0;
        StringToField(get_DeviceName(), s + 2, 16);
        std::fill(s + kFirstStep846, s + kFirstStep846 + kSteps846, kFreePlace);
        for (size_t i = 0; i < device_joint_ids.size(); ++i) {
            s[kFirstStep846 + i] = static_cast<unsigned char>(device_joint_ids[i]);
        }
        buffer.append(reinterpret_cast<const char*>(s), kLen846);
        return;
    }
    const std::string device_name = written_name_847();
    const size_t steps = device_joint_ids.size();
    // Only the four header bytes of the kept struct are rewritten; steps and name go straight into
    // the buffer.
    if (get_DevStructLen() < kHeader847) {
        set_raw_length(kHeader847);
    }
    unsigned char* s = raw();
    s[0] = kIdSequence847;
    // The refusal check has kept this sum and the step count within 255, so neither cast cuts
    // bits.
    s[1] = static_cast<unsigned char>(kHeader847 + steps + device_name.size());
    s[2] = id;
    s[3] = static_cast<unsigned char>(steps);
    buffer.append(reinterpret_cast<const char*>(s), kHeader847);
    for (int joint : device_joint_ids) {
        buffer += static_cast<char>(joint);
    }
    buffer += device_name;
    // Example: 3 steps and a 6-byte name make 9, so one 0xFF follows; the length byte does not
    // count it.
    if ((steps + device_name.size()) % 2 != 0) {
        buffer += static_cast<char>(0xFF);  // records stay even-sized
    }
}

// ---- checks ----------------------------------------------------------------------------------------

bool QXlib_Seq::Supported(const QXlib_BaseDevice& device, int& max_steps) const {
    // Each call starts a fresh violation map, so earlier verdicts leave nothing behind.
    violations.clear();
    std::string message = kSupportedSignature;
    violations[QXLIB_ERR_DATA_CONSISTENCY] = device_joint_ids.empty();
    violations[QXLIB_JOINTDEV_NAME_OUT_OF_CHARSET] = !IsNameInCharset(seq_name, device.get_ModelFamily());
    bool verdict = !violations[QXLIB_JOINTDEV_NAME_OUT_OF_CHARSET] && !device_joint_ids.empty();

    int limit = 0;
    const int family = device.get_ModelFamily();
    const int type_code = device.get_TypeCode();
    // 847 type 24 and the 874 take only one-step sequences, one step at most.
    if ((family == 847 && type_code == 24) || family == 874) {
        violations[QXLIB_SEQDEV_DUMMY_UNSUPPORTED] = !one_step;
        limit = 1;
        verdict = verdict && one_step;
    } else if (family == 847) {
        // Example: a name of 10 bytes leaves room for 48 steps; a long name can make the limit
        // negative, which the message shows as 0.
        limit = 58 - static_cast<int>(seq_name.size());
    } else if (family == 846) {
        if (one_step) {
            limit = 1;
        } else {
            // An 846 multi-step sequence needs 2 to 15 steps.
            limit = 15;
            if (device_joint_ids.size() < 2) {
                violations[QXLIB_SEQDEV_STEPS_OUT_OF_RANGE] = true;
                verdict = false;
            }
        }
    } else {
        // With a limit of 0, any step counts as too many and no steps is itself a failure, so
        // other families are always refused.
        violations[QXLIB_SEQDEV_DUMMY_UNSUPPORTED] = !one_step;
        limit = 0;
        verdict = verdict && one_step;
    }

    const bool too_many = static_cast<long>(device_joint_ids.size()) > limit;
    // The OR keeps the 846 too-few-steps violation set above.
    violations[QXLIB_SEQDEV_STEPS_OUT_OF_RANGE] = violations[QXLIB_SEQDEV_STEPS_OUT_OF_RANGE] || too_many;
    if (too_many) {
        message = Format(Translate("The sequence '%1' has to many steps. Only %2 steps allowed"), seq_name,
                         static_cast<unsigned>(std::max(limit, 0))) +
                  "\n";
        verdict = false;
    }

    bool joints_pass = true;
    // A failing joint reports through the error slot itself and may throw, ending this check
    // early.
    for (int32_t joint_id : get_StoreAdapter().joint_ids) {
        const QXlib_Joint joint = LoadJoint(QXlib_StoreAdapter(joint_id));
        if (!joint.Supported(device)) {
            joints_pass = false;
        }
    }
    violations[44] = !joints_pass;
    verdict = verdict && joints_pass;

    // The verdict is cached with the current device type it was reached for.
    supported = verdict;
    GetCurrentDeviceType(verdict_device_type);
    max_steps = limit;
    if (verdict) {
        return true;
    }
    // The text is the method's signature, unless the step limit failed, in which case it is the
    // too-many-steps message.
    ReportOrThrow(QXlib_error(QXLIB_UNSUPPORTED, message));
    return false;
}

// ---- numbering on the wrench -------------------------------------------------------------------

unsigned QXlib_Seq::IncrementId(unsigned max) {
    // Numbers from kOneStepIdBase upward are counted from that base, so one-step sequences run
    // their own numbering. Example: max 10 refuses position 8 and turns 7 into 8; max 0 always
    // refuses.
    const unsigned id = static_cast<unsigned>(device_seq_id);
    const unsigned position = id < static_cast<unsigned>(kOneStepIdBase) ? id : id - kOneStepIdBase;
    if (max == 0 || position >= max - 1) {
        throw QXlib_error(16, "void QXlib::QXlib_Seq::IncrementId(unsigned int)");
    }
    return static_cast<unsigned>(++device_seq_id);
}

unsigned QXlib_Seq::DecrementId() {
    const unsigned id = static_cast<unsigned>(device_seq_id);
    const unsigned position = id < static_cast<unsigned>(kOneStepIdBase) ? id : id - kOneStepIdBase;
    // Position 0 is the lowest number and cannot go down.
    if (position == 0) {
        throw QXlib_error(16, "void QXlib::QXlib_Seq::DecrementId()");
    }
    return static_cast<unsigned>(--device_seq_id);
}

QXlib_SeqStoreAdapter& QXlib_Seq::get_StoreAdapter() {
    // The store part is reachable only with a registered state machine.
    RequireRegisteredStateMachine();
    return store_;
}

const QXlib_SeqStoreAdapter& QXlib_Seq::get_StoreAdapter() const {
    RequireRegisteredStateMachine();
    return store_;
}

void QXlib_Seq::set_JointIds(const std::vector<int>& ids) {
    // Wrench numbers and store ids are set to the same values, so the two lists stay in step.
    device_joint_ids = ids;
    get_StoreAdapter().joint_ids.assign(ids.begin(), ids.end());
}

bool SeqNameLess(const QXlib_Seq& a, const QXlib_Seq& b) {
    // Orders sequences by name, compared byte by byte.
    return a.seq_name < b.seq_name;
}

}  // namespace QXlib
