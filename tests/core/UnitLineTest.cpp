// SPDX-License-Identifier: GPL-3.0-or-later
// The line 2 of each unit of a row: what a text gives for a number, and every
// way a text or a first number is refused, each named with the option and the
// text it quotes.
#include "model/UnitLine.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* text;
    int number;
    const char* line;
    int last; // the highest unit whose line fits
};

// Names a failing case by its template and number.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" for " << c.number;
}

class UnitLines : public ::testing::TestWithParam<LineCase> {};

// Builds with first unit 1, so Make itself never refuses these templates. Checks the filled line
// and Last(). WhyNot must be empty at Last() and refuse one past it.
TEST_P(UnitLines, GiveTheUnitsLine) {
    const LineCase& c = GetParam();
    const Result<UnitLine> unit = UnitLine::Make("--unit", QString::fromUtf8(c.text), 1);
    ASSERT_TRUE(unit) << unit.error().toStdString();
    EXPECT_EQ(unit->For(c.number), QString::fromUtf8(c.line));
    EXPECT_EQ(unit->Last(), c.last);
    EXPECT_TRUE(unit->WhyNot(unit->Last()).isEmpty());
    // When Last() is kLastNumber there is no higher unit to prove refused.
    if (c.last < UnitLine::kLastNumber) {
        EXPECT_FALSE(unit->WhyNot(unit->Last() + 1).isEmpty());
    }
}

// 30 characters and a place: two digits fit, three do not.
#define K30 "ABCDEFGHIJKLMNOPQRSTUVWXYZ abc"

// K30 is 30 characters and a line holds 32, so "{n}" fits up to 99. "{n:02}" pads only to two
// digits: 100 stays "UNIT 100". The 29-character "…ab" plus three digits makes exactly 32, so
// units up to 999 fit. Each "{n}" in a template is filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitLines,
    ::testing::Values(LineCase{"UNIT {n}", 1, "UNIT 1", UnitLine::kLastNumber},
                      LineCase{"UNIT {n}", 123, "UNIT 123", UnitLine::kLastNumber},
                      LineCase{"UNIT {n:02}", 3, "UNIT 03", UnitLine::kLastNumber},
                      LineCase{"UNIT {n:02}", 100, "UNIT 100", UnitLine::kLastNumber},
                      LineCase{"{n:04} Fire {n}", 7, "0007 Fire 7", UnitLine::kLastNumber},
                      LineCase{"{n}", 42, "42", UnitLine::kLastNumber},
                      LineCase{K30 "{n}", 99, K30 "99", 99},
                      LineCase{K30 "{n:02}", 5, K30 "05", 99},
                      LineCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ ab{n:03}", 9,
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ ab009", 999}));

// A template, its first unit, and the exact refusal Make must give.
struct RefusalCase {
    const char* text;
    int first;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" from " << c.first;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Make must fail, and its message must match character for character, option name and quoted text
// included.
TEST_P(Refusals, NameTheOptionAndTheText) {
    const RefusalCase& c = GetParam();
    const Result<UnitLine> unit = UnitLine::Make("--unit", QString::fromUtf8(c.text), c.first);
    ASSERT_FALSE(unit);
    EXPECT_EQ(unit.error(), QString::fromUtf8(c.error));
}

// Refused, in order: no "{n}" at all; a placeholder in another form ("{N}", "{n:2}", unclosed
// "{n"); a character outside letters, digits and spaces, a stray brace among them. A control
// character is quoted as "\n" or "\x1B". A multi-byte character is quoted whole. K30 "{n}" from
// unit 100 gives 30 + 3 = 33 characters. The doubled K30 gives 60 + "1" = 61, and its quotes are
// cut to 40 characters plus an ellipsis. First unit 0 gets the number-range message.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"UNIT", 1, "--unit \"UNIT\" has no {n} for the unit's number"},
        RefusalCase{"", 1, "--unit \"\" has no {n} for the unit's number"},
        RefusalCase{"UNIT {N}", 1,
                    "--unit \"UNIT {N}\": \"{N}\" is no place for the number; write {n}, or "
                    "{n:02} for two digits with zeros in front"},
        RefusalCase{"UNIT {n:2}", 1,
                    "--unit \"UNIT {n:2}\": \"{n:2}\" is no place for the number; write {n}, or "
                    "{n:02} for two digits with zeros in front"},
        RefusalCase{"UNIT {n", 1,
                    "--unit \"UNIT {n\": \"{n\" is no place for the number; write {n}, or {n:02} "
                    "for two digits with zeros in front"},
        RefusalCase{"UNIT-{n}", 1,
                    "--unit \"UNIT-{n}\": the character \"-\" cannot be in a message line, which "
                    "holds letters A to Z and a to z, digits and spaces"},
        RefusalCase{"UNIT }{n}", 1,
                    "--unit \"UNIT }{n}\": the character \"}\" cannot be in a message line, which "
                    "holds letters A to Z and a to z, digits and spaces"},
        // A control character and a terminal escape are quoted escaped, never raw.
        RefusalCase{"UNIT\n{n}", 1,
                    "--unit \"UNIT\\n{n}\": the character \"\\n\" cannot be in a message line, "
                    "which holds letters A to Z and a to z, digits and spaces"},
        RefusalCase{"\x1b[31m{n}", 1,
                    "--unit \"\\x1B[31m{n}\": the character \"\\x1B\" cannot be in a message line, "
                    "which holds letters A to Z and a to z, digits and spaces"},
        RefusalCase{"Einheit {n} \xc3\xa4", 1,
                    "--unit \"Einheit {n} \xc3\xa4\": the character \"\xc3\xa4\" cannot be in a "
                    "message line, which holds letters A to Z and a to z, digits and spaces"},
        RefusalCase{"UNIT {n} \xf0\x9f\x93\xbb", 1,
                    "--unit \"UNIT {n} \xf0\x9f\x93\xbb\": the character \"\xf0\x9f\x93\xbb\" "
                    "cannot be in a message line, which holds letters A to Z and a to z, digits "
                    "and spaces"},
        // Too long for its first unit; a long text is quoted cut short.
        RefusalCase{K30 "{n}", 100,
                    "--unit \"" K30 "{n}\" makes line 2 \"" K30 "100\" for unit 100: 33 "
                    "characters, more than 32"},
        RefusalCase{K30 K30 "{n}", 1,
                    "--unit \"" K30 "ABCDEFGHIJ\xe2\x80\xa6\" makes line 2 \"" K30
                    "ABCDEFGHIJ\xe2\x80\xa6\" for unit 1: 61 characters, more than 32"},
        RefusalCase{"UNIT {n}", 0, "--unit takes a whole number from 1 to 999999, not \"0\""}));

