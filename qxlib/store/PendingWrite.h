#pragma once

#include <cstdint>
#include <string>

// A write still owed to a wrench. Before the erase of a Save or of the write-back after a read
// goes out, all that the program will write is kept in the database under the wrench's serial
// number, and it is given up only once the wrench has taken all of it. A wrench that was lost
// in between (taken out of its cradle, the program ended) is written with it when it is back.

namespace QXlib {

struct PendingWrite {
    int family = 0;       // model family of the wrench it is for
    int typeCode = 0;     // its device type code
    std::string presets;  // the presets as the presets command carries them (846, 874)
    std::string blocks;   // the memory image written in blocks (847: everything; 846: its records)
    // What the wrench held of its settings when it was last read before this write, in the form
    // its read gives them: a wrench found holding them again did not take the write at all.
    std::string before;

    bool operator==(const PendingWrite& other) const {
        return family == other.family && typeCode == other.typeCode && presets == other.presets &&
               blocks == other.blocks && before == other.before;
    }
};

// Keeps the write for this serial number, in place of one kept before. Database errors reach
// the caller (SQLerror_base).
void SavePendingWrite(uint32_t serial, const PendingWrite& write);
// The write kept for this serial number; false when none is (or what is kept cannot be read).
bool LoadPendingWrite(uint32_t serial, PendingWrite& write);
// The wrench has taken it, or no longer wants it.
void DropPendingWrite(uint32_t serial);

}  // namespace QXlib
