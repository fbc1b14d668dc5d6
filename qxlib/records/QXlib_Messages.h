#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"

namespace QXlib {

// The sixteen status messages of an 847 wrench (memory full, overload, calibration due, ...):
// whether each one is active and how often it occurred. Read from and written back as the
// wrench's 72-byte message struct.
class QXlib_Messages : public QXlib_BaseDevAdapter {
public:
    static constexpr size_t kStructLen = 72;
    static constexpr int kMessageCount = 16;

    struct Entry {
        int index = -1;
        int64_t count = 0;
        bool active = false;
    };

    QXlib_Messages();
    // Reads the message struct; fewer than the 70 bytes the record keeps are refused with
    // code 9.
    QXlib_Messages(const QXlib_BaseDevice& device, ByteView raw);
    QXlib_Messages(const QXlib_Messages&) = default;
    QXlib_Messages& operator=(const QXlib_Messages&) = default;
    ~QXlib_Messages() override;

    void set_DeviceName(const std::string& text) override { name = text; }
    // Writes the masks and counters into the kept struct and appends its 72 bytes.
    void AppendToBuffer(std::string& buffer, unsigned char id) override;

    // Short name and long description of a message; empty for an index without text.
    static std::string get_MessageText(int index);
    static std::string get_MessageDescription(int index);
    // Fills the text tables (done when the state machine is built).
    static void InitTables();

    // The messages are to be written back to the wrench.
    bool clear_request = false;
    std::map<int, Entry> entries;
};

}  // namespace QXlib
