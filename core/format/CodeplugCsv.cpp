// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugCsv.h"

#include "CsvReader.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "model/Frequencies.h"
#include "model/Selection.h"
#include "model/TMacList.h"
#include "model/TMacType.h"
#include "model/ToneCodes.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Frequencies are whole multiples of 10 Hz; working in these units keeps
// offsets and rasters exact.
using Units = long long;
constexpr double kUnitsPerMhz = 100000.0;

Units toUnits(double mhz) {
    return std::llround(mhz * kUnitsPerMhz);
}

QString mhzText(Units units) {
    return QString::number(static_cast<double>(units) / kUnitsPerMhz, 'f', 6);
}

bool isDcs(const QString& tone) {
    return tone.startsWith('D');
}

// "D023N" gives "023" and 'N'; the file says "R" for our inverted "I".
QString dcsCode(const QString& tone) {
    return tone.mid(1, 3);
}
QChar dcsPolarity(const QString& tone) {
    return isDcs(tone) && tone.endsWith('I') ? QChar('R') : QChar('N');
}

struct ToneColumns {
    QString mode, rTone = "88.5", cTone = "88.5", dtcs = "023", polarity, rxDtcs = "023",
                  cross = "Tone->Tone";
};

ToneColumns toneColumns(const QString& encode, const QString& decode) {
    ToneColumns t;
    t.polarity = QString(dcsPolarity(encode)) + dcsPolarity(decode);
    const auto side = [](const QString& tone) {
        return tone.isEmpty() ? QString() : isDcs(tone) ? QStringLiteral("DTCS") : "Tone";
    };
    if (!encode.isEmpty() && !isDcs(encode))
        t.rTone = encode;
    if (!decode.isEmpty() && !isDcs(decode))
        t.cTone = decode;
    if (isDcs(encode))
        t.dtcs = dcsCode(encode);
    if (isDcs(decode))
        t.rxDtcs = dcsCode(decode);

    if (encode.isEmpty() && decode.isEmpty()) {
        t.mode = "";
    } else if (side(encode) == "Tone" && decode.isEmpty()) {
        t.mode = "Tone";
    } else if (side(encode) == "Tone" && encode == decode) {
        t.mode = "TSQL";
        t.rTone = "88.5";
        t.cTone = encode;
    } else if (isDcs(encode) && isDcs(decode) && dcsCode(encode) == dcsCode(decode)) {
        t.mode = "DTCS";
        t.rxDtcs = "023";
    } else {
        t.mode = "Cross";
        t.cross = side(encode) + "->" + side(decode);
    }
    return t;
}

} // namespace

const QStringList& CodeplugCsv::Columns() {
    static const QStringList columns{
        "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
        "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
        "Mode",      "TStep",     "Skip",      "Power",        "Comment",    "URCALL",
        "RPT1CALL",  "RPT2CALL",  "DVCODE",    "BeatShift",    "BusyLockout"};
    return columns;
}

int CodeplugCsv::Parsed::ChannelsGiven() const {
    return static_cast<int>(std::count_if(channels.begin(), channels.end(),
                                          [](const auto& slot) { return slot.has_value(); }));
}

QString CodeplugCsv::Problem::text() const {
    return Say(Sentences::CsvLine, {QString::number(line), message});
}

QByteArray CodeplugCsv::Write(const std::vector<std::optional<ChannelValues>>& channels) {
    QString out = Columns().join(',') + "\r\n";
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i])
            continue;
        const ChannelValues& c = *channels[i];
        const Units rx = toUnits(c.rx);
        QString duplex;
        Units offset = 0;
        if (!c.tx) {
            duplex = "off";
        } else if (toUnits(*c.tx) != rx) {
            duplex = toUnits(*c.tx) > rx ? "+" : "-";
            offset = std::llabs(toUnits(*c.tx) - rx);
        }
        const ToneColumns t = toneColumns(c.encodeTone, c.decodeTone);
        const QStringList fields{
            QString::number(i + 1),
            "",
            mhzText(rx),
            duplex,
            mhzText(offset),
            t.mode,
            t.rTone,
            t.cTone,
            t.dtcs,
            t.polarity,
            t.rxDtcs,
            t.cross,
            c.bandwidth == Bandwidth::Narrow ? "NFM" : "FM",
            rx % 500 == 0 ? "5.00" : "6.25",
            c.scanAdd == YesNo::No ? "S" : "",
            c.power == Power::High ? "High" : "Low",
            "",
            "",
            "",
            "",
            "",
            c.beatShift == YesNo::No ? "No" : "Yes",
            c.busyLockout == YesNo::No ? "No" : "Yes",
        };
        QStringList quoted;
        for (const QString& f : fields)
            quoted << CsvReader::Quote(f);
        out += quoted.join(',') + "\r\n";
    }
    return out.toUtf8();
}

