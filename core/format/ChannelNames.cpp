// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelNames.h"

#include "CsvReader.h"
#include "base/MessageText.h"
#include "base/Sentences.h"

namespace {

int columnOf(const QStringList& header, const QString& name) {
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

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

Result<QMap<int, QString>> ChannelNames::read(const QByteArray& csv, const QString& file,
                                              bool inOrder) {
    using R = Result<QMap<int, QString>>;
    const QString text = CsvReader::Decode(csv);
    // The "#" lines before the header are notes.
    QStringList lines = text.split(u'\n');
    int skipped = 0;
    while (skipped < lines.size() && lines[skipped].startsWith(u'#'))
        ++skipped;
    const QString body = lines.mid(skipped).join(u'\n');
    const Result<std::vector<CsvReader::Row>> rows =
        CsvReader::Parse(body, CsvReader::SeparatorOf(body));
    const QString where = MessageText::Path(file);
    if (!rows)
        return R::Failure(Say(Sentences::NamesUnreadable, {where, rows.error()}));
    if (rows->empty())
        return R::Failure(Say(Sentences::NamesColumns, {where}));
    const QStringList& header = rows->front().fields;
    const int location = columnOf(header, QStringLiteral("Location"));
    const int name = columnOf(header, QStringLiteral("Name"));
    if ((location < 0 && !inOrder) || name < 0)
        return R::Failure(Say(Sentences::NamesColumns, {where}));
    QMap<int, QString> names;
    for (size_t i = 1; i < rows->size(); ++i) {
        const CsvReader::Row& row = (*rows)[i];
        const QString place = inOrder ? QString::number(i) : row.fields.value(location).trimmed();
        bool ok = false;
        const int channel = place.toInt(&ok);
        if (!ok || channel < 1)
            return R::Failure(
                Say(Sentences::NamesLocation,
                    {where, QString::number(row.line + skipped), MessageText::Quoted(place, 20)}));
        const QString given = Tidy(row.fields.value(name));
        if (!given.isEmpty())
            names[channel] = given;
    }
    return names;
}
