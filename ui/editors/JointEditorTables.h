#pragma once
// The joint editor's device and wrench-size tables: what each entry of the device list stands
// for (type code, family, page, size list) and, per size list, the wrench size code each entry
// selects with the extension defaults and torque steps that go with it.

#include <QList>

#include <array>
#include <cstddef>

namespace jointeditor {

// Entries of the evaluation lists: "Keine Bewertung", "Absolut", "Relativ", "Fenster".
enum EvalEntry { kEvalEntryNone = 0, kEvalEntryAbsolute = 1, kEvalEntryRelative = 2, kEvalEntryWindow = 3 };
// Tolerance mode code of the window evaluation.
constexpr int kToleranceWindow = 3;

// What the joint's fixed-point fields can hold, in the joint's unit: target torques in
// hundredths, tolerances and angles in tenths. No field shows a finer value.
constexpr double kTorqueResolution = 0.01;
constexpr double kToleranceResolution = 0.1;

// x × factor rounded half away from zero, as the joint's fixed-point fields hold it.
inline int scaledHalfAway(double x, double factor) {
    const double v = x * factor;
    return static_cast<int>(v > 0 ? v + 0.5 : v - 0.5);
}
// Torques and angles of the fields are narrowed to single precision before scaling;
// tolerances are scaled from the field's double.
inline int hundredthsOf(double fieldValue) {
    return scaledHalfAway(static_cast<float>(fieldValue), 100);
}
inline int tenthsOf(double fieldValue) {
    return scaledHalfAway(static_cast<float>(fieldValue), 10);
}
inline int toleranceTenthsOf(double fieldValue) {
    return scaledHalfAway(fieldValue, 10);
}

// The option table's value at a combo's entry; false (and nothing written) outside the table.
inline bool optionAt(const QList<int>& table, int index, int& value) {
    if (index < 0 || index >= table.size())
        return false;
    value = table.at(index);
    return true;
}

// Entries of the device list.
enum DeviceEntry {
    kDeviceNone = 0,
    kDevice847 = 1,
    kDevice847i = 2,
    kDevice356 = 3,
    kDevice845 = 4,
    kDevice846 = 5,
    kDevice874D = 6,
    kDeviceRavenquill = 7,
    kDeviceAll = 8,
};

// Pages of the device stack.
enum Page { kPage847 = 0, kPage35QK2 = 1, kPage846 = 2, kPage874 = 3, kPageRavenquill = 4, kPageBlank = 5 };

// Device type codes and model families.
constexpr int kType847 = 20;
constexpr int kType847i = 22;
constexpr int kType356 = 24;
constexpr int kType845 = 18;
constexpr int kType846 = 19;
constexpr int kType874D = 3;
constexpr int kTypeRavenquill = 96;
constexpr int kFamily847 = 847;
constexpr int kFamily846 = 846;
constexpr int kFamily874 = 874;

// The 356 has one wrench size and no size list.
constexpr int kDeviceType356 = 16;

struct Size847 {
    const char* text;
    int deviceType847;
    int deviceType847i;
    int extensionEntry;       // entry of the 847 extension list
    double extensionMaximum;  // largest user extension, mm
};
inline constexpr std::array<Size847, 10> kSizes847{{
    {"1-10Nm", 0, 17, 0, 94},
    {"2-20Nm", 1, 18, 0, 94},
    {"4-40Nm", 2, 19, 0, 107},
    {"6-60Nm", 4, 21, 0, 177.5},
    {"10-100Nm", 5, 22, 0, 214},
    {"20-200Nm", 6, 23, 1, 258},
    {"40-400Nm", 8, 25, 1, 328},
    {"65-650Nm", 9, 26, 2, 328},
    {"80-800Nm", 10, 27, 2, 328},
    {"100-1000Nm", 11, 28, 2, 328},
}};

struct Size846 {
    const char* text;
    int deviceType845;
    int deviceType846;
    double userExtension;  // mm
};
inline constexpr std::array<Size846, 3> kSizes846{{
    {"3-60Nm", 36, 33, 17.5},
    {"10-200Nm", 37, 34, 25},
    {"20-400Nm", 38, 35, 25},
}};

struct Size874 {
    const char* text;
    int deviceType;
    int extensionEntry;  // entry of the 874 extension list
    double torqueStep;   // single step of the torque fields, N·m
};
inline constexpr std::array<Size874, 7> kSizes874{{
    {"10-100Nm", 39, 0, 0.2},
    {"20-200Nm", 40, 1, 0.5},
    {"40-400Nm", 41, 1, 1},
    {"46-460Nm", 42, 1, 1},
    {"65-650Nm", 43, 2, 1},
    {"80-800Nm", 44, 2, 1},
    {"100-1000Nm", 45, 2, 1},
}};

struct SizeRavenquill {
    const char* text;
    int deviceType;
};
inline constexpr std::array<SizeRavenquill, 4> kSizesRavenquill{{
    {"12-120cNm", 29},
    {"30-300cNm", 30},
    {"60-600cNm", 31},
    {"100-1000cNm", 32},
}};

// Where a wrench size code sits in the lists: device entry and size entry (-1 for the 356,
// which has no size entry). Device entry 0 for a code no list holds.
struct SizePosition {
    int deviceEntry;
    int sizeEntry;
};

inline SizePosition findWrenchSize(int deviceType) {
    if (deviceType == kDeviceType356)
        return {kDevice356, -1};
    for (std::size_t i = 0; i < kSizes847.size(); ++i) {
        if (kSizes847[i].deviceType847 == deviceType)
            return {kDevice847, static_cast<int>(i)};
        if (kSizes847[i].deviceType847i == deviceType)
            return {kDevice847i, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < kSizes846.size(); ++i) {
        if (kSizes846[i].deviceType845 == deviceType)
            return {kDevice845, static_cast<int>(i)};
        if (kSizes846[i].deviceType846 == deviceType)
            return {kDevice846, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < kSizes874.size(); ++i) {
        if (kSizes874[i].deviceType == deviceType)
            return {kDevice874D, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < kSizesRavenquill.size(); ++i) {
        if (kSizesRavenquill[i].deviceType == deviceType)
            return {kDeviceRavenquill, static_cast<int>(i)};
    }
    return {kDeviceNone, -1};
}

}  // namespace jointeditor
