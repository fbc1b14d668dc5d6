#pragma once

#include <exception>
#include <string>

class SQLerror_base;

// Error codes of the wrench library. Values without a name are raised too (15, 16, 17) or
// used as check keys (44); CodeToString writes them as plain numbers.
enum QXlib_ErrorCode : int {
    QXLIB_ERR_NOTSET = 0,
    QXLIB_ERR_UNKNOWN_DEVICE = 1,
    QXLIB_ERR_FONTWRITE_LOG = 2,
    QXLIB_ERR_LANGUAGE_CORRUPTED = 3,
    QXLIB_ERR_PROTOCOL = 4,
    QXLIB_ERR_RETCODE = 5,
    QXLIB_ERR_VALUE_RANGE = 6,
    QXLIB_ERR_DEVICE_DATA_EXCEEDED = 7,
    QXLIB_ERR_UNKNOWN_MEM_CHUNK = 8,
    QXLIB_ERR_DGM_INVALID_LENGTH = 9,
    QXLIB_ERR_READ_ABORT = 10,
    QXLIB_ERR_READ_CRC = 11,
    QXLIB_ERR_DATA_CONSISTENCY = 12,
    QXLIB_ERR_INVALID_DEVICE_STRUCT = 13,
    QXLIB_ASSERT_JSETTINGS_NOTFOUND = 14,
    QXLIB_DB_ERR = 18,
    QXLIB_DB_NOINIT = 19,
    QXLIB_DB_MIGRATION_ERR = 21,
    QXLIB_DB_DBNOTFOUND = 22,
    QXLIB_DB_UNKNOWN_SCHEME = 23,
    QXLIB_DB_NAME_NOT_UNIQUE = 24,
    QXLIB_DB_INVALID_OBJ_ID = 25,
    QXLIB_DB_UNIQUE_VIOLATION = 26,
    QXLIB_JOINTDEV_FEATURE_NOT_SUPPORTED = 27,
    QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE = 28,
    QXLIB_JOINTDEV_JTORQUE_OUT_OF_RANGE = 29,
    QXLIB_JOINTDEV_TORQUE_TOLERANCE_OUT_OF_RANGE = 30,
    QXLIB_JOINTDEV_ANGLE_TOLERANCE_OUT_OF_RANGE = 31,
    QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED = 32,
    QXLIB_JOINTDEV_TOLERANCE_DIFFERENT_ON_MODE = 33,
    QXLIB_JOINTDEV_NAME_OUT_OF_CHARSET = 34,
    QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED = 35,
    QXLIB_JOINTDEV_MEASUREMENT_MODE_NOT_SUPPORTED = 36,
    QXLIB_JOINTDEV_FIXED_FASTENER_DETECTION_NOT_SUPPORTED = 37,
    QXLIB_JOINTDEV_TORQ_MULTIPLIER_NOT_SUPPORTED = 38,
    QXLIB_JOINTDEV_UNIT_NOT_SUPPORTED = 39,
    QXLIB_JOINTDEV_EXTENSION_NOT_SUPPORTED = 40,
    QXLIB_JOINTDEV_ATTENTION_NOT_SUPPORTED = 41,
    QXLIB_SEQDEV_STEPS_OUT_OF_RANGE = 42,
    QXLIB_SEQDEV_DUMMY_UNSUPPORTED = 43,
    QXLIB_UNSUPPORTED = 45,
    QXLIB_FUNCTION_NOT_IMPLEMENTED = 46,
};

// The one exception of the wrench library: a code of the table above, a free message (as a
// rule the throwing operation's signature) and, for a wrapped database failure, the parts of
// the database error.
class QXlib_error : public std::exception {
public:
    // Code 0, no message: what a queued signal carries before its value is copied in.
    QXlib_error() : QXlib_error(QXLIB_ERR_NOTSET, std::string()) {}
    QXlib_error(int code, std::string message);
    // Wraps a database failure: code QXLIB_DB_ERR whatever the database error's own code.
    QXlib_error(const SQLerror_base& error, std::string message);
    QXlib_error(const QXlib_error& other) = default;
    QXlib_error& operator=(const QXlib_error& other) = default;
    ~QXlib_error() override = default;

    // "QXlib_error (<code>): " + CodeToString(code) + message, rebuilt at every call; the
    // pointer stays valid until the next call or the end of the error.
    const char* what() const noexcept override;

    // The code's name followed by ":(<code>):", or "(<code>):" for a code without a name.
    static std::string CodeToString(int code);

    int get_Code() const { return code_; }
    const std::string& get_Message() const { return message_; }
    const std::string& get_SqlMessage() const { return sql_message_; }
    const std::string& get_SqlText() const { return sql_text_; }
    int get_SqlCode() const { return sql_code_; }

private:
    int code_;
    std::string message_;
    std::string sql_message_;
    std::string sql_text_;
    int sql_code_ = 0;
    mutable std::string what_text_;
};
