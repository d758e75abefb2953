// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestUtil.h"
#include "document/AppContext.h"
#include "model/Selection.h"
#include "model/TFun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder and an AppContext rooted in it. m_dir is declared first
// because members are built in declaration order, so its path exists before m_ctx reads it.
class CatalogueTest : public ::testing::Test {
  protected:
    QTemporaryDir m_dir;
    AppContext m_ctx{m_dir.path()};
};

TEST_F(CatalogueTest, HoldsTheTwoModels) {
    const TMacList& models = m_ctx.models();
    // The catalogue holds exactly two models, and the UHF model "8524" is item 0.
    ASSERT_EQ(models.Count(), 2);
    const TMacType* uhf = models.FindByCode("8524");
    const TMacType* vhf = models.FindByCode("7524");
    ASSERT_TRUE(uhf && vhf);
    EXPECT_EQ(uhf, models.Item(0));
    EXPECT_EQ(vhf->Name, "QX7(VHF)");
    EXPECT_EQ(vhf->Bands,
              QStringList({"136 - 150MHz", "136 - 174MHz", "150 - 174MHz", "216 - 223MHz"}));
    EXPECT_EQ(vhf->DefaultBand, "150 - 174MHz");
    EXPECT_EQ(uhf->Bands.size(), 9);
    EXPECT_EQ(uhf->ReservedSlots, 39);
    // Lookups are exact. A code prefix such as "852", an unknown code and a name in other letter
    // case each give null, and so does index 2, which is past the last item.
    EXPECT_EQ(models.FindByCode("852"), nullptr);
    EXPECT_EQ(models.FindByCode("9999"), nullptr);
    EXPECT_EQ(models.FindByName("QX7(VHF)"), vhf);
    EXPECT_EQ(models.FindByName("qx7(vhf)"), nullptr);
    EXPECT_EQ(models.Item(2), nullptr);
    // GetNames replaces the list instead of appending to it, so the "stale" entry must be gone
    // afterwards.
    QStringList names{"stale"};
    models.GetNames(names);
    EXPECT_EQ(names, QStringList({"QX7(UHF)", "QX7(VHF)"}));
}

TEST_F(CatalogueTest, BandCodesLookUpBothWays) {
    const TFrqList& bands = m_ctx.bands();
    // CodeOf matches the text exactly, spacing included, so "450 - 470MHz" and "450-470MHz" give
    // different codes. The two directions are not inverses for every code: 0 and 253 both read
    // back as " 27 -  72MHz".
    EXPECT_EQ(bands.Count(), 14);
    EXPECT_EQ(bands.CodeOf("450 - 470MHz"), 244);
    EXPECT_EQ(bands.CodeOf("450-470MHz"), 253);
    EXPECT_EQ(bands.CodeOf("400 - 480MHz"), 247);
    EXPECT_EQ(bands.TextOf(240), "150 - 174MHz");
    EXPECT_EQ(bands.TextOf(0), " 27 -  72MHz");
    EXPECT_EQ(bands.TextOf(253), " 27 -  72MHz");
}

TEST(ParseBand, ReadsBothLimits) {
    // ParseBand reads "low - highMHz" and tolerates leading and doubled spaces. It gives no result
    // when the dash, the "MHz" suffix or a numeric limit is missing.
    const auto a = ParseBand("450 - 470MHz");
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->low, 450.0);
    EXPECT_DOUBLE_EQ(a->high, 470.0);
    const auto b = ParseBand(" 27 -  72MHz");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->low, 27.0);
    EXPECT_DOUBLE_EQ(b->high, 72.0);
    EXPECT_FALSE(ParseBand("450 470MHz"));
    EXPECT_FALSE(ParseBand("450 - 470"));
    EXPECT_FALSE(ParseBand("abc - 470MHz"));
}

TEST_F(CatalogueTest, SelectModelKeepsTheBand) {
    // Switching to the VHF model takes its limits of 67 to 300 MHz but keeps BandText as "450 -
    // 470MHz", even though that text is not in the VHF band list. SelectBand then parses new text
    // into BandLow and BandHigh.
    m_ctx.SelectFirstModel();
    SelectModel(m_ctx.all(), *m_ctx.models().FindByCode("7524"));
    EXPECT_EQ(m_ctx.all().ModelCode, "7524");
    EXPECT_DOUBLE_EQ(m_ctx.all().ModelLow, 67.0);
    EXPECT_DOUBLE_EQ(m_ctx.all().ModelHigh, 300.0);
    EXPECT_EQ(m_ctx.all().BandText, "450 - 470MHz");
    SelectBand(m_ctx.all(), " 27 -  72MHz");
    EXPECT_DOUBLE_EQ(m_ctx.all().BandLow, 27.0);
    EXPECT_DOUBLE_EQ(m_ctx.all().BandHigh, 72.0);
}

