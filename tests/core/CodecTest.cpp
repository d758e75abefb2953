// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestUtil.h"
#include "image/MemoryMap.h"
#include "image/TBWriteRead.h"
#include "model/TFun.h"

#include <gtest/gtest.h>

namespace {

using Codec = TBWriteRead;

// Checks the codec that turns channel, tone, header, band, settings, message and bitmap values
// into 16-byte records and back, and the memory map that places those records in the file and in
// radio memory. Most tests encode into a zeroed Record, compare its hex text with an expected
// record, then decode and expect the values they started with, so each Encode and Decode pair is
// held to be inverse. Refusals show up as thrown CodecError. The map tests pin record counts, file
// and radio addresses, and the read and write orders for MemoryMap(16, 39) and MemoryMap(32, 10).
TEST(ChannelRecord, TheDocumentedChannelEncodesAndDecodes) {
    ChannelValues c;
    c.rx = 462.5625;
    c.tx = 467.5625;
    c.decodeTone = "67.0";
    c.encodeTone = "D023N";
    c.power = Power::High;           // High
    c.bandwidth = Bandwidth::Narrow; // Narrow
    c.scanAdd = YesNo::Yes;          // Yes
    c.beatShift = YesNo::No;         // No
    c.busyLockout = YesNo::No;       // No
    Record r{};
    Codec::EncodeChannel(r, c);
    // Comparing hex text rather than records makes a failure print both records readably; the
    // three trailing FF bytes show the encoder writes fill there even though r starts zeroed.
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("50 62 25 46 50 62 75 46 70 06 23 80 0F "
                                                        "FF FF FF")));
    // DecodeChannel returns an optional, so comparing with an engaged optional checks both that a
    // channel was found and that every field came back equal.
    EXPECT_EQ(Codec::DecodeChannel(r), std::optional<ChannelValues>(c));
}

TEST(ChannelRecord, EmptyAndEdgeRecords) {
    // Sixteen FF bytes are an empty slot: DecodeChannel gives no channel at all rather than a
    // channel of fill values.
    EXPECT_FALSE(Codec::DecodeChannel(RecordFromHex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
                                                    "FF")));
    // Receive bytes of zero still make a channel, at 0.0 MHz; FF in the transmit bytes means no
    // transmit frequency and FF in the tone bytes means no tone.
    const auto zero = Codec::DecodeChannel(RecordFromHex("00 00 00 00 FF FF FF FF FF FF FF FF E0 "
                                                         "FF FF FF"));
    ASSERT_TRUE(zero);
    EXPECT_DOUBLE_EQ(zero->rx, 0.0);
    EXPECT_FALSE(zero->tx);
    EXPECT_TRUE(zero->decodeTone.isEmpty());
    EXPECT_EQ(zero->power, Power::Low); // bits 5 to 7 are ignored

    ChannelValues noTx;
    noTx.rx = 438.5;
    Record r{};
    Codec::EncodeChannel(r, noTx);
    // With tx and both tones unset the encoder writes FF into their bytes, and the default
    // switches give a flag byte of 00; decoding reads those FF bytes back as absent.
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("00 00 85 43 FF FF FF FF FF FF FF FF 00 "
                                                        "FF FF FF")));
    EXPECT_EQ(Codec::DecodeChannel(r), std::optional<ChannelValues>(noTx));
}

// One tone text and the two bytes it is stored as, the lower byte first.
struct ToneCase {
    const char* text;
    std::uint8_t lower;
    std::uint8_t upper;
};

// Names each parameterised case by its tone text in gtest output instead of a byte dump.
void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ToneWord : public ::testing::TestWithParam<ToneCase> {};

// Each case runs both ways: the text encodes to its two bytes and those bytes decode to the very
// same text, so every entry must be in the form DecodeTone prints.
TEST_P(ToneWord, OneTableDrivesBothDirections) {
    const auto word = Codec::EncodeTone(GetParam().text);
    EXPECT_EQ(word[0], GetParam().lower);
    EXPECT_EQ(word[1], GetParam().upper);
    EXPECT_EQ(Codec::DecodeTone(GetParam().lower, GetParam().upper), GetParam().text);
}

