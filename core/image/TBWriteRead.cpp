// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBWriteRead.h"

#include "base/MessageText.h"
#include "base/Sentences.h"

#include "model/Frequencies.h"
#include "model/TEnMsg.h"
#include "model/TFun.h"

#include <cmath>

namespace {

constexpr std::uint8_t kFill = 0xFF;
constexpr long long kMaxTenHertz = 99'999'999; // eight decimal digits: below 1000 MHz
constexpr int kMaxToneWord = 9999;
constexpr std::uint8_t kNormalPolarity = 0x8;
constexpr std::uint8_t kInvertedPolarity = 0xC;

// Reads two decimal digits as hex, so "45" becomes the BCD byte 0x45. Text that is not hex becomes
// 0.
std::uint8_t bcdPair(const QString& twoDigits) {
    bool ok = false;
    const uint value = twoDigits.toUInt(&ok, 16);
    return static_cast<std::uint8_t>(ok ? value : 0);
}

QString hex2(std::uint8_t byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// A BCD field with a digit from A to F cannot be a number. Blank 0xFF bytes, for example, read as
// "FFFFFFFF".
bool hasHexLetter(const QString& digits) {
    for (QChar c : digits)
        if (c >= 'A' && c <= 'F')
            return true;
    return false;
}

QString formatMhz(double mhz) {
    return QString::number(mhz, 'f', 5);
}

// The frequency in units of 10 Hz as eight BCD digits, least significant pair first.
void encodeFrequency(std::uint8_t* out, double mhz, const QString& what) {
    // A units value of 14652000 is written as digits "14652000", which become the bytes 0x00,
    // 0x20, 0x65, 0x14.
    const double units = std::round(mhz * kUnitsPerMhz);
    // This refuses NaN, infinity, negative values and anything that needs more than eight digits.
    if (!std::isfinite(mhz) || units < 0 || units > kMaxTenHertz)
        throw CodecError(Say(Sentences::CodecFrequency, {what, formatMhz(mhz)}));
    const QString digits =
        QStringLiteral("%1").arg(static_cast<long long>(units), 8, 10, QLatin1Char('0'));
    for (int i = 0; i < 4; ++i)
        out[i] = bcdPair(digits.mid(6 - 2 * i, 2));
}

std::optional<double> decodeFrequency(const std::uint8_t* in) {
    QString digits;
    // The bytes are read from last to first, so the digits come back most significant first.
    for (int i = 3; i >= 0; --i)
        digits += hex2(in[i]);
    if (hasHexLetter(digits))
        return std::nullopt;
    return digits.toLongLong() / kUnitsPerMhz;
}

bool isHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool isLatin1(QChar c) {
    return c.unicode() <= 0xFF;
}

// The character as the byte a record keeps, when holds says a record can keep it.
std::uint8_t storedByte(QChar c, const QString& text, Sentences::Key what,
                        bool (*holds)(QChar) = &isLatin1) {
    // By default a character is refused when it is outside Latin-1. Otherwise the stored byte is
    // its code unit.
    if (!holds(c))
        throw CodecError(Say(Sentences::CodecCharacter, {Say(what), MessageText::Quoted(text),
                                                         MessageText::Quoted(QString(c))}));
    return static_cast<std::uint8_t>(c.unicode());
}

} // namespace

void TBWriteRead::FillBlank(Record& r) {
    r.fill(kFill);
}

void TBWriteRead::EncodeHeader(Record& r, const QString& tag, const QString& bandEdges,
                               const QString& saveTime) {
    FillBlank(r);
    // The tag is padded with spaces and cut to five characters, so any character after the fifth
    // is dropped without an error.
    const QString padded = (tag + QString(8, ' ')).left(5);
    for (int i = 0; i < 5; ++i)
        r[static_cast<size_t>(i)] = storedByte(padded[i], tag, Sentences::WordModelTag);
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // The edges must be exactly six characters, and each pair is stored as hex, so "136174"
        // becomes 0x13, 0x61, 0x74.
        const uint pair = bandEdges.mid(2 * i, 2).toUInt(&ok, 16);
        if (!ok || bandEdges.size() != 6)
            throw CodecError(Say(Sentences::CodecBandEdges, {bandEdges}));
        r[static_cast<size_t>(5 + i)] = static_cast<std::uint8_t>(pair);
    }
    // The fields are taken from fixed positions of "yyyy-MM-dd HH:mm". The year is stored in two
    // bytes, low byte first, and each other field in one byte.
    const int year = saveTime.left(4).toInt();
    r[8] = static_cast<std::uint8_t>(year & 0xFF);
    r[9] = static_cast<std::uint8_t>((year >> 8) & 0xFF);
    r[10] = static_cast<std::uint8_t>(saveTime.mid(5, 2).toInt());
    r[11] = static_cast<std::uint8_t>(saveTime.mid(8, 2).toInt());
    r[12] = static_cast<std::uint8_t>(saveTime.mid(11, 2).toInt());
    r[13] = static_cast<std::uint8_t>(saveTime.mid(14, 2).toInt());
}

