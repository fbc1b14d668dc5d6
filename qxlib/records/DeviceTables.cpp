/*
 * Holds the process-wide lookup tables for the wrench types: character set, type spans, torque
 * ranges and torque steps. InitDeviceTables builds each one from a constant array and also stores
 * the state machine pointer that DeviceTablesStateMachine hands out. The character, span and step
 * maps have no lock and are written only there. The range map sits behind a mutex because
 * LookupTorqueRange adds missing rows. DeviceTextToUtf8 and Utf8ToDeviceText rewrite text through
 * the character map in either direction.
 */
#include "records/DeviceTables.h"

#include <mutex>

namespace QXlib {

namespace {

// ---- wrench character set ----------------------------------------------------------------

struct CharRow {
    unsigned char device_byte;
    const char* utf8;
};

// The wrench shows these three bytes as other glyphs; 0x7F marks one-step sequences.
constexpr CharRow kCharRows[] = {
    {0x60, "\xC2\xB0"},      // ° U+00B0
    {0x7B, "\xC3\xB6"},      // ö U+00F6
    {0x7F, "\xE2\x8F\xA3"},  // ⏣ U+23E3
};

// ---- type spans ----------------------------------------------------------------------------

struct SpanRow {
    int type_code;
    int first;
    int last;
};

// Each row holds a wrench type code, then the first and last Device_Type of its sizes; code 20
// covers Device_Types 0 to 11.
constexpr SpanRow kSpanRows[] = {
    {3, 39, 45},  {18, 36, 38}, {19, 33, 35}, {20, 0, 11},
    {21, 12, 15}, {22, 17, 28}, {24, 16, 16}, {96, 29, 32},
};

// ---- torque ranges -------------------------------------------------------------------------

struct Cell {
    // False for a unit that the size does not offer.
    bool present;
    float min;
    float max;
};

// Shorthand for a present cell, which keeps the table rows short.
constexpr Cell r(float min, float max) {
    return {true, min, max};
}
// An absent cell: put_range skips it, so that pair is only created later, as (0, 0), by a lookup.
constexpr Cell kNone = {false, 0.0f, 0.0f};

struct RangeRow {
    int device_type;
    Cell nm;    // unit 0
    Cell inlb;  // unit 1
    Cell ftlb;  // unit 2
    Cell cnm;   // unit 4
    Cell inoz;  // unit 5
};

// Ranges in the unit of their column; ft·oz (unit 3) has no rows. The odd values of types 32
// and 45 in ft·lb are the wrenches' own.
constexpr RangeRow kRangeRows[] = {
    // Device_Type  N·m             in·lb             ft·lb              cN·m           in·oz
    {-1, r(0, 0), r(0, 0), r(0, 0), kNone, kNone},
    {0, r(1, 10), r(9, 90), r(0.7f, 7.5f), kNone, kNone},
    {1, r(2, 20), r(18, 180), r(1.5f, 15), kNone, kNone},
    {2, r(4, 40), r(36, 360), r(3, 30), kNone, kNone},
    {3, r(4.5f, 45), r(40, 400), r(3.3f, 33), kNone, kNone},
    {4, r(6, 60), r(54, 540), r(4.5f, 45), kNone, kNone},
    {5, r(10, 100), r(90, 900), r(7.4f, 75), kNone, kNone},
    {6, r(20, 200), r(180, 1800), r(15, 150), kNone, kNone},
    {7, r(25, 250), r(225, 2250), r(19, 190), kNone, kNone},
    {8, r(40, 400), r(360, 3600), r(30, 300), kNone, kNone},
    {9, r(65, 650), r(580, 5800), r(48, 480), kNone, kNone},
    {10, r(80, 800), r(720, 7200), r(60, 600), kNone, kNone},
    {11, r(100, 1000), r(900, 9000), r(75, 750), kNone, kNone},
    {12, r(3, 30), r(27, 270), r(2.3f, 23), kNone, kNone},
    {13, r(12, 120), r(110, 1100), r(9, 90), kNone, kNone},
    {14, r(20, 200), r(180, 1800), r(15, 150), kNone, kNone},
    {15, r(40, 400), r(360, 3600), r(30, 300), kNone, kNone},
    {16, r(1, 20), r(9, 180), r(0.7f, 15), r(100, 2000), kNone},
    {17, r(1, 10), r(9, 90), r(0.7f, 7.5f), kNone, kNone},
    {18, r(2, 20), r(18, 180), r(1.5f, 15), kNone, kNone},
    {19, r(4, 40), r(36, 360), r(3, 30), kNone, kNone},
    {20, r(4.5f, 45), r(40, 400), r(3.3f, 33), kNone, kNone},
    {21, r(6, 60), r(54, 540), r(4.5f, 45), kNone, kNone},
    {22, r(10, 100), r(90, 900), r(7.4f, 75), kNone, kNone},
    {23, r(20, 200), r(180, 1800), r(15, 150), kNone, kNone},
    {24, r(25, 250), r(225, 2250), r(19, 190), kNone, kNone},
    {25, r(40, 400), r(360, 3600), r(30, 300), kNone, kNone},
    {26, r(65, 650), r(580, 5800), r(48, 480), kNone, kNone},
    {27, r(80, 800), r(720, 7200), r(60, 600), kNone, kNone},
    {28, r(100, 1000), r(900, 9000), r(75, 750), kNone, kNone},
    {29, r(0.12f, 1.2f), r(1.05f, 10.7f), r(0.08f, 0.885f), r(12, 120), r(17, 170)},
    {30, r(0.3f, 3), r(2.6f, 26.6f), r(0.2f, 2.3f), r(30, 300), r(42, 425)},
    {31, r(0.6f, 6), r(5.4f, 53), r(0.4f, 4.44f), r(60, 600), r(84, 849)},
    {32, r(1, 10), r(9, 90), r(0.7f, 7.3f), r(100, 1000), r(140, 1415)},
    {33, r(3, 60), r(27, 540), r(2.5f, 44), kNone, kNone},
    {34, r(10, 200), r(90, 1800), r(7, 148), kNone, kNone},
    {35, r(20, 400), r(180, 3600), r(15, 296), kNone, kNone},
    {36, r(3, 60), r(27, 540), r(2.5f, 44), kNone, kNone},
    {37, r(10, 200), r(90, 1800), r(7, 148), kNone, kNone},
    {38, r(20, 400), r(180, 3600), r(15, 296), kNone, kNone},
    {39, r(10, 100), r(90, 900), r(7.4f, 75), kNone, kNone},
    {40, r(20, 200), r(180, 1800), r(15, 150), kNone, kNone},
    {41, r(40, 400), r(360, 3600), r(30, 300), kNone, kNone},
    {42, r(46, 460), r(410, 4140), r(34, 345), kNone, kNone},
    {43, r(65, 650), r(580, 5800), r(48, 480), kNone, kNone},
    {44, r(80, 800), r(720, 7200), r(60, 600), kNone, kNone},
    {45, r(100, 1000), r(900, 9000), r(74, 750), kNone, kNone},
};

// ---- torque steps of the 874 sizes ---------------------------------------------------------

struct StepRow {
    int unit;
    int steps[7];  // Device_Type 39 .. 45
};

// steps[i] belongs to Device_Type 39 + i, so type 41 has step 10 in N·m and type 39 has step 5 in
// ft·lb.
constexpr int kFirstStepType = 39;
constexpr StepRow kStepRows[] = {
    {0, {2, 5, 10, 10, 10, 10, 10}},         // N·m
    {1, {20, 50, 100, 100, 100, 100, 100}},  // in·lb
    {2, {5, 20, 20, 20, 20, 20, 20}},        // ft·lb
};

// ---- process-wide state --------------------------------------------------------------------

std::map<unsigned char, std::string>& char_map() {
    // Written only by InitDeviceTables and read without a lock, like the span and step maps below.
    static std::map<unsigned char, std::string> map;
    return map;
}

std::map<int, std::pair<int, int>>& span_table() {
    static std::map<int, std::pair<int, int>> table;
    return table;
}

// Keyed (unit, Device_Type), the reverse order of the range table's key.
std::map<std::pair<int, int>, int>& step_table() {
    static std::map<std::pair<int, int>, int> table;
    return table;
}

// The range table is the only one that grows after start-up (lookups add missing rows), and
// it is read from the GUI thread and the state machine's thread alike.
std::mutex& range_mutex() {
    static std::mutex mutex;
    return mutex;
}

// Keyed (Device_Type, unit); every access holds range_mutex.
std::map<TorqueRangeKey, TorqueRange>& range_table() {
    static std::map<TorqueRangeKey, TorqueRange> table;
    return table;
}

// Not guarded; InitDeviceTables sets it and ReleaseDeviceTablesStateMachine clears it.
QuelvStateMachine* g_machine = nullptr;

// Only present cells are stored; a repeated (type, unit) overwrites the earlier value.
void put_range(int type, int unit, const Cell& cell) {
    if (cell.present) {
        range_table()[{type, unit}] = {cell.min, cell.max};
    }
}

}  // namespace

const std::map<unsigned char, std::string>& DeviceCharMap() {
    return char_map();
}

const std::map<int, std::pair<int, int>>& TypeSpanTable() {
    return span_table();
}

const std::map<std::pair<int, int>, int>& TorqueStepTable() {
    return step_table();
}

TorqueRange LookupTorqueRange(int device_type, int unit) {
    std::lock_guard<std::mutex> lock(range_mutex());
    // emplace leaves an existing row alone, and for a new key it stores and returns (0, 0).
    // Example: Device_Type 0 in cN·m has no row, so the call returns (0, 0) and the table keeps
    // that row from then on.
    auto inserted = range_table().emplace(TorqueRangeKey{device_type, unit}, TorqueRange{0.0f, 0.0f});
    return inserted.first->second;
}

std::map<TorqueRangeKey, TorqueRange> TorqueRangeTableSnapshot() {
    std::lock_guard<std::mutex> lock(range_mutex());
    // Copied while the lock is held, so the caller can iterate the copy without the mutex.
    return range_table();
}

void InitDeviceTables(QuelvStateMachine* machine) {
    // Replaces any earlier pointer; the maps are assigned again from the same arrays, so a
    // repeated call gives the same contents.
    g_machine = machine;
    for (const CharRow& row : kCharRows) {
        char_map()[row.device_byte] = row.utf8;
    }
    for (const SpanRow& row : kSpanRows) {
        span_table()[row.type_code] = {row.first, row.last};
    }
    {
        // Only the range map is locked, since lookups on another thread may already be running.
        std::lock_guard<std::mutex> lock(range_mutex());
        for (const RangeRow& row : kRangeRows) {
            put_range(row.device_type, 0, row.nm);
            put_range(row.device_type, 1, row.inlb);
            put_range(row.device_type, 2, row.ftlb);
            put_range(row.device_type, 4, row.cnm);
            put_range(row.device_type, 5, row.inoz);
        }
    }
    for (const StepRow& row : kStepRows) {
        for (int i = 0; i < 7; ++i) {
            step_table()[{row.unit, kFirstStepType + i}] = row.steps[i];
        }
    }
}

QuelvStateMachine* DeviceTablesStateMachine() {
    return g_machine;
}

void ReleaseDeviceTablesStateMachine(QuelvStateMachine* machine) {
    // Only the machine still stored is cleared, so an older machine that ends after a newer
    // InitDeviceTables leaves the newer pointer in place.
    if (g_machine == machine) {
        g_machine = nullptr;
    }
}

std::string DeviceTextToUtf8(const std::string& text) {
    std::string result = text;
    // Each device byte is replaced by its UTF-8 text; the map stays empty until InitDeviceTables
    // has run, and text then comes back unchanged.
    for (const auto& [device_byte, utf8] : char_map()) {
        size_t pos = 0;
        while ((pos = result.find(static_cast<char>(device_byte), pos)) != std::string::npos) {
            result.replace(pos, 1, utf8);
            // Skipping past the inserted text means it is never scanned again.
            pos += utf8.size();
        }
    }
    return result;
}

std::string Utf8ToDeviceText(const std::string& text) {
    std::string result = text;
    for (const auto& [device_byte, utf8] : char_map()) {
        // An empty UTF-8 text would match at every position, so such a row is skipped.
        if (utf8.empty()) {
            continue;
        }
        size_t pos = 0;
        while ((pos = result.find(utf8, pos)) != std::string::npos) {
            // The whole multi-byte sequence becomes the single device byte, for example "\xC2\xB0"
            // becomes 0x60; pos then moves past it.
            result.replace(pos, utf8.size(), 1, static_cast<char>(device_byte));
            pos += 1;
        }
    }
    return result;
}

}  // namespace QXlib
