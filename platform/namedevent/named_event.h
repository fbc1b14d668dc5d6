#pragma once

// A named event between the processes of one user: the main program tells the launcher
// through it that its window stands.
//
// The event is a listening Unix-domain socket <runtime folder>/<name> (see runtime_dir.h):
//
// - Creating binds the socket; the creator is the owner and holds the signalled state.
// - When the name is bound already, we connect: if the owner answers and runs under our
//   user id, the event existed and we are an opener. A socket nobody listens on (refused)
//   is what a crashed owner leaves behind: it is removed once and bound again; when another
//   process binds it first, we connect to that one instead.
// - An opener's set sends one byte; the owner's set raises its own flag. A connection that
//   closes without sending anything is a probe and changes nothing.
// - The owner accepts only peers under our own user id; others are closed unanswered.
// - The event lives as long as its owner: destroying the owner removes the socket file.
//   After a crash the file stays, but refuses connections, so no one mistakes it for a
//   live event.
// - Creating and opening hold a lock on the runtime folder for those few calls: between
//   bind and listen a fresh owner refuses connections just as a dead one does, and must not
//   be taken for stale by a second creator.

#include <memory>
#include <string>
#include <vector>

namespace namedevent {

class NamedEvent {
public:
    // Manual: the state stays signalled until the owner ends. Automatic: the first call of
    // signalled() that sees it set also clears it.
    enum class Reset { Manual, Automatic };

    // Creates the event, or opens it when it exists already (the reset mode of an opened
    // event stays the owner's). Null on failure, with the reason in *error when given.
    static std::unique_ptr<NamedEvent> open_or_create(const std::string& name, Reset reset,
                                                      std::string* error = nullptr);
    ~NamedEvent();
    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    // True for an opener: someone else owned the event already.
    bool existed() const { return !owner_; }
    const std::string& path() const { return path_; }

    // Signals the event; false when the owner cannot be reached any more.
    bool set();

    // Owner only (an opener answers false): takes in what peers sent and tells whether
    // the event is signalled.
    bool signalled();

    // Owner only: waits up to timeout_ms (-1: no limit) until signalled() answers true.
    bool wait(int timeout_ms);

    // Owner only (-1 for an opener): becomes readable when peers connect or send; then
    // call signalled(). It may also wake for a probe, for which signalled() stays false.
    int fd() const { return watch_fd_; }

private:
    NamedEvent(std::string path, bool owner, Reset reset);
    void serve();
    void drop_client(std::size_t index);

    std::string path_;
    bool owner_;
    Reset reset_;
    bool state_ = false;
    int socket_fd_ = -1;  // owner: the listening socket; opener: its connection
    int watch_fd_ = -1;   // owner: epoll set over the listening socket and the clients
    std::vector<int> clients_;
    dev_t device_ = 0;  // identity of the socket file we bound, so we remove only our own
    ino_t inode_ = 0;
};

}  // namespace namedevent
