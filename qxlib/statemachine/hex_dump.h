#pragma once

// The byte dumps every driver writes to standard output, with the bytes of passwords and PINs
// masked so that no dump shows them.

#include <cstddef>
#include <string>
#include <vector>

#include "records/ByteView.h"

namespace QXlib {

// The bytes as " +0x" and two hex digits each, "**" for a byte marked secret (secret may be
// shorter than the bytes; offset is where the bytes begin in it).
std::string MaskedHexDump(ByteView bytes, const std::vector<bool>& secret, size_t offset);

// Marks `count` bytes from `first` secret, as far as the mark reaches.
void MarkSecret(std::vector<bool>& secret, size_t first, size_t count);

}  // namespace QXlib
