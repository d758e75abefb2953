// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugCsv.h"

#include "CsvLineReader.h"
#include "CsvLineWriter.h"
#include "CsvReader.h"
#include "base/Sentences.h"
#include "model/Selection.h"
#include "model/TMacList.h"
#include "model/TMacType.h"

#include <QHash>

#include <algorithm>

const QStringList& CodeplugCsv::Columns() {
    // Write emits this order, and Read's complaint about an empty list quotes the first three
    // names.
    static const QStringList columns{
        "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
        "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
        "Mode",      "TStep",     "Skip",      "Power",        "Comment",    "URCALL",
        "RPT1CALL",  "RPT2CALL",  "DVCODE",    "BeatShift",    "BusyLockout"};
    return columns;
}

// Counts the filled slots, one per channel a line gave.
int CodeplugCsv::Parsed::ChannelsGiven() const {
    return static_cast<int>(std::count_if(channels.begin(), channels.end(),
                                          [](const auto& slot) { return slot.has_value(); }));
}

QString CodeplugCsv::Problem::text() const {
    return Say(Sentences::CsvLine, {QString::number(line), message});
}

QByteArray CodeplugCsv::Write(const std::vector<std::optional<ChannelValues>>& channels) {
    QString out = Columns().join(',') + "\r\n";
    // Slot i is written as Location i+1, and empty slots give no line. Every field goes through
    // CsvReader::Quote before the line is joined.
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i])
            continue;
        QStringList quoted;
        for (const QString& f : CsvLineWriter::Fields(static_cast<int>(i + 1), *channels[i]))
            quoted << CsvReader::Quote(f);
        out += quoted.join(',') + "\r\n";
    }
    return out.toUtf8();
}

// Lines before the header that begin with "#" are notes: where a list applies.
size_t CodeplugCsv::TakeNotes(const std::vector<CsvReader::Row>& rows, QStringList& notes) {
    size_t count = 0;
    // Notes stop at the first row whose first field does not start with "#".
    while (count < rows.size() && rows[count].fields.value(0).trimmed().startsWith(u'#')) {
        // The row is joined again because a note's commas split it into fields. "# EU, 2m" parsed
        // as ["# EU", " 2m"] is joined back to "# EU, 2m" and kept as "EU, 2m".
        notes << rows[count].fields.join(u',').trimmed().mid(1).trimmed();
        ++count;
    }
    return count;
}

