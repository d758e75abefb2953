// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ToneCodes.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

namespace {

using namespace ToneCodes;

// One typed tone text and the exact text NormalizeToneText is expected to return for it.
struct NormalizeCase {
    const char* typed;
    const char* expected;
};

// Lets gtest name a failing case by its typed text in quotes, not by the struct's raw bytes.
void PrintTo(const NormalizeCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class Normalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize, GivesAValidToneText) {
    EXPECT_EQ(NormalizeToneText(GetParam().typed), QString::fromLatin1(GetParam().expected));
}

// Worked expectations: "67.06" rounds to "67.1" and "0250.3" loses its leading zero. Anything
// under 30 ("0", "12", "29.99") becomes "30.0". "300" and the unreadable "1.2.3" become "290.0". A
// well-formed "D" code keeps its own case of polarity, as in "D023n". Every other D-shaped text
// ("D778N", "D23N", "d023N", "N", ".5") becomes "D777N". An empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalize,
    ::testing::Values(NormalizeCase{"67", "67.0"}, NormalizeCase{"67.06", "67.1"},
                      NormalizeCase{"100.04", "100.0"}, NormalizeCase{"0", "30.0"},
                      NormalizeCase{"12", "30.0"}, NormalizeCase{"29.99", "30.0"},
                      NormalizeCase{"290.04", "290.0"}, NormalizeCase{"300", "290.0"},
                      NormalizeCase{"1.2.3", "290.0"}, NormalizeCase{"0250.3", "250.3"},
                      NormalizeCase{"D023N", "D023N"}, NormalizeCase{"D754I", "D754I"},
                      NormalizeCase{"D000N", "D000N"}, NormalizeCase{"D777I", "D777I"},
                      NormalizeCase{"D023n", "D023n"}, NormalizeCase{"D778N", "D777N"},
                      NormalizeCase{"D023X", "D777N"}, NormalizeCase{"D23N", "D777N"},
                      NormalizeCase{"d023N", "D777N"}, NormalizeCase{"DD23N", "D777N"},
                      NormalizeCase{"N", "D777N"}, NormalizeCase{".5", "D777N"},
                      NormalizeCase{"", ""}));

// 206 entries in order: the caption, 39 CTCSS values (indices 1 to 39), 83 codes with N (40 to
// 122), then the same 83 with I (123 to 205). The caption is placed as given, non-Latin text
// included.
TEST(ToneList, HoldsNoneCtcssAndBothDcsPolarities) {
    const QStringList list = ToneList("None");
    ASSERT_EQ(list.size(), 206);
    EXPECT_EQ(list[0], "None");
    EXPECT_EQ(list[1], "67.0");
    EXPECT_EQ(list[39], "250.3");
    EXPECT_EQ(list[40], "D023N");
    EXPECT_EQ(list[122], "D754N");
    EXPECT_EQ(list[123], "D023I");
    EXPECT_EQ(list[205], "D754I");
    EXPECT_EQ(ToneList(QStringLiteral("无"))[0], QStringLiteral("无"));
}

// The picker's DCS codes must hold every code of DcsCodes(). Its CTCSS entries carry a
// two-character index, so entry 9 is "0A" and entry 41 is "2A".
TEST(TonePicker, OffersWhatTheListLacks) {
    const auto& ctcss = PickerCtcssEntries();
    ASSERT_EQ(ctcss.size(), 42);
    EXPECT_EQ(ctcss[0].index, "01");
    EXPECT_EQ(ctcss[0].letters, "XZ");
    EXPECT_EQ(ctcss[9].index, "0A");
    EXPECT_EQ(ctcss[41].index, "2A");
    EXPECT_EQ(ctcss[41].value, "254.1");
    const QStringList& dcs = PickerDcsCodes();
    ASSERT_EQ(dcs.size(), 85);
    EXPECT_EQ(dcs.indexOf("525"), 63);
    EXPECT_EQ(dcs.indexOf("645"), 73);
    for (const QString& code : DcsCodes())
        EXPECT_TRUE(dcs.contains(code)) << code.toStdString();
}

// The tone field keeps digits, '.', backspace, return and D, I, N in either case, and turns ','
// into '.'. The frequency field also turns ',' into '.', but refuses the tone letters.
TEST(KeyFilters, PassOnlyWhatAFieldMayHold) {
    for (QChar c : QStringLiteral("0123456789.\b\rDINdin"))
        EXPECT_EQ(FilterToneKey(c), std::optional<QChar>(c));
    EXPECT_EQ(FilterToneKey(','), std::optional<QChar>('.'));
    for (QChar c : QStringLiteral("xAZ -+e"))
        EXPECT_FALSE(FilterToneKey(c));
    EXPECT_EQ(FilterFrequencyKey(','), std::optional<QChar>('.'));
    EXPECT_EQ(FilterFrequencyKey('5'), std::optional<QChar>('5'));
    for (QChar c : QStringLiteral("DNI -e"))
        EXPECT_FALSE(FilterFrequencyKey(c));
}

} // namespace
