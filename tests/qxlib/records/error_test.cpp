/*
 * Checks QXlib_error, the library's exception type. CodeToString renders a numeric code as its
 * name followed by ":(code):", or as just "(code):" when the code has no name. what() puts
 * "QXlib_error (code): " in front of that text and appends the message with no separator. The
 * remaining tests cover the getters after the plain constructor and after the database-wrapping
 * constructor, copying, and catching the error as a std::exception.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "SQLerror.h"
#include "records/QXlib_error.h"

namespace {

struct CodeCase {
    int code;
    const char* text;
};

// Lets googletest label each parameterised case by its code instead of printing the raw bytes of
// the struct.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class CodeToStringTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeToStringTest, NamesTheCode) {
    EXPECT_EQ(QXlib_error::CodeToString(GetParam().code), GetParam().text);
}

// Named codes come out as "NAME:(n):", while gaps in the numbering, 47 after the last named code
// 46, and negative codes come out as "(n):".
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeToStringTest,
    ::testing::Values(
        CodeCase{0, "QXLIB_ERR_NOTSET:(0):"}, CodeCase{1, "QXLIB_ERR_UNKNOWN_DEVICE:(1):"},
        CodeCase{6, "QXLIB_ERR_VALUE_RANGE:(6):"}, CodeCase{14, "QXLIB_ASSERT_JSETTINGS_NOTFOUND:(14):"},
        CodeCase{18, "QXLIB_DB_ERR:(18):"}, CodeCase{19, "QXLIB_DB_NOINIT:(19):"},
        CodeCase{21, "QXLIB_DB_MIGRATION_ERR:(21):"},
        CodeCase{37, "QXLIB_JOINTDEV_FIXED_FASTENER_DETECTION_NOT_SUPPORTED:(37):"},
        CodeCase{43, "QXLIB_SEQDEV_DUMMY_UNSUPPORTED:(43):"}, CodeCase{45, "QXLIB_UNSUPPORTED:(45):"},
        CodeCase{46, "QXLIB_FUNCTION_NOT_IMPLEMENTED:(46):"},
        // codes without a name
        CodeCase{15, "(15):"}, CodeCase{16, "(16):"}, CodeCase{17, "(17):"}, CodeCase{20, "(20):"},
        CodeCase{44, "(44):"}, CodeCase{47, "(47):"}, CodeCase{-1, "(-1):"}));

TEST(QXlibError, WhatJoinsCodeNameAndMessageWithoutSeparator) {
    EXPECT_STREQ(QXlib_error(6, "m").what(), "QXlib_error (6): QXLIB_ERR_VALUE_RANGE:(6):m");
    EXPECT_STREQ(QXlib_error(16, "m").what(), "QXlib_error (16): (16):m");
    EXPECT_STREQ(QXlib_error(-3, "").what(), "QXlib_error (-3): (-3):");
}

// Two calls to what() must return the same text, which would fail if each call appended to a
// stored buffer instead of rebuilding it.
TEST(QXlibError, WhatIsRebuiltNotAppended) {
    QXlib_error error(12, "void QXlib::QuelvStateMachine::WriteData(bool)");
    const std::string first = error.what();
    const std::string second = error.what();
    EXPECT_EQ(first, second);
    EXPECT_EQ(
        first,
        "QXlib_error (12): QXLIB_ERR_DATA_CONSISTENCY:(12):void QXlib::QuelvStateMachine::WriteData(bool)");
}

TEST(QXlibError, PlainConstructorLeavesSqlPartsEmpty) {
    QXlib_error error(4, "msg");
    EXPECT_EQ(error.get_Code(), 4);
    EXPECT_EQ(error.get_Message(), "msg");
    EXPECT_EQ(error.get_SqlMessage(), "");
    EXPECT_EQ(error.get_SqlText(), "");
    EXPECT_EQ(error.get_SqlCode(), 0);
}

// The wrapping constructor sets code 18 on its own and keeps the statement text, SQL code and SQL
// message apart from the caller's message, which is the only one of these that what() shows.
TEST(QXlibError, WrapsDatabaseErrorAsCode18KeepingItsParts) {
    const SQLerror_base db("select 1 from joint_data where id=?", 100, "no lines selected");
    QXlib_error error(db, "Error at loading a join");
    EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
    EXPECT_EQ(error.get_Message(), "Error at loading a join");
    EXPECT_EQ(error.get_SqlCode(), 100);
    EXPECT_EQ(error.get_SqlMessage(), "no lines selected");
    EXPECT_EQ(error.get_SqlText(), "select 1 from joint_data where id=?");
    EXPECT_STREQ(error.what(), "QXlib_error (18): QXLIB_DB_ERR:(18):Error at loading a join");
}

TEST(QXlibError, CopyCarriesEveryFieldAndTheWhatText) {
    const SQLerror_base db("ctx", -2, "more than one result");
    QXlib_error error(db, "m");
    // The text is taken before copying so the check shows that the copy's what() equals the
    // source's.
    const char* text = error.what();
    QXlib_error copy(error);
    EXPECT_EQ(copy.get_Code(), 18);
    EXPECT_EQ(copy.get_SqlCode(), -2);
    EXPECT_EQ(copy.get_SqlText(), "ctx");
    EXPECT_EQ(copy.get_SqlMessage(), "more than one result");
    EXPECT_STREQ(copy.what(), text);
}

TEST(QXlibError, IsCaughtAsStandardException) {
    try {
        throw QXlib_error(QXLIB_DB_NOINIT, "");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QXlib_error (19): QXLIB_DB_NOINIT:(19):");
    }
}

}  // namespace
