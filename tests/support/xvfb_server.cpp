/*
 * Starts and tears down a private Xvfb server, optionally with openbox on it, for one test
 * program. The constructor writes a random cookie into a server authority file, spawns Xvfb, which
 * reports the display number it picked on a pipe, then writes the client authority file and points
 * DISPLAY and XAUTHORITY at them. It then waits for openbox and the desktop bar if asked. A
 * process-wide registry records running displays for is_private_display; entries are added once
 * the server answers and removed before any child is stopped. Children are spawned with their
 * output in log files inside the server's temporary folder, and those logs go into the exception
 * text on failure.
 */
#include "support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

// Guards the registry set; every reader and writer takes it, since tests may run servers and query
// displays from several threads.
std::mutex registry_mutex;
// A function-local static, so the set is built on first use whatever the order of static
// initialisation.
std::set<std::string>& private_displays() {
    static std::set<std::string> displays;
    return displays;
}

// Tries each PATH directory in turn, e.g. "/a:/b" gives "/a/Xvfb", then "/b/Xvfb", then stops once
// start passes the end; without PATH it searches /usr/bin and /bin.
bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// An Xauthority entry (all fields big-endian length + bytes) of family "wild", which matches
// any host; the server reads every cookie of the file, the client the one of its display.
void write_auth(const std::string& path, const std::string& number, const std::string& cookie) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Each field is its length in two bytes, high byte first, then the bytes themselves: the
    // 18-byte protocol name is written as 0x00 0x12 followed by its text.
    auto field = [&out](const std::string& bytes) {
        out.put(static_cast<char>(bytes.size() >> 8));
        out.put(static_cast<char>(bytes.size() & 0xFF));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    out.put(static_cast<char>(0xFF));
    out.put(static_cast<char>(0xFF));
    // The address field is left empty; the server file also leaves the display number empty, while
    // the client file carries the number Xvfb reported.
    field("");
    field(number);
    field("MIT-MAGIC-COOKIE-1");
    field(cookie);
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string random_cookie() {
    std::string cookie(16, '\0');
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(cookie.data(), static_cast<std::streamsize>(cookie.size()));
    if (!random)
        throw std::runtime_error("cannot read /dev/urandom");
    return cookie;
}

// fork + exec with the child's output sent to a log file; the child dies with this process.
pid_t spawn(const std::vector<std::string>& args, const std::string& log, int keep_fd = -1) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // O_CLOEXEC closes this descriptor on exec; the copies dup2 makes on 1 and 2 do not carry the
    // flag and so stay open.
    const int log_fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log_fd < 0)
        throw std::runtime_error("cannot open " + log);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may die before prctl runs, and then no death signal would ever come; a
        // changed parent pid shows this, and the child leaves instead.
        if (getppid() != parent)
            _exit(127);
        dup2(log_fd, 1);
        dup2(log_fd, 2);
        const int null_fd = open("/dev/null", O_RDONLY);
        if (null_fd >= 0)
            dup2(null_fd, 0);
        // Clears close-on-exec only in the child, so the exec'd program inherits this one
        // descriptor, the pipe end named on its command line.
        if (keep_fd >= 0)
            fcntl(keep_fd, F_SETFD, 0);
        // execvp searches PATH; _exit(127) follows only when exec failed.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(log_fd);
    if (pid < 0)
        throw std::runtime_error("fork failed");
    return pid;
}

std::string read_line(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Reads one byte at a time until a newline, recomputing the time left each round. On timeout,
    // EOF or error it returns what it has, possibly empty or without '\n', which callers test for.
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0)
            break;
        line.push_back(c);
    }
    return line;
}

// The top of the work area the root window announces; -1 while it announces none.
long top_of_work_area(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    long top = -1;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False),
                           0, 4, False, XA_CARDINAL, &type, &format, &items, &left, &data) == Success &&
        data != nullptr && format == 32 && items >= 4) {
        // The first four values are x, y, width and height of the first desktop's work area; index
        // 1 is its top.
        top = reinterpret_cast<const long*>(data)[1];
    }
    if (data)
        XFree(data);
    return top;
}

// Ready only when the supporting-WM check names one window and _NET_CLIENT_LIST_STACKING exists at
// all.
bool window_manager_ready(Display* display) {
    const Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    bool ready = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                                    &left, &data) == Success &&
                 items == 1;
    if (data)
        XFree(data);
    data = nullptr;
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    // Asking for zero items still reports the property's type, which is None when the property is
    // absent.
    ready = ready &&
            XGetWindowProperty(display, root, stacking, 0, 0, False, AnyPropertyType, &type, &format, &items,
                               &left, &data) == Success &&
            type != None;
    if (data)
        XFree(data);
    return ready;
}

}  // namespace

