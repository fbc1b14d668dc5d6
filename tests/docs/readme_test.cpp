// The README names files of this tree (scripts to run, rules to copy, benchmarks to start) and
// commands that start them: each one it names must be there, or a user following it is stuck.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRoot = QUELVIX_SOURCE_DIR;

std::string readme() {
    std::ifstream in(kRoot + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Every word of the README's code (spans in backticks and indented command lines) that is a
// path starting with a folder of this tree, such as "scripts/run.sh"; paths of an installation
// or a build folder ("bin/Quelvix4", "build/...") start with no such folder.
std::vector<std::string> treePaths(const std::string& text) {
    std::vector<std::string> code;
    const std::regex span("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it) {
        code.push_back((*it)[1]);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("    ", 0) == 0) {
            code.push_back(line);
        }
    }
    std::set<std::string> paths;
    const std::regex word("[A-Za-z0-9_.][A-Za-z0-9_./-]*/[A-Za-z0-9_.-]+");
    for (const std::string& piece : code) {
        for (auto it = std::sregex_iterator(piece.begin(), piece.end(), word); it != std::sregex_iterator();
             ++it) {
            const std::string path = it->str();
            const std::string folder = path.substr(0, path.find('/'));
            // Build folders ("build", "build-test", ...) lie in the tree too, but hold what a build made.
            if (folder != "." && folder != ".." && folder.rfind("build", 0) != 0 &&
                isDirectory(kRoot + "/" + folder)) {
                paths.insert(path);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

TEST(Readme, EveryFileOfTheTreeItNamesIsThere) {
    const std::vector<std::string> paths = treePaths(readme());
    // The two commands a new user starts with are among them.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "scripts/run.sh"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "scripts/test.sh"), paths.end());
    for (const std::string& path : paths) {
        EXPECT_EQ(access((kRoot + "/" + path).c_str(), F_OK), 0) << path;
    }
    for (const char* script : {"scripts/run.sh", "scripts/test.sh"}) {
        EXPECT_EQ(access((kRoot + "/" + script).c_str(), X_OK), 0) << script << " is not executable";
    }
}

// A benchmark the README starts ("build-bench/bin/<name>") is a program of bench/.
TEST(Readme, EveryBenchmarkItStartsIsAProgramOfTheTree) {
    const std::string text = readme();
    const std::regex started("build-bench/bin/([A-Za-z0-9_]+)");
    int count = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), started); it != std::sregex_iterator();
         ++it) {
        ++count;
        const std::string name = (*it)[1];
        EXPECT_EQ(access((kRoot + "/bench/" + name + ".cpp").c_str(), F_OK), 0) << name;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
