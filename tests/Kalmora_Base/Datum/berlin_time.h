#pragma once

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

// Suites whose results depend on the local time zone run in Europe/Berlin
// (CET, CEST from the last Sunday of March to the last Sunday of October).
class BerlinTime : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
};
