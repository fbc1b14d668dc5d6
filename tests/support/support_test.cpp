/*
 * Checks the three test helpers against real process state. CapturedStream must collect C stdio
 * and iostream writes to one descriptor in the order they were made, and give the descriptor back
 * when it goes out of scope. ScopedEnv must stack on one variable and restore its earlier value.
 * TempDir must yield a writable folder and delete it, with its contents, on destruction.
 */
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using testsupport::CapturedStream;
using testsupport::ScopedEnv;
using testsupport::TempDir;

TEST(CapturedStream, KeepsStdioAndStreamOutputInOrder) {
    CapturedStream err(2);
    std::fprintf(stderr, "one ");
    std::cerr << "two ";
    std::fputs("three", stderr);
    EXPECT_EQ(err.text(), "one two three");
}

TEST(CapturedStream, RestoresTheDescriptor) {
    {
        CapturedStream out(1);
        std::printf("hidden\n");
        EXPECT_EQ(out.text(), "hidden\n");
    }
    // A second capture of the same descriptor sees only its own output if the first capture
    // restored the descriptor on leaving its scope.
    CapturedStream again(1);
    std::printf("seen\n");
    EXPECT_EQ(again.text(), "seen\n");
}

TEST(ScopedEnv, SetsAndRestores) {
    setenv("QUELVIX_SUPPORT_PROBE", "before", 1);
    {
        // nullopt unsets the variable, and the inner ScopedEnv sets it again; both must unwind in
        // reverse order to end at "before".
        ScopedEnv env("QUELVIX_SUPPORT_PROBE", std::nullopt);
        EXPECT_EQ(std::getenv("QUELVIX_SUPPORT_PROBE"), nullptr);
        ScopedEnv inner("QUELVIX_SUPPORT_PROBE", "inner");
        EXPECT_STREQ(std::getenv("QUELVIX_SUPPORT_PROBE"), "inner");
    }
    EXPECT_STREQ(std::getenv("QUELVIX_SUPPORT_PROBE"), "before");
    unsetenv("QUELVIX_SUPPORT_PROBE");
}

TEST(TempDir, RemovesItsFolder) {
    std::string path;
    {
        TempDir dir;
        path = dir.path();
        std::FILE* f = std::fopen(dir.file("a.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("abc", f);
        std::fclose(f);
        EXPECT_EQ(testsupport::read_file(dir.file("a.txt")), "abc");
    }
    // read_file returns an empty string for a missing file, so this check and the failing access
    // call together show the folder is gone.
    EXPECT_EQ(testsupport::read_file(path + "/a.txt"), "");
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}
