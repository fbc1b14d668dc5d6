#include "namedevent/named_event.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "namedevent/peer_check.h"
#include "namedevent/runtime_dir.h"

namespace namedevent {

namespace {

constexpr int kBacklog = 16;
// How long connecting to an owner may wait when its queue is full, and how long a set may
// wait to hand over its byte.
constexpr int kPeerTimeoutMs = 500;
// bind, connect, remove a stale file, bind again, connect again: a few rounds cover a
// race with owners that come and go meanwhile.
constexpr int kCreateRounds = 4;
constexpr char kSetByte = 1;
// Creating takes a lock on the runtime folder for a few system calls; a holder that stops
// dead must not hang us for good.
constexpr int kLockTimeoutMs = 2000;

bool fill_address(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    if (path.size() >= sizeof addr->sun_path)
        return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

void set_timeouts(int fd, int ms) {
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

std::string errno_text(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void set_error(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}

// Exclusive lock on the runtime folder while one process creates or opens. Between bind and
// listen a fresh owner's socket refuses connections just like a dead one's; without the lock
// a second creator could take it for stale, remove it and bind its own.
class FolderLock {
public:
    explicit FolderLock(const std::string& dir) {
        fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd_ < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockTimeoutMs);
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
                close(fd_);
                fd_ = -1;
                return;
            }
            usleep(1000);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            close(fd_);  // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

bool valid_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

NamedEvent::NamedEvent(std::string path, bool owner, Reset reset)
    : path_(std::move(path)), owner_(owner), reset_(reset) {}

NamedEvent::~NamedEvent() {
    if (owner_) {
        // Remove the file only while it is still the one we bound, and while we still
        // listen: as long as we answer, nobody takes the name over, so it cannot have been
        // replaced between the check and the removal.
        struct stat st;
        if (lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
            unlink(path_.c_str());
    }
    for (int fd : clients_) close(fd);
    if (watch_fd_ >= 0)
        close(watch_fd_);
    if (socket_fd_ >= 0)
        close(socket_fd_);
}

std::unique_ptr<NamedEvent> NamedEvent::open_or_create(const std::string& name, Reset reset,
                                                       std::string* error) {
    if (!valid_name(name)) {
        set_error(error, "invalid event name \"" + name + "\"");
        return nullptr;
    }
    const std::optional<std::string> dir = runtime_directory();
    if (!dir) {
        set_error(error, "no private runtime folder");
        return nullptr;
    }
    const std::string path = *dir + "/" + name;
    sockaddr_un addr;
    if (!fill_address(path, &addr)) {
        set_error(error, "socket path too long: " + path);
        return nullptr;
    }

    const FolderLock lock(*dir);
    if (!lock.held()) {
        set_error(error, errno_text("lock " + *dir));
        return nullptr;
    }

    bool removed_stale = false;
    for (int round = 0; round < kCreateRounds; ++round) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            set_error(error, errno_text("socket"));
            return nullptr;
        }
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            std::unique_ptr<NamedEvent> event(new NamedEvent(path, true, reset));
            event->socket_fd_ = fd;
            struct stat st;
            // The folder is private already; the file is made private as well before anyone
            // can connect.
            if (chmod(path.c_str(), 0600) != 0 || lstat(path.c_str(), &st) != 0 ||
                listen(fd, kBacklog) != 0) {
                set_error(error, errno_text("listen on " + path));
                unlink(path.c_str());
                event->owner_ = false;  // nothing left to remove
                return nullptr;
            }
            event->device_ = st.st_dev;
            event->inode_ = st.st_ino;
            event->watch_fd_ = epoll_create1(EPOLL_CLOEXEC);
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.fd = fd;
            if (event->watch_fd_ < 0 || epoll_ctl(event->watch_fd_, EPOLL_CTL_ADD, fd, &ev) != 0) {
                set_error(error, errno_text("epoll"));
                return nullptr;
            }
            return event;
        }
        const int bind_errno = errno;
        close(fd);
        if (bind_errno != EADDRINUSE) {
            errno = bind_errno;
            set_error(error, errno_text("bind " + path));
            return nullptr;
        }

        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            set_error(error, errno_text("socket"));
            return nullptr;
        }
        set_timeouts(fd, kPeerTimeoutMs);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            if (!peer_is_trusted(fd)) {
                close(fd);
                set_error(error, path + " is held by another user");
                return nullptr;
            }
            std::unique_ptr<NamedEvent> event(new NamedEvent(path, false, reset));
            event->socket_fd_ = fd;
            return event;
        }
        const int connect_errno = errno;
        close(fd);
        if (connect_errno == ENOENT)
            continue;  // the owner ended between our bind and connect: bind again
        if (connect_errno != ECONNREFUSED || removed_stale) {
            errno = connect_errno;
            set_error(error, errno_text("connect " + path));
            return nullptr;
        }
        // Nobody listens: the file of an owner that died. Remove it once, and only if it is
        // a socket (a file of another kind under our name is not ours to delete).
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && !S_ISSOCK(st.st_mode)) {
            set_error(error, path + " exists and is not a socket");
            return nullptr;
        }
        if (unlink(path.c_str()) != 0 && errno != ENOENT) {
            set_error(error, errno_text("remove stale " + path));
            return nullptr;
        }
        removed_stale = true;
    }
    set_error(error, "could neither create nor open " + path);
    return nullptr;
}

bool NamedEvent::set() {
    if (owner_) {
        state_ = true;
        return true;
    }
    return send(socket_fd_, &kSetByte, 1, MSG_NOSIGNAL) == 1;
}

void NamedEvent::serve() {
    for (;;) {
        const int client = accept4(socket_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;  // EAGAIN: no more waiting, or a failure we cannot help here
        }
        if (!peer_is_trusted(client)) {
            close(client);
            continue;
        }
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = client;
        if (epoll_ctl(watch_fd_, EPOLL_CTL_ADD, client, &ev) != 0) {
            close(client);
            continue;
        }
        clients_.push_back(client);
    }

    for (std::size_t i = clients_.size(); i-- > 0;) {
        char buffer[64];
        for (;;) {
            const ssize_t n = recv(clients_[i], buffer, sizeof buffer, 0);
            if (n > 0) {
                state_ = true;  // every byte is a set; one is as good as many
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                drop_client(i);  // closed (a probe, or an opener that is done) or broken
            break;
        }
    }
}

void NamedEvent::drop_client(std::size_t index) {
    epoll_ctl(watch_fd_, EPOLL_CTL_DEL, clients_[index], nullptr);
    close(clients_[index]);
    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool NamedEvent::signalled() {
    if (!owner_)
        return false;
    serve();
    const bool was = state_;
    if (reset_ == Reset::Automatic)
        state_ = false;
    return was;
}

bool NamedEvent::wait(int timeout_ms) {
    if (!owner_)
        return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (signalled())
            return true;
        int left = -1;
        if (timeout_ms >= 0) {
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (rest <= 0)
                return false;
            left = static_cast<int>(rest);
        }
        pollfd p{watch_fd_, POLLIN, 0};
        if (poll(&p, 1, left) < 0 && errno != EINTR)
            return false;
    }
}

}  // namespace namedevent
