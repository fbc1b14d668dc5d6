/*
 * Formats byte dumps with bytes marked secret shown as "**", and builds the masks that mark them.
 */
#include "statemachine/hex_dump.h"

#include "records/QXlib_BaseDevAdapter.h"

namespace QXlib {

std::string MaskedHexDump(ByteView bytes, const std::vector<bool>& secret, size_t offset) {
    std::string text;
    text.reserve(bytes.size() * 5);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const size_t at = offset + i;
        text += " +0x";
        // The mask is indexed at offset plus i: offset 4 and i 2 look up entry 6. Entries beyond
        // the mask print as hex.
        text += at < secret.size() && secret[at] ? std::string("**") : ByteToHex(bytes[i]);
    }
    return text;
}

void MarkSecret(std::vector<bool>& secret, size_t first, size_t count) {
    for (size_t i = first; i < first + count && i < secret.size(); ++i) {
        secret[i] = true;
    }
}

}  // namespace QXlib
