#pragma once

#include <string>

#include <gtest/gtest.h>

#include "SQLerror.h"

// Expects an error of the database layer with exactly this context, code and message.
inline void expect_error(const SQLerror_base& error, const std::string& context, int code,
                         const std::string& message) {
    EXPECT_EQ(error.context(), context);
    EXPECT_EQ(error.code(), code);
    EXPECT_EQ(error.message(), message);
}

// Runs the statement and expects it to throw that error.
#define EXPECT_SQLERROR(statement, context, code, message) \
    try {                                                  \
        statement;                                         \
        ADD_FAILURE() << "no error from " #statement;      \
    } catch (const SQLerror_base& error) {                 \
        expect_error(error, context, code, message);       \
    }