// The empty text pairs with FF FF, the same bytes an unset tone takes in a channel record.
INSTANTIATE_TEST_SUITE_P(
    Words, ToneWord,
    ::testing::Values(ToneCase{"67.0", 0x70, 0x06}, ToneCase{"250.3", 0x03, 0x25},
                      ToneCase{"100.0", 0x00, 0x10}, ToneCase{"D023N", 0x23, 0x80},
                      ToneCase{"D754I", 0x54, 0xC7}, ToneCase{"", 0xFF, 0xFF}));

TEST(ToneWordEdges, LowerCasePolarityAndRefusals) {
    // A lower-case polarity is stored upper-case.
    EXPECT_EQ(Codec::EncodeTone("D023n"), (std::array<std::uint8_t, 2>{0x23, 0x80}));
    EXPECT_EQ(Codec::EncodeTone("D754i"), (std::array<std::uint8_t, 2>{0x54, 0xC7}));
    // Words that are neither CTCSS nor DCS give no tone.
    EXPECT_EQ(Codec::DecodeTone(0x00, 0xA1), "");
    // Refused with CodecError: a DCS code without exactly three digits (D23N, D0234N), the
    // polarity X, non-digits, a negative value, and 1000.0 and 850.0.
    for (const char* bad : {"D23N", "D023X", "DXYZN", "abc", "-5", "1000.0", "850.0", "D0234N"})
        EXPECT_THROW(Codec::EncodeTone(bad), CodecError) << bad;
    // IsCanonicalTone accepts only the exact form DecodeTone prints: "67" lacks the decimal and
    // "D023n" has a lower-case polarity; the empty text is refused here although EncodeTone
    // accepts it, as it does "D023n".
    EXPECT_TRUE(Codec::IsCanonicalTone("67.0"));
    EXPECT_TRUE(Codec::IsCanonicalTone("D023I"));
    EXPECT_FALSE(Codec::IsCanonicalTone("67"));
    EXPECT_FALSE(Codec::IsCanonicalTone("D023n"));
    EXPECT_FALSE(Codec::IsCanonicalTone(""));
}

TEST(ChannelRecord, RefusesFrequenciesTheRecordCannotHold) {
    Record r{};
    // Values of 1000 MHz and above, negatives and 999.999996 are refused for both receive and
    // transmit; rx is put back to 450.0 before each transmit check so that only tx can cause the
    // throw.
    for (double bad : {1000.0, 1234.5, -0.5, 999.999996}) {
        ChannelValues c;
        c.rx = bad;
        EXPECT_THROW(Codec::EncodeChannel(r, c), CodecError) << bad;
        c.rx = 450.0;
        c.tx = bad;
        EXPECT_THROW(Codec::EncodeChannel(r, c), CodecError) << bad;
    }
    // A tone that cannot be stored also throws, and the CodecError message quotes the tone text in
    // double quotes.
    ChannelValues c;
    c.rx = 450.0;
    c.decodeTone = "D9";
    try {
        Codec::EncodeChannel(r, c);
        FAIL() << "a tone that cannot be stored was accepted";
    } catch (const CodecError& e) {
        EXPECT_TRUE(e.message().contains("\"D9\""));
    }
}

TEST(HeaderRecord, TheDocumentedHeader) {
    Record r{};
    // The header keeps its tag, band edges and date text: decoding gives back exactly the three
    // strings that were encoded.
    Codec::EncodeHeader(r, "P8524", "400480", "2024-06-05 14:07");
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("50 38 35 32 34 40 04 80 E8 07 06 05 0E 07 "
                                                        "FF FF")));
    const HeaderValues h = Codec::DecodeHeader(r);
    EXPECT_EQ(h.tag, "P8524");
    EXPECT_EQ(h.bandEdges, "400480");
    EXPECT_EQ(h.date, "2024-06-05 14:07");
}