namespace {

/**
 * A number as a spreadsheet writes it: "446.00625", or with a decimal comma
 * ("446,00625", as semicolon-separated lists of many locales have it).
 */
double number(QString text, bool* ok) {
    if (!text.contains(u'.') && text.count(u',') == 1)
        text.replace(u',', u'.');
    return text.toDouble(ok);
}

// Why a line gives no channel.
struct LineError {
    QString why;
};

// Reads the fields of one line into a channel; a failure throws a LineError.
class LineReader {
  public:
    LineReader(const QHash<QString, int>& columns, const QStringList& fields, const TMacType& model,
               QStringList& warnings, int line)
        : m_columns(columns), m_fields(fields), m_model(model), m_warnings(warnings), m_line(line) {
    }

    /** The Location, a whole number of at least 1; up to the channel count unless any is. */
    int location(bool any = false) const {
        bool ok = false;
        const int n = field("Location").toInt(&ok);
        if (any && ok && n >= 1)
            return n;
        if (!ok || n < 1 || n > m_model.ChannelCount)
            throw LineError{
                Say(Sentences::CsvLocationOutside, {MessageText::Quoted(field("Location")),
                                                    QString::number(m_model.ChannelCount)})};
        return n;
    }

    ChannelValues channel() const {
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
            throw LineError{Say(Sentences::CsvDuplex, {MessageText::Quoted(field("Duplex"))})};
        }
        readTones(c);

        const QString mode = field("Mode").toUpper();
        if (mode.isEmpty() || mode == "FM")
            c.bandwidth = Bandwidth::Wide;
        else if (mode == "NFM")
            c.bandwidth = Bandwidth::Narrow;
        else
            throw LineError{Say(Sentences::CsvMode, {MessageText::Quoted(field("Mode"))})};

        c.scanAdd = field("Skip").toUpper() == "S" ? YesNo::No : YesNo::Yes;
        c.power = power();
        c.beatShift = yesNo("BeatShift");
        c.busyLockout = yesNo("BusyLockout");
        return c;
    }

  private:
    QString field(const QString& column) const {
        const int index = m_columns.value(column, -1);
        return index >= 0 ? m_fields.value(index).trimmed() : QString();
    }

    Units frequencyUnits(const QString& column, const QString& what) const {
        bool ok = false;
        const double mhz = number(field(column), &ok);
        if (!ok || !std::isfinite(mhz) || mhz < 0 || mhz >= 100000.0)
            throw LineError{Say(Sentences::CsvNotMhz, {what, MessageText::Quoted(field(column))})};
        return toUnits(mhz);
    }

    Units frequency(const QString& column, const QString& what) const {
        const Units units = frequencyUnits(column, what);
        checkLimits(units, what);
        return units;
    }

    void checkLimits(Units units, const QString& what) const {
        if (units < toUnits(m_model.MinFreq) || units > toUnits(m_model.MaxFreq))
            throw LineError{Say(Sentences::CsvOutsideLimits,
                                {what, mhzText(units), QString::number(m_model.MinFreq),
                                 QString::number(m_model.MaxFreq)})};
    }

    double snapped(Units units, const QString& what) const {
        const double mhz = static_cast<double>(units) / kUnitsPerMhz;
        const double snap = SnapFrequency(mhz);
        if (toUnits(snap) != units)
            m_warnings << Say(Sentences::CsvRaster, {QString::number(m_line), what, mhzText(units),
                                                     mhzText(toUnits(snap))});
        return snap;
    }

    QString ctcss(const QString& column) const {
        bool ok = false;
        const double hz = number(field(column), &ok);
        const QString tone = QString::number(hz, 'f', 1);
        if (!ok || !ToneCodes::IsToneText(tone))
            throw LineError{
                Say(Sentences::CsvNotCtcss, {column, MessageText::Quoted(field(column))})};
        return tone;
    }

    QString dcs(const QString& column, QChar polarity) const {
        const QString code = field(column);
        bool ok = code.size() >= 1 && code.size() <= 3;
        for (QChar ch : code)
            ok = ok && ch >= '0' && ch <= '7';
        const QString tone = QStringLiteral("D%1%2").arg(code, 3, QLatin1Char('0')).arg(polarity);
        if (!ok || !ToneCodes::IsToneText(tone))
            throw LineError{Say(Sentences::CsvNotDcs, {column, MessageText::Quoted(code)})};
        return tone;
    }

    // "N" normal, "R" reversed (our "I"), encode side first.
    QChar polarity(int side) const {
        const QString p = field("DtcsPolarity").toUpper();
        if (p.isEmpty())
            return 'N';
        const auto valid = [](QChar ch) { return ch == 'N' || ch == 'R'; };
        if (p.size() != 2 || !valid(p[0]) || !valid(p[1]))
            throw LineError{
                Say(Sentences::CsvPolarity, {MessageText::Quoted(field("DtcsPolarity"))})};
        return p[side] == 'R' ? QChar('I') : QChar('N');
    }

