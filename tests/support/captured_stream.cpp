/*
 * Points a file descriptor at an unlinked temporary file while the capture lasts, then restores
 * the descriptor and reads the file into a string. stop runs only once, whether it is reached
 * through text() or the destructor.
 */
#include "support/captured_stream.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace testsupport {

namespace {
void flush_all() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}
}  // namespace

CapturedStream::CapturedStream(int fd) : fd_(fd) {
    flush_all();
    char name[] = "/tmp/quelvix-capture-XXXXXX";
    file_ = mkstemp(name);
    if (file_ < 0)
        throw std::runtime_error("mkstemp failed");
    // Unlinking right away leaves the file reachable only through file_, so it disappears once it
    // is closed.
    unlink(name);
    saved_ = dup(fd_);
    if (saved_ < 0 || dup2(file_, fd_) < 0)
        throw std::runtime_error("dup2 failed");
}

CapturedStream::~CapturedStream() {
    stop();
}

void CapturedStream::stop() {
    if (stopped_)
        return;
    stopped_ = true;
    flush_all();
    dup2(saved_, fd_);
    close(saved_);
    // The writes leave the file offset at the end, so it is rewound before the read-back.
    lseek(file_, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = read(file_, buf, sizeof buf)) > 0)
        text_.append(buf, static_cast<size_t>(n));
    close(file_);
}

std::string CapturedStream::text() {
    stop();
    return text_;
}

}  // namespace testsupport
