#pragma once

#include <string>

namespace testsupport {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() joined with a file name.
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

// Whole content of a file as bytes; empty when it cannot be read.
std::string read_file(const std::string& path);

}  // namespace testsupport
