/*
 * Implements the identity block's family-dependent queries and the free functions that turn a
 * wrench's reported measuring range into a Device_Type. set_DeviceType takes range limits from the
 * torque range table, while the extension and name queries branch on model family and type code.
 * Name checks go through the state machine's FilterName when a state machine exists and pass
 * everything otherwise. The range lookups scan small constant tables: the 846 and 874 tables map a
 * range straight to a type, and the 847 table adds per-type-code exceptions and rows that defer to
 * the caller's default.
 */
#include "records/QXlib_BaseDevice.h"

#include <algorithm>
#include <iterator>

#include "records/DeviceTables.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// Negative and different from -1 ("no type"), so it can never be mistaken for a real type 0..45 or
// for the empty result.
constexpr int kDefaultMarker = -2;  // "the caller's default" in the tables below

// Type codes whose settings this program knows how to show and write back.
constexpr int kSettingsWritableTypes[] = {3, 18, 19, 20, 22, 24, 96};

// A type_code of 0 marks an unused slot; TypeFromMA847 skips such slots, so rows with fewer than
// three exceptions leave the rest zero-initialised.
struct TypeOverride {
    int type_code;
    Device_Type type;
};

// One measuring-range value of the 847 family: its Device_Type, with exceptions per type code.
struct Row847 {
    int measuring_range;
    Device_Type type;
    TypeOverride overrides[3];
};

// Example: range 1000 gives 17 for type code 22, 16 for 24, 32 for 96 and 0 for any other code.
// Ranges 0 and 46000, and any range missing from the table, give the caller's default.
constexpr Row847 kTypes847[] = {
    {0, kDefaultMarker, {}},
    {120, 29, {}},
    {300, 30, {}},
    {600, 31, {}},
    {1000, 0, {{24, 16}, {22, 17}, {96, 32}}},
    {2000, 1, {{22, 18}}},
    {3000, 12, {}},
    {4000, 2, {{22, 19}}},
    {4500, 3, {{22, 20}}},
    {6000, 4, {{22, 21}}},
    {10000, 5, {{22, 22}}},
    {12000, 13, {}},
    {20000, 6, {{21, 14}, {22, 23}}},
    {25000, 7, {{22, 24}}},
    {40000, 8, {{21, 15}, {22, 25}}},
    {46000, kDefaultMarker, {}},
    {65000, 9, {{22, 26}}},
    {80000, 10, {{22, 27}}},
    {100000, 11, {{22, 28}}},
};

struct RangeType {
    int measuring_range;
    Device_Type type;
};

constexpr RangeType kTypes846[] = {{3000, 33}, {10000, 34}, {20000, 35}};

constexpr RangeType kTypes874[] = {
    {10000, 39}, {20000, 40}, {40000, 41}, {46000, 42}, {65000, 43}, {80000, 44}, {100000, 45},
};

// Linear scan that returns the first row with an equal range. The tables hold each range once, so
// row order does not change the result.
template <size_t N>
Device_Type lookup(const RangeType (&table)[N], int measuring_range, Device_Type default_type) {
    for (const RangeType& row : table) {
        if (row.measuring_range == measuring_range) {
            return row.type;
        }
    }
    return default_type;
}

// Size index of the 874 types 39..45 (the 42 and 43 sizes swap places).
constexpr int kSizeIndex874[] = {0, 1, 2, 4, 3, 5, 6};

}  // namespace

void QXlib_BaseDevice::set_DeviceType(Device_Type type) {
    device_type_ = type;
    // Unit 0 selects the N·m row. Multiplying by 1000 gives thousandths, and the cast drops any
    // fraction: a hypothetical 12.5 to 60 N·m row becomes 12500 to 60000.
    const TorqueRange range = LookupTorqueRange(type, 0);
    lower_range_limit_ = static_cast<int>(range.first * 1000);
    upper_range_limit_ = static_cast<int>(range.second * 1000);
}

unsigned char QXlib_BaseDevice::get_Capability(int number) const {
    // Numbers outside 1..8 read as 0, and the setter below ignores them, so the array is never
    // indexed out of range.
    return number >= 1 && number <= 8 ? capability_[number - 1] : 0;
}

void QXlib_BaseDevice::set_Capability(int number, unsigned char value) {
    if (number >= 1 && number <= 8) {
        capability_[number - 1] = value;
    }
}

