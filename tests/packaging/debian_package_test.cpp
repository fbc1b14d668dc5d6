// The Debian package as cpack -G DEB builds it from this build folder (into a folder of its own,
// so the build folder stays as it was), listed and unpacked with dpkg-deb: it holds the package's
// documents where Debian looks for them, its changelog names the package's version and
// maintainer, and it is shaped as Debian wants a package (under /usr, stripped, the linker cache
// refreshed). One package serves all cases of this program.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "package_documents.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using packagetest::CommandResult;
using packagetest::quoted;
using packagetest::run_command;

class DebianPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        const CommandResult cpack =
            run_command("cd " + quoted(dir_->path()) + " && " + quoted(CPACK_COMMAND) + " -G DEB --config " +
                        quoted(QUELVIX_BUILD_DIR "/CPackConfig.cmake") + " -B " + quoted(dir_->file("out")));
        output_ = new std::string(cpack.output);
        if (cpack.status != 0 || !fs::is_directory(dir_->file("out"))) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(dir_->file("out"))) {
            if (entry.path().extension() == ".deb") {
                package_ = new std::string(entry.path().string());
            }
        }
        if (package_) {
            const CommandResult unpack =
                run_command("dpkg-deb -x " + packagetest::quoted(*package_) + " " + quoted(unpacked()));
            *output_ += unpack.output;
            if (unpack.status != 0) {
                delete package_;
                package_ = nullptr;
            }
        }
    }
    static void TearDownTestSuite() {
        delete package_;
        package_ = nullptr;
        delete output_;
        output_ = nullptr;
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(package_, nullptr) << *output_; }

    static std::string package() { return *package_; }
    // A field of the package's control file.
    static std::string field(const std::string& name) {
        const CommandResult result = run_command("dpkg-deb -f " + quoted(package()) + " " + name);
        EXPECT_EQ(result.status, 0) << result.output;
        std::string value = result.output;
        while (!value.empty() && value.back() == '\n') {
            value.pop_back();
        }
        return value;
    }
    static std::string unpacked() { return dir_->file("unpacked"); }

    static testsupport::TempDir* dir_;
    static std::string* output_;
    static std::string* package_;
};

testsupport::TempDir* DebianPackage::dir_ = nullptr;
std::string* DebianPackage::output_ = nullptr;
std::string* DebianPackage::package_ = nullptr;

TEST_F(DebianPackage, ListsItsDocumentsWhereDebianLooksForThem) {
    const CommandResult listing = run_command("dpkg-deb -c " + quoted(package()));
    ASSERT_EQ(listing.status, 0) << listing.output;
    const std::string lines = "\n" + listing.output;
    for (const char* path : {"./usr/share/doc/quelvix4/copyright", "./usr/share/doc/quelvix4/changelog.gz"}) {
        // A plain file that everyone may read: "-rw-r--r-- root/root <size> <date> <time> <path>".
        const std::size_t at = lines.find(std::string(" ") + path + "\n");
        ASSERT_NE(at, std::string::npos) << path << " missing in\n" << listing.output;
        const std::size_t start = lines.rfind('\n', at) + 1;
        EXPECT_EQ(lines.substr(start, 10), "-rw-r--r--") << lines.substr(start, at - start);
    }
}

// Whatever prefix the build was configured with, the package installs under /usr: nothing in
// /usr/local (the administrator's) and, unless another folder was chosen for them, the udev
// rules in udev's own folder rather than in /etc.
TEST_F(DebianPackage, InstallsUnderUsrWhateverTheBuildsPrefix) {
    const CommandResult listing = run_command("dpkg-deb -c " + quoted(package()));
    ASSERT_EQ(listing.status, 0) << listing.output;
    std::istringstream lines(listing.output);
    int files = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string path = line.substr(line.find(" ./") + 1);
        EXPECT_EQ(path.rfind("./usr/local/", 0), std::string::npos) << path;
        if (std::string(QUELVIX_UDEV_RULES_DIR).empty()) {
            EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << path;
        }
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(fs::is_regular_file(unpacked() + "/usr/bin/Quelvix4"));
}

// The programs and the library without symbol tables; dpkg refreshes the dynamic linker's
// cache, which covers the library's folder, through a trigger.
TEST_F(DebianPackage, CarriesStrippedProgramsAndRefreshesTheLinkerCache) {
    for (const std::string path :
         {"/usr/bin/Quelvix4", "/usr/bin/quelvix-launcher", "/usr/" QUELVIX_INSTALL_LIBDIR "/libklavio.so"}) {
        const CommandResult sections = run_command("readelf -S -W " + quoted(unpacked() + path));
        ASSERT_EQ(sections.status, 0) << sections.output;
        EXPECT_EQ(sections.output.find(" .symtab "), std::string::npos) << path << " keeps its symbol table";
        EXPECT_EQ(sections.output.find(" .debug_info "), std::string::npos)
            << path << " keeps its debug sections";
    }
    const CommandResult triggers = run_command("dpkg-deb -I " + quoted(package()) + " triggers");
    EXPECT_EQ(triggers.status, 0) << triggers.output;
    EXPECT_EQ(triggers.output, "activate-noawait ldconfig\n");
}

TEST_F(DebianPackage, DocumentsAreTheProjectsAndNameThePackagesVersionAndMaintainer) {
    const std::string doc = unpacked() + "/usr/share/doc/quelvix4/";
    EXPECT_EQ(testsupport::read_file(doc + "copyright"),
              testsupport::read_file(QUELVIX_SOURCE_DIR "/packaging/debian/copyright"));

    const CommandResult changelog = run_command("gzip -dc " + quoted(doc + "changelog.gz"));
    ASSERT_EQ(changelog.status, 0) << changelog.output;
    packagetest::ChangelogEntry entry;
    ASSERT_TRUE(packagetest::newest_entry(changelog.output, entry)) << changelog.output;
    EXPECT_EQ(entry.package, field("Package"));
    EXPECT_EQ(entry.version, field("Version"));
    EXPECT_EQ(entry.maintainer, field("Maintainer"));
}

}  // namespace