qsizetype CodeplugCsv::ColumnOf(const QStringList& header, const QString& name) {
    // The first match wins; the names are trimmed but the wanted name is not.
    for (qsizetype i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList CodeplugCsv::Notes(const QByteArray& csv) {
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    QStringList notes;
    // A text that fails to parse gives no notes rather than an error.
    if (rows)
        TakeNotes(*rows, notes);
    return notes;
}

std::optional<int> CodeplugCsv::FirstLocation(const QByteArray& csv) {
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    if (!rows)
        return std::nullopt;
    QStringList notes;
    const size_t first = TakeNotes(*rows, notes);
    if (first >= rows->size())
        return std::nullopt;
    const qsizetype column = ColumnOf((*rows)[first].fields, QStringLiteral("Location"));
    if (column < 0)
        return std::nullopt;
    std::optional<int> lowest;
    // Rows whose Location does not parse as an integer are skipped. Zero or a negative number can
    // still be the lowest. The result is nullopt when parsing fails, the header or the Location
    // column is missing, or no row parses.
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
    // The stable sort keeps catalogue order among models that take equally many lines.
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
            // Both ends of the band are inside.
            const auto inside = [&limits](double mhz) {
                return mhz >= limits->low && mhz <= limits->high;
            };
            // limits is tested first because inside dereferences it. Empty slots pass, and a
            // channel without tx is checked on rx alone.
            if (limits && std::all_of(read->channels.begin(), read->channels.end(),
                                      [&inside](const std::optional<ChannelValues>& c) {
                                          return !c ||
                                                 (inside(c->rx) && (!c->tx || inside(*c->tx)));
                                      }))
                return Fit{&model, band};
        }
    }
    // The failure says no band held the frequencies when some model took lines, and that no line
    // gave a channel otherwise.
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
    const size_t first = TakeNotes(*rows, result.notes);
    if (first == rows->size())
        return Result<Parsed>::Failure(Say(Sentences::CsvEmpty, {Columns().mid(0, 3).join(',')}));
    // Column names are matched without regard to case; the first of a name counts.
    QHash<QString, int> columns;
    const QStringList& header = (*rows)[first].fields;
    // Keys are the canonical names from Columns(), so later lookups need not care how the header
    // spells them. A repeated header name keeps its first position.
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
    // placeFrom must name a real channel, from 1 to ChannelCount.
    if (placeFrom && (*placeFrom < 1 || *placeFrom > model.ChannelCount))
        return Result<Parsed>::Failure(
            Say(Sentences::CsvFirstChannel,
                {QString::number(*placeFrom), QString::number(model.ChannelCount)}));

    // One empty slot per channel; a negative ChannelCount gives no slots.
    result.channels.assign(static_cast<size_t>(std::max(model.ChannelCount, 0)), std::nullopt);
    int next = placeFrom.value_or(1);
    for (size_t r = first + 1; r < rows->size(); ++r) {
        const CsvReader::Row& row = (*rows)[r];
        // Rows with only blank fields are skipped before anything else. In order, they use up no
        // channel number.
        if (std::all_of(row.fields.begin(), row.fields.end(),
                        [](const QString& f) { return f.trimmed().isEmpty(); }))
            continue;
        QStringList warnings;
        CsvLineReader reader(columns, row.fields, model, warnings, row.line);
        try {
            if (placeFrom) {
                // The channel is parsed before the range check, so a broken line reports its own
                // error instead of lying beyond. next still advances past the end, so each beyond
                // line names its own number. With 16 channels and placeFrom 15, three lines go to
                // 15, 16 and a beyond-17 problem.
                const ChannelValues channel = reader.Channel();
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
                const int location = reader.Location(true);
                // For example, Location 3 with shift 10 goes to channel 13. A clash with an
                // earlier line is reported by the line's own Location, not by 13.
                n = location + shift;
                const ChannelValues channel = reader.Channel();
                if (n < 1 || n > model.ChannelCount) {
                    result.invalid
                        << Problem{row.line,
                                   Say(Sentences::CsvBeyond,
                                       {QString::number(n), QString::number(model.ChannelCount)}),
                                   true};
                    continue;
                }
                if (result.channels[static_cast<size_t>(n - 1)])
                    throw CsvLineError{Say(Sentences::CsvTwice, {QString::number(location)})};
                result.channels[static_cast<size_t>(n - 1)] = channel;
                result.warnings << warnings;
                continue;
            }
            // When the Location fails or repeats, the line is parsed once more only to count it as
            // misplaced if its channel is sound. A failure in that parse is swallowed, and the
            // rethrow keeps the Location error as the one the outer catch records.
            try {
                n = reader.Location();
                if (result.channels[static_cast<size_t>(n - 1)])
                    throw CsvLineError{Say(Sentences::CsvTwice, {QString::number(n)})};
            } catch (const CsvLineError&) {
                // A channel whose number does not fit: placed in order, it would.
                try {
                    reader.Channel();
                    ++result.misplaced;
                } catch (const CsvLineError&) {
                }
                throw;
            }
            // Warnings are appended only once a line lands in its slot, so the warnings of a line
            // that fails are dropped.
            result.channels[static_cast<size_t>(n - 1)] = reader.Channel();
            result.warnings << warnings;
        } catch (const CsvLineError& e) {
            // These are problems with beyond left false: the line itself is faulty or misplaced.
            result.invalid << Problem{row.line, e.why};
        }
    }
    return result;
}