    void readTones(ChannelValues& c) const {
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
                throw LineError{Say(Sentences::CsvCrossMode, {MessageText::Quoted(cross)})};
            if (encode == "Tone")
                c.encodeTone = ctcss("rToneFreq");
            else if (encode == "DTCS")
                c.encodeTone = dcs("DtcsCode", polarity(0));
            if (decode == "Tone")
                c.decodeTone = ctcss("cToneFreq");
            else if (decode == "DTCS")
                c.decodeTone = dcs("RxDtcsCode", polarity(1));
        } else {
            throw LineError{Say(Sentences::CsvToneMode, {MessageText::Quoted(mode)})};
        }
    }

    Power power() const {
        QString text = field("Power");
        if (text.isEmpty() || text.compare("High", Qt::CaseInsensitive) == 0)
            return Power::High;
        if (text.compare("Low", Qt::CaseInsensitive) == 0)
            return Power::Low;
        if (text.endsWith('W', Qt::CaseInsensitive))
            text.chop(1);
        bool ok = false;
        const double watts = number(text, &ok);
        if (!ok)
            throw LineError{Say(Sentences::CsvPower, {MessageText::Quoted(field("Power"))})};
        return watts > 1.0 ? Power::High : Power::Low;
    }

    // An empty or missing field is No.
    YesNo yesNo(const QString& column) const {
        const QString text = field(column);
        if (text.isEmpty() || text.compare("No", Qt::CaseInsensitive) == 0)
            return YesNo::No;
        if (text.compare("Yes", Qt::CaseInsensitive) == 0)
            return YesNo::Yes;
        throw LineError{Say(Sentences::CsvNotYesNo, {column, MessageText::Quoted(text)})};
    }

    const QHash<QString, int>& m_columns;
    const QStringList& m_fields;
    const TMacType& m_model;
    QStringList& m_warnings;
    int m_line;
};

// Lines before the header that begin with "#" are notes: where a list applies.
// Gives them without the "#" and returns how many rows they take.
size_t takeNotes(const std::vector<CsvReader::Row>& rows, QStringList& notes) {
    size_t count = 0;
    while (count < rows.size() && rows[count].fields.value(0).trimmed().startsWith(u'#')) {
        notes << rows[count].fields.join(u',').trimmed().mid(1).trimmed();
        ++count;
    }
    return count;
}

} // namespace

QStringList CodeplugCsv::Notes(const QByteArray& csv) {
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    QStringList notes;
    if (rows)
        takeNotes(*rows, notes);
    return notes;
}

std::optional<int> CodeplugCsv::FirstLocation(const QByteArray& csv) {
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    if (!rows)
        return std::nullopt;
    QStringList notes;
    const size_t first = takeNotes(*rows, notes);
    if (first >= rows->size())
        return std::nullopt;
    qsizetype column = -1;
    const QStringList& header = (*rows)[first].fields;
    for (qsizetype i = 0; i < header.size() && column < 0; ++i)
        if (header[i].trimmed().compare(QLatin1String("Location"), Qt::CaseInsensitive) == 0)
            column = i;
    if (column < 0)
        return std::nullopt;
    std::optional<int> lowest;
    for (size_t r = first + 1; r < rows->size(); ++r) {
        bool ok = false;
        const int n = (*rows)[r].fields.value(column).trimmed().toInt(&ok);
        if (ok && (!lowest || n < *lowest))
            lowest = n;
    }
    return lowest;
}

Result<CodeplugCsv::Fit> CodeplugCsv::BandFor(const QByteArray& csv, const TMacList& models) {
    // The model that takes most of the list's lines first, in catalogue order among equals.
    std::vector<std::pair<const TMacType*, Parsed>> reads;
    for (int m = 0; m < models.Count(); ++m) {
        // In the list's order, so that Locations the radio lacks count as well.
        Result<Parsed> read = Read(csv, *models.Item(m), 1);
        if (!read)
            return Result<Fit>::Failure(read.error());
        if (read->ChannelsGiven() > 0)
            reads.emplace_back(models.Item(m), std::move(read.value()));
    }
    std::stable_sort(reads.begin(), reads.end(), [](const auto& a, const auto& b) {
        return a.second.ChannelsGiven() > b.second.ChannelsGiven();
    });
    for (const auto& [modelOf, parsed] : reads) {
        const TMacType& model = *modelOf;
        const Parsed* read = &parsed;
        // The default band, then the narrowest first.
        QStringList bands = model.Bands;
        bands.removeAll(model.DefaultBand);
        const auto width = [](const QString& band) {
            const std::optional<BandLimits> l = ParseBand(band);
            return l ? l->high - l->low : 1e9;
        };
        std::stable_sort(bands.begin(), bands.end(), [&width](const QString& a, const QString& b) {
            return width(a) < width(b);
        });
        bands.prepend(model.DefaultBand);
        for (const QString& band : bands) {
            const std::optional<BandLimits> limits = ParseBand(band);
            const auto inside = [&limits](double mhz) {
                return mhz >= limits->low && mhz <= limits->high;
            };
            if (limits && std::all_of(read->channels.begin(), read->channels.end(),
                                      [&inside](const std::optional<ChannelValues>& c) {
                                          return !c ||
                                                 (inside(c->rx) && (!c->tx || inside(*c->tx)));
                                      }))
                return Fit{&model, band};
        }
    }
    return Result<Fit>::Failure(!reads.empty() ? Say(Sentences::CsvNoBand)
                                               : Say(Sentences::NoLineGivesChannel));
}

