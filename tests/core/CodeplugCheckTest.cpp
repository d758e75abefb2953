// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CodeplugCheck.h"

#include "Fixture.h"
#include "TestUtil.h"
#include "channels/ChannelStore.h"
#include "document/ChannelPlans.h"
#include "format/CodeplugCsv.h"
#include "image/Codeplug.h"
#include "model/TMacList.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Tests the check that compares each channel of a codeplug with the shipped service rule files and
// reports findings, each tied to a channel and a column of the channel table, plus general notes.
// A table of single-channel cases runs the check on a 16-slot codeplug whose one channel is
// channel 3 and expects the exact finding texts. Further tests cover the column each finding
// names, the licence and power notes, the rule files themselves, their parse errors and the
// shipped channel plans. The rule directory comes from QX7_SERVICES_DIR at build time.
const QString kServices = QStringLiteral(QX7_SERVICES_DIR);

/** One channel of a codeplug and what the check says of it. */
struct CheckCase {
    const char* name;
    double rx;
    std::optional<double> tx;
    Power power;
    Bandwidth bandwidth;
    // The exact texts expected, in order; empty when the channel passes.
    QStringList findings;
    // When not empty, the only service the check judges the channel against; empty judges it
    // against every service.
    const char* only = "";
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// Parses the rule directory once, on first use, and hands every test the same list.
const std::vector<ServiceRules>& services() {
    static const std::vector<ServiceRules> shipped = ServiceRules::List(kServices);
    return shipped;
}

// Builds a codeplug for model 8524 with sixteen empty slots and the case's channel in slot index
// 2, which the check reports as channel 3; tones and switches keep their defaults.
Codeplug withChannel(const TMacList& models, const CheckCase& c) {
    Codeplug cp;
    cp.model = models.FindByCode("8524");
    cp.channels.assign(16, std::nullopt);
    ChannelValues v;
    v.rx = c.rx;
    v.tx = c.tx;
    v.power = c.power;
    v.bandwidth = c.bandwidth;
    cp.channels[2] = v; // channel 3
    return cp;
}

constexpr auto Low = Power::Low;
constexpr auto High = Power::High;
constexpr auto Narrow = Bandwidth::Narrow;
constexpr auto Wide = Bandwidth::Wide;

// The GMRS main channel passes high and wide when every service is judged, yet the same channel
// limited to "frs" is flagged as too wide. A channel judged against a service it is not in,
// 462.5625 against PMR446, gives no findings. Receiving alone on a distress frequency passes;
// transmitting there does not.
const CheckCase kCases[] = {
    {"PMR446AsAllowed", 446.00625, 446.00625, Low, Narrow, {}},
    {"PMR446HighPower",
     446.00625,
     446.00625,
     High,
     Narrow,
     {"Channel 3: PMR446 allows 0.5 W on channel 1: set TX Power to Low"}},
    {"PMR446Wide",
     446.19375,
     446.19375,
     Low,
     Wide,
     {"Channel 3: PMR446 allows narrow only: set W/N to Narrow"}},
    {"PMR446Split",
     446.00625,
     446.5,
     Low,
     Narrow,
     {"Channel 3: PMR446 transmits on the frequency it receives: set TX Frequency to 446.00625"}},
    {"FRSLowPowerChannelOnHigh",
     467.5625,
     467.5625,
     High,
     Narrow,
     {"Channel 3: FRS allows 0.5 W on channel 8: set TX Power to Low"}},
    {"GMRSMainChannelWideAndHigh", 462.55, 462.55, High, Wide, {}},
    {"FRSNamedForAWideChannel",
     462.55,
     462.55,
     High,
     Wide,
     {"Channel 3: FRS allows narrow only: set W/N to Narrow"},
     "frs"},
    {"GMRSRepeaterInput", 462.55, 467.55, High, Wide, {}},
    {"GMRSRepeaterInputWithoutItsOutput",
     467.55,
     467.55,
     High,
     Wide,
     {"Channel 3: GMRS channel RP15 transmits on 467.55000 only to be answered on 462.55000: "
      "set RX Frequency to 462.55000"}},
    {"MURSNarrowChannelWide",
     151.82,
     151.82,
     High,
     Wide,
     {"Channel 3: MURS allows narrow only: set W/N to Narrow"}},
    {"MURSWideChannel", 154.57, 154.57, High, Wide, {}},
    {"MarineVoiceOnChannel70",
     156.525,
     156.525,
     Low,
     Wide,
     {"Channel 3: Marine VHF channel 70 carries digital selective calling only, no voice: clear "
      "TX Frequency"}},
    {"MarineWeatherTransmits",
     162.55,
     162.55,
     Low,
     Wide,
     {"Channel 3: Marine VHF channel WX1 is for receiving only: clear TX Frequency"}},
    {"MarineOnBoardChannelHigh",
     156.85,
     156.85,
     High,
     Wide,
     {"Channel 3: Marine VHF allows 1 W on channel 17: set TX Power to Low"}},
    {"MarineDuplexAndItsUSSimplexForm", 156.35, 156.35, High, Wide, {}},
    {"DistressBeaconBand",
     406.05,
     406.05,
     Low,
     Narrow,
     {"Channel 3: no one may transmit on 406.05000 MHz (Distress frequencies): clear TX "
      "Frequency"}},
    {"ReceivingOnADistressFrequency", 406.05, std::nullopt, Low, Narrow, {}},
    {"InNoService", 435.0, 435.0, High, Wide, {}},
    {"NotInTheServiceNamed", 462.5625, 462.5625, High, Wide, {}, "PMR446"},
};

using CodeplugCheckTest = CodeplugFixture;

class CheckTable : public CodeplugFixture, public ::testing::WithParamInterface<CheckCase> {};

} // namespace

