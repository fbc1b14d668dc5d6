// The trace switches move standard output and standard error of the whole process into log
// files, so every case here runs in a child process and the parent looks at the files.

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "wrenchlink/port/libserial_common.h"
#include "wrenchlink/scripted_port.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::TempDir;
using wltest::Bytes;
using wltest::ScriptedPort;

// What the child wrote to standard output and error, and its exit code; exit_code stays -1 when
// the fork or the wait fails or the child does not exit normally.
struct ChildRun {
    int exit_code = -1;
    std::string out;  // what reached the child's original standard output
    std::string err;
};

// Runs body in a forked child whose standard output and error go to files; the child's exit
// code is body's result (a non-zero code names the check that failed inside the child).
ChildRun run_in_child(const std::function<int()>& body) {
    // The capture files sit in the parent's temporary folder, so they outlive the child and the
    // parent reads them after waitpid.
    TempDir capture;
    const std::string out_name = capture.file("out");
    const std::string err_name = capture.file("err");
    // Without this flush, output still buffered in the parent would be written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit code 100 marks a child that could not redirect its output.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(100);
        close(out);
        close(err);
        // Cleared so trace variables in the test's own environment cannot switch traces on when
        // the body calls ls_init_debug.
        unsetenv("LS_DUMP");
        unsetenv("LS_DEBUG");
        unsetenv("LSM_DEBUG");
        const int code = body();
        // _exit skips the flush of stdio done at a normal exit and any exit handlers, so output
        // still buffered is flushed here first.
        std::fflush(nullptr);
        _exit(code);
    }
    ChildRun run;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return run;
    run.exit_code = WEXITSTATUS(status);
    run.out = read_file(out_name);
    run.err = read_file(err_name);
    return run;
}

// A stamp in the form the file-name pattern expects; with fixed-width digits, string order is time
// order, so trace_file compares stamps as strings.
std::string stamp_now() {
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

// Names of the files in a folder.
std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Sorted so listings compare equal whatever order the directory gives.
    std::sort(names.begin(), names.end());
    return names;
}

// The one file in dir whose name is kind_<stamp>.extension, with the stamp between the two
// given ones; empty when there is none.
std::string trace_file(const std::string& dir, const std::string& kind, const std::string& extension,
                       const std::string& not_before, const std::string& not_after) {
    // Group 1 captures the stamp; kind and extension are used as regex text, and the dot before
    // the extension is escaped.
    const std::regex pattern(kind + "_([0-9]{8}_[0-9]{6})\\." + extension);
    std::string found;
    for (const std::string& name : files_in(dir)) {
        std::smatch m;
        if (!std::regex_match(name, m, pattern))
            continue;
        // A second match fails the test, but the later file is still returned.
        EXPECT_TRUE(found.empty()) << "more than one " << kind << " file";
        EXPECT_GE(m[1].str(), not_before);
        EXPECT_LE(m[1].str(), not_after);
        found = dir + "/" + name;
    }
    return found;
}

// A four-byte telegram, so the port has something to dump or trace.
void write_probe(ls_port* port) {
    const Bytes out = {0xAB, 0x01, 0x10, 0xBC};
    ls_write(port, out.data(), static_cast<int>(out.size()));
}

TEST(TraceFiles, DumpGoesIntoTheLogFolder) {
    TempDir dir;
    const std::string folder = dir.path() + "/logs";  // given without a trailing separator
    fs::create_directory(folder);
    const std::string before = stamp_now();
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        ls_set_log_dir(folder.c_str());
        // Dumping is switched on through the environment only after ls_init_debug; ports opened
        // after that still write the dump.
        setenv("LS_DUMP", "1", 1);
        ScriptedPort first(true);
        ScriptedPort second(false);
        write_probe(first.port());
        write_probe(second.port());
        return 0;
    });
    const std::string after = stamp_now();
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string dump = trace_file(folder, "ls_dump", "sd", before, after);
    ASSERT_FALSE(dump.empty()) << "no dump file in " << folder;
    // Each probe write adds 24 bytes, and both ports write into the same dump file rather than one
    // each.
    EXPECT_EQ(read_file(dump).size(), 2 * 24u) << "both ports append to one file";
    // The dump lies inside logs and nothing was created next to the folder.
    EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"logs"});
}

