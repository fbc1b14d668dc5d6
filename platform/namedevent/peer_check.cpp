#include "namedevent/peer_check.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

namespace namedevent {

namespace {
// -1: none set. uid_t is 32 bits wide, so every real id fits beside the marker.
std::atomic<long long> g_trusted_override{-1};
}  // namespace

bool peer_is_trusted(int fd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    const long long override_uid = g_trusted_override.load();
    const uid_t trusted = override_uid >= 0 ? static_cast<uid_t>(override_uid) : geteuid();
    return cred.uid == trusted;
}

void set_trusted_uid_for_tests(std::optional<uid_t> uid) {
    g_trusted_override.store(uid ? static_cast<long long>(*uid) : -1);
}

}  // namespace namedevent
