// SQL diagnostics switch (environment variable SQLOPT).
#pragma once

class SQLOptions {
public:
    // Reads an SQLOPT value: only a text of exactly two characters counts; "-E" switches
    // printing of SQL errors and traces on, "-T" and "-C" are recognised and change nothing
    // visible, anything else is ignored. Null means unset.
    explicit SQLOptions(const char* sqlopt);

    bool print() const { return print_; }

    // The process-wide switch: taken from SQLOPT before main runs, changed at run time by
    // set_print_errors (the program's output level).
    static bool print_errors();
    static void set_print_errors(bool on);

private:
    bool print_ = false;
};