TEST(TraceFiles, WithoutFolderTheDumpGoesIntoTheCurrentDirectory) {
    TempDir dir;
    const std::string before = stamp_now();
    ChildRun run = run_in_child([&] {
        if (chdir(dir.path().c_str()) != 0)
            return 1;
        ls_init_debug();
        // An empty folder name means the current directory, which the child has just made the
        // temporary folder.
        ls_set_log_dir("");
        ls_enable_dump(1);
        ScriptedPort port(true);
        write_probe(port.port());
        return 0;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(trace_file(dir.path(), "ls_dump", "sd", before, stamp_now()).empty());
}

TEST(TraceFiles, InitSwitchesTheDumpOff) {
    TempDir dir;
    ChildRun run = run_in_child([&] {
        // Switched on before ls_init_debug, which clears it: no dump file appears and ls_dump_on
        // reports off.
        ls_enable_dump(1);
        ls_init_debug();
        ls_set_log_dir(dir.path().c_str());
        ScriptedPort port(true);
        write_probe(port.port());
        return ls_dump_on() ? 1 : 0;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(files_in(dir.path()).empty());
}

TEST(TraceFiles, SerialTraceGoesIntoTheDebugLog) {
    TempDir dir;
    const std::string before = stamp_now();
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        ls_set_log_dir(dir.path().c_str());
        // Printed before the trace starts, so it reaches the child's real standard output.
        std::printf("before\n");
        ls_set_verbose(true);
        ls_set_verbose(true);  // already on: nothing happens
        if (!ls_verbose_on())
            return 1;
        // Byte-wise reads: the log shows one ls_read line for each byte.
        ScriptedPort port(false);
        port.add_chunk({0xAE, 0x01, 0x10, 0xBF});
        write_probe(port.port());
        tgm_buffer rx;
        if (ls_read_tgm_packet(port.port(), &rx) != 1)
            return 2;
        // A null handle reports on standard error, which the serial trace leaves in place.
        ls_write(nullptr, nullptr, 0);
        ls_set_verbose(false);
        std::printf("after\n");
        return ls_verbose_on() ? 3 : 0;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string log = trace_file(dir.path(), "ls_debug", "txt", before, stamp_now());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(read_file(log), "ls_write ab 01 10 bc\nls_read ae\nls_read 01\nls_read 10\nls_read bf\n");
    EXPECT_EQ(run.out, "before\nafter\n") << "standard output is back after the trace";
    EXPECT_EQ(run.err, "Error on write: ls_handle invalid.\n");
}

TEST(TraceFiles, ByteWiseReadErrorIsTracedOnStandardError) {
    TempDir dir;
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        ls_set_log_dir(dir.path().c_str());
        ls_set_verbose(true);
        ScriptedPort port(false);
        // The first read fails with -1; the packet read returns -7 and the error goes to standard
        // error, not into the log.
        port.add_result(-1);
        tgm_buffer rx;
        return ls_read_tgm_packet(port.port(), &rx) == -7 ? 0 : 1;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "ls_read error -1\n");
}

TEST(TraceFiles, StateMachineTraceGoesIntoItsLog) {
    TempDir dir;
    const std::string before = stamp_now();
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        ls_set_log_dir(dir.path().c_str());
        std::fprintf(stderr, "before\n");
        lsm_set_verbose(true);
        // Only the state-machine trace is on; it takes standard error, so the line between the
        // switches lands in its log.
        if (!lsm_verbose_on() || ls_verbose_on())
            return 1;
        std::fprintf(stderr, "\tstate reached 0:0\n");
        lsm_set_verbose(false);
        std::fprintf(stderr, "after\n");
        return 0;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string log = trace_file(dir.path(), "lsm_debug", "txt", before, stamp_now());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(read_file(log), "\tstate reached 0:0\n");
    EXPECT_EQ(run.err, "before\nafter\n");
}

TEST(TraceFiles, LogsAreAppendedToAcrossSwitches) {
    TempDir dir;
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        ls_set_log_dir(dir.path().c_str());
        ls_set_verbose(true);
        std::printf("one\n");
        ls_set_verbose(false);
        ls_set_verbose(false);  // off with no log open only clears the flag
        ls_set_verbose(true);
        std::printf("two\n");
        return 0;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> names = files_in(dir.path());
    // Switching the trace on again reopens the same log and appends, so one file holds both lines.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(read_file(dir.path() + "/" + names[0]), "one\ntwo\n");
}

TEST(TraceFiles, LogThatCannotBeOpenedLeavesTheTraceOff) {
    TempDir dir;
    ChildRun run = run_in_child([&] {
        ls_init_debug();
        // The folder does not exist, so neither log opens; the exit code sets bit 1 or 2 for
        // whichever flag stayed on, and both streams still reach the capture files.
        ls_set_log_dir((dir.path() + "/missing").c_str());
        ls_set_verbose(true);
        lsm_set_verbose(true);
        std::printf("out\n");
        std::fprintf(stderr, "err\n");
        return (ls_verbose_on() ? 1 : 0) | (lsm_verbose_on() ? 2 : 0);
    });
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "out\n");
    EXPECT_EQ(run.err, "err\n");
}

TEST(TraceFiles, EnvironmentSwitchesTracesOnAtStart) {
    TempDir dir;
    const std::string before = stamp_now();
    ChildRun run = run_in_child([&] {
        if (chdir(dir.path().c_str()) != 0)
            return 1;
        // An empty value switches the trace on as well: the variable only has to be set.
        setenv("LS_DEBUG", "", 1);
        setenv("LSM_DEBUG", "yes", 1);
        ls_init_debug();
        if (!ls_verbose_on() || !lsm_verbose_on())
            return 2;
        // Logs opened before the folder is set stay where they are.
        TempDir elsewhere;
        ls_set_log_dir(elsewhere.path().c_str());
        std::printf("to the serial log\n");
        std::fprintf(stderr, "to the machine log\n");
        return files_in(elsewhere.path()).empty() ? 0 : 3;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string after = stamp_now();
    // With no folder set at init, both logs opened in the current directory and took everything
    // printed, so both captured streams are empty.
    EXPECT_EQ(read_file(trace_file(dir.path(), "ls_debug", "txt", before, after)), "to the serial log\n");
    EXPECT_EQ(read_file(trace_file(dir.path(), "lsm_debug", "txt", before, after)), "to the machine log\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

}  // namespace
