// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgrammedLog.h"

#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProgrammedLog {

namespace {

// With units the header gains a trailing Unit column; both forms end in CR LF.
QByteArray headerLine(bool units = false) {
    return Header(units).toUtf8() + "\r\n";
}

/** Whether the first bytes of a file are one of the log's header lines. */
bool isHeader(const QByteArray& head) {
    // The plain header with its CR LF is not a prefix of the one with units, so each is checked on
    // its own.
    return head.startsWith(headerLine(false)) || head.startsWith(headerLine(true));
}

Result<void> failed(const QString& path, const QString& why) {
    return Result<void>::Failure(Say(Sentences::LogCannot, {MessageText::Path(path), why}));
}

QString notALog(const QString& path) {
    return Say(Sentences::LogNotOurs, {MessageText::Path(path), Header()});
}

/** The file's first bytes: as many as the longer header line has. */
QByteArray firstBytes(int fd) {
    // pread at offset 0 leaves the descriptor's append position alone; a failed or short read
    // gives fewer or no bytes, and an empty head matches no header.
    QByteArray head(static_cast<qsizetype>(headerLine(true).size()), '\0');
    const ssize_t n = ::pread(fd, head.data(), static_cast<size_t>(head.size()), 0);
    head.truncate(n > 0 ? static_cast<qsizetype>(n) : 0);
    return head;
}

// Writes until every byte is out, retrying a write a signal interrupted; any other failure, or a
// write of nothing, gives false.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qx7/programmed.csv"));
}

QString Header(bool units) {
    return units ? QStringLiteral("Time,Port,Model,Identity,Backup,Result,Unit")
                 : QStringLiteral("Time,Port,Model,Identity,Backup,Result");
}

QString Line(const ProgrammedRadio& radio) {
    QStringList fields{radio.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       radio.port,
                       radio.modelCode,
                       MessageText::Path(radio.identity), // its control characters escaped,
                       radio.backup,
                       radio.result};
    // The Unit field is added only when the radio has one, the same test Append uses to pick the
    // header of a new log.
    if (!radio.unit.isEmpty())
        fields << radio.unit;
    // Every field goes through CSV quoting, so a comma or quote in a port name or backup path
    // stays inside its field.
    for (QString& f : fields)
        f = CsvReader::Quote(f);
    return fields.join(u',');
}

Result<void> Check(const QString& path) {
    // A path that is not writable fails only when the file exists; a missing file is left for
    // Append to create.
    if (const QString why = SafeFile::WhyNotWritable(path);
        !why.isEmpty() && QFileInfo::exists(path))
        return failed(path, why);
    QFile file(path);
    if (!file.exists())
        return Result<void>::Ok();
    if (!file.open(QIODevice::ReadOnly))
        return failed(path, file.errorString());
    // At most as many bytes as the longer header line are read; an empty file passes as a log.
    const QByteArray head = file.read(headerLine(true).size());
    if (!head.isEmpty() && !isHeader(head))
        return Result<void>::Failure(notALog(path) + u'.');
    return Result<void>::Ok();
}

Result<void> Append(const QString& path, const ProgrammedRadio& radio) {
    if (const QString why = SafeFile::WhyNotWritable(path); !why.isEmpty()) {
        // A folder that does not exist yet is made; anything else stops here.
        if (QFileInfo::exists(QFileInfo(path).absolutePath()) ||
            !QDir().mkpath(QFileInfo(path).absolutePath()))
            return failed(path, why);
    }
    // O_APPEND puts each write at the current end even when another program has grown the file;
    // 0644 applies only when the file is created.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return failed(path, QString::fromLocal8Bit(std::strerror(errno)));
    // Another program may be adding its line: one at a time, each whole.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The size is taken after the lock, so it already includes any line another writer has
    // finished.
    struct stat st {};
    ::fstat(fd, &st);
    QByteArray bytes;
    // An empty file, new or left empty, first gets the header; it has the Unit column only if this
    // radio has a unit.
    if (st.st_size == 0) {
        bytes = headerLine(!radio.unit.isEmpty());
    } else {
        if (!isHeader(firstBytes(fd))) {
            ::close(fd);
            return Result<void>::Failure(notALog(path) + u'.');
        }
        // Starts as a newline so that a failed read adds no line break.
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            bytes = "\r\n"; // a line cut short (a crash) ends before this one
    }
    bytes += Line(radio).toUtf8() + "\r\n";
    const bool written = writeAll(fd, bytes);
    // errno is kept before close, which may change it, so the message names the write's failure.
    const int error = errno;
    ::close(fd); // the lock goes with it
    if (!written)
        return failed(path, QString::fromLocal8Bit(std::strerror(error)));
    return Result<void>::Ok();
}

} // namespace ProgrammedLog
