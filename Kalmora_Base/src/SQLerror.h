// The one exception type of the database layer.
#pragma once

#include <exception>
#include <ostream>
#include <string>

// Codes raised by the layer itself; back ends add their own result codes.
enum SQLerrorCode {
    SQLERR_SUCCESS = 0,
    SQLERR_NO_DATA = 100,
    SQLERR_NOT_IMPLEMENTED = 1,
    SQLERR_TOO_MANY_PARAMETERS = 2,
    SQLERR_NO_CONNECTION = -1,
    SQLERR_MORE_THAN_ONE_RESULT = -2,
    SQLERR_TOO_MANY_ARGUMENTS = -201,
    SQLERR_TOO_FEW_PARAMETERS = -202,
    SQLERR_OUT_OF_RANGE = -204,
    SQLERR_NULL_WITHOUT_INDICATOR = -209,
    SQLERR_DATA_TOO_LONG = -215,
};

class SQLerror_base : public std::exception {
public:
    // context: the failing SQL text or the name of the failing operation.
    SQLerror_base(std::string context, int code, std::string message);

    // Always "SQLerror"; the particulars are in context(), code() and message().
    const char* what() const noexcept override;

    // "SQLerror Code<code> Msg <message> Ctx <context>", no line end.
    virtual void print(std::ostream& out) const;

    const std::string& context() const noexcept { return context_; }
    int code() const noexcept { return code_; }
    const std::string& message() const noexcept { return message_; }

private:
    std::string context_;
    int code_;
    std::string message_;
};

std::ostream& operator<<(std::ostream& out, const SQLerror_base& error);

// The statement layer's throw: with SQL error printing on, the error and a newline go to
// standard error first.
[[noreturn]] void throw_SQLerror(const SQLerror_base& error);
