// The 846 memory reader: one record per answer, interpreted into the lists of the state
// machine, and the end of the reading, which stores the results and has the wrench rewritten
// without them.

#include <cstdio>
#include <string>

#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver846/protocol_846.h"
#include "statemachine/hex_dump.h"
#include "store/ResultStore.h"

namespace QXlib {

namespace {

constexpr const char kChunkError[] = "ERROR on interpreting current mem chunk";

// Flushes after each write so that the progress lines reach stdout in step with the telegrams.
void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

std::string decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

}  // namespace

// Scales the torque by 0.001 to three decimals and the maximum angle by 0.1 to one decimal. For
// example, time 12, torque 12345 and max_angle 905 give "12: 12.345, 90.5".
std::string QuelvStateMachine::resultLine(const QXlib_Fastenerdata& result) {
    return std::to_string(result.time) + ": " + decimals(result.get_Torque() * 0.001, 3) + ", " +
           decimals(result.max_angle * 0.1, 1) + "\n";
}

// Handles one memory answer in a fixed order: first the index bookkeeping, then the end marker
// (store and finish), then the index limit (stop without storing), and only then one record to
// interpret, after which both indices advance.
void QuelvStateMachine::memoryAnswer846(uint8_t command, ByteView payload, ByteView telegram) {
    DriverState846& state = driverState846();
    // With the one-byte read command, the long index mirrors the short one. Because the end marker
    // is tested before endOfMemory, an answer at index 255 is interpreted only when it is the end
    // marker.
    if (command == cmd846::kReadMemory) {
        state.longIndex = state.shortIndex;
        if (state.shortIndex == kLastShortIndex846) {
            state.endOfMemory = true;
        }
    } else if (state.longIndex == -1) {
        state.endOfMemory = true;
    }
    ReportProgress(state.longIndex, state.memoryLength);

    // An empty payload is not an end marker. It reaches interpret_mem_846 as id 0, which is below
    // kFirstLive and is ignored as a deleted record.
    const bool endMarker = !payload.empty() && payload[0] == kennung846::kEnd;
    if (endMarker) {
        SetNextStep(kStepAskNext);
        finishRead(&StoreResultsFromDevice_846_874, true);
        return;
    }
    if (state.endOfMemory) {
        // The index cannot reach further records: what was read may be incomplete, so nothing
        // of it is stored and the wrench keeps its results.
        StopRead(OperationEnd::ReadLimit,
                 QXlib_error(QXLIB_ERR_READ_ABORT,
                             "read stopped at record index " + std::to_string(state.longIndex)));
        return;
    }

    out("READ " + std::to_string(state.longIndex) + ". MEMORY SEGMENT FROM 846:\n" +
        MaskedHexDump(telegram, {}, 0) + "\n");
    if (!interpret_mem_846(payload)) {
        out(std::string(kChunkError) + "\n");
        stopReadAtRecord(std::string(kChunkError) + " at record index " + std::to_string(state.longIndex));
        return;
    }
    // Runs only after a record was accepted, so a failing record leaves the indices where the
    // error message reported them.
    ++state.shortIndex;
    ++state.longIndex;
}

// Dispatches on the record's first byte. It returns true for ignored or accepted records and
// false, with readFailure_ set, for a parse error or an unknown id.
bool QuelvStateMachine::interpret_mem_846(ByteView record) {
    const unsigned char id = record.empty() ? 0 : record[0];
    try {
        if (id < kennung846::kFirstLive) {
            out("ignore DELETED STRUCT:\n");
            return true;
        }
        switch (id) {
            case kennung846::kJoint: {
                out("KENNUNG_SCHRAUBFALL:\n");
                // The raw bytes join settingsRead_ before parsing, so a joint whose constructor
                // throws still leaves its bytes there.
                settingsRead_.append(reinterpret_cast<const char*>(record.data()), record.size());
                QXlib_Joint joint(device_, record, "");
                listJointFromDevice(joint);
                QXlib_Seq single(joint);
                // Each joint also becomes a one-step sequence whose id is the joint id plus
                // QXlib_Seq::kOneStepIdBase.
                single.device_seq_id = QXlib_Seq::kOneStepIdBase + joint.device_joint_id;
                sequences_.push_back(single);
                return true;
            }
            case kennung846::kResult: {
                out("KENNUNG_SCHRAUBVORGANG:\n");
                QXlib_Fastenerdata result(device_, record, QXlib_Joint());
                coreLog(resultLine(result).c_str());
                results_.push_back(result);
                return true;
            }
            case kennung846::kSequence: {
                out("KENNUNG_ABLAUFPLAN:\n");
                settingsRead_.append(reinterpret_cast<const char*>(record.data()), record.size());
                QXlib_Seq sequence(device_, record);
                // A sequence that names no joint is read but not kept.
                if (!sequence.device_joint_ids.empty()) {
                    sequences_.push_back(sequence);
                    out("push back seqeunce \n");
                }
                return true;
            }
            default:
                break;
        }
    } catch (const QXlib_error& error) {
        // A record shorter than its struct, or one the records refuse.
        readFailure_ = error;
        return false;
    }
    // Live ids other than the three handled ones end here. For example, id 0xE5 logs "unknown
    // struct 229".
    const std::string text = Format("unknown struct %1", static_cast<unsigned>(id));
    coreLog(text.c_str());
    readFailure_ = QXlib_error(QXLIB_ERR_UNKNOWN_MEM_CHUNK, text);
    ReportError(readFailure_);
    return false;
}

}  // namespace QXlib
