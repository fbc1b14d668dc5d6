/*
 * Holds the sixteen status messages of an 847 wrench: process-wide text tables filled once from
 * kMessages, and per-record entries of active flag and counter. The constructor reads the active
 * mask and counters from the kept struct; AppendToBuffer writes them back into that same struct,
 * keeps the second mask marked for every message and forces some messages off by capability. Until
 * InitTables has run, the text lookups answer empty strings.
 */
#include "records/QXlib_Messages.h"

#include <algorithm>
#include <mutex>

#include "records/QXlib_error.h"

namespace QXlib {

namespace {

struct MessageRow {
    int index;
    const char* text;
    const char* description;
};

// A row's index is also its bit position in both masks and the slot of its counter.
constexpr MessageRow kMessages[] = {
    {0, "Memory full", "E01: Memory filled-up!\nConnect the 847 with the PC. Delete data."},
    {1, "Fastener overloaded", ""},
    {2, "Misplaced tara", "E03: Tare under load!\nRelease the 847. Service may required."},
    {3, "Fastener fixed", ""},
    {4, "Overload!", "E05: Overload!\nRelease and calibrate the 847."},
    {5, "Calibration", "E06: Calibration due!\nCalibrate the 847."},
    {6, "Power low", "E07: Battery critical!\nChange the Batteries."},
    {7, "Power unstable", "E08: Battery low!\nChange the Batteries."},
    {8, "No click", "E09: No click!\nThe 847 has not released. Service may required."},
    {9, "ADC_DMS1", "E10: Electronic failure!\nService required."},
    {10, "ADC_DMS2", "E11: Electronic failure!\nService required."},
    {11, "ADC_GYRO", "E12: Electronic failure!\nService required."},
    {12, "Not adjusted", "E13: Not adjusted!\nService required."},
    {13, "Memory checksum", "E14: Memory checksum failure!\nService required."},
    {14, "USB Error1", "E15: USB Error1\nCommunication disturbed."},
    {15, "Service alert", "E16: Service alert\nService recommended."},
};

// Message struct: active mask at 2..3 (a clear bit marks an active message), sixteen 32-bit
// counters from byte 4, a second mask at 68..69.
constexpr size_t kActiveMask = 2;
constexpr size_t kCounters = 4;
constexpr size_t kSecondMask = 68;

// Written as inactive whatever the record says: message 14 on every wrench, messages 0..3
// too on wrenches without extended loads.
constexpr uint32_t kForcedOffExtended = 0x4000;
constexpr uint32_t kForcedOff = 0x400F;

struct Tables {
    std::map<int, std::string> texts;
    std::map<int, std::string> descriptions;
    std::map<int, uint32_t> mask_bits;
};

// Function-local statics are built on first use; every access to the tables takes this mutex, so
// lookups from other threads never see a half-filled map.
std::mutex& tables_mutex() {
    static std::mutex mutex;
    return mutex;
}

Tables& tables() {
    static Tables t;
    return t;
}

std::string lookup(const std::map<int, std::string>& table, int index) {
    auto it = table.find(index);
    return it != table.end() ? it->second : std::string();
}

}  // namespace

// Rows are assigned by index, so a second call leaves the tables unchanged.
void QXlib_Messages::InitTables() {
    std::lock_guard<std::mutex> lock(tables_mutex());
    for (const MessageRow& row : kMessages) {
        tables().texts[row.index] = row.text;
        tables().descriptions[row.index] = row.description;
        tables().mask_bits[row.index] = 1u << row.index;
    }
}

std::string QXlib_Messages::get_MessageText(int index) {
    std::lock_guard<std::mutex> lock(tables_mutex());
    return lookup(tables().texts, index);
}

std::string QXlib_Messages::get_MessageDescription(int index) {
    std::lock_guard<std::mutex> lock(tables_mutex());
    return lookup(tables().descriptions, index);
}

QXlib_Messages::QXlib_Messages() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

QXlib_Messages::QXlib_Messages(const QXlib_BaseDevice& device, ByteView raw)
    : QXlib_BaseDevAdapter(raw.data(), std::min(kStructLen, raw.size()), device) {
    if (get_ModelFamily() != 847) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, "");
    }
    // Bytes 70 and 71 are neither read nor kept; everything before them must have arrived.
    if (!raw.holds(kMaxStructLen)) {
        throw QXlib_error(
            QXLIB_ERR_DGM_INVALID_LENGTH,
            "QXlib::QXlib_Messages::QXlib_Messages(const QXlib::QXlib_BaseDevice&, const void*)");
    }
    const unsigned char* s = get_DevStruct();
    const uint32_t active_mask = GetLE16(s + kActiveMask);
    for (int i = 0; i < kMessageCount; ++i) {
        Entry entry;
        entry.index = i;
        entry.count = GetLE32(s + kCounters + 4 * i);
        // A clear bit means active: a mask of 0xFFFE makes message 0 the only active one.
        entry.active = ((active_mask >> i) & 1u) == 0;
        entries[i] = entry;
    }
}

QXlib_Messages::~QXlib_Messages() = default;

void QXlib_Messages::AppendToBuffer(std::string& buffer, unsigned char) {
    // The kept struct is brought to kMaxStructLen bytes, so a record built empty still has room
    // for the writes at 68..69.
    resize_raw(kMaxStructLen);
    unsigned char* s = raw();
    PutLE16(s, 0);
    uint32_t active_mask = GetLE16(s + kActiveMask);
    uint32_t second_mask = GetLE16(s + kSecondMask);
    for (int i = 0; i < kMessageCount; ++i) {
        const Entry& entry = entries[i];
        const uint32_t bit = 1u << i;
        // Every one of the sixteen bits is set from its entry, so the mask read from the kept
        // struct only supplies its starting value.
        active_mask = entry.active ? (active_mask & ~bit) : (active_mask | bit);
        second_mask |= bit;
        // A counter the wrench never set goes back as "unused".
        PutLE32(s + kCounters + 4 * i, entry.count > 0 ? static_cast<uint32_t>(entry.count) : 0xFFFFFFFFu);
    }
    // Capability 8 marks extended loads. Example: without it and with message 2 active, bit 2 is
    // still written set, so the wrench sees message 2 as inactive.
    const uint32_t forced_off = get_Capability(8) != 0 ? kForcedOffExtended : kForcedOff;
    PutLE16(s + kActiveMask, active_mask | forced_off);
    PutLE16(s + kSecondMask, second_mask | forced_off);
    buffer.append(reinterpret_cast<const char*>(s), kMaxStructLen);
    // The two zero bytes complete the full struct the wrench takes.
    buffer.append(2, '\0');
}

}  // namespace QXlib
