// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLineReader.h"

#include "base/MessageText.h"
#include "base/Sentences.h"
#include "model/Frequencies.h"
#include "model/TMacType.h"
#include "model/ToneCodes.h"

#include <cmath>

using namespace CsvNumbers;

CsvLineReader::CsvLineReader(const QHash<QString, int>& columns, const QStringList& fields,
                             const TMacType& model, QStringList& warnings, int line)
    : m_columns(columns), m_fields(fields), m_model(model), m_warnings(warnings), m_line(line) {}

int CsvLineReader::Location(bool any) const {
    bool ok = false;
    const int n = field("Location").toInt(&ok);
    if (any && ok && n >= 1)
        return n;
    if (!ok || n < 1 || n > m_model.ChannelCount)
        throw CsvLineError{
            Say(Sentences::CsvLocationOutside,
                {MessageText::Quoted(field("Location")), QString::number(m_model.ChannelCount)})};
    return n;
}

ChannelValues CsvLineReader::Channel() const {
    ChannelValues c;
    const Units rx = frequency("Frequency", Say(Sentences::WordFrequency));
    c.rx = snapped(rx, Say(Sentences::WordRxFrequency));
    c.tx = c.rx;
    const QString duplex = field("Duplex").toLower();
    if (duplex == "off") {
        c.tx.reset();
    } else if (duplex == "+" || duplex == "-" || duplex == "split") {
        const Units offset = frequencyUnits("Offset", Say(Sentences::WordOffset));
        const Units tx = duplex == "split" ? offset : duplex == "+" ? rx + offset : rx - offset;
        checkLimits(tx, Say(Sentences::WordTxFrequency));
        c.tx = snapped(tx, Say(Sentences::WordTxFrequency));
    } else if (!duplex.isEmpty()) {
        throw CsvLineError{Say(Sentences::CsvDuplex, {MessageText::Quoted(field("Duplex"))})};
    }
    readTones(c);

    const QString mode = field("Mode").toUpper();
    if (mode.isEmpty() || mode == "FM")
        c.bandwidth = Bandwidth::Wide;
    else if (mode == "NFM")
        c.bandwidth = Bandwidth::Narrow;
    else
        throw CsvLineError{Say(Sentences::CsvMode, {MessageText::Quoted(field("Mode"))})};

    c.scanAdd = field("Skip").toUpper() == "S" ? YesNo::No : YesNo::Yes;
    c.power = power();
    c.beatShift = yesNo("BeatShift");
    c.busyLockout = yesNo("BusyLockout");
    return c;
}

QString CsvLineReader::field(const QString& column) const {
    const int index = m_columns.value(column, -1);
    return index >= 0 ? m_fields.value(index).trimmed() : QString();
}

CsvLineReader::Units CsvLineReader::frequencyUnits(const QString& column,
                                                   const QString& what) const {
    bool ok = false;
    const double mhz = Number(field(column), &ok);
    if (!ok || !std::isfinite(mhz) || mhz < 0 || mhz >= 100000.0)
        throw CsvLineError{Say(Sentences::CsvNotMhz, {what, MessageText::Quoted(field(column))})};
    return FrequencyUnits(mhz);
}

CsvLineReader::Units CsvLineReader::frequency(const QString& column, const QString& what) const {
    const Units units = frequencyUnits(column, what);
    checkLimits(units, what);
    return units;
}

void CsvLineReader::checkLimits(Units units, const QString& what) const {
    if (units < FrequencyUnits(m_model.MinFreq) || units > FrequencyUnits(m_model.MaxFreq))
        throw CsvLineError{Say(Sentences::CsvOutsideLimits,
                               {what, MhzText(units), QString::number(m_model.MinFreq),
                                QString::number(m_model.MaxFreq)})};
}

double CsvLineReader::snapped(Units units, const QString& what) const {
    const double mhz = static_cast<double>(units) / kUnitsPerMhz;
    const double snap = SnapFrequency(mhz);
    if (FrequencyUnits(snap) != units)
        m_warnings << Say(Sentences::CsvRaster, {QString::number(m_line), what, MhzText(units),
                                                 MhzText(FrequencyUnits(snap))});
    return snap;
}

