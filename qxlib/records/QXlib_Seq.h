#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {

class QXlib_Device;
class QXlib_Joint;

// One sequence: the joint settings a wrench works through step by step, with a name and a
// number on the wrench. A one-step sequence wraps a single joint; on 847 wrenches its name
// carries the marker character U+23E3 (wrench byte 0x7F).
class QXlib_Seq : public QXlib_BaseDevAdapter {
public:
    // Ids from 10000 on form the range of the one-step sequences.
    static constexpr int kOneStepIdBase = 10000;

    QXlib_Seq();
    // Reads a sequence record of wrench memory; a record longer than the bytes that arrived is
    // refused with code 9.
    QXlib_Seq(const QXlib_Device& device, ByteView data);
    // A one-step sequence around a joint.
    explicit QXlib_Seq(const QXlib_Joint& joint);
    QXlib_Seq(const QXlib_Seq&) = default;
    QXlib_Seq(QXlib_Seq&&) = default;
    QXlib_Seq& operator=(const QXlib_Seq&) = default;
    QXlib_Seq& operator=(QXlib_Seq&&) = default;
    ~QXlib_Seq() override;

    void set_DeviceName(const std::string& text) override;
    std::string get_DeviceName() const;
    // Appends the wrench form; the byte is the sequence's number on the wrench. A sequence
    // that cannot be written is refused through the error slot (thrown without one) and
    // nothing of it is appended: code 12 for a step whose joint is not written, code 45 for
    // more steps than the family takes or a record too long for its length byte.
    void AppendToBuffer(std::string& buffer, unsigned char id) override;
    // Whether AppendToBuffer would write the sequence; `why` explains a refusal. Changes
    // nothing and reports nothing, so a writer can check every record before it erases anything.
    bool CanWrite(std::string& why) const;

    // Whether the device can take the sequence (name, step count, every joint); `max_steps`
    // receives the device's step limit. A failing check goes to the state machine's error
    // slot and is thrown unless the slot takes it.
    bool Supported(const QXlib_BaseDevice& device, int& max_steps) const;
    // Whether every step's joint is among the joints being written to the wrench; `text`
    // explains a missing one.
    bool StepsWritten(std::string& text) const;

    // Moves the number on the wrench up or down within its range (code 16 at its ends).
    unsigned IncrementId(unsigned max);
    unsigned DecrementId();

    // Removes the one-step marker from the front of an 847 name.
    void StripNameMarker(std::string& name) const;

    QXlib_SeqStoreAdapter& get_StoreAdapter();
    const QXlib_SeqStoreAdapter& get_StoreAdapter() const;
    // The steps as joint numbers on the wrench; with a registered state machine also the
    // store part's list.
    void set_JointIds(const std::vector<int>& ids);

    int device_seq_id = 0;
    mutable int verdict_device_type = -1;
    mutable bool supported = false;
    mutable std::map<int, bool> violations;
    std::vector<int> device_joint_ids;
    std::string seq_name;
    bool one_step = false;

private:
    void read_847(ByteView data);
    void read_846(const unsigned char* s);
    // 0 when the sequence can be written, else the code of the refusal with its text in `why`.
    int refusal(std::string& why) const;
    std::string written_name_847() const;

    QXlib_SeqStoreAdapter store_;
};

// Byte-wise order of the names, a proper prefix first.
bool SeqNameLess(const QXlib_Seq& a, const QXlib_Seq& b);

}  // namespace QXlib
