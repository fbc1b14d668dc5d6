// Built twice and run with different SQLOPT values: the program's switch is read from
// SQLOPT before main.
#include <gtest/gtest.h>

#include "SQLOptions.h"

#if EXPECT_PRINT
TEST(SQLOptions, MinusEInTheEnvironmentSwitchesPrintingOn) {
    EXPECT_TRUE(SQLOptions::print_errors());
}
#else
TEST(SQLOptions, OtherSwitchesInTheEnvironmentLeavePrintingOff) {
    EXPECT_FALSE(SQLOptions::print_errors());
}
#endif
