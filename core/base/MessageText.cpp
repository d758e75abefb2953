// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageText.h"

#include "Sentences.h"

#include <QFile>

namespace MessageText {

namespace {

// Uppercase hex padded with leading zeros to digits, for example 0x1B with 2 digits gives "1B".
// rightJustified does not truncate, so a wider value keeps all its digits.
QString hex(char16_t value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

// limit counts characters of the input, not of the output: "\n" counts once though it is shown as
// two characters, and a surrogate pair counts once. "…" is added only when input is left over, and
// a limit of 0 with input gives "…" alone.
QString Quoted(const QString& input, int limit) {
    QString out;
    int shown = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (shown == limit) {
            out += QChar(0x2026); // …
            break;
        }
        const QChar c = input[i];
        ++shown;
        switch (c.unicode()) {
        case '\n':
            out += QLatin1String("\\n");
            continue;
        case '\r':
            out += QLatin1String("\\r");
            continue;
        case '\t':
            out += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(hex(c.unicode(), 2));
        else if (c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate())
            out += input.mid(i++, 2);
        else if (!c.isPrint() || c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(hex(c.unicode(), 4));
        else
            out += c;
    }
    return out;
}

// The limit is the path's own length, so a path is never cut and never ends in "…".
QString Path(const QString& path) {
    return Quoted(path, static_cast<int>(path.size()));
}

QString Bytes(qint64 count) {
    return count == 1 ? Say(Sentences::SizeByte)
                      : Say(Sentences::SizeBytes, {QString::number(count)});
}

// The name is decoded with the local file-name encoding and encoded again; any byte that changes
// on the way makes the round trip differ.
bool KeptExactly(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QString RawBytes(const QByteArray& bytes) {
    QString shown;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F)
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x") +
                     QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return shown;
}

QString NotKeptExactly(const QString& program, const QByteArray& name) {
    // Only the first kQuoteLimit * 4 (160) bytes of the name are shown.
    return Say(Sentences::NameNotUtf8, {program, RawBytes(name.left(kQuoteLimit * 4))});
}

QStringList Listed(const QStringList& lines, const QString& more) {
    if (lines.size() <= kListLimit)
        return lines;
    // Example: 25 lines give the first 20 and then more with %1 filled by QString::arg as 5.
    return lines.mid(0, kListLimit) << QString(more).arg(lines.size() - kListLimit);
}

QString Fill(const QString& text, const QStringList& args) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only one digit is taken, from 1 to 9, so "%12" is argument 1 followed by "2". "%0" and a
        // '%' at the end are copied as they are, and a number with no argument becomes empty.
        // Example: "%2 of %1" with {"a", "b"} gives "b of a".
        if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit() && text[i + 1] != u'0') {
            out += args.value(text[i + 1].digitValue() - 1);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace MessageText