// A typed first-unit text and the number it must give.
struct NumberCase {
    const char* typed;
    int number; // 0: refused
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class FirstNumbers : public ::testing::TestWithParam<NumberCase> {};

// A refused text is quoted in the error with a newline escaped as "\n", which is why the expected
// message escapes it too.
TEST_P(FirstNumbers, AreWholeNumbersFromOne) {
    const NumberCase& c = GetParam();
    const Result<int> number = UnitLine::Number("--first-unit", QString::fromUtf8(c.typed));
    if (c.number == 0) {
        ASSERT_FALSE(number);
        EXPECT_EQ(number.error(), "--first-unit takes a whole number from 1 to 999999, not \"" +
                                      QString::fromUtf8(c.typed).replace("\n", "\\n") + "\"");
    } else {
        ASSERT_TRUE(number) << number.error().toStdString();
        EXPECT_EQ(*number, c.number);
    }
}

// Leading zeros are accepted ("017" gives 17) and 999999 is the highest. Zero, a sign, a decimal
// point, an exponent, surrounding whitespace, an empty text and 1000000 are all refused.
INSTANTIATE_TEST_SUITE_P(Cases, FirstNumbers,
                         ::testing::Values(NumberCase{"1", 1}, NumberCase{"017", 17},
                                           NumberCase{"999999", 999999}, NumberCase{"0", 0},
                                           NumberCase{"-3", 0}, NumberCase{"+3", 0},
                                           NumberCase{"1000000", 0}, NumberCase{"2.5", 0},
                                           NumberCase{"", 0}, NumberCase{" 4", 0},
                                           NumberCase{"1e3", 0}, NumberCase{"4\n", 0},
                                           NumberCase{"abc", 0}));

} // namespace
