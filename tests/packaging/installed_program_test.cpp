// The installation as a new user meets it: the build installed with the prefix /usr into a
// staging folder (as a package build does), then the installed tree used on its own. Its
// programs must find their library, the launcher must start the installed program, the help
// button must find the manuals, and the desktop entry must be valid. One installation serves
// all cases of this program.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ManualLocation.h"
#include "package_documents.h"
#include "support/elapsed.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/x_windows.h"
#include "support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using testsupport::eventually;

// Generous: a sanitised Qt program on a loaded machine may take long to come up or go.
constexpr int kStartMs = 60000;
constexpr int kEndMs = 60000;

const std::regex kMainTitle(R"(^Quelvix 4\.0 Rev\. ([0-9a-f]{8}|\(not tracked\))$)");

using packagetest::CommandResult;
using packagetest::quoted;
using packagetest::run_command;

class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Nothing may lead the installed programs back to the build folder.
        unsetenv("LD_LIBRARY_PATH");
        stage_dir_ = new testsupport::TempDir;
        const CommandResult install =
            run_command("env DESTDIR=" + quoted(stage()) + " " + quoted(CMAKE_COMMAND) + " --install " +
                        quoted(QUELVIX_BUILD_DIR) + " --prefix /usr");
        install_output_ = new std::string(install.output);
        installed_ = install.status == 0;
    }
    static void TearDownTestSuite() {
        delete install_output_;
        install_output_ = nullptr;
        delete stage_dir_;
        stage_dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installed_) << *install_output_; }

    static std::string stage() { return stage_dir_->file("stage"); }
    // A path of the installed system, e.g. "/usr/bin/Quelvix4", inside the staging folder.
    static std::string installed(const std::string& path) { return stage() + path; }
    static std::string library_dir() { return std::string("/usr/") + QUELVIX_INSTALL_LIBDIR; }
    // udev's own folder for the prefix /usr, unless another was chosen when configuring.
    static std::string udev_rules_dir() {
        const std::string chosen = QUELVIX_UDEV_RULES_DIR;
        return chosen.empty() ? "/usr/lib/udev/rules.d" : chosen;
    }

    static testsupport::TempDir* stage_dir_;
    static std::string* install_output_;
    static bool installed_;
};

testsupport::TempDir* InstalledTree::stage_dir_ = nullptr;
std::string* InstalledTree::install_output_ = nullptr;
bool InstalledTree::installed_ = false;

TEST_F(InstalledTree, PutsEveryFileWhereTheSystemLooksForIt) {
    const std::vector<std::string> expected = {
        "/usr/bin/Quelvix4",
        "/usr/bin/quelvix-launcher",
        library_dir() + "/libklavio.so",
        "/usr/share/quelvix4/Manual_de.pdf",
        "/usr/share/quelvix4/Manual_en.pdf",
        "/usr/share/quelvix4/Manual_fr.pdf",
        "/usr/share/quelvix4/Manual_es.pdf",
        "/usr/share/quelvix4/Manual_it.pdf",
        "/usr/share/quelvix4/Manual_pl.pdf",
        "/usr/share/applications/quelvix4.desktop",
        "/usr/share/icons/hicolor/scalable/apps/quelvix4.svg",
        "/usr/share/icons/hicolor/16x16/apps/quelvix4.png",
        "/usr/share/icons/hicolor/32x32/apps/quelvix4.png",
        "/usr/share/icons/hicolor/48x48/apps/quelvix4.png",
        "/usr/share/icons/hicolor/64x64/apps/quelvix4.png",
        "/usr/share/icons/hicolor/128x128/apps/quelvix4.png",
        "/usr/share/icons/hicolor/256x256/apps/quelvix4.png",
        udev_rules_dir() + "/60-quelvix-wrench-adapters.rules",
        "/usr/share/doc/quelvix4/copyright",
        "/usr/share/doc/quelvix4/changelog.gz",
    };
    for (const std::string& path : expected) {
        EXPECT_TRUE(fs::is_regular_file(installed(path))) << path;
    }
    // The program folder holds programs only.
    for (const auto& entry : fs::directory_iterator(installed("/usr/bin"))) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Quelvix4" || name == "quelvix-launcher") << name;
    }
    // Nothing outside the prefix (unless the rules were sent elsewhere when configuring).
    if (udev_rules_dir().rfind("/usr/", 0) == 0) {
        for (const auto& entry : fs::directory_iterator(stage())) {
            EXPECT_EQ(entry.path().filename(), "usr");
        }
    }
}

