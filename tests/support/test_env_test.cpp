#include <cstdlib>

#include <gtest/gtest.h>

// Built with ENV QUELVIX_ENV_ONE=1 QUELVIX_ENV_TWO=two: every variable reaches the program.
TEST(TestEnvironment, EveryVariableArrives) {
    EXPECT_STREQ(std::getenv("QUELVIX_ENV_ONE"), "1");
    EXPECT_STREQ(std::getenv("QUELVIX_ENV_TWO"), "two");
}