TEST_P(CheckTable, FindsWhatAChannelMustChange) {
    const CheckCase& c = GetParam();
    const CodeplugCheck::Outcome outcome =
        CodeplugCheck::Run(withChannel(ctx.models(), c), services(), QString::fromLatin1(c.only));
    QStringList found;
    // Every finding must name channel 3, the only filled slot; the texts are then compared as one
    // list, so order and count both matter.
    for (const CodeplugCheck::Finding& f : outcome.findings) {
        EXPECT_EQ(f.channel, 3);
        found << f.text;
    }
    EXPECT_EQ(found, c.findings) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Services, CheckTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each finding names the column of the channel table in which its change is made.
TEST_F(CodeplugCheckTest, EachFindingNamesTheColumnToChange) {
    using Col = ChannelStore::Column;
    // Each channel breaks one rule and is paired with the column its finding points to: power for
    // high on PMR446, bandwidth for wide, transmit for a PMR446 split and for voice on marine
    // channel 70, receive for a GMRS repeater input heard without its output.
    const std::pair<CheckCase, int> cases[] = {
        {{"", 446.00625, 446.00625, High, Narrow, {}}, Col::ColPower},
        {{"", 446.00625, 446.00625, Low, Wide, {}}, Col::ColBandwidth},
        {{"", 446.00625, 446.5, Low, Narrow, {}}, Col::ColTx},
        {{"", 467.55, 467.55, High, Wide, {}}, Col::ColRx},
        {{"", 156.525, 156.525, Low, Wide, {}}, Col::ColTx},
    };
    for (const auto& [c, column] : cases) {
        const auto outcome = CodeplugCheck::Run(withChannel(ctx.models(), c), services());
        // ASSERT makes sure there is exactly one finding before front() is read.
        ASSERT_EQ(outcome.findings.size(), 1u) << c.rx;
        EXPECT_EQ(outcome.findings.front().column, column) << c.rx;
    }
}

// A licence a service needs and what Low must deliver are notes, not findings.
TEST_F(CodeplugCheckTest, TheCheckNotesLicencesAndWhatLowMustDeliver) {
    // A passing GMRS channel at slot 3 and a passing PMR446 channel at slot 6 give no findings but
    // two notes, in this order: the GMRS licence, then what Low must deliver.
    Codeplug cp = withChannel(ctx.models(), {"", 462.55, 462.55, High, Wide, {}});
    ChannelValues pmr;
    pmr.rx = 446.00625;
    pmr.tx = 446.00625;
    pmr.power = Power::Low;
    pmr.bandwidth = Bandwidth::Narrow;
    cp.channels[5] = pmr;
    const CodeplugCheck::Outcome outcome = CodeplugCheck::Run(cp, services());
    EXPECT_TRUE(outcome.findings.empty());
    EXPECT_EQ(outcome.notes,
              QStringList({"GMRS needs a licence: transmit only if you hold one.",
                           "Power is judged by the TX Power setting: make sure the radio's Low "
                           "delivers no more than 0.5 W."}));
}

// Every rule file reads, names the regulation it comes from and the date it was
// checked, and says what its service is in each language.
TEST(ServiceRulesTest, EveryRuleFileNamesItsSource) {
    // Comparing the count of .rules files with the parsed list shows no file was dropped; each
    // file's checked value must have the form of four, two and two digits.
    const QStringList files = QDir(kServices).entryList({"*.rules"}, QDir::Files);
    ASSERT_GE(files.size(), 6);
    ASSERT_EQ(services().size(), static_cast<size_t>(files.size()));
    for (const ServiceRules& s : services()) {
        SCOPED_TRACE(s.file.toStdString());
        EXPECT_FALSE(s.source.isEmpty());
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(s.checked).hasMatch());
        EXPECT_FALSE(s.about.isEmpty());
        EXPECT_FALSE(s.aboutChinese.isEmpty());
        // A file must give channels, forbidden ranges, or both.
        EXPECT_FALSE(s.channels.empty() && s.forbidden.empty());
    }
}