HeaderValues TBWriteRead::DecodeHeader(const Record& r) {
    HeaderValues h;
    for (int i = 0; i < 5; ++i)
        h.tag += QChar(r[static_cast<size_t>(i)]);
    // Writing the three edge bytes back as hex gives the six decimal digits that EncodeHeader
    // stored.
    h.bandEdges = hex2(r[5]) + hex2(r[6]) + hex2(r[7]);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    h.date = QStringLiteral("%1-%2-%3 %4:%5")
                 .arg(r[8] | (r[9] << 8))
                 .arg(two(r[10]), two(r[11]), two(r[12]), two(r[13]));
    return h;
}

// An empty tone is stored as two blank bytes. A DCS tone is "D", then three digits from 0-9 or
// upper-case A-F, then N or I. "D023N" gives a lower byte of 0x23 and an upper byte of 0x80, which
// is the polarity nibble followed by the first digit.
std::array<std::uint8_t, 2> TBWriteRead::EncodeTone(const QString& tone) {
    if (tone.isEmpty())
        return {kFill, kFill};
    const auto refuse = [&tone]() {
        return CodecError(Say(Sentences::CodecTone, {MessageText::Quoted(tone)}));
    };
    if (tone.front() == 'D') {
        if (tone.size() != 5 || !isHexDigit(tone[1]) || !isHexDigit(tone[2]) ||
            !isHexDigit(tone[3]) || !QStringLiteral("NI").contains(tone[4].toUpper()))
            throw refuse();
        // A lower-case polarity is stored as its upper-case form.
        const std::uint8_t polarity =
            tone[4].toUpper() == 'N' ? kNormalPolarity : kInvertedPolarity;
        const auto lower = bcdPair(tone.mid(2, 2));
        const auto upper =
            static_cast<std::uint8_t>((polarity << 4) | bcdPair(QStringLiteral("0") + tone[1]));
        return {lower, upper};
    }
    bool ok = false;
    // A numeric tone is stored as tenths in BCD, upper pair second: "88.5" becomes 885, so the
    // digits are "0885" and the bytes are {0x85, 0x08}. The accepted range is 0 to 9999 tenths.
    const double value = tone.toDouble(&ok);
    const long long tenths = ok && std::isfinite(value) ? std::llround(value * 10.0) : -1;
    // A word from 8000 to 8999 would read back as a DCS code.
    if (tenths < 0 || tenths > kMaxToneWord || (tenths >= 8000 && tenths <= 8999))
        throw refuse();
    const QString digits = QStringLiteral("%1").arg(tenths, 4, 10, QLatin1Char('0'));
    return {bcdPair(digits.mid(2, 2)), bcdPair(digits.left(2))};
}

QString TBWriteRead::DecodeTone(std::uint8_t lower, std::uint8_t upper) {
    if (lower == kFill && upper == kFill)
        return {};
    // The upper byte comes first in the word. A leading 8 or C marks DCS with normal or inverted
    // polarity, any other A to F digit gives no tone, and the rest is tenths: "0885" gives "88.5".
    const QString word = hex2(upper) + hex2(lower);
    if (word[0] == '8')
        return 'D' + word.mid(1) + 'N';
    if (word[0] == 'C')
        return 'D' + word.mid(1) + 'I';
    if (hasHexLetter(word))
        return {};
    return QString::number(word.toInt() / 10.0, 'f', 1);
}

// This is true only when a non-empty tone comes back from the round trip unchanged. "88.50" comes
// back as "88.5" and "D023n" as "D023N", so both give false.
bool TBWriteRead::IsCanonicalTone(const QString& tone) {
    try {
        const auto word = EncodeTone(tone);
        return !tone.isEmpty() && DecodeTone(word[0], word[1]) == tone;
    } catch (const CodecError&) {
        return false;
    }
}

void TBWriteRead::EncodeChannel(Record& r, const ChannelValues& c) {
    FillBlank(r);
    encodeFrequency(&r[0], c.rx, Say(Sentences::WordRxFrequency));
    // Without a transmit frequency, bytes 4 to 7 stay blank, and DecodeChannel reads them back as
    // no transmit frequency.
    if (c.tx)
        encodeFrequency(&r[4], *c.tx, Say(Sentences::WordTxFrequency));
    const auto decode = EncodeTone(c.decodeTone);
    const auto encode = EncodeTone(c.encodeTone);
    r[8] = decode[0];
    r[9] = decode[1];
    r[10] = encode[0];
    r[11] = encode[1];
    // The flags byte, one bit each, of the item indexes.
    r[12] =
        static_cast<std::uint8_t>(((ItemOf(c.scanAdd) & 1) << 4) | ((ItemOf(c.power) & 1) << 3) |
                                  ((ItemOf(c.bandwidth) & 1) << 2) |
                                  ((ItemOf(c.beatShift) & 1) << 1) | (ItemOf(c.busyLockout) & 1));
}