// Family 255 stands for this block's own family. A family other than 846, 847 or 874, including an
// unknown own family, gives the full 0..45 list. Example: 874 gives the seven values 39..45.
std::vector<int> QXlib_BaseDevice::get_DeviceTypes(int family) const {
    if (family == kNoDevice) {
        family = model_family_;
    }
    int first = 0;
    int last = 45;
    switch (family) {
        case 846:
            first = 33;
            last = 35;
            break;
        case 847:
            first = 0;
            last = 32;
            break;
        case 874:
            first = 39;
            last = 45;
            break;
        default:
            break;
    }
    std::vector<int> types;
    for (int type = first; type <= last; ++type) {
        types.push_back(type);
    }
    return types;
}

// The type code is checked before the family, so it wins. An 847 wrench whose type code is not 20,
// 21, 22, 24 or 96, and any other family, reaches the throw.
std::vector<float> QXlib_BaseDevice::get_DefaultExtensions() const {
    if (type_code_ == 20 || type_code_ == 22) {
        return {17.5f, 25.0f, 55.0f};
    }
    if (type_code_ == 21) {
        return {19.5f, 38.5f, 0.0f};
    }
    if (type_code_ == 24 || type_code_ == 96) {
        return {0.0f, 0.0f, 0.0f};
    }
    if (model_family_ == 846) {
        return {17.5f, 25.0f, 0.0f};
    }
    if (model_family_ == 874) {
        return {17.5f, 25.0f, 55.0f};
    }
    throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                      "std::vector<float> QXlib::QXlib_BaseDevice::get_DefaultExtensions() const");
}

// Errors from get_DefaultExtensions propagate first. The choice uses the lower range limit.
// Example: an 847 with lower limit 40000 gets lengths[1], and a type-21 wrench with 65000 or more
// gets lengths[2], which is 0.0.
float QXlib_BaseDevice::get_DefaultExtension() const {
    const std::vector<float> lengths = get_DefaultExtensions();
    const int lower = lower_range_limit_;
    if (model_family_ == 846) {
        return lower < 10000 ? lengths[0] : lower < 20000 ? lengths[1] : lengths[2];
    }
    if (model_family_ == 847 || model_family_ == 874) {
        return lower < 20000 ? lengths[0] : lower < 65000 ? lengths[1] : lengths[2];
    }
    throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                      "float QXlib::QXlib_BaseDevice::get_DefaultExtension() const");
}

// Family 255 again means the own family. A name passes only when filtering changes nothing.
bool QXlib_BaseDevice::IsNameInCharset(const std::string& name, int family) const {
    QuelvStateMachine* machine = DeviceTablesStateMachine();
    if (machine == nullptr) {
        // The families' name rules live with their drivers; without a state machine no rule
        // is known and every name passes.
        return true;
    }
    if (family == kNoDevice) {
        family = model_family_;
    }
    return machine->FilterName(family, name) == name;
}

// The name is filtered first and cut afterwards, so the byte limit applies to the filtered text.
// Every family other than 847, unknown ones included, gets 16.
void QXlib_BaseDevice::FitNameToDevice(std::string& name) const {
    if (QuelvStateMachine* machine = DeviceTablesStateMachine()) {
        name = machine->FilterName(model_family_, name);
    }
    const size_t limit = model_family_ == 847 ? 20 : 16;
    if (name.size() > limit) {
        name.resize(limit);
    }
}

bool IsKnownTypeCode(int type_code) {
    return TypeSpanTable().count(type_code) != 0;
}

bool SettingsWritableTypeCode(int type_code) {
    return std::find(std::begin(kSettingsWritableTypes), std::end(kSettingsWritableTypes), type_code) !=
           std::end(kSettingsWritableTypes);
}

Device_Type TypeFromMA846(int measuring_range, Device_Type default_type) {
    return lookup(kTypes846, measuring_range, default_type);
}

Device_Type TypeFromMA874(int measuring_range, Device_Type default_type) {
    return lookup(kTypes874, measuring_range, default_type);
}

// Only the first row with an equal range is used. An exception matches only a non-zero code equal
// to the device's type code, and the marker row falls back to the default.
Device_Type TypeFromMA847(const QXlib_BaseDevice& device, int measuring_range, Device_Type default_type) {
    for (const Row847& row : kTypes847) {
        if (row.measuring_range != measuring_range) {
            continue;
        }
        for (const TypeOverride& special : row.overrides) {
            if (special.type_code != 0 && special.type_code == device.get_TypeCode()) {
                return special.type;
            }
        }
        return row.type == kDefaultMarker ? default_type : row.type;
    }
    return default_type;
}

// Example: type 42 gives 4 and type 43 gives 3, since those two sizes swap places. Type 39 gives
// 0.
int SizeIndex874(Device_Type type) {
    if (type < 39 || type > 45) {
        return -1;
    }
    return kSizeIndex874[type - 39];
}

}  // namespace QXlib
