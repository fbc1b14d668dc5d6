// The assertion report of this library.
//
// A broken invariant (a corrupted handle, a transaction opened twice, a statement whose
// parameter count does not match) stops the program with a report in the C library's
// assertion format, so crash reports from the field read the same as ever. The check stays
// in force in every build type: it guards memory and data, so it must not vanish with
// NDEBUG the way assert() does.
#pragma once

#include <errno.h>

#include <cstdio>
#include <cstdlib>

// Prints "<program>: <file>:<line>: <function>: Assertion `<expression>' failed." on
// standard error and aborts.
[[noreturn]] inline void klq_assert_report(const char* expression, const char* file, unsigned line,
                                           const char* function) {
    const char* program = program_invocation_short_name;
    std::fprintf(stderr, "%s%s%s:%u: %s%sAssertion `%s' failed.\n", program,
                 program[0] != '\0' ? ": " : "", file, line, function != nullptr ? function : "",
                 function != nullptr ? ": " : "", expression);
    std::fflush(stderr);
    std::abort();
}