std::optional<ChannelValues> TBWriteRead::DecodeChannel(const Record& r) {
    const auto rx = decodeFrequency(&r[0]);
    // A receive frequency that is not valid BCD, such as a blank record, makes the whole slot
    // empty.
    if (!rx)
        return std::nullopt;
    ChannelValues c;
    c.rx = *rx;
    c.tx = decodeFrequency(&r[4]);
    c.decodeTone = DecodeTone(r[8], r[9]);
    c.encodeTone = DecodeTone(r[10], r[11]);
    c.busyLockout = FromItem<YesNo>(r[12] & 1);
    c.beatShift = FromItem<YesNo>((r[12] >> 1) & 1);
    c.bandwidth = FromItem<Bandwidth>((r[12] >> 2) & 1);
    c.power = FromItem<Power>((r[12] >> 3) & 1);
    c.scanAdd = FromItem<YesNo>((r[12] >> 4) & 1);
    return c;
}

void TBWriteRead::EncodeBasicSettings(Record& r, const TFun& f) {
    FillBlank(r);
    // Battery save and the voice flag share byte 0. Decoding splits them with >>1 and &1, so they
    // round-trip only while ClewVoice is 0 or 1.
    r[0] = static_cast<std::uint8_t>(f.BatterySave * 2 + f.ClewVoice);
    r[1] = static_cast<std::uint8_t>(f.SquelchLevel);
    r[2] = static_cast<std::uint8_t>(f.SideKey);
    r[3] = static_cast<std::uint8_t>(f.TxTimeOut);
}

void TBWriteRead::DecodeBasicSettings(const Record& r, TFun& f) {
    f.BatterySave = r[0] >> 1;
    f.ClewVoice = r[0] & 1;
    f.SquelchLevel = r[1];
    f.SideKey = r[2];
    f.TxTimeOut = r[3];
}

namespace {

// The option settings record, byte by byte.
constexpr int TFun::*kOptionFields[] = {
    &TFun::Voice,
    &TFun::VoiceAnnunciation,
    &TFun::Scan,
    &TFun::VoxFunction,
    &TFun::VoxGainLevel,
    &TFun::VoxInhibitOnReceive,
    &TFun::LowVolInhibitTx,
    &TFun::HighVolInhibitTx,
    &TFun::InceptAlarm,
    &TFun::FM,
};

} // namespace

// kOptionFields fixes the byte order for both encoding and decoding, so adding a field to it moves
// both in step. Its ten fields take bytes 0 to 9, and bytes 10 to 15 stay blank.
void TBWriteRead::EncodeOptionSettings(Record& r, const TFun& f) {
    FillBlank(r);
    size_t i = 0;
    for (int TFun::*field : kOptionFields)
        r[i++] = static_cast<std::uint8_t>(f.*field);
}

void TBWriteRead::DecodeOptionSettings(const Record& r, TFun& f) {
    size_t i = 0;
    for (int TFun::*field : kOptionFields)
        f.*field = r[i++];
}

void TBWriteRead::EncodeMessage(Record& r, const QString& text) {
    FillBlank(r);
    // At most 16 characters are stored, and the rest of the record stays blank. Each character is
    // checked with TEnMsg::Holds.
    const int n = std::min<int>(static_cast<int>(text.size()), kRecordSize);
    for (int i = 0; i < n; ++i)
        r[static_cast<size_t>(i)] =
            storedByte(text[i], text, Sentences::WordMessage, &TEnMsg::Holds);
}

QString TBWriteRead::DecodeMessage(const Record& r) {
    QString text;
    // Every 0xFF byte is dropped wherever it is, so the blank tail of a short part does not become
    // part of the text.
    for (std::uint8_t b : r)
        if (b != kFill)
            text += QChar(b);
    return text;
}

void TBWriteRead::EncodeBand(Record& r, std::uint8_t bandCode, const QString& modelCode) {
    FillBlank(r);
    r[0] = 0x00;
    r[1] = 0x00;
    r[2] = bandCode;
    // The model code is padded to four characters and stored backwards from byte 6. "AB" puts 'A'
    // in byte 6, 'B' in byte 5 and spaces in bytes 4 and 3, and DecodeBand reads bytes 6 down to 3
    // and trims this back to "AB".
    const QString code = (modelCode + QStringLiteral("    ")).left(4);
    for (int i = 0; i < 4; ++i)
        r[static_cast<size_t>(6 - i)] = storedByte(code[i], modelCode, Sentences::WordModelCode);
    r[7] = 'P';
}

BandValues TBWriteRead::DecodeBand(const Record& r) {
    BandValues b;
    b.bandCode = r[2];
    for (int i = 6; i >= 3; --i)
        b.modelCode += QChar(r[static_cast<size_t>(i)]);
    b.modelCode = b.modelCode.trimmed();
    return b;
}

void TBWriteRead::EncodeBitmap(Record& r, const QString& flags) {
    // Unlike the other records, a bitmap starts from zeros. Flag i sets bit i%8 of byte i/8,
    // lowest bit first, so "0100000001" sets 0x02 in byte 0 and in byte 1. At most 128 flags are
    // used.
    r.fill(0x00);
    const int n = std::min<int>(static_cast<int>(flags.size()), kRecordSize * 8);
    for (int i = 0; i < n; ++i)
        if (flags[i] == '1')
            r[static_cast<size_t>(i / 8)] |= static_cast<std::uint8_t>(1u << (i % 8));
}
