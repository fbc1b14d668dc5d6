/*
 * Defines the layer's single exception, which stores a context, a code and a message and prints
 * them on one line; throw_SQLerror writes the error to stderr before throwing when SQLOptions'
 * print switch is on.
 */
#include "SQLerror.h"

#include <iostream>
#include <utility>

#include "SQLOptions.h"

SQLerror_base::SQLerror_base(std::string context, int code, std::string message)
    : context_(std::move(context)), code_(code), message_(std::move(message)) {}

const char* SQLerror_base::what() const noexcept {
    return "SQLerror";
}

void SQLerror_base::print(std::ostream& out) const {
    out << "SQLerror Code" << code_ << " Msg " << message_ << " Ctx " << context_;
}

std::ostream& operator<<(std::ostream& out, const SQLerror_base& error) {
    error.print(out);
    return out;
}

void throw_SQLerror(const SQLerror_base& error) {
    if (SQLOptions::print_errors())
        std::cerr << error << '\n';
    throw error;
}