QString CsvLineReader::ctcss(const QString& column) const {
    bool ok = false;
    const double hz = Number(field(column), &ok);
    const QString tone = QString::number(hz, 'f', 1);
    if (!ok || !ToneCodes::IsToneText(tone))
        throw CsvLineError{
            Say(Sentences::CsvNotCtcss, {column, MessageText::Quoted(field(column))})};
    return tone;
}

QString CsvLineReader::dcs(const QString& column, QChar polarity) const {
    const QString code = field(column);
    bool ok = code.size() >= 1 && code.size() <= 3;
    for (QChar ch : code)
        ok = ok && ch >= '0' && ch <= '7';
    const QString tone = QStringLiteral("D%1%2").arg(code, 3, QLatin1Char('0')).arg(polarity);
    if (!ok || !ToneCodes::IsToneText(tone))
        throw CsvLineError{Say(Sentences::CsvNotDcs, {column, MessageText::Quoted(code)})};
    return tone;
}

QChar CsvLineReader::polarity(int side) const {
    const QString p = field("DtcsPolarity").toUpper();
    if (p.isEmpty())
        return 'N';
    const auto valid = [](QChar ch) { return ch == 'N' || ch == 'R'; };
    if (p.size() != 2 || !valid(p[0]) || !valid(p[1]))
        throw CsvLineError{
            Say(Sentences::CsvPolarity, {MessageText::Quoted(field("DtcsPolarity"))})};
    return p[side] == 'R' ? QChar('I') : QChar('N');
}

void CsvLineReader::readTones(ChannelValues& c) const {
    const QString mode = field("Tone");
    if (mode.isEmpty())
        return;
    if (mode == "Tone") {
        c.encodeTone = ctcss("rToneFreq");
    } else if (mode == "TSQL") {
        c.encodeTone = c.decodeTone = ctcss("cToneFreq");
    } else if (mode == "DTCS") {
        c.encodeTone = dcs("DtcsCode", polarity(0));
        c.decodeTone = dcs("DtcsCode", polarity(1));
    } else if (mode == "Cross") {
        const QString cross = field("CrossMode");
        const int arrow = cross.indexOf("->");
        const QString encode = cross.left(arrow);
        const QString decode = cross.mid(arrow + 2);
        const QStringList sides{"", "Tone", "DTCS"};
        if (arrow < 0 || !sides.contains(encode) || !sides.contains(decode) ||
            (encode.isEmpty() && decode.isEmpty()))
            throw CsvLineError{Say(Sentences::CsvCrossMode, {MessageText::Quoted(cross)})};
        if (encode == "Tone")
            c.encodeTone = ctcss("rToneFreq");
        else if (encode == "DTCS")
            c.encodeTone = dcs("DtcsCode", polarity(0));
        if (decode == "Tone")
            c.decodeTone = ctcss("cToneFreq");
        else if (decode == "DTCS")
            c.decodeTone = dcs("RxDtcsCode", polarity(1));
    } else {
        throw CsvLineError{Say(Sentences::CsvToneMode, {MessageText::Quoted(mode)})};
    }
}

Power CsvLineReader::power() const {
    QString text = field("Power");
    if (text.isEmpty() || text.compare("High", Qt::CaseInsensitive) == 0)
        return Power::High;
    if (text.compare("Low", Qt::CaseInsensitive) == 0)
        return Power::Low;
    if (text.endsWith('W', Qt::CaseInsensitive))
        text.chop(1);
    bool ok = false;
    const double watts = Number(text, &ok);
    if (!ok)
        throw CsvLineError{Say(Sentences::CsvPower, {MessageText::Quoted(field("Power"))})};
    return watts > 1.0 ? Power::High : Power::Low;
}

YesNo CsvLineReader::yesNo(const QString& column) const {
    const QString text = field(column);
    if (text.isEmpty() || text.compare("No", Qt::CaseInsensitive) == 0)
        return YesNo::No;
    if (text.compare("Yes", Qt::CaseInsensitive) == 0)
        return YesNo::Yes;
    throw CsvLineError{Say(Sentences::CsvNotYesNo, {column, MessageText::Quoted(text)})};
}
