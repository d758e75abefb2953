// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgrammedLog.h"

#include "MessageText.h"
#include "SafeFile.h"
#include "image/CsvReader.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace ProgrammedLog {

namespace {

/** A log is read back no further than this before a line is added (years of rows). */
constexpr qint64 kLogLimit = 64 * 1024 * 1024;

} // namespace

QString DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qx7/programmed.csv"));
}

QString Header() {
    return QStringLiteral("Time,Port,Model,Identity,Backup,Result");
}

// The time is written without a zone and the identity with its control characters escaped. Every
// field is CSV-quoted before joining, so commas inside a field are kept.
QString Line(const ProgrammedRadio& radio) {
    QStringList fields{radio.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       radio.port,
                       radio.modelCode,
                       MessageText::Path(radio.identity), // its control characters escaped,
                       radio.backup,
                       radio.result};
    for (QString& f : fields)
        f = CsvReader::Quote(f);
    return fields.join(u',');
}

// The whole old log is read, up to `kLogLimit`, and written back with one more line through
// `SafeFile::Write`. A last line without a newline gets CRLF first so the new line does not join
// it. A new file gets its parent folders and the header. Every line ends in CRLF.
Result<void> Append(const QString& path, const ProgrammedRadio& radio) {
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        // A failed read returns its error and leaves the log unwritten.
        const Result<QByteArray> old = SafeFile::Read(path, kLogLimit);
        if (!old)
            return Result<void>::Failure(old.error());
        bytes = *old;
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        bytes = Header().toUtf8() + "\r\n";
    }
    bytes += Line(radio).toUtf8() + "\r\n";
    return SafeFile::Write(path, bytes);
}

} // namespace ProgrammedLog
