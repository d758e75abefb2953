// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/CodeplugCsv.h"
#include "Fixture.h"
#include "TestUtil.h"
#include "base/MessageText.h"
#include "format/CodeplugJson.h"
#include "format/CsvReader.h"
#include "format/DataFile.h"
#include "model/TMacList.h"

#include <QStringEncoder>

namespace {

// Every tone combination, each duplex, both rasters, every switch both ways.
const char* kFull = R"({
  "model": "7524",
  "band": "136 - 174MHz",
  "channels": [
    {"channel": 1, "rx": "146.52000", "tx": "146.52000", "decode": null, "encode": null, "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 2, "rx": "146.52000", "tx": "147.12000", "decode": null, "encode": "88.5", "power": "Low", "bandwidth": "Narrow", "scan_add": "No", "beat_shift": "No", "busy_lockout": "No"},
    {"channel": 3, "rx": "147.00000", "tx": "146.40000", "decode": "100.0", "encode": "100.0", "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "No", "busy_lockout": "Yes"},
    {"channel": 4, "rx": "151.00625", "tx": null, "decode": "D754I", "encode": "D754N", "power": "Low", "bandwidth": "Wide", "scan_add": "No", "beat_shift": "Yes", "busy_lockout": "No"},
    {"channel": 5, "rx": "151.01250", "tx": "151.01250", "decode": "67.0", "encode": "254.1", "power": "High", "bandwidth": "Narrow", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 6, "rx": "155.00000", "tx": "155.00000", "decode": null, "encode": "D023N", "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 7, "rx": "155.00000", "tx": "155.00000", "decode": "D025I", "encode": null, "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 8, "rx": "155.00000", "tx": "155.00000", "decode": "D031N", "encode": "71.9", "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 10, "rx": "160.00000", "tx": "160.00000", "decode": "79.7", "encode": "D032I", "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 12, "rx": "160.00000", "tx": "160.00000", "decode": "82.5", "encode": null, "power": "High", "bandwidth": "Wide", "scan_add": "Yes", "beat_shift": "Yes", "busy_lockout": "Yes"},
    {"channel": 16, "rx": "173.99375", "tx": "136.00000", "decode": "D043I", "encode": "D047N", "power": "Low", "bandwidth": "Narrow", "scan_add": "No", "beat_shift": "No", "busy_lockout": "No"}
  ],
  "settings": {"BatterySave": 3, "ClewVoice": 1, "SquelchLevel": 5, "SideKey": 2, "TxTimeOut": 6, "VoxFunction": 1, "VoxInhibitOnReceive": 0, "VoxGainLevel": 2, "VoiceAnnunciation": 1, "Scan": 0, "Voice": 1, "HighVolInhibitTx": 1, "LowVolInhibitTx": 0, "InceptAlarm": 0, "FM": 1},
  "message": {"line1": "CSV ROUND TRIP", "line2": "LINE 2"}
}
)";

// Tests reading and writing channel lists as CSV: the common column layout on export, lines from
// other tools, placing lines by location or in list order, refused lines with their line numbers,
// spreadsheet encodings and separators, finding a model and band for a list, and how the
// document's import asks before it changes anything. Tests build on CodeplugFixture's document,
// prompter and dialogs: a file path or prompter answer is queued before each import and the
// prompter log checked after. Read gives channels by slot, refused lines, a misplaced count and
// notes; kFull fills a VHF codeplug through the JSON reader.
class CodeplugCsvTest : public CodeplugFixture {
  protected:
    // SOURCE_DATE_EPOCH is set for each test and removed after it, so any time the code takes from
    // it stays the same between the saves a test compares.
    CodeplugCsvTest() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }
    ~CodeplugCsvTest() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    // The model most reads are judged against; kFull uses it with the 136 - 174MHz band.
    const TMacType& vhf() const { return *ctx.models().FindByCode("7524"); }