XvfbServer::XvfbServer(Options options) {
    const std::string cookie = random_cookie();
    const std::string server_auth = dir_.file("server.auth");
    write_auth(server_auth, "", cookie);

    // Both ends are close-on-exec so neither leaks into Xvfb; spawn reopens only the write end in
    // the child.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    try {
        server_pid_ =
            spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-auth", server_auth,
                   "-screen", "0",
                   std::to_string(options.width) + "x" + std::to_string(options.height) + "x24", "-noreset"},
                  dir_.file("xvfb.log"), fds[1]);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    // The parent drops its write end, so if Xvfb dies before writing, read_line sees EOF instead
    // of waiting out the 20 seconds.
    close(fds[1]);
    const std::string number = read_line(fds[0], std::chrono::seconds(20));
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        stop(server_pid_);
        throw std::runtime_error("Xvfb did not start: " + read_file(dir_.file("xvfb.log")));
    }
    // A reply of "1\n" gives display ":1" and the client cookie entry for number "1".
    display_ = ":" + number.substr(0, number.size() - 1);
    client_auth_ = dir_.file("client.auth");
    write_auth(client_auth_, number.substr(0, number.size() - 1), cookie);
    display_env_ = std::make_unique<ScopedEnv>("DISPLAY", display_);
    auth_env_ = std::make_unique<ScopedEnv>("XAUTHORITY", client_auth_);
    {
        // Registered only once the server answers, so is_private_display never names a display
        // that never came up.
        std::lock_guard<std::mutex> lock(registry_mutex);
        private_displays().insert(display_);
    }
    try {
        if (options.windowManager) {
            start_window_manager();
        }
        if (options.desktopBar > 0) {
            announce_work_area(options);
        }
    } catch (...) {
        // Undoes the registration and stops both children, since a throwing constructor leaves no
        // destructor to run; stop skips a window manager that never started.
        std::lock_guard<std::mutex> lock(registry_mutex);
        private_displays().erase(display_);
        stop(wm_pid_);
        stop(server_pid_);
        throw;
    }
}

void XvfbServer::announce_work_area(const Options& options) {
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot open " + display_);
    if (options.windowManager) {
        // The dock outlives this connection: it stays until the server ends.
        XSetCloseDownMode(display, RetainPermanent);
        const long type = static_cast<long>(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False));
        // Reserves options.desktopBar pixels at the top edge only.
        const long strut[4] = {0, 0, options.desktopBar, 0};  // left, right, top, bottom
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        Window dock = 0;
        // A window manager that was still settling may miss the dock's map: the dock is mapped
        // anew until the work area leaves its bar out.
        while (top_of_work_area(display) != options.desktopBar) {
            if (std::chrono::steady_clock::now() > deadline) {
                XCloseDisplay(display);
                throw std::runtime_error(
                    "the window manager did not take the desktop bar into its work area");
            }
            // Each retry replaces the dock window, so a fresh map is seen by the window manager.
            if (dock != 0)
                XDestroyWindow(display, dock);
            dock = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                       static_cast<unsigned>(options.width),
                                       static_cast<unsigned>(options.desktopBar), 0, 0, 0);
            XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
            XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
            XMapWindow(display, dock);
            XSync(display, False);
            // Waits up to 50 × 20 ms, one second, per attempt before mapping again, within the
            // 20-second overall deadline.
            for (int wait = 0; wait < 50 && top_of_work_area(display) != options.desktopBar; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        // With no window manager the root's work area is set directly: for a 1024×768 screen and a
        // 30-pixel bar it is {0, 30, 1024, 738}.
        const long area[4] = {0, options.desktopBar, options.width, options.height - options.desktopBar};
        XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False),
                        XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(area), 4);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

void XvfbServer::start_window_manager() {
    // Its own configuration folder, so no user's openbox settings take part.
    ScopedEnv config("XDG_CONFIG_HOME", dir_.path());
    // The child inherits the environment at fork, so it sees this XDG_CONFIG_HOME; the ScopedEnv
    // then restores it for this process when the function returns.
    wm_pid_ = spawn({"openbox", "--sm-disable"}, dir_.file("openbox.log"));
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot open " + display_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool ready = false;
    // Polls every 20 ms for up to 20 seconds; a throw here leaves wm_pid_ set, so the
    // constructor's handler stops openbox.
    while (!(ready = window_manager_ready(display)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XCloseDisplay(display);
    if (!ready)
        throw std::runtime_error("openbox did not come up: " + read_file(dir_.file("openbox.log")));
}

void XvfbServer::stop(pid_t& pid) {
    // Nonpositive pids mean not started or already stopped, so repeated calls do nothing.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits up to five seconds for the child to exit after SIGTERM, then kills it and reaps it
    // blocking; a waitpid error also ends the loop.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Marks the child as gone, which also makes has_window_manager false afterwards.
    pid = -1;
}

XvfbServer::~XvfbServer() {
    {
        // Removed before the children stop, so is_private_display turns false before the display
        // does.
        std::lock_guard<std::mutex> lock(registry_mutex);
        private_displays().erase(display_);
    }
    stop(wm_pid_);
    stop(server_pid_);
}

bool xvfb_available(bool with_window_manager) {
    return on_path("Xvfb") && (!with_window_manager || on_path("openbox"));
}

bool is_private_display(const std::string& display) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    return private_displays().count(display) != 0;
}

}  // namespace testsupport
