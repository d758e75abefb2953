// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/Record.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>

/** A record from hexadecimal bytes such as "50 62 25 46 FF ...". */
inline Record RecordFromHex(const char* hex) {
    // The spaces are removed before decoding, so "50 62" and "5062" give the same bytes.
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    Record r{};
    // At most kRecordSize bytes are copied. Shorter input leaves the rest of the zero-initialised
    // record at zero, and longer input is cut off.
    for (int i = 0; i < kRecordSize && i < bytes.size(); ++i)
        r[static_cast<size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return r;
}

inline QString RecordToHex(const Record& r) {
    // The output is uppercase hex with spaces, the same form RecordFromHex reads.
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(r.data()), kRecordSize).toHex(' ').toUpper());
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Failing to open throws, so a test cannot go on against a file that was never written.
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write test file");
    f.write(bytes);
}

inline QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be read gives an empty array, just like an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The quotes make an empty string or surrounding spaces visible in GoogleTest messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
