/*
 * Keeps the process's one channel pointer, null until one is set.
 */
#include "wrenchlink/libchannel_libserial.h"

namespace {
channel* g_channel = nullptr;
}  // namespace

channel* channel_current() {
    return g_channel;
}

void channel_set_current(channel* ch) {
    g_channel = ch;
}
