// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReader.h"

#include "base/Sentences.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

Result<std::vector<CsvReader::Row>> CsvReader::Parse(const QString& text, QChar separator) {
    std::vector<Row> rows;
    int start = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int line = 1;
    Row row{line, {}};
    QString field;
    bool quoted = false;   // inside a quoted field
    bool anything = false; // the current record has a character or a separator
    int quoteLine = 0;

    const auto endRecord = [&] {
        if (anything || !field.isEmpty()) {
            row.fields << field;
            rows.push_back(row);
        }
        field.clear();
        row = Row{line, {}};
        anything = false;
    };

    for (int i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '"' && field.isEmpty()) {
            quoted = true;
            anything = true;
            quoteLine = line;
        } else if (c == separator) {
            row.fields << field;
            field.clear();
            anything = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++line;
            endRecord();
        } else {
            // A quote inside an unquoted field is taken as it stands.
            field += c;
            anything = true;
        }
    }
    if (quoted)
        return Result<std::vector<Row>>::Failure(
            Say(Sentences::CsvQuote, {QString::number(quoteLine)}));
    endRecord();
    return rows;
}

QChar CsvReader::SeparatorOf(const QString& text) {
    qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    const QString first = text.left(end < 0 ? text.size() : end);
    if (first.contains(u'\t') && !first.contains(u','))
        return u'\t';
    if (first.contains(u';') && !first.contains(u','))
        return u';';
    return u',';
}

QString CsvReader::Decode(const QByteArray& bytes) {
    // Without a byte order mark, UTF-16 shows itself by a zero byte beside each ASCII one.
    const auto zerosAt = [&bytes](int parity) {
        const qsizetype n = std::min<qsizetype>(bytes.size(), 64);
        int zeros = 0;
        for (qsizetype i = parity; i < n; i += 2)
            zeros += bytes[i] == '\0' ? 1 : 0;
        return n >= 4 && zeros * 2 >= n / 2;
    };
    if (bytes.startsWith("\xFF\xFE") || (!bytes.startsWith("\xFE\xFF") && zerosAt(1)))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    if (bytes.startsWith("\xFE\xFF") || zerosAt(0))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    return QString::fromUtf8(bytes);
}

QString CsvReader::Quote(const QString& field) {
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') &&
        !field.contains('\r'))
        return field;
    QString escaped = field;
    escaped.replace('"', QStringLiteral("\"\""));
    return '"' + escaped + '"';
}