    // An ASSERT in this helper only returns from the helper: after a parse failure the calling
    // test goes on with the document unchanged.
    void applyFull() {
        const auto parsed = CodeplugJson::Read(kFull, ctx.models(), ctx.bands());
        ASSERT_TRUE(parsed) << parsed.error().toStdString();
        doc.Apply(parsed->codeplug);
    }

    // The channel the single data line gives, read after the given header.
    Result<CodeplugCsv::Parsed> readLine(const QByteArray& header, const QByteArray& line) {
        return CodeplugCsv::Read(header + "\r\n" + line + "\r\n", vhf());
    }
};

TEST_F(CodeplugCsvTest, ExportThenImportGivesTheSameDataFile) {
    // Saves kFull, exports it as CSV, empties the table, imports the CSV and saves again; equal
    // bytes mean every field survived the CSV round trip.
    applyFull();
    doc.SetFileName(path("before.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    ASSERT_TRUE(doc.ExportCsvFile(path("channels.csv")));

    // The import replaces every channel: clear the table first so that a
    // channel the CSV lost would show.
    doc.ReplaceChannels({});
    ASSERT_TRUE(doc.ImportCsvFile(path("channels.csv")).imported);
    // The import marks the document changed even though its channels equal what was saved.
    EXPECT_TRUE(doc.Unsaved());
    doc.SetFileName(path("after.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    EXPECT_EQ(ReadFileBytes(path("after.dat")), ReadFileBytes(path("before.dat")));
    // An empty log means the import asked nothing and reported nothing.
    EXPECT_TRUE(prompter.Log().isEmpty());
}

TEST_F(CodeplugCsvTest, ExportWritesTheCommonLayout) {
    // Two channels in otherwise empty slots; only filled slots become lines, numbered by slot from
    // 1.
    std::vector<std::optional<ChannelValues>> channels(16);
    channels[2] =
        ChannelValues{438.5,     433.5,      "D023N",  "D023I", Power::High, Bandwidth::Narrow,
                      YesNo::No, YesNo::Yes, YesNo::No};
    channels[4] = ChannelValues{446.00625,       std::nullopt, "",        "67.0",    Power::Low,
                                Bandwidth::Wide, YesNo::Yes,   YesNo::No, YesNo::Yes};
    const QByteArray csv = CodeplugCsv::Write(channels);
    // Channel 3: 438.5 receive with 433.5 transmit gives Duplex "-" and Offset 5.000000; encode
    // D023I with decode D023N gives DTCS, code 023 and polarity RN, transmit letter first; Narrow
    // gives NFM and scan add No gives Skip "S". Channel 5 has no transmit, so Duplex is off; its
    // step is 6.25 where 438.5 gets 5.00, and unused tone columns still hold 88.5 and 023.
    EXPECT_EQ(csv, "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                   "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                   "RPT1CALL,RPT2CALL,DVCODE,BeatShift,BusyLockout\r\n"
                   "3,,438.500000,-,5.000000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,NFM,5.00,S,"
                   "High,,,,,,Yes,No\r\n"
                   "5,,446.006250,off,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,6.25,,"
                   "Low,,,,,,No,Yes\r\n");
}

// Lines as other tools and spreadsheets write them, and the channel each gives.
TEST_F(CodeplugCsvTest, ForeignLinesGiveTheirChannels) {
    // Every common column but BeatShift and BusyLockout, so those two take their defaults.
    const QByteArray common = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                              "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                              "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";
    // One line, the header it is read under and the channel it must give; ChannelValues fields run
    // rx, tx, decode, encode, power, bandwidth, scan add, beat shift, busy lockout.
    struct Case {
        const char* what;
        QByteArray header;
        QByteArray line;
        ChannelValues want;
    };
    // Absent BeatShift and BusyLockout are No (1); absent power is High.
    const Case cases[] = {
        {"no tone, simplex",
         common,
         "1,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,",
         {146.52, 146.52, "", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No, YesNo::No}},
        {"Tone with - offset",
         common,
         "1,RPT,145.350000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,0.5W,,,,,",
         {145.35, 144.75, "", "100.0", Power::Low, Bandwidth::Narrow, YesNo::No, YesNo::No,
          YesNo::No}},
        {"TSQL takes cToneFreq both ways",
         common,
         "1,,146.940000,+,0.600000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,",
         {146.94, 147.54, "123.0", "123.0", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"DTCS with reversed receive",
         common,
         "1,,146.940000,,0.000000,DTCS,88.5,88.5,754,NR,023,Tone->Tone,FM,5.00,,Low,,,,,",
         {146.94, 146.94, "D754I", "D754N", Power::Low, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"split",
         common,
         "1,,150.000000,split,160.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,",
         {150.0, 160.0, "", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No, YesNo::No}},
        {"off: no transmit",
         common,
         "1,,150.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,",
         {150.0, std::nullopt, "", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross Tone->Tone",
         common,
         "1,,150.000000,,0,Cross,67.0,71.9,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,",
         {150.0, 150.0, "71.9", "67.0", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross DTCS->",
         common,
         "1,,150.000000,,0,Cross,88.5,88.5,031,RN,023,DTCS->,FM,5.00,,High,,,,,",
         {150.0, 150.0, "", "D031I", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross ->DTCS",
         common,
         "1,,150.000000,,0,Cross,88.5,88.5,023,NR,047,->DTCS,FM,5.00,,High,,,,,",
         {150.0, 150.0, "D047I", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross Tone->DTCS",
         common,
         "1,,150.000000,,0,Cross,79.7,88.5,023,NN,152,Tone->DTCS,FM,5.00,,High,,,,,",
         {150.0, 150.0, "D152N", "79.7", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross DTCS->Tone",
         common,
         "1,,150.000000,,0,Cross,88.5,94.8,065,NN,023,DTCS->Tone,FM,5.00,,High,,,,,",
         {150.0, 150.0, "94.8", "D065N", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross ->Tone",
         common,
         "1,,150.000000,,0,Cross,88.5,94.8,023,NN,023,->Tone,FM,5.00,,High,,,,,",
         {150.0, 150.0, "94.8", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"Cross DTCS->DTCS",
         common,
         "1,,150.000000,,0,Cross,88.5,88.5,023,RR,025,DTCS->DTCS,FM,5.00,,High,,,,,",
         {150.0, 150.0, "D025I", "D023I", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"quoted fields, a comma in the name",
         common,
         "\"2\",\"Net, Sunday\",\"146.520000\",\"\",\"0\",\"Tone\",\"103.5\",,,,,,\"FM\",,,,,,,,",
         {146.52, 146.52, "", "103.5", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"columns in another order, extra and missing",
         "Frequency,Extra,Location,Mode,BeatShift",
         "146.000000,whatever,7,NFM,Yes",
         {146.0, 146.0, "", "", Power::High, Bandwidth::Narrow, YesNo::Yes, YesNo::Yes, YesNo::No}},
        {"a byte-order mark and a short DCS code",
         "\xEF\xBB\xBFLocation,Frequency,Tone,DtcsCode",
         "3,146.0,DTCS,23",
         {146.0, 146.0, "D023N", "D023N", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
        {"off the raster: moved down",
         "Location,Frequency",
         "1,146.0081",
         {146.00625, 146.00625, "", "", Power::High, Bandwidth::Wide, YesNo::Yes, YesNo::No,
          YesNo::No}},
    };
    // Worked cases: "-" with 0.6 turns 145.35 into a 144.75 transmit; split takes Offset as the
    // transmit frequency itself; "5.0W" reads as High and "0.5W" as Low; Skip "S" clears scan add;
    // 146.0081 moves down to 146.00625; a two-digit DCS code is padded to three and a missing
    // polarity column gives N.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the Cross cases the part before the arrow is the transmit tone and the part after it
        // the receive tone; DtcsCode serves transmit, RxDtcsCode receive, and the polarity letters
        // keep that order, so RN with 031 gives an encode of D031I.
        const auto read = readLine(c.header, c.line);
        ASSERT_TRUE(read) << read.error().toStdString();
        ASSERT_TRUE(read->invalid.isEmpty()) << read->invalid.first().text().toStdString();
        // The location may name any slot; the count only requires that exactly one slot was
        // filled.
        int filled = 0;
        for (const auto& slot : read->channels)
            if (slot) {
                ++filled;
                EXPECT_EQ(*slot, c.want)
                    << slot->rx << " " << slot->tx.value_or(-1) << " "
                    << slot->decodeTone.toStdString() << " " << slot->encodeTone.toStdString();
            }
        EXPECT_EQ(filled, 1);
    }
}

TEST_F(CodeplugCsvTest, InvalidLinesAreReportedWithTheirNumbersAndTheRestIsRead) {
    // Lines end in LF except the last, which ends in CRLF, so both endings are read in one file.
    const QByteArray csv = "Location,Frequency,Duplex,Offset,Tone,DtcsCode,rToneFreq,Mode\n"
                           "1,146.0,,,,,,FM\n"
                           "2,66.0,,,,,,FM\n"         // below the VHF model
                           "3,146.0,+,160,,,,FM\n"    // TX above it
                           "4,146.0,,,DTCS,089,,FM\n" // not octal
                           "17,146.0,,,,,,FM\n"       // beyond 16 channels
                           "\n"
                           "5,146.0,,,Tone,,12.0,FM\n" // CTCSS out of range
                           "6,\"146.0\n\",,,,,,AM\n"   // a quoted line break, then AM
                           "1,147.0,,,,,,FM\n"         // location given twice
                           "7,146.0,,,,,,NFM\r\n";
    const auto read = CodeplugCsv::Read(csv, vhf());
    ASSERT_TRUE(read) << read.error().toStdString();
    const CodeplugCsv::Parsed& parsed = *read;
    QList<int> lines;
    for (const auto& p : parsed.invalid)
        lines << p.line;
    EXPECT_EQ(lines, (QList<int>{3, 4, 5, 6, 8, 9, 11}));
    EXPECT_TRUE(parsed.invalid[2].message.contains("not an octal DCS code"));
    EXPECT_TRUE(parsed.invalid[3].message.contains("outside 1 to 16"));
    // The first line for location 1 wins and the later one is refused; slots 2 to 6 hold nothing
    // because each of their lines was refused.
    EXPECT_TRUE(parsed.channels[0] && parsed.channels[0]->rx == 146.0);
    EXPECT_TRUE(parsed.channels[6] && parsed.channels[6]->bandwidth == Bandwidth::Narrow);
    for (int i : {1, 2, 3, 4, 5})
        EXPECT_FALSE(parsed.channels[static_cast<size_t>(i)]) << i;
}

TEST_F(CodeplugCsvTest, FilesThatAreNoChannelListAreRefusedWhole) {
    // Refused whole, with an error text, rather than read line by line: an empty file, a header
    // without a Location column, and a quote still open at the end.
    for (const QByteArray& csv : {QByteArray(), QByteArray("Name,Frequency\n1,146.0\n"),
                                  QByteArray("Location,Frequency\n1,\"146.0\n")}) {
        SCOPED_TRACE(csv.toStdString());
        const auto parsed = CodeplugCsv::Read(csv, vhf());
        EXPECT_FALSE(parsed);
        EXPECT_FALSE(parsed.error().isEmpty());
    }
}

TEST_F(CodeplugCsvTest, ReaderKeepsQuotesCommasAndLineNumbers) {
    const auto parsed = CsvReader::Parse("a,\"b,\"\"c\"\"\",\r\n\r\n\"multi\nline\",x\rlast,\"\"");
    ASSERT_TRUE(parsed);
    const std::vector<CsvReader::Row>& rows = *parsed;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields, (QStringList{"a", "b,\"c\"", ""}));
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[1].fields, (QStringList{"multi\nline", "x"}));
    EXPECT_EQ(rows[1].line, 3);
    EXPECT_EQ(rows[2].fields, (QStringList{"last", ""}));
    EXPECT_EQ(rows[2].line, 5);
    // A field holding commas and quotes is wrapped in quotes with inner quotes doubled; plain text
    // stays bare.
    EXPECT_EQ(CsvReader::Quote("a,\"b\""), "\"a,\"\"b\"\"\"");
    EXPECT_EQ(CsvReader::Quote("plain"), "plain");
}

TEST_F(CodeplugCsvTest, WindowImportAsksBeforeLeavingLinesOut) {
    // kFull first, so a refused import can be seen leaving its channels in place.
    applyFull();
    // The history is reset so that Unsaved afterwards tells whether the import itself changed the
    // document.
    doc.ResetHistory();
    WriteFileBytes(path("plan.csv"), "Location,Frequency\n1,146.0\n2,999\n");
    dialogs.opens.enqueue(path("plan.csv"));
    prompter.Enqueue(Prompt::kNo);
    doc.ImportCsv();
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_EQ(prompter.Log()[0].kind, Prompt::kYesNo);
    EXPECT_TRUE(prompter.Log()[0].text.contains("line 3: frequency 999.000000 MHz"));
    // The message carries real line breaks, not the two characters backslash and n.
    EXPECT_FALSE(prompter.Log()[0].text.contains("\\n"));
    EXPECT_EQ(dialogs.lastKind, FileKind::Csv);
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(doc.Capture().channels[1]->rx, 146.52);

    dialogs.opens.enqueue(path("plan.csv"));
    // Yes: the import replaces the whole channel table, so slot 2, whose line was refused, becomes
    // empty, while kFull's message lines remain.
    prompter.Enqueue(Prompt::kYes);
    doc.ImportCsv();
    EXPECT_TRUE(doc.Unsaved());
    const Codeplug after = doc.Capture();
    EXPECT_EQ(after.channels[0]->rx, 146.0);
    EXPECT_FALSE(after.channels[1]);
    EXPECT_EQ(after.message.Line1, "CSV ROUND TRIP"); // the rest of the codeplug stays
}

// One placement case: each location text becomes one data line at 140 MHz plus its index.
struct Placement {
    const char* name;
    std::vector<const char*> locations; // one data line each; "bad" gives a bad frequency
    // Passed to Read: empty places lines by their location numbers; a value places them in list
    // order from that channel.
    std::optional<int> placeFrom;
    /** Which line fills each channel: "a" the first data line, "." none. */
    const char* filled;
    // Refused lines other than those that fell past channel 16.
    int invalid;
    // Lines that fell past channel 16, reported in invalid with the beyond flag set.
    int beyond;
    // In these cases misplaced is non-zero only when lines are placed by location.
    int misplaced;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class CsvPlacement : public CodeplugCsvTest, public ::testing::WithParamInterface<Placement> {};

// Lines go to the channels their numbers name, or in the list's order from a channel.
TEST_P(CsvPlacement, PutsEachLineWhereItBelongs) {
    const Placement& c = GetParam();
    // The leading # line must come back as a note, without its mark and space.
    QByteArray csv = "# a note on where the list applies\nLocation,Frequency\n";
    for (size_t i = 0; i < c.locations.size(); ++i) {
        const bool bad = QByteArray(c.locations[i]) == "bad";
        // A bad line is always "1,abc", an unreadable frequency at location 1; line i otherwise
        // gets 140 + i MHz so the letter 'a' + i names it in filled.
        csv += (bad ? QByteArray("1,abc")
                    : c.locations[i] + QByteArray(",") + QByteArray::number(140.0 + i)) +
               "\n";
    }
    const auto read = CodeplugCsv::Read(csv, vhf(), c.placeFrom);
    ASSERT_TRUE(read) << read.error().toStdString();
    QString filled;
    for (const auto& channel : read->channels)
        filled +=
            channel ? QChar('a' + static_cast<int>(std::lround(channel->rx - 140.0))) : QChar('.');
    EXPECT_EQ(filled, QString(c.filled));
    const auto beyond = std::count_if(read->invalid.begin(), read->invalid.end(),
                                      [](const auto& p) { return p.beyond; });
    // Beyond lines sit in invalid too, so they are subtracted before the rest are compared.
    EXPECT_EQ(read->invalid.size() - beyond, c.invalid);
    EXPECT_EQ(beyond, c.beyond);
    // From the cases: 71 to 78 by location are each refused and misplaced; from channel 15, three
    // lines fill 15 and 16 and the third is beyond; a repeated 2 by location is refused and
    // misplaced, while in order it takes the next channel; a bad line takes no channel, so the
    // line after it moves up.
    EXPECT_EQ(read->misplaced, c.misplaced);
    EXPECT_EQ(read->notes, QStringList{"a note on where the list applies"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, CsvPlacement, ::testing::Values(
    Placement{"PMR446's numbers by location", {"71", "72", "73", "74", "75", "76", "77", "78"},
              std::nullopt, "................", 8, 0, 8},
    Placement{"PMR446's numbers in order", {"71", "72", "73", "74", "75", "76", "77", "78"},
              1, "abcdefgh........", 0, 0, 0},
    Placement{"gaps close up in order", {"1", "5", "9"}, 3, "..abc...........", 0, 0, 0},
    Placement{"gaps stay by location", {"1", "5", "9"}, std::nullopt, "a...b...c.......", 0, 0, 0},
    Placement{"a number twice by location", {"2", "2", "3"}, std::nullopt, ".ac.............", 1, 0, 1},
    Placement{"a number twice in order", {"2", "2", "3"}, 1, "abc.............", 0, 0, 0},
    Placement{"more lines than channels",
              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
               "16", "17", "18", "19", "20"},
              1, "abcdefghijklmnop", 0, 4, 0},
    Placement{"fewer lines near the end", {"1", "2", "3"}, 14, ".............abc", 0, 0, 0},
    Placement{"past the end from 15", {"1", "2", "3"}, 15, "..............ab", 0, 1, 0},
    Placement{"a bad line takes no channel", {"1", "bad", "3"}, 1, "ac..............", 1, 0, 0}));
// clang-format on

// The window's import offers the list's order when its numbers do not fit the radio.
TEST_F(CodeplugCsvTest, WindowImportOffersTheListsOrder) {
    // A VHF model, so 146 to 147 MHz fit and only the locations 71 and 72 do not.
    doc.ApplyModelChoice(vhf(), "136 - 174MHz");
    WriteFileBytes(path("pmr.csv"), "Location,Frequency\n71,146.0\n72,146.5\n3,147\n");
    dialogs.opens.enqueue(path("pmr.csv"));
    prompter.Enqueue(Prompt::kYes); // in order
    EXPECT_TRUE(doc.ImportCsv());
    ASSERT_EQ(prompter.Log().size(), 1);
    // The question gives the count of lines that do not fit, 2, and the channel count, 16, built
    // from CsvPlace with its \n escapes made real line breaks.
    EXPECT_EQ(prompter.Log()[0].text,
              QString(ctx.texts().CsvPlace).replace("\\n", "\n").arg(2).arg(16));
    Codeplug after = doc.Capture();
    EXPECT_EQ(after.channels[0]->rx, 146.0);
    EXPECT_EQ(after.channels[1]->rx, 146.5);
    EXPECT_EQ(after.channels[2]->rx, 147.0);

    // No: by the numbers, and the lines that do not fit are asked about as before.
    prompter.ClearLog();
    doc.ResetHistory();
    dialogs.opens.enqueue(path("pmr.csv"));
    // No to list order, then Yes to the question naming the refused lines, so only location 3 is
    // imported and slot 1 stays empty.
    prompter.Enqueue(Prompt::kNo);
    prompter.Enqueue(Prompt::kYes);
    EXPECT_TRUE(doc.ImportCsv());
    ASSERT_EQ(prompter.Log().size(), 2);
    EXPECT_TRUE(prompter.Log()[1].text.contains("line 2: location \"71\" is outside 1 to 16"));
    after = doc.Capture();
    EXPECT_FALSE(after.channels[0]);
    EXPECT_EQ(after.channels[2]->rx, 147.0);
}

TEST_F(CodeplugCsvTest, AnUnreadableFileChangesNothing) {
    // kFull fills slot 16, which the last check expects still filled after three failed imports.
    applyFull();
    doc.ResetHistory();
    // A missing file, a file without a Location column and a file whose every line is refused each
    // leave the document as it was; only the last gives an information message instead of a
    // question, as nothing could be imported.
    EXPECT_FALSE(doc.ImportCsvFile(path("absent.csv")).imported);
    WriteFileBytes(path("notes.csv"), "just some notes\n");
    EXPECT_FALSE(doc.ImportCsvFile(path("notes.csv")).imported);
    // Only refused lines: nothing to agree to, and the table stays.
    WriteFileBytes(path("uhf.csv"), "Location,Frequency\n1,446.0\n2,450.0\n");
    EXPECT_FALSE(doc.ImportCsvFile(path("uhf.csv")).imported);
    // One message per attempt, in the order the files were tried.
    ASSERT_EQ(prompter.Log().size(), 3);
    EXPECT_TRUE(prompter.Log()[0].text.contains(path("absent.csv")));
    EXPECT_TRUE(prompter.Log()[1].text.contains("no column \"Location\""));
    EXPECT_EQ(prompter.Log()[2].kind, Prompt::kInfo);
    EXPECT_TRUE(prompter.Log()[2].text.contains("no line gives a channel"));
    EXPECT_TRUE(prompter.Log()[2].text.contains("line 3: frequency 450.000000 MHz"));
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_TRUE(doc.Capture().channels[15]);
}

// A list of many refused lines: the question shows the first twenty and
// counts the rest, the whole list going with it as details; without a
// question (the command line) the same twenty are said and the rest counted.
TEST_F(CodeplugCsvTest, ManyRefusedLinesAreCountedNotListed) {
    QByteArray csv = "Location,Frequency\n1,446.0\n";
    for (int i = 0; i < 60; ++i)
        csv += "2,146." + QByteArray::number(i % 10) + "\n"; // VHF in a UHF radio
    WriteFileBytes(path("vhf.csv"), csv);
    EXPECT_FALSE(doc.ImportCsvFile(path("vhf.csv")).imported); // asked, and No
    ASSERT_EQ(prompter.Log().size(), 1);
    const ScriptedPrompter::Asked& asked = prompter.Log()[0];
    EXPECT_EQ(asked.text.count("frequency 146."), MessageText::kListLimit);
    EXPECT_TRUE(asked.text.contains(ctx.texts().MoreLines.arg(40))) << asked.text.toStdString();
    EXPECT_EQ(asked.details.count('\n'), 59);
    EXPECT_TRUE(asked.details.contains("line 62:"));

    prompter.ClearLog();
    // Skip imports without asking and reports one message per listed line plus one for the count,
    // kListLimit + 1 in all.
    EXPECT_TRUE(doc.ImportCsvFile(path("vhf.csv"), CodeplugDocument::InvalidLines::Skip).imported);
    ASSERT_EQ(prompter.Log().size(), MessageText::kListLimit + 1);
    EXPECT_TRUE(prompter.Log().last().text.endsWith(ctx.texts().MoreLines.arg(40)));

    // Refused, a list says how many lines give no channel, in English that reads.
    for (const auto& [bad, says] :
         {std::pair{1, "1 line gives no channel"}, std::pair{2, "2 lines give no channel"}}) {
        prompter.ClearLog();
        WriteFileBytes(path("few.csv"),
                       "Location,Frequency\n1,446.0\n" + QByteArray("2,146.0\n").repeated(bad));
        // Refuse rejects without asking, and its message agrees in number with the count: "1 line
        // gives", "2 lines give".
        EXPECT_FALSE(
            doc.ImportCsvFile(path("few.csv"), CodeplugDocument::InvalidLines::Refuse).imported);
        EXPECT_TRUE(prompter.Log().last().text.contains(says))
            << prompter.Log().last().text.toStdString();
    }
}

// Lists as spreadsheets save them: semicolons with decimal commas, UTF-16 of
// either byte order, with or without a byte order mark.
TEST_F(CodeplugCsvTest, SpreadsheetSavesAreRead) {
    // Semicolons with decimal commas, one of them quoted; 146,52 must read as 146.52 MHz.
    const QString list = "Location;Name;Frequency\r\n1;A;146,52\r\n2;B;\"147,5\"\r\n";
    // Encodes the same text as UTF-16 in the given byte order, with or without a byte order mark,
    // so the reader must tell UTF-16 from UTF-8 even without a mark.
    const auto utf16 = [&list](QStringConverter::Encoding e, bool bom) {
        QStringEncoder encoder(e, bom ? QStringConverter::Flag::WriteBom
                                      : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(list));
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } saves[] = {
        {"UTF-8", list.toUtf8()},
        {"UTF-16LE with a mark", utf16(QStringConverter::Utf16LE, true)},
        {"UTF-16BE with a mark", utf16(QStringConverter::Utf16BE, true)},
        {"UTF-16LE alone", utf16(QStringConverter::Utf16LE, false)},
        {"UTF-16BE alone", utf16(QStringConverter::Utf16BE, false)},
    };
    for (const auto& save : saves) {
        const auto read = CodeplugCsv::Read(save.bytes, vhf());
        ASSERT_TRUE(read) << save.name << ": " << read.error().toStdString();
        EXPECT_TRUE(read->invalid.isEmpty()) << save.name;
        ASSERT_TRUE(read->channels[0] && read->channels[1]) << save.name;
        EXPECT_EQ(read->channels[0]->rx, 146.52) << save.name;
        EXPECT_EQ(read->channels[1]->rx, 147.5) << save.name;
    }
}

// A list without a model finds the model and band that hold its channels:
// the default band when it does, else the narrowest; none, and it says so.
TEST_F(CodeplugCsvTest, AListFindsTheBandThatHoldsIt) {
    // Each list with the model code and band expected, both empty when no band holds it.
    const struct {
        const char* list;
        const char* model;
        const char* band;
    } cases[] = {
        {"Location,Frequency\n1,462.5625\n2,467.6875\n", "8524", "450 - 470MHz"},
        {"Location,Frequency\n71,446.00625\n72,446.19375\n", "8524", "440 - 480MHz"},
        {"Location,Frequency\n1,151.82\n2,154.6\n", "7524", "150 - 174MHz"},
        {"Location,Frequency\n1,146.52\n", "7524", "136 - 150MHz"},
        {"Location,Frequency,Duplex,Offset\n1,146.52,+,30\n", "", ""},
        {"Location,Frequency\n1,1000\n", "", ""},
    };
    // 446 MHz lies outside 450 - 470MHz, so the PMR446 list needs 440 - 480MHz; the +30 offset
    // gives a 176.52 MHz transmit, and 1000 MHz fits no band.
    for (const auto& c : cases) {
        const auto fit = CodeplugCsv::BandFor(c.list, ctx.models());
        if (*c.model == 0) {
            EXPECT_FALSE(fit) << c.list;
            continue;
        }
        ASSERT_TRUE(fit) << c.list << ": " << fit.error().toStdString();
        EXPECT_EQ(fit->model->Code, c.model) << c.list;
        EXPECT_EQ(fit->band, c.band) << c.list;
    }
    // The refusal carries this fixed message.
    EXPECT_EQ(
        CodeplugCsv::BandFor("Location,Frequency,Duplex,Offset\n1,146.52,+,30\n", ctx.models())
            .error(),
        "no band of a model QX7 knows holds every channel of the list");
}

} // namespace
