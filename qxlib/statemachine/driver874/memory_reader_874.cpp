// The 874 memory reader: the segments of the wrench memory copied into one image, the image
// interpreted once it is complete (each result follows the joint setting it was measured
// with), and the end of the reading, which stores the results and has the wrench erased.

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver874/protocol_874.h"
#include "store/ResultStore.h"

namespace QXlib {

namespace {

constexpr const char kChunkError[] = "ERROR on interpreting current mem chunk";

void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

void QuelvStateMachine::segmentAnswer874(ByteView payload) {
    DriverState874& state = driverState874();
    auto byte = [&](size_t i) -> unsigned char { return i < payload.size() ? payload[i] : 0; };
    const unsigned received = static_cast<unsigned>(byte(0)) | static_cast<unsigned>(byte(1)) << 8;
    const unsigned status = byte(2);
    const unsigned requested = state.segmentNumber;

    if (status != 0 || received != requested) {
        std::string text = "read key memory error - ret:" + std::to_string(status);
        if (received != requested) {
            text += "\n segment mismatch - expected:" + std::to_string(requested) +
                    ", received:" + std::to_string(received);
        }
        coreLog((text + "\n").c_str());
        StopRead(OperationEnd::ReadProtocolFault,
                 QXlib_error(received != requested ? QXLIB_ERR_PROTOCOL : QXLIB_ERR_RETCODE, text));
        return;
    }

    const size_t wanted = std::min<size_t>(image874::kSegmentSize, static_cast<size_t>(state.remainingSize));
    const size_t arrived =
        payload.size() > image874::kSegmentHeader ? payload.size() - image874::kSegmentHeader : 0;
    if (arrived < wanted) {
        // The wrench sent less than it announced: the image would hold bytes it never sent.
        coreLog("read key memory error - short segment\n");
        StopRead(OperationEnd::ReadProtocolFault,
                 QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, "segment " + std::to_string(requested) + " carries " +
                                                               std::to_string(arrived) + " of " +
                                                               std::to_string(wanted) + " bytes"));
        return;
    }
    const size_t fill = static_cast<size_t>(state.fillOffset);
    const size_t taken = std::min(wanted, image874::kSize - std::min(fill, image874::kSize));
    std::copy_n(payload.data() + image874::kSegmentHeader, taken,
                state.image.begin() + static_cast<long>(fill));
    state.fillOffset += static_cast<int32_t>(taken);
    state.remainingSize =
        std::max<int32_t>(0, state.remainingSize - static_cast<int32_t>(image874::kSegmentSize));

    if (requested <= image874::kLastSegment && static_cast<size_t>(state.fillOffset) < image874::kSize &&
        state.remainingSize != 0) {
        ++state.segmentNumber;
        return;
    }
    if (state.remainingSize != 0) {
        // The image is full but the wrench holds more: what was read is incomplete, so nothing
        // of it is stored and the wrench keeps its results.
        StopRead(OperationEnd::ReadLimit,
                 QXlib_error(QXLIB_ERR_READ_ABORT, "read stopped at the end of the memory image"));
        return;
    }
    if (!interpret_mem_874()) {
        out(std::string(kChunkError) + "\n");
        stopReadAtRecord(kChunkError);
        return;
    }
    SetNextStep(kStepAskNext);
    finishRead(&StoreResultsFromDevice_846_874, false);
}

bool QuelvStateMachine::interpret_mem_874() {
    const DriverState874& state = driverState874();
    const size_t end = std::min(static_cast<size_t>(std::max<int32_t>(0, state.fillOffset)), image874::kSize);
    const unsigned char* image = state.image.data();
    size_t i = 0;
    int current = 0;
    try {
        while (i < end) {
            // A record reads from its first byte even past the fill offset, but never past
            // the end of the image.
            const ByteView rest(image + i, image874::kSize - i);
            if (rest[0] == image874::kJoint) {
                out("KENNUNG_SCHRAUBFALL: at idx " + std::to_string(i) + "\n");
                QXlib_Joint joint(device_, ByteView(rest.data() + 1, rest.size() - 1), "");
                // Numbered by position in the image, without a wrap: a result finds the joint record it
                // follows however many the image holds.
                joint.device_joint_id = static_cast<int>(joints_.size() + 1);
                listJointFromDevice(joint);
                QXlib_Seq single(joint);
                single.device_seq_id = QXlib_Seq::kOneStepIdBase + joint.device_joint_id;
                sequences_.push_back(single);
                current = joint.device_joint_id;
                out("found joint settings with id:" + std::to_string(current) + "\n");
                i += image874::kJointRecordLength;
                continue;
            }
            out("KENNUNG_SCHRAUBVORGANG:" + std::to_string(rest[0]) + " at idx " + std::to_string(i) + "\n");
            out("matched joint settings has id:" + std::to_string(current) + "\n");
            const QXlib_Joint& joint = get_JSetting(static_cast<unsigned>(current));
            QXlib_Fastenerdata result(device_, rest, joint);
            coreLog(resultLine(result).c_str());
            result.assembly_object = joint.program_code;
            results_.push_back(result);
            i += QXlib_Fastenerdata::DevStructSize(device_, rest.data());
        }
    } catch (const QXlib_error& error) {
        readFailure_ = error;
        out("QXliberror catched: " + QXlib_error::CodeToString(error.get_Code()) + "\n");
        return false;
    }
    return true;
}

}  // namespace QXlib
