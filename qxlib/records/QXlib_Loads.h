#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"

namespace QXlib {

// Load statistics of an 847 wrench: the load counter since calibration and up to four load
// entries. Only read; never written back.
class QXlib_Loads : public QXlib_BaseDevAdapter {
public:
    // Length of the load struct: 44 bytes for type codes 20 and 96 with extended loads,
    // 40 for other 847 wrenches, 0 for other families.
    static size_t DevStructSize(const QXlib_BaseDevice& device);

    QXlib_Loads();
    // Reads the load struct; fewer bytes than its length are refused with code 9.
    QXlib_Loads(const QXlib_BaseDevice& device, ByteView raw);
    QXlib_Loads(const QXlib_Loads&) = default;
    QXlib_Loads& operator=(const QXlib_Loads&) = default;
    ~QXlib_Loads() override;

    void set_DeviceName(const std::string& text) override { name = text; }
    // The wrench takes no load statistics: nothing is appended.
    void AppendToBuffer(std::string& buffer, unsigned char id) override;

    int32_t load_counter = 0;
    std::map<int64_t, int32_t> entries;  // key -> value in hundredths
};

}  // namespace QXlib
