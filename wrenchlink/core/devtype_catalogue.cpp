/*
 * Looks up device type codes in a fixed table to give their family and a 16-character display
 * name, and looks up torque limits in a second table keyed by the same codes. Both lookups scan
 * their table and return the first matching entry or null. The public functions turn a null into a
 * fallback: the code itself, false, "UNKNOWN" or 0.0.
 */
#include "wrenchlink/core/devtype_catalogue.h"

#include <cstdio>

namespace {

struct DeviceType {
    int code;
    int family;
    const char* name;
};

constexpr DeviceType kDeviceTypes[] = {
    {3, 874, "VARNHOLT 874D"},   {5, 847, "VHT 874D-2"},       {18, 846, "VARNHOLT 845"},
    {19, 846, "VARNHOLT 846"},   {20, 847, "VARNHOLT 847"},    {21, 847, "ORBAN 480917"},
    {22, 847, "VARNHOLT 847i"},  {24, 847, "VARNHOLT 356/2"},  {32, 829, "UNKNOWN"},
    {33, 829, "UNKNOWN"},        {34, 829, "Probix_USB"},      {37, 829, "UNKNOWN"},
    {38, 829, "Probix_ANGLE"},   {41, 829, "Probix_QRN"},      {64, 838, "5286-2"},
    {65, 838, "5286-3"},         {80, 847, "VARNHOLT 894"},    {82, 847, "VARNHOLT 893"},
    {96, 847, "VHT RAVENQUILL"}, {98, 847, "VHT RAVENQ.-QRN"},
};

constexpr const char* kUnknownName = "UNKNOWN";
constexpr int kDisplayNameWidth = 16;

const DeviceType* find(int type_code) {
    for (const DeviceType& t : kDeviceTypes)
        if (t.code == type_code)
            return &t;
    return nullptr;
}

// Torque limits by value band: up to 19999, up to 64999, above.
struct TorqueLimits {
    float low;
    float middle;
    float high;
};

constexpr TorqueLimits kLimits847{17.5f, 25.0f, 55.0f};
constexpr TorqueLimits kLimitsOrban{19.5f, 38.5f, 0.0f};

struct TypeLimits {
    int code;
    const TorqueLimits* limits;
};

constexpr TypeLimits kTorqueLimits[] = {
    {5, &kLimits847},  {20, &kLimits847}, {22, &kLimits847},
    {80, &kLimits847}, {82, &kLimits847}, {21, &kLimitsOrban},
};

const TorqueLimits* torque_limits(int type_code) {
    for (const TypeLimits& t : kTorqueLimits)
        if (t.code == type_code)
            return t.limits;
    return nullptr;
}

// Sixteen characters plus the terminator; it is the single buffer that every call of
// devtype_display_name writes into and returns.
char g_display_name[kDisplayNameWidth + 1];

}  // namespace

int devtype_family(int type_code) {
    const DeviceType* t = find(type_code);
    // An unlisted code comes back as itself: 20 gives 847, while 847, which is not a listed code,
    // also gives 847.
    return t ? t->family : type_code;
}

bool devtype_in_family(int type_code, int family) {
    const DeviceType* t = find(type_code);
    return t != nullptr && t->family == family;
}

const char* devtype_display_name(int type_code) {
    const DeviceType* t = find(type_code);
    // %-16.16s left-aligns and cuts to exactly 16 characters: "VARNHOLT 874D" (13 characters) gets
    // three trailing spaces, and a longer name is truncated.
    snprintf(g_display_name, sizeof g_display_name, "%-16.16s", t ? t->name : kUnknownName);
    return g_display_name;
}

float devtype_torque_limit(int type_code, int value) {
    const TorqueLimits* limits = torque_limits(type_code);
    if (limits == nullptr)
        return 0.0f;
    // The bands include their upper bounds: 19999 gives low, 20000 gives middle and 65000 gives
    // high. For code 21 the high band is 0.0, the same value an unlisted code gets.
    if (value <= 19999)
        return limits->low;
    if (value <= 64999)
        return limits->middle;
    return limits->high;
}
