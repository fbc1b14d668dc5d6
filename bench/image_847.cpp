/*
 * Builds the 847 wrench image that the benchmarks store, directly on a state machine. `connect847`
 * puts the device into its post-identification state and writes `kSerial` into the main
 * information. `fillImage` replaces the joint settings, sequences and results. Its helpers build
 * each record against the machine's device, and `result847` packs a result into its 12 bytes.
 */
#include "image_847.h"

#include <string>
#include <utility>
#include <vector>

#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"

namespace bench {

using QXlib::QuelvStateMachine;
using QXlib::QXlib_Fastenerdata;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

namespace {

// A direct-mode setting gets an empty name. Torque rises with the id, so id 3 gives 2300.
QXlib_Joint joint(QuelvStateMachine& machine, int id, bool direct = false) {
    QXlib_Joint j;
    j.AssignBaseDevice(machine.get_Device());
    j.device_joint_id = id;
    j.name = direct ? "" : "J" + std::to_string(id);
    j.torque = 2000 + 100 * id;
    j.tolerance_fun = 1;
    j.tol_upper = 100;
    j.tol_lower = 100;
    j.method = 1;
    j.mode = 3;
    j.is_direct = direct;
    return j;
}

QXlib_Seq sequence(QuelvStateMachine& machine, int id, std::vector<int> steps) {
    QXlib_Seq s;
    s.AssignBaseDevice(machine.get_Device());
    s.device_seq_id = id;
    s.seq_name = "S" + std::to_string(id);
    s.device_joint_ids = std::move(steps);
    return s;
}

// An 847 result record of 12 bytes: sequence, joint, seconds, torque in thousandths, angle,
// position in the sequence, evaluation.
QXlib_Fastenerdata result847(QuelvStateMachine& machine, int seq, int jointId, uint32_t seconds, int torque,
                             int angle, int position) {
    // Seconds take 24 bits: the low 16 at bytes 2–3, then byte 4. For example, 100009 = 0x0186A9
    // gives A9 86 01, and bits above 24 are dropped. Torque is 24 bits little-endian in bytes 5–7,
    // and angle is 16 bits in bytes 8–9.
    unsigned char r[12] = {static_cast<unsigned char>(seq), static_cast<unsigned char>(jointId)};
    QXlib::PutLE16(r + 2, seconds & 0xFFFF);
    r[4] = static_cast<unsigned char>(seconds >> 16);
    r[5] = static_cast<unsigned char>(torque);
    r[6] = static_cast<unsigned char>(torque >> 8);
    r[7] = static_cast<unsigned char>(torque >> 16);
    QXlib::PutLE16(r + 8, static_cast<uint32_t>(angle));
    r[10] = static_cast<unsigned char>(position);
    r[11] = 0;
    return QXlib_Fastenerdata(machine.get_Device(), QXlib::ByteView(r, sizeof r), QXlib_Joint());
}

}  // namespace

// An 847 wrench connected to the machine, as its driver leaves it after the identification.
void connect847(QuelvStateMachine& machine) {
    QXlib::QXlib_Device& device = machine.get_Device();
    device.InitFromTypeCode(20);
    device.set_ModelFamily(847);
    // The serial sits as 32 bits little-endian at offset 4 of the main information.
    QXlib::PutLE32(machine.get_MainInformation() + 4, kSerial);
    device.RegisterConnected();
    device.set_DeviceType(5);
    device.set_Capability(1, 1);
    device.get_Presets().AssignBaseDevice(device);
    machine.SetNextStep(8);
    machine.deleteDataOnWrench = false;  // nothing to write back to
}

void fillImage(QuelvStateMachine& machine, int n) {
    machine.get_Joints().clear();
    for (int id = 1; id <= 8; ++id) machine.get_Joints().push_back(joint(machine, id));
    machine.get_Joints().push_back(joint(machine, 255, true));
    machine.get_Sequences() = {sequence(machine, 0, {1, 2}), sequence(machine, 1, {3}),
                               sequence(machine, 2, {4, 5, 6}), sequence(machine, 3, {7, 8})};
    // Must list the same joints, in the same order, as the sequences just assigned, since
    // positions index into it.
    const std::vector<std::vector<int>> steps = {{1, 2}, {3}, {4, 5, 6}, {7, 8}};
    auto& results = machine.get_Results();
    results.clear();
    results.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Torque stays within 19000–21999. Seconds are 100000 + i, so no two results share a
        // second.
        const int torque = 19000 + (i * 37) % 3000;
        const uint32_t seconds = 100000u + static_cast<uint32_t>(i);
        // Every tenth result (i = 9, 19, …) goes to the direct-mode setting 255 in sequence 0 at
        // position 0.
        if (i % 10 == 9) {
            results.push_back(result847(machine, 0, 255, seconds, torque, 200 + i % 50, 0));
            continue;
        }
        const int seq = i % 4;
        const auto& list = steps[static_cast<size_t>(seq)];
        // For example, i = 6 gives sequence 2, with list {4,5,6} and position (6/4) % 3 = 1, so
        // joint 5, torque 19222 and angle 206.
        const int position = (i / 4) % static_cast<int>(list.size());
        results.push_back(result847(machine, seq, list[static_cast<size_t>(position)], seconds, torque,
                                    200 + i % 50, position));
    }
}

}  // namespace bench
