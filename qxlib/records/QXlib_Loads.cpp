/*
 * Reads the load statistics of an 847 wrench into a counter and a map of up to four entries, each
 * keyed by its stored key with its value turned from thousandths into hundredths. DevStructSize
 * picks the struct length from the type code and capability 8, and the constructor checks family
 * and length before it reads any field. AppendToBuffer writes nothing, so these records only flow
 * from the wrench.
 */
#include "records/QXlib_Loads.h"

#include <algorithm>

#include "records/QXlib_error.h"
#include "records/Rounding.h"

namespace QXlib {

namespace {

// Load struct: four signed values (thousandths) from byte 4, their four keys from byte 20,
// the load counter at 36..39.
constexpr size_t kValues = 4;
constexpr size_t kKeys = 20;
constexpr size_t kCounter = 36;
constexpr uint32_t kEmptyKey = 0xFFFFFF;
constexpr int kEntries = 4;

}  // namespace

size_t QXlib_Loads::DevStructSize(const QXlib_BaseDevice& device) {
    if (device.get_ModelFamily() != 847) {
        return 0;
    }
    const int type_code = device.get_TypeCode();
    // Capability 8 only widens the struct for type codes 20 and 96; every other 847 struct is 40
    // bytes.
    return (type_code == 20 || type_code == 96) && device.get_Capability(8) != 0 ? 44 : 40;
}

QXlib_Loads::QXlib_Loads() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

QXlib_Loads::QXlib_Loads(const QXlib_BaseDevice& device, ByteView raw)
    : QXlib_BaseDevAdapter(raw.data(), std::min(DevStructSize(device), raw.size()), device) {
    if (get_ModelFamily() != 847) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, "");
    }
    if (!raw.holds(DevStructSize(device))) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH,
                          "QXlib::QXlib_Loads::QXlib_Loads(const QXlib::QXlib_BaseDevice&, const void*)");
    }
    const unsigned char* s = get_DevStruct();
    load_counter = static_cast<int32_t>(GetLE32(s + kCounter));
    for (int j = 0; j < kEntries; ++j) {
        int64_t key = GetLE32(s + kKeys + 4 * j);
        // A slot holding this key is empty and adds no entry.
        if (key == kEmptyKey) {
            continue;
        }
        // Equal keys are kept apart by counting up.
        while (entries.count(key) != 0) {
            ++key;
        }
        const int32_t thousandths = static_cast<int32_t>(GetLE32(s + kValues + 4 * j));
        // Example: 12345 thousandths are 12.345, times 100 gives 1234.5 hundredths before
        // RoundToInt.
        entries[key] = RoundToInt(thousandths * 0.001 * 100);
    }
}

QXlib_Loads::~QXlib_Loads() = default;

void QXlib_Loads::AppendToBuffer(std::string&, unsigned char) {}

}  // namespace QXlib