TEST_F(InstalledTree, ProgramResolvesEveryLibraryWithinTheInstalledTree) {
    const CommandResult ldd = run_command("ldd " + quoted(installed("/usr/bin/Quelvix4")));
    ASSERT_EQ(ldd.status, 0) << ldd.output;
    EXPECT_EQ(ldd.output.find("not found"), std::string::npos) << ldd.output;
    // libklavio.so comes from the installed library folder (reached through $ORIGIN).
    const std::regex klavio(R"(libklavio\.so => (\S+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(ldd.output, match, klavio)) << ldd.output;
    EXPECT_EQ(fs::canonical(match[1].str()), fs::canonical(installed(library_dir() + "/libklavio.so")));

    // The run path names the installed library folder relative to the program, nothing of the build.
    const CommandResult dynamic = run_command("readelf -d " + quoted(installed("/usr/bin/Quelvix4")));
    ASSERT_EQ(dynamic.status, 0) << dynamic.output;
    const std::regex runpath(R"(\((?:RUNPATH|RPATH)\)\s+Library (?:runpath|rpath): \[([^\]]*)\])");
    ASSERT_TRUE(std::regex_search(dynamic.output, match, runpath)) << dynamic.output;
    EXPECT_EQ(match[1].str(), "$ORIGIN/../" + std::string(QUELVIX_INSTALL_LIBDIR));
    EXPECT_EQ(dynamic.output.find(QUELVIX_BUILD_DIR), std::string::npos) << dynamic.output;
}

TEST_F(InstalledTree, HelpButtonFindsEachManualFromTheInstalledProgramFolder) {
    const QString program_dir = QString::fromStdString(installed("/usr/bin"));
    for (const char* file : {"Manual_de.pdf", "Manual_en.pdf", "Manual_fr.pdf", "Manual_es.pdf",
                             "Manual_it.pdf", "Manual_pl.pdf"}) {
        const QString found = QuelvixManual::locate(program_dir, QString::fromLatin1(file));
        EXPECT_EQ(found.toStdString(), installed(std::string("/usr/share/quelvix4/") + file)) << file;
        std::ifstream manual(found.toStdString(), std::ios::binary);
        char head[5] = {};
        manual.read(head, sizeof head);
        EXPECT_EQ(std::string(head, sizeof head), "%PDF-") << file;
    }
}

TEST_F(InstalledTree, DesktopEntryIsValidAndStartsTheInstalledLauncher) {
    const std::string entry = installed("/usr/share/applications/quelvix4.desktop");
    const CommandResult validate = run_command("desktop-file-validate " + quoted(entry));
    EXPECT_EQ(validate.status, 0) << validate.output;
    EXPECT_EQ(validate.output, "");

    std::map<std::string, std::string> keys;
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    EXPECT_EQ(keys["Exec"], "quelvix-launcher");
    EXPECT_TRUE(fs::is_regular_file(installed("/usr/bin/" + keys["Exec"])));
    EXPECT_EQ(keys["Icon"], "quelvix4");
    EXPECT_TRUE(
        fs::is_regular_file(installed("/usr/share/icons/hicolor/scalable/apps/" + keys["Icon"] + ".svg")));
}

// The documents of the package: the copyright file in Debian's machine-readable format and the
// changelog, compressed as Debian wants it, whose newest entry is the version installed.
TEST_F(InstalledTree, DocumentsAreReadableWhereDebianLooksForThem) {
    const std::string copyright = testsupport::read_file(installed("/usr/share/doc/quelvix4/copyright"));
    ASSERT_FALSE(copyright.empty());
    for (const std::string& problem : packagetest::copyright_problems(copyright)) {
        ADD_FAILURE() << problem;
    }

    // gzip -9n: the best compression, no file name and no time inside.
    const std::string changelog_file = installed("/usr/share/doc/quelvix4/changelog.gz");
    const std::string compressed = testsupport::read_file(changelog_file);
    ASSERT_GE(compressed.size(), 10u);
    EXPECT_EQ(compressed.substr(0, 3), std::string("\x1f\x8b\x08"));
    EXPECT_EQ(compressed[3] & 0x08, 0) << "the file name is stored";
    EXPECT_EQ(compressed.substr(4, 4), std::string(4, '\0')) << "the time is stored";
    EXPECT_EQ(compressed[8], 2) << "not compressed at the best level";

    const CommandResult changelog = run_command("gzip -dc " + quoted(changelog_file));
    ASSERT_EQ(changelog.status, 0) << changelog.output;
    packagetest::ChangelogEntry entry;
    ASSERT_TRUE(packagetest::newest_entry(changelog.output, entry)) << changelog.output;
    EXPECT_EQ(entry.package, "quelvix4");
    EXPECT_EQ(entry.version, QUELVIX_PACKAGE_VERSION);
}

// Each manual embeds the glyphs of the fonts it is set in; their terms are in the copyright file.
TEST_F(InstalledTree, CopyrightNamesTheFontsTheManualsEmbed) {
    std::string copyright = testsupport::read_file(installed("/usr/share/doc/quelvix4/copyright"));
    copyright.erase(
        std::remove_if(copyright.begin(), copyright.end(), [](char c) { return c == ' ' || c == '\n'; }),
        copyright.end());
    for (const char* file : {"Manual_de.pdf", "Manual_en.pdf", "Manual_fr.pdf", "Manual_es.pdf",
                             "Manual_it.pdf", "Manual_pl.pdf"}) {
        const CommandResult fonts =
            run_command("pdffonts " + quoted(installed(std::string("/usr/share/quelvix4/") + file)));
        ASSERT_EQ(fonts.status, 0) << fonts.output;
        // Two heading lines, then one line per font: its name first ("ABCDEF+" marks a subset).
        std::istringstream lines(fonts.output);
        std::string line;
        int fontCount = 0;
        for (int number = 0; std::getline(lines, line); ++number) {
            if (number < 2 || line.empty()) {
                continue;
            }
            std::string name = line.substr(0, line.find(' '));
            const std::size_t plus = name.find('+');
            if (plus != std::string::npos) {
                name.erase(0, plus + 1);
            }
            name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
            EXPECT_NE(copyright.find(name), std::string::npos) << file << " embeds " << name;
            ++fontCount;
        }
        EXPECT_GT(fontCount, 0) << fonts.output;
    }
}

// The installed launcher on a private X server, started in a fresh folder as a user starts it
// from the application menu.
class InstalledLauncher : public InstalledTree {
protected:
    void SetUp() override {
        InstalledTree::SetUp();
        if (!testsupport::xvfb_available(true)) {
            if (std::getenv("QUELVIX_REQUIRE_SERVICES")) {
                FAIL() << "Xvfb and openbox are needed";
            }
            GTEST_SKIP() << "Xvfb or openbox missing";
        }
        xvfb_ = std::make_unique<testsupport::XvfbServer>(testsupport::XvfbServer::Options{true});
        windows_ = std::make_unique<testsupport::XWindows>();
        // The launcher ends once the window stands and leaves Quelvix4 running: it comes to us.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        fs::create_directory(dir_.file("work"));
        env_ = testsupport::session_environment(dir_.path());
        env_["QT_QPA_PLATFORM"] = "xcb";
        env_["QUELVIX_REGISTRY"] = dir_.file("no-registry.ini");
    }
    void TearDown() override {
        for (pid_t pid : running_installed_programs()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // Processes that run the installed Quelvix4.
    static std::vector<pid_t> running_installed_programs() {
        std::vector<pid_t> found;
        const fs::path program = fs::canonical(installed("/usr/bin/Quelvix4"));
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            std::error_code error;
            if (fs::read_symlink(entry.path() / "exe", error) == program) {
                found.push_back(std::stoi(name));
            }
        }
        return found;
    }

    // The main window of an installed Quelvix4 once it is mapped, with its process; {0, 0} before.
    std::pair<testsupport::XWindow, pid_t> main_window_now() {
        for (pid_t pid : running_installed_programs()) {
            for (testsupport::XWindow window : windows_->of_process(pid)) {
                if (std::regex_match(windows_->title(window), kMainTitle)) {
                    return {window, pid};
                }
            }
        }
        return {0, 0};
    }

    testsupport::TempDir dir_;
    std::map<std::string, std::string> env_;
    std::unique_ptr<testsupport::XvfbServer> xvfb_;
    std::unique_ptr<testsupport::XWindows> windows_;
};

TEST_F(InstalledLauncher, StartsTheInstalledProgramWhoseWindowAppearsAndEndsOnRequest) {
    testsupport::ProgramRun launcher(installed("/usr/bin/quelvix-launcher"), {}, dir_.file("work"), env_,
                                     dir_.file("launcher"));
    std::pair<testsupport::XWindow, pid_t> main{0, 0};
    ASSERT_TRUE(eventually([&] { return (main = main_window_now()).first != 0; }, kStartMs))
        << launcher.out() << launcher.err();
    // The splash goes once the window stands.
    EXPECT_EQ(launcher.wait_exit(kEndMs), 0) << launcher.err();
    // A fresh database in the working folder.
    EXPECT_TRUE(fs::is_regular_file(dir_.file("work/quelvix4.db")));

    ASSERT_TRUE(windows_->request_close(main.first));
    int status = -1;
    ASSERT_TRUE(eventually([&] { return waitpid(main.second, &status, WNOHANG) == main.second; }, kEndMs))
        << "Quelvix4 did not end after its window was closed";
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Quelvix4 writes to the launcher's output, which it inherited.
    const std::string out = "\n" + launcher.out();
    EXPECT_NE(out.find("\nProgramm exit\n"), std::string::npos) << out;
}

}  // namespace
