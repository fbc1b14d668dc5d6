#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {

// One joint setting: target torque and angle, tolerances, unit, method and mode. It serves as
// a database row, an entry of a wrench's joint list, the wrench's direct-mode joint and the
// setting embedded in a measured result. Torques are hundredths of `unit`, angles and
// tolerances tenths.
class QXlib_Joint : public QXlib_BaseDevAdapter {
public:
    // Length of the joint struct of a family (846: 44, 847: 36, 874: 18, others 0).
    static size_t DevStructSize(int family);

    QXlib_Joint();
    // Reads a joint struct of wrench memory. An empty name takes the name from the wrench data
    // (847: the bytes behind the 36-byte struct up to the record length; 846: the name field).
    // A struct or record longer than the bytes that arrived is refused with code 9.
    QXlib_Joint(const QXlib_BaseDevice& device, ByteView data, std::string name);
    QXlib_Joint(const QXlib_Joint&) = default;
    QXlib_Joint& operator=(const QXlib_Joint&) = default;
    ~QXlib_Joint() override;

    // 847 names come in the wrench character set.
    void set_DeviceName(const std::string& text) override;
    std::string get_DeviceName() const;
    // Appends the wrench form of the joint; id 0xFF writes the direct-mode joint. The joint
    // takes the connected wrench's identity and keeps the struct it wrote. A joint that cannot
    // be written (a list joint outside the measuring range, a record too long for its length
    // byte) is refused with code 45 through the error slot, thrown without one; the joint and
    // the buffer then stay exactly as they were.
    void AppendToBuffer(std::string& buffer, unsigned char id) override;
    // Whether AppendToBuffer with this id would write the joint to the connected wrench;
    // `why` explains a refusal. Changes nothing and reports nothing, so a writer can check
    // every record before it erases anything.
    bool CanWrite(unsigned char id, std::string& why) const;
    // The same for the id the joint is written with: 0xFF for the direct-mode joint, else its
    // number on the wrench.
    bool CanWrite(std::string& why) const;

    // Whether the joint can be written to the device; renews the violation map. A failing
    // check goes to the state machine's error slot and is thrown unless the slot takes it.
    bool Supported(const QXlib_BaseDevice& device) const;
    // Largest (upper, lower) torque tolerances that keep the evaluation window inside the
    // measuring range; non-positive limits stand for the range of the joint's own type.
    std::pair<float, float> CalcToleranceLimits(float min, float max) const;
    // Whether the target torques of the 847 struct built for writing lie in the measuring
    // range; `text` explains a refusal. A direct-mode joint is clamped into the range instead.
    bool CheckTargetsInRange(unsigned char* struct36, std::string& text) const;
    // (minimum, maximum) torque of the joint's Device_Type in its unit.
    std::pair<float, float> get_TorqueRange() const;
    // Reference of the angle tolerances: (100, 100) for percent, else the target angle twice.
    std::pair<float, float> get_AngleTolReference() const;
    // 0 names differ, 2 every stored value equal, 1 otherwise.
    int Compare(const QXlib_Joint& other) const;
    // The stored columns Compare leaves out: the direct flag and the wrench the joint is made for
    // (type code and size). A change of them alone is a change of the joint setting all the same.
    bool SameStoredWrench(const QXlib_Joint& other) const;
    void SetToFactoryDefaults(QXlib_BaseDevice& device);

    QXlib_JointStoreAdapter& get_StoreAdapter();
    const QXlib_JointStoreAdapter& get_StoreAdapter() const;

    void set_TolUpper(int tenths) { tol_upper = tenths; }
    void set_TolLower(int tenths) { tol_lower = tenths; }
    void set_TolUpperAngle(int tenths) { tol_upper_angle = tenths; }
    void set_TolLowerAngle(int tenths) { tol_lower_angle = tenths; }

    mutable int verdict_device_type = -1;    // Device_Type of the last Supported run
    mutable bool supported = false;          // its verdict
    mutable std::map<int, bool> violations;  // constraint code -> violated
    bool is_direct = false;
    // The joint's number in the wrench image; a wrench record carries it as one byte (the 874
    // numbers its joints by position, which may pass 255).
    int device_joint_id = 0;
    int unit = 0;    // 0 N·m, 1 in·lb, 2 ft·lb, 3 ft·oz, 4 cN·m, 5 in·oz
    int mode = 0;    // 1 track, 2 peak, 3 triggering
    int method = 0;  // 1 torque, 2 angle, 3 torque with angle, 4 angle with torque
    int torque = 0;
    int angle = 0;
    int joining_torque = 0;
    float extension = 0.0f;
    int attention = 80;     // pre-warning threshold, percent
    int tolerance_fun = 0;  // 0 none, 1 percent, 2 and 3 absolute
    int tolerance_fun_angle = 0;
    int tol_upper = 0;
    int tol_lower = 0;
    int tol_upper_angle = 0;
    int tol_lower_angle = 0;
    bool fixing_detection = false;
    int fix_detection_torque = 0;
    int fix_detection_angle = 0;
    std::string program_code;  // four digits of an 874 joint
    float torque_multiplier = 1.0f;

private:
    // A one-step sequence takes the identity of its joint's store part.
    friend class QXlib_Seq;

    void read_847(ByteView data, const std::string& name_argument);
    void read_846(const unsigned char* data, const std::string& name_argument);
    void read_874(const unsigned char* data);
    // Builds the wrench form into `bytes`, changing this record as the write does. Answers 0,
    // or the code of a refusal with its text in `why`; used on a copy of the record, so that
    // a refusal leaves the record itself untouched.
    int build_written_form(std::string& bytes, unsigned char id, std::string& why);
    void write_846(std::string& bytes, unsigned char id);
    int write_847(std::string& bytes, unsigned char id, std::string& why);

    QXlib_JointStoreAdapter store_;
};

// Mode-and-method nibble of the packed 847 joint: bits 0-1 mode, bits 2-3 method.
bool EncodeModeBits(unsigned char& bits, int method, int mode);
void DecodeModeBits(unsigned char bits, int& method, int& mode);
// The 26-byte packed form of a 36-byte 847 joint struct (older wrenches).
void PackJointStruct(unsigned char* packed26, const unsigned char* struct36);

// Decimals of the 874 torque fields by size index (SizeIndex874) and raw unit code
// (0 N·m, 1 ft·lb, 2 in·lb); other codes read as N·m.
int Decimals874(int size_index, int unit_code);

}  // namespace QXlib
