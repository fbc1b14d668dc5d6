#pragma once

// Who is at the other end of a local socket.
//
// Our sockets sit in a private folder, yet root can reach them and a folder can be opened
// up by mistake; so both ends of every connection also ask the kernel for the peer's user
// id (SO_PEERCRED, taken when the peer connected or listened) and deal only with our own.

#include <sys/types.h>

#include <optional>

namespace namedevent {

// True when the peer of the connected Unix-domain socket fd runs under the trusted user id
// (our effective user id); false for another user or when the kernel cannot tell.
bool peer_is_trusted(int fd);

// Replaces the trusted user id, so a test that cannot switch users can make its own peers
// look foreign; nullopt restores our effective user id.
void set_trusted_uid_for_tests(std::optional<uid_t> uid);

}  // namespace namedevent