TEST(ServiceRulesTest, AFaultyLineIsNamed) {
    // Each text with a piece its error must contain: the line number of an unreadable frequency or
    // of a forbidden range that runs backwards, an unknown power value, an unknown keyword in
    // quotes, and the error for rules without source and checked lines.
    const char* cases[][2] = {
        {"service X\nsource Y\nchecked 2026-01-01\nchannel 1 abc\n", "line 4"},
        {"service X\nsource Y\nchecked 2026-01-01\nchannel 1 446.0 power=max\n", "power=max"},
        {"service X\nsource Y\nchecked 2026-01-01\nforbid 406.1 406.0 x\n", "line 4"},
        {"service X\nfrequency 1\n", "\"frequency\""},
        {"service X\nchannel 1 446.0\n", "do not name their service"},
    };
    for (const auto& c : cases) {
        const Result<ServiceRules> parsed = ServiceRules::Parse(c[0], "x.rules");
        ASSERT_FALSE(parsed) << c[0];
        EXPECT_TRUE(parsed.error().contains(c[1])) << parsed.error().toStdString();
    }
}

// Each shipped channel plan keeps the rules of its own service.
TEST_F(CodeplugCheckTest, EveryChannelPlanPassesItsServicesCheck) {
    // Plans come from QX7_PLANS_DIR. Each must name a known service and model, is read from its
    // CSV in list order from channel 1, and must pass both when limited to its own service and
    // when every service is judged.
    const std::vector<ChannelPlan> plans = ChannelPlans::List(QStringLiteral(QX7_PLANS_DIR));
    ASSERT_GE(plans.size(), 5u);
    for (const ChannelPlan& plan : plans) {
        SCOPED_TRACE(plan.name.toStdString());
        ASSERT_TRUE(CodeplugCheck::FindService(services(), plan.service));
        Codeplug cp;
        cp.model = ctx.models().FindByCode(plan.modelCode);
        ASSERT_TRUE(cp.model);
        const auto read = CodeplugCsv::Read(ReadFileBytes(plan.file), *cp.model, 1);
        ASSERT_TRUE(read);
        cp.channels = read->channels;
        for (const QString& only : {plan.service, QString()}) {
            const CodeplugCheck::Outcome outcome = CodeplugCheck::Run(cp, services(), only);
            // gtest evaluates the streamed message only when the expectation fails, so front() is
            // reached only when findings is not empty.
            EXPECT_TRUE(outcome.findings.empty()) << outcome.findings.front().text.toStdString();
        }
    }
}
