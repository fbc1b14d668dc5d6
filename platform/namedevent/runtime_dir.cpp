/*
 * Picks the folder that holds the sockets: $XDG_RUNTIME_DIR when it passes why_not_private, else a
 * per-user folder under the fallback base, created when missing and checked the same way. One
 * mutex guards the fallback base and the last refusal line, so concurrent callers cannot
 * interleave a change of base with a lookup. A refusal line is printed only when it differs from
 * the one printed last.
 */
#include "namedevent/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace namedevent {

namespace {

constexpr const char* kDefaultFallbackBase = "/tmp";
constexpr const char* kFallbackPrefix = "quelvix-";
constexpr mode_t kPrivateMode = 0700;

std::mutex g_mutex;
std::string g_fallback_base = kDefaultFallbackBase;
std::string g_last_refusal;  // the refusal line printed last

// Keeps at least one character, so "/" stays "/" while "/run/user/1000//" becomes
// "/run/user/1000".
std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Empty when path is a private folder of ours, else why not.
std::string why_not_private(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return std::strerror(errno);
    if (S_ISLNK(st.st_mode))
        return "it is a symbolic link";
    if (!S_ISDIR(st.st_mode))
        return "it is not a directory";
    if (st.st_uid != geteuid())
        return "it belongs to user " + std::to_string(st.st_uid);
    // Masking with 07777 keeps the setuid, setgid and sticky bits, so a folder of mode 1700 is
    // refused as well as one of 0755.
    if ((st.st_mode & 07777) != kPrivateMode) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("its mode is ") + mode + ", not 0700";
    }
    return {};
}

void print_refusal_once(const std::string& line) {
    if (line == g_last_refusal)
        return;
    g_last_refusal = line;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::optional<std::string> runtime_directory() {
    std::lock_guard<std::mutex> lock(g_mutex);

    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/') {
        std::string dir = without_trailing_slashes(xdg);
        if (why_not_private(dir).empty()) {
            // A success forgets the last refusal, so the same refusal coming back later is printed
            // again.
            g_last_refusal.clear();
            return dir;
        }
    }

    const std::string dir =
        without_trailing_slashes(g_fallback_base) + "/" + kFallbackPrefix + std::to_string(geteuid());
    std::string why;
    // EEXIST is not an error here: the folder found must still pass why_not_private below, like a
    // fresh one.
    if (mkdir(dir.c_str(), kPrivateMode) == 0) {
        // The umask may have taken bits away; a folder we cannot enter is no use.
        if (chmod(dir.c_str(), kPrivateMode) != 0)
            why = std::strerror(errno);
    } else if (errno != EEXIST) {
        why = std::string("cannot create it: ") + std::strerror(errno);
    }
    if (why.empty())
        why = why_not_private(dir);
    if (why.empty()) {
        g_last_refusal.clear();
        return dir;
    }
    print_refusal_once("quelvix: not using the runtime folder " + dir + ": " + why + "\n");
    return std::nullopt;
}

void set_fallback_base_for_tests(const std::string& base) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fallback_base = base.empty() ? kDefaultFallbackBase : base;
}

}  // namespace namedevent
