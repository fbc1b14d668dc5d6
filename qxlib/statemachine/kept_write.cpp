// A write kept for the wrench until it has taken it. Every write (a Save, a factory reset, the
// write-back after a read) begins with an erase; a wrench lost after it would keep nothing of
// its settings. So what the write sends is kept in the database before the erase goes out and
// given up once the wrench has taken all of it. A wrench with a kept write is read as any other
// when it is back, in this run or after the program ended; the write-back after that read sends
// the kept write instead of the settings the read found, unless the wrench holds settings that
// the interrupted write did not leave (it was set up elsewhere meanwhile): it keeps those.

#include <iostream>

#include "SQLerror.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/PendingWrite.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

constexpr const char kKeepFailed[] = "Error at keeping the write for the wrench";

// The 847's image opens with its version record (four bytes) and its time base record: id,
// length, then the seconds from which the wrench counts its results' times.
constexpr size_t kTimebaseRecordAt = 4;
constexpr unsigned char kTimebaseId = 0x83;
constexpr size_t kTimebaseValueAt = kTimebaseRecordAt + 2;
constexpr size_t kVersionRecordLength = 4;

bool have_database() {
    return RegisteredStateMachine() != nullptr;
}

}  // namespace

bool QuelvStateMachine::keepPendingWrite() {
    if (!have_database()) {
        return true;  // nowhere to keep it: the write goes out as it always did
    }
    PendingWrite write;
    write.family = connectedFamily();
    write.typeCode = device_.get_TypeCode();
    write.presets = write.family == 847 ? std::string() : writePresets;
    write.blocks = write.family == 874 ? std::string() : writeImage;
    write.before = settingsRead_;
    try {
        SavePendingWrite(device_.get_SerialNumber(), write);
    } catch (const SQLerror_base& error) {
        // Without it a wrench lost after the erase would lose its settings: nothing is erased.
        refuseWrite(QXlib_error(error, kKeepFailed));
        return false;
    }
    return true;
}

void QuelvStateMachine::writeTaken(bool refused) {
    tellWriteFinished_ = writeIsKept_ && !refused;
    writeIsKept_ = false;
    if (!have_database()) {
        return;
    }
    try {
        DropPendingWrite(device_.get_SerialNumber());
    } catch (const SQLerror_base& error) {
        // Kept a while longer: the next read finds the wrench holding it and writes it again.
        std::cerr << "writeTaken: " << error << std::endl;
    }
}

bool QuelvStateMachine::leftByWrite(const PendingWrite& write, const std::string& found) const {
    if (found == write.before) {
        return true;  // the erase never reached the wrench
    }
    if (write.family == 874) {
        return found == write.presets;  // its presets were written, the end went unnoticed
    }
    // Erased, and what it took of the blocks is where they begin.
    return found.size() <= write.blocks.size() && write.blocks.compare(0, found.size(), found) == 0;
}

void QuelvStateMachine::checkPendingWrite() {
    resumeKeptWrite_ = false;
    if (!have_database()) {
        return;
    }
    const uint32_t serial = device_.get_SerialNumber();
    try {
        PendingWrite write;
        if (!LoadPendingWrite(serial, write)) {
            return;
        }
        if (write.family == connectedFamily() && leftByWrite(write, settingsRead_)) {
            coreLog("the write the wrench did not take whole is sent again\n");
            keptWrite_ = write;
            resumeKeptWrite_ = true;
        } else {
            coreLog("the wrench holds settings of its own: the write kept for it is given up\n");
            DropPendingWrite(serial);
        }
    } catch (const SQLerror_base& error) {
        // Nothing known of a kept write: the read ends as any other.
        std::cerr << "checkPendingWrite: " << error << std::endl;
    }
}

bool QuelvStateMachine::cutOffByWrite(ByteView tail) const {
    if (!have_database()) {
        return false;
    }
    PendingWrite write;
    try {
        if (!LoadPendingWrite(device_.get_SerialNumber(), write) || write.family != 847) {
            return false;
        }
    } catch (const SQLerror_base&) {
        return false;
    }
    const std::string found =
        settingsRead_ + std::string(reinterpret_cast<const char*>(tail.data()), tail.size());
    return found.size() <= write.blocks.size() && write.blocks.compare(0, found.size(), found) == 0;
}

bool QuelvStateMachine::startKeptWrite() {
    writeImage = keptWrite_.blocks;
    writePresets = keptWrite_.presets;
    if (connectedFamily() == 847) {
        // The wrench counts its results' times from its time base: it is the time of this write.
        if (writeImage.size() >= kTimebaseValueAt + 4 &&
            static_cast<unsigned char>(writeImage[kTimebaseRecordAt]) == kTimebaseId) {
            PutLE32(reinterpret_cast<unsigned char*>(&writeImage[kTimebaseValueAt]),
                    static_cast<uint32_t>(calendarClock()));
        }
        for (size_t i = 0; i < kVersionRecordLength && i < writeImage.size(); ++i) {
            versionRecord[i] = static_cast<unsigned char>(writeImage[i]);
        }
        writePosition = 0;
        blockLength = 0;
        blockCarry = 0;
    }
    if (!startWrite()) {
        return false;
    }
    writeIsKept_ = true;
    return true;
}

}  // namespace QXlib