TEST(BandRecord, TheDocumentedBandRecord) {
    Record r{};
    // The band code 247 is 0xF7, the third byte; the model code follows it, and a shorter code
    // such as "75" decodes back unchanged, with no padding.
    Codec::EncodeBand(r, 247, "8524");
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("00 00 F7 34 32 35 38 50 FF FF FF FF FF FF "
                                                        "FF FF")));
    const BandValues b = Codec::DecodeBand(r);
    EXPECT_EQ(b.bandCode, 247);
    EXPECT_EQ(b.modelCode, "8524");
    Codec::EncodeBand(r, 244, "75");
    EXPECT_EQ(Codec::DecodeBand(r).modelCode, "75");
}

TEST(SettingsRecords, EncodeTheDefaultsAndRoundTripEveryByte) {
    // A default TFun gives the expected default bytes for both settings records; the option record
    // written over the basic one shows each encoder rewrites the whole record, FF fill included.
    TFun fun;
    Record r{};
    Codec::EncodeBasicSettings(r, fun);
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("03 05 01 06 FF FF FF FF FF FF FF FF FF FF "
                                                        "FF FF")));
    Codec::EncodeOptionSettings(r, fun);
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("01 01 00 00 04 00 01 01 00 01 FF FF FF FF "
                                                        "FF FF")));

    // Byte values are stored as they come, however large.
    const Record basic = RecordFromHex("FE 0C 05 0B FF FF FF FF FF FF FF FF FF FF FF FF");
    const Record option = RecordFromHex("02 03 FF 80 07 11 22 33 44 55 FF FF FF FF FF FF");
    TFun read;
    // Decoding both records into one TFun and encoding again must reproduce each record byte for
    // byte, values outside usual ranges included, so neither direction may clamp a field.
    Codec::DecodeBasicSettings(basic, read);
    Codec::DecodeOptionSettings(option, read);
    EXPECT_EQ(read.SquelchLevel, 12);
    EXPECT_EQ(read.BatterySave, 0x7F);
    EXPECT_EQ(read.ClewVoice, 0);
    EXPECT_EQ(read.FM, 0x55);
    Record again{};
    Codec::EncodeBasicSettings(again, read);
    EXPECT_EQ(again, basic);
    Codec::EncodeOptionSettings(again, read);
    EXPECT_EQ(again, option);
}

TEST(MessageRecord, SplitsLinesAndSkipsFfBytes) {
    Record r{};
    // Text is stored one byte per character with FF after it. The 20-character line shows the
    // record holds 16: its last four characters fill four bytes, and the whole line decodes to its
    // first sixteen.
    Codec::EncodeMessage(r, "HELLO 123");
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("48 45 4C 4C 4F 20 31 32 33 FF FF FF FF FF "
                                                        "FF FF")));
    const QString line = "ABCDEFGHIJKLMNOPQRST"; // 20 characters
    Codec::EncodeMessage(r, line.mid(16));
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("51 52 53 54 FF FF FF FF FF FF FF FF FF FF "
                                                        "FF FF")));
    Codec::EncodeMessage(r, line);
    EXPECT_EQ(Codec::DecodeMessage(r), "ABCDEFGHIJKLMNOP");
    Codec::EncodeMessage(r, "");
    EXPECT_EQ(Codec::DecodeMessage(r), "");
    // FF bytes are skipped wherever they stand, not only at the end, so 41 FF 42 43 decodes to
    // "ABC".
    EXPECT_EQ(
        Codec::DecodeMessage(RecordFromHex("41 FF 42 43 FF FF FF FF FF FF FF FF FF FF FF FF")),
        "ABC");
    // Characters that do not fit in one byte are refused with CodecError rather than stored as
    // something else.
    EXPECT_THROW(Codec::EncodeMessage(r, QStringLiteral("提示")), CodecError);
    // A byte the record holds comes back; 0xFF, the fill, would be lost, so it is refused.
    Codec::EncodeMessage(r, QStringLiteral("caf\u00e9"));
    EXPECT_EQ(Codec::DecodeMessage(r), QStringLiteral("caf\u00e9"));
    EXPECT_THROW(Codec::EncodeMessage(r, QStringLiteral("A\u00ffB")), CodecError);
}