// One table row: a pointer to an int member of TFun, the value written there, and the value
// Normalise must leave.
struct NormaliseCase {
    int TFun::*field;
    int stored;
    int expected;
};

// gtest prints a case by its stored value instead of dumping the bytes of the member pointer.
void PrintTo(const NormaliseCase& c, std::ostream* os) {
    *os << c.stored;
}

class Normalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalise, ReplacesOnlyOutOfRangeValues) {
    TFun fun;
    fun.*GetParam().field = GetParam().stored;
    fun.Normalise();
    EXPECT_EQ(fun.*GetParam().field, GetParam().expected);
}

// In-range values stay and out-of-range ones are replaced per field. SideKey keeps 4 and 5 but
// turns 6 and -1 into 0, SquelchLevel 10 becomes 5, TxTimeOut 11 becomes 6 and VoxGainLevel 5
// becomes 4. Flags differ too: Scan 2 becomes 0 while FM 3 and BatterySave 255 become 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, Normalise,
    ::testing::Values(NormaliseCase{&TFun::SideKey, 4, 4}, NormaliseCase{&TFun::SideKey, 5, 5},
                      NormaliseCase{&TFun::SideKey, 6, 0}, NormaliseCase{&TFun::SideKey, -1, 0},
                      NormaliseCase{&TFun::SquelchLevel, 9, 9},
                      NormaliseCase{&TFun::SquelchLevel, 10, 5},
                      NormaliseCase{&TFun::TxTimeOut, 10, 10},
                      NormaliseCase{&TFun::TxTimeOut, 11, 6},
                      NormaliseCase{&TFun::VoxGainLevel, 5, 4},
                      NormaliseCase{&TFun::VoxGainLevel, 0, 0}, NormaliseCase{&TFun::Scan, 2, 0},
                      NormaliseCase{&TFun::FM, 3, 1}, NormaliseCase{&TFun::BatterySave, 255, 1}));

// Fields() lists member pointers, so this loop writes 0xFF into every listed field before
// Normalise replaces each one.
TEST(TFunTest, AllFfFromARadioReadsAsTheDocumentedValues) {
    TFun fun;
    for (const TFun::Field& f : TFun::Fields())
        fun.*f.member = 0xFF;
    fun.Normalise();
    EXPECT_EQ(fun.SquelchLevel, 5);
    EXPECT_EQ(fun.SideKey, 0);
    EXPECT_EQ(fun.TxTimeOut, 6);
    EXPECT_EQ(fun.VoxGainLevel, 4);
    for (int TFun::*flag : {&TFun::BatterySave, &TFun::ClewVoice, &TFun::VoxFunction, &TFun::FM,
                            &TFun::InceptAlarm, &TFun::Scan, &TFun::Voice})
        EXPECT_EQ(fun.*flag, 1);
    // Reset returns to a default-constructed TFun, whose SideKey is 1, unlike the 0 that Normalise
    // puts in place of an out-of-range SideKey.
    fun.Reset();
    EXPECT_EQ(fun, TFun{});
    EXPECT_EQ(fun.SideKey, 1);
    EXPECT_EQ(fun.TxTimeOut, 6);
}

// ResetCodeplug puts the function settings back to 5 and clears the message lines, but the test
// frequencies it is given beforehand survive.
TEST_F(CatalogueTest, ResetCodeplugLeavesTestFrequencies) {
    m_ctx.fun().SquelchLevel = 2;
    m_ctx.message().Line1 = "HELLO";
    m_ctx.testFre().RxFreq[9] = "451.00000";
    m_ctx.ResetCodeplug();
    EXPECT_EQ(m_ctx.fun().SquelchLevel, 5);
    EXPECT_TRUE(m_ctx.message().Line1.isEmpty());
    EXPECT_EQ(m_ctx.testFre().RxFreq[9], "451.00000");
}

} // namespace