Result<CodeplugCsv::Parsed> CodeplugCsv::Read(const QByteArray& csv, const TMacType& model,
                                              std::optional<int> placeFrom, int shift) {
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    if (!rows)
        return Result<Parsed>::Failure(rows.error());
    Parsed result;
    const size_t first = takeNotes(*rows, result.notes);
    if (first == rows->size())
        return Result<Parsed>::Failure(Say(Sentences::CsvEmpty, {Columns().mid(0, 3).join(',')}));
    // Column names are matched without regard to case; the first of a name counts.
    QHash<QString, int> columns;
    const QStringList& header = (*rows)[first].fields;
    for (int i = 0; i < header.size(); ++i) {
        for (const QString& known : Columns())
            if (header[i].trimmed().compare(known, Qt::CaseInsensitive) == 0 &&
                !columns.contains(known))
                columns.insert(known, i);
    }
    // Placed in order, a list needs no Location.
    const QStringList required =
        placeFrom ? QStringList{"Frequency"} : QStringList{"Location", "Frequency"};
    for (const QString& column : required)
        if (!columns.contains(column))
            return Result<Parsed>::Failure(
                Say(Sentences::CsvNoColumn,
                    {QString::number((*rows)[first].line), column,
                     placeFrom ? column : Say(Sentences::ColumnsLocationFrequency)}));
    if (placeFrom && (*placeFrom < 1 || *placeFrom > model.ChannelCount))
        return Result<Parsed>::Failure(
            Say(Sentences::CsvFirstChannel,
                {QString::number(*placeFrom), QString::number(model.ChannelCount)}));

    result.channels.assign(static_cast<size_t>(std::max(model.ChannelCount, 0)), std::nullopt);
    int next = placeFrom.value_or(1);
    for (size_t r = first + 1; r < rows->size(); ++r) {
        const CsvReader::Row& row = (*rows)[r];
        if (std::all_of(row.fields.begin(), row.fields.end(),
                        [](const QString& f) { return f.trimmed().isEmpty(); }))
            continue;
        QStringList warnings;
        LineReader reader(columns, row.fields, model, warnings, row.line);
        try {
            if (placeFrom) {
                const ChannelValues channel = reader.channel();
                if (next > model.ChannelCount) {
                    result.invalid
                        << Problem{row.line,
                                   Say(Sentences::CsvBeyond, {QString::number(next++),
                                                              QString::number(model.ChannelCount)}),
                                   true};
                    continue;
                }
                result.channels[static_cast<size_t>(next++ - 1)] = channel;
                result.warnings << warnings;
                continue;
            }
            int n = 0;
            if (shift != 0) {
                // Moved with the rest of the list: its place among them is kept.
                const int location = reader.location(true);
                n = location + shift;
                const ChannelValues channel = reader.channel();
                if (n < 1 || n > model.ChannelCount) {
                    result.invalid
                        << Problem{row.line,
                                   Say(Sentences::CsvBeyond,
                                       {QString::number(n), QString::number(model.ChannelCount)}),
                                   true};
                    continue;
                }
                if (result.channels[static_cast<size_t>(n - 1)])
                    throw LineError{Say(Sentences::CsvTwice, {QString::number(location)})};
                result.channels[static_cast<size_t>(n - 1)] = channel;
                result.warnings << warnings;
                continue;
            }
            try {
                n = reader.location();
                if (result.channels[static_cast<size_t>(n - 1)])
                    throw LineError{Say(Sentences::CsvTwice, {QString::number(n)})};
            } catch (const LineError&) {
                // A channel whose number does not fit: placed in order, it would.
                try {
                    reader.channel();
                    ++result.misplaced;
                } catch (const LineError&) {
                }
                throw;
            }
            result.channels[static_cast<size_t>(n - 1)] = reader.channel();
            result.warnings << warnings;
        } catch (const LineError& e) {
            result.invalid << Problem{row.line, e.why};
        }
    }
    return result;
}
