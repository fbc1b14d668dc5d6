#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Joint.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {

class QXlib_Device;

// One measured result: which wrench, when, the maximum torque and angle, the joint setting
// and sequence step it was measured with and its evaluation. Built from a result record of
// wrench memory; never written back.
class QXlib_Fastenerdata : public QXlib_BaseDevAdapter {
public:
    // Results of 874 wrenches count from midnight 2004-01-01 at UTC+1.
    static constexpr int64_t kEpoch874 = 1072911600;

    // Bytes of the result record a family keeps (874: by the record's kind byte).
    static size_t DevStructSize(const QXlib_BaseDevice& device, const void* data);

    QXlib_Fastenerdata();
    // Reads a result record. `joint` is the joint the driver matched to the record (874).
    // A record that needs more bytes than arrived (846 reads the time behind the record) is
    // refused with code 9. The relative times of 874 results count from the previous 874
    // result that the state machine's image reader took.
    QXlib_Fastenerdata(const QXlib_Device& device, ByteView data, const QXlib_Joint& joint);
    QXlib_Fastenerdata(const QXlib_Fastenerdata&) = default;
    QXlib_Fastenerdata& operator=(const QXlib_Fastenerdata&) = default;
    ~QXlib_Fastenerdata() override;

    void set_DeviceName(const std::string& text) override { sequence_name = text; }
    // Appends the id byte unless it is 0xFF; a result is never written to a wrench.
    void AppendToBuffer(std::string& buffer, unsigned char id) override;

    // Whether torque and angle lie inside the tolerances of the joint setting used.
    bool IsOk() const;
    // Whether the result was measured with the wrench's direct-mode joint.
    bool IsDirect() const;
    // The maximum torque in thousandths of the joint setting's unit.
    int get_Torque() const;
    // The value of an extended result field (an unknown id is entered empty).
    std::string get_ExtendedData(int id);

    QXlib_StoreAdapter& get_StoreAdapter();
    const QXlib_StoreAdapter& get_StoreAdapter() const;

    std::string sequence_name;
    int device_joint_id = 0;
    int device_seq_id = 0;
    int serno = 0;
    int64_t time = 0;
    int max_torque = 0;
    int max_angle = 0;
    std::string assembly_object;
    int result = 0;  // 0 invalid, 1 OK, 2 not OK, 3 none
    int error = 0;
    int seq_position = 0;
    QXlib_Joint joint;
    std::map<int, std::string> extended_data;

private:
    void read_847(const QXlib_Device& device, const unsigned char* s);
    void read_846(const QXlib_Device& device, ByteView data);
    void read_874(const QXlib_Device& device, ByteView data, const QXlib_Joint& matched);
    // The joint the evaluation uses: the wrench's joint of the result, else the embedded one.
    const QXlib_Joint& evaluated_joint() const;

    QXlib_StoreAdapter store_;
};

}  // namespace QXlib
