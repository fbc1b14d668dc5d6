#pragma once

#include <string>

namespace testsupport {

// Captures everything written to a file descriptor (1 or 2) from construction until
// text() or destruction: the descriptor is pointed at a temporary file with dup2 and
// restored afterwards. C stdio and the C++ streams are flushed at both ends, so lines
// written through printf, std::cout and std::cerr all arrive in order.
class CapturedStream {
public:
    explicit CapturedStream(int fd);
    ~CapturedStream();
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    // Stops the capture (once) and returns what was written.
    std::string text();

private:
    void stop();

    int fd_;
    int saved_ = -1;
    int file_ = -1;
    bool stopped_ = false;
    std::string text_;
};


}  // namespace testsupport
