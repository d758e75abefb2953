// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelNames.h"

#include "CodeplugCsv.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"

// Each non-printable character becomes a space. simplified() collapses runs and trims, left() cuts
// to kLongest, and trimmed() drops a space the cut left at the end. For example, "Club\tRepeater
// North" becomes "Club Repeater North".
QString ChannelNames::Tidy(const QString& name) {
    QString line;
    for (const QChar c : name)
        line += c.isPrint() ? c : QChar(u' ');
    return line.simplified().left(kLongest).trimmed();
}

Result<QMap<int, QString>> ChannelNames::Read(const QByteArray& csv, const QString& file) {
    return read(csv, file, false);
}

Result<QMap<int, QString>> ChannelNames::ReadInOrder(const QByteArray& csv, const QString& file) {
    return read(csv, file, true);
}

Result<QMap<int, QString>> ChannelNames::ReadFile(const QString& path, bool inOrder) {
    // A file that cannot be read is returned as its own failure, before any parsing.
    const Result<QByteArray> bytes = SafeFile::Read(path, SafeFile::kTextLimit);
    if (!bytes)
        return Result<QMap<int, QString>>::Failure(bytes.error());
    return read(*bytes, path, inOrder);
}

Result<QMap<int, QString>> ChannelNames::read(const QByteArray& csv, const QString& file,
                                              bool inOrder) {
    using R = Result<QMap<int, QString>>;
    const QString text = CsvReader::Decode(csv);
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(text, CsvReader::SeparatorOf(text));
    const QString where = MessageText::Path(file);
    if (!rows)
        return R::Failure(Say(Sentences::NamesUnreadable, {where, rows.error()}));
    QStringList notes;
    // The rows after the "#" notes begin with the header. When nothing but notes is present, the
    // columns are reported missing.
    const size_t first = CodeplugCsv::TakeNotes(*rows, notes);
    if (first == rows->size())
        return R::Failure(Say(Sentences::NamesColumns, {where}));
    const QStringList& header = (*rows)[first].fields;
    const qsizetype location = CodeplugCsv::ColumnOf(header, QStringLiteral("Location"));
    const qsizetype name = CodeplugCsv::ColumnOf(header, QStringLiteral("Name"));
    // Read order needs no Location column; a Name column is always required.
    if ((location < 0 && !inOrder) || name < 0)
        return R::Failure(Say(Sentences::NamesColumns, {where}));
    QMap<int, QString> names;
    for (size_t i = first + 1; i < rows->size(); ++i) {
        const CsvReader::Row& row = (*rows)[i];
        // In order, the first row after the header is channel 1, the second channel 2 (i - first).
        // Blank rows are not skipped here, so they take a number too.
        const QString place =
            inOrder ? QString::number(i - first) : row.fields.value(location).trimmed();
        bool ok = false;
        const int channel = place.toInt(&ok);
        // A single bad Location, or one below 1, refuses the whole list.
        if (!ok || channel < 1)
            return R::Failure(Say(Sentences::NamesLocation, {where, QString::number(row.line),
                                                             MessageText::Quoted(place, 20)}));
        const QString given = Tidy(row.fields.value(name));
        // Lines with an empty name leave no entry. When a Location repeats, the later line's name
        // wins.
        if (!given.isEmpty())
            names[channel] = given;
    }
    return names;
}
