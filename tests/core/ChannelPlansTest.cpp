// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ChannelPlans.h"
#include "Fixture.h"
#include "TestUtil.h"
#include "format/CodeplugCsv.h"
#include "model/TMacList.h"

namespace {

using ChannelPlansTest = CodeplugFixture;

// Every shipped plan says where it applies, and imports into the model and band
// it names, every line a channel, none moved onto the raster.
TEST_F(ChannelPlansTest, EveryShippedPlanFitsItsModel) {
    const std::vector<ChannelPlan> plans = ChannelPlans::List(QStringLiteral(QX7_PLANS_DIR));
    ASSERT_GE(plans.size(), 5u);
    for (const ChannelPlan& plan : plans) {
        SCOPED_TRACE(plan.name.toStdString());
        const TMacType* model = ctx.models().FindByCode(plan.modelCode);
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->Bands.contains(plan.band));
        EXPECT_TRUE(plan.about.contains("Check the rules where the radios are used"));
        const auto read = CodeplugCsv::Read(ReadFileBytes(plan.file), *model, 1);
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_TRUE(read->invalid.isEmpty()) << read->invalid.value(0).text().toStdString();
        EXPECT_TRUE(read->warnings.isEmpty()) << read->warnings.value(0).toStdString();
        EXPECT_GT(read->ChannelsGiven(), 0);
        for (const auto& c : read->channels)
            if (c) {
                const double band = c->rx;
                EXPECT_TRUE(band >= model->MinFreq && band <= model->MaxFreq);
            }
    }
}

// Each plan says where it applies in every language the programs speak, with
// the reminder to check the local rules; a language it is not described in
// gets the English.
TEST_F(ChannelPlansTest, EveryPlanIsDescribedInEachLanguage) {
    const QString folder = QStringLiteral(QX7_PLANS_DIR);
    const std::vector<ChannelPlan> english = ChannelPlans::List(folder);
    const std::vector<ChannelPlan> chinese = ChannelPlans::List(folder, "Chinese");
    const std::vector<ChannelPlan> other = ChannelPlans::List(folder, "Klingon");
    ASSERT_EQ(chinese.size(), english.size());
    ASSERT_EQ(other.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].name.toStdString());
        EXPECT_EQ(chinese[i].name, english[i].name);
        EXPECT_TRUE(chinese[i].about.contains(QStringLiteral("发射前请确认使用地的无线电规定")))
            << chinese[i].about.toStdString();
        EXPECT_FALSE(chinese[i].about.contains("Check the rules"));
        EXPECT_EQ(other[i].about, english[i].about);
    }
}

// New From Plan: the plan's model, band and channels, unsaved, and the history
// starts there; a plan for an unknown model changes nothing.
TEST_F(ChannelPlansTest, NewFromPlanMakesAnUnsavedCodeplug) {
    const auto murs = ChannelPlans::Find(QStringLiteral(QX7_PLANS_DIR), "murs");
    ASSERT_TRUE(murs) << murs.error().toStdString();
    ASSERT_TRUE(doc.NewFromPlan(*murs));
    EXPECT_EQ(ctx.all().ModelCode, "7524");
    EXPECT_EQ(ctx.all().BandText, "150 - 174MHz");
    EXPECT_EQ(store.CellText(1, ChannelStore::ColRx), "151.82000");
    EXPECT_EQ(store.CellText(5, ChannelStore::ColRx), "154.60000");
    EXPECT_EQ(store.CellText(5, ChannelStore::ColBandwidth), "Wide");
    EXPECT_FALSE(store.IsPresent(6));
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_FALSE(doc.History().CanUndo());

    ChannelPlan alien = *murs;
    alien.modelCode = "9999";
    prompter.ClearLog();
    EXPECT_FALSE(doc.NewFromPlan(alien));
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_TRUE(prompter.Log()[0].text.startsWith("Cannot use the channel plan \"MURS\""));
    EXPECT_EQ(store.CellText(1, ChannelStore::ColRx), "151.82000");

    const auto none = ChannelPlans::Find(QStringLiteral(QX7_PLANS_DIR), "nothing");
    ASSERT_FALSE(none);
    EXPECT_TRUE(none.error().contains("the plans are FRS, FRS/GMRS 15-22"))
        << none.error().toStdString();
}

} // namespace