TEST(BitmapRecord, PacksFirstCharacterIntoBitZero) {
    Record r{};
    // Character i sets bit i: "10110" sets bits 0, 2 and 3, giving 1 + 4 + 8 = 0x0D. Sixteen ones
    // fill the first two bytes, and unused bytes stay 00, not FF.
    Codec::EncodeBitmap(r, "10110");
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("0D 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                        "00 00")));
    Codec::EncodeBitmap(r, QString(16, '1'));
    EXPECT_EQ(RecordToHex(r), RecordToHex(RecordFromHex("FF FF 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                        "00 00")));
}

TEST(MemoryMapTest, CatalogueModelsHave62RecordsAtTheirAddresses) {
    // The 16-channel map has 62 records of 16 bytes, 992 bytes in all. Channel n sits at 16 n
    // (channel 16 at 0x100); message 0 is file record 56 at 0x380 = 16 × 56, and the band record
    // is file record 61 at 0x3D0 = 16 × 61.
    const MemoryMap map(16, 39);
    EXPECT_EQ(map.FileRecordCount(), 62);
    EXPECT_EQ(map.FileSize(), 992);
    EXPECT_EQ(map.Find(RecordKind::Channel, 1).radioAddress, 0x010);
    EXPECT_EQ(map.Find(RecordKind::Channel, 16).radioAddress, 0x100);
    // Option settings break the pattern: file record 55 but radio address 0x2B0, which is 16 × 43,
    // so the loop below leaves them out.
    EXPECT_EQ(map.Find(RecordKind::OptionSettings).fileRecord, 55);
    EXPECT_EQ(map.Find(RecordKind::OptionSettings).radioAddress, 0x2B0);
    EXPECT_EQ(map.Find(RecordKind::Message, 0).fileRecord, 56);
    EXPECT_EQ(map.Find(RecordKind::Message, 0).radioAddress, 0x380);
    EXPECT_EQ(map.Find(RecordKind::Message, 3).radioAddress, 0x3B0);
    EXPECT_EQ(map.Find(RecordKind::BasicSettings).radioAddress, 0x3C0);
    EXPECT_EQ(map.Find(RecordKind::Band).fileRecord, 61);
    EXPECT_EQ(map.Find(RecordKind::Band).radioAddress, 0x3D0);
    // File record k stands at radio address 16 k, except option settings and reserved slots.
    for (const MapEntry& e : map.FileOrder()) {
        if (e.kind != RecordKind::OptionSettings && e.kind != RecordKind::Reserved) {
            EXPECT_EQ(e.radioAddress, 16 * e.fileRecord);
        }
    }

    // ReadOrder and WriteOrder each hold 24 entries, fewer than the 62 file records; reading
    // starts with the header and ends with option settings.
    const auto reads = map.ReadOrder();
    ASSERT_EQ(reads.size(), 24u);
    EXPECT_EQ(reads.front().kind, RecordKind::Header);
    EXPECT_EQ(reads.back().kind, RecordKind::OptionSettings);
    EXPECT_EQ(map.WriteOrder().size(), 24u);
}

TEST(MemoryMapTest, LargerModelsCarryBitmaps) {
    // With 32 channels the file holds more records, and the write list ends with four records from
    // 0x2C0 to 0x2F0, the last a scan bitmap; the sums spell out the expected counts group by
    // group.
    const MemoryMap map(32, 10);
    EXPECT_EQ(map.FileRecordCount(), 1 + 32 + 9 + 1 + 4 + 1 + 1 + 4);
    const auto writes = map.WriteOrder();
    ASSERT_EQ(writes.size(), 1u + 32 + 4 + 1 + 1 + 1 + 4);
    EXPECT_EQ(writes[writes.size() - 4].radioAddress, 0x2C0);
    EXPECT_EQ(writes.back().radioAddress, 0x2F0);
    EXPECT_EQ(writes.back().kind, RecordKind::ScanBitmap);
}

} // namespace
