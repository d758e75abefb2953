// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include "MessageText.h"
#include "Sentences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace SafeFile {

namespace {

constexpr int kMaxLinks = 40; // as the system's own limit on links in a path

/** What a path that is no regular file is, in words. */
QString kindOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Say(Sentences::KindNoFile);
    if (S_ISDIR(st.st_mode))
        return Say(Sentences::KindFolder);
    if (S_ISFIFO(st.st_mode))
        return Say(Sentences::KindFifo);
    if (S_ISCHR(st.st_mode))
        return Say(Sentences::KindCharDevice);
    if (S_ISBLK(st.st_mode))
        return Say(Sentences::KindBlockDevice);
    if (S_ISSOCK(st.st_mode))
        return Say(Sentences::KindSocket);
    return Say(Sentences::KindNoFile);
}

/**
 * The path a write goes to: the file a chain of links names, or path itself;
 * empty for a chain that never ends (links that name one another).
 */
QString finalPath(const QString& path) {
    QString at = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            return at;
        at = info.symLinkTarget(); // absolute, relative links resolved
    }
    return {};
}

QString describe(qint64 limit) {
    return limit % (1024 * 1024) == 0
               ? Say(Sentences::SizeMegabytes, {QString::number(limit / (1024 * 1024))})
               : MessageText::Bytes(limit);
}

} // namespace

QString WhyNotWritable(const QString& path) {
    const QString target = finalPath(path);
    if (target.isEmpty())
        return Say(Sentences::LinkLoop);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return Say(Sentences::NotAFile, {kindOf(target)});
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return Say(Sentences::NoFolder, {MessageText::Path(folder.absoluteFilePath())});
    if (!folder.isWritable())
        return Say(Sentences::FolderReadOnly, {MessageText::Path(folder.absoluteFilePath())});
    return {};
}

Result<void> Write(const QString& path, const QByteArray& bytes) {
    const auto refused = [&path](const QString& why) {
        return Result<void>::Failure(Say(Sentences::CannotWrite, {MessageText::Path(path), why}));
    };
    if (const QString why = WhyNotWritable(path); !why.isEmpty())
        return refused(why);
    // Unbuffered: a buffered write would report a full disk only while the
    // file is committed, too late for the temporary file to be dropped, and
    // an empty file would replace the old one.
    QSaveFile file(finalPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refused(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return refused(why);
    }
    if (!file.commit())
        return refused(file.errorString());
    return Result<void>::Ok();
}

Result<void> WriteNew(const QString& path, const QByteArray& bytes) {
    const auto refused = [&path](const QString& why, int code = Other) {
        return Result<void>::Failure(Say(Sentences::CannotWrite, {MessageText::Path(path), why}),
                                     code);
    };
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
        return refused(Say(Sentences::NameTaken), Exists);
    if (const QString why = WhyNotWritable(path); !why.isEmpty())
        return refused(why);
    // The name is taken when the file is made, or not at all.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return QFileInfo::exists(path) ? refused(Say(Sentences::NameTaken), Exists)
                                       : refused(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.remove();
        return refused(why);
    }
    file.close();
    return Result<void>::Ok();
}

Result<QByteArray> Read(const QString& path, qint64 limit, bool cutShort) {
    const QString file = MessageText::Path(path);
    if (QFileInfo(path).isDir())
        return Result<QByteArray>::Failure(Say(Sentences::ReadFolder, {file}));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        // The common reasons in the user's language; the system's words for the others.
        const QFileInfo info(path);
        const QString why = !info.exists() && !info.isSymLink()   ? Say(Sentences::NoSuchFile)
                            : info.exists() && !info.isReadable() ? Say(Sentences::NoReadPermission)
                                                                  : in.errorString();
        return Result<QByteArray>::Failure(Say(Sentences::CannotOpen, {file, why}));
    }
    // One byte more than allowed tells a larger input from one of the limit;
    // a pipe or a FIFO gives its bytes in pieces.
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray piece = in.read(limit + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (in.error() != QFileDevice::NoError)
        return Result<QByteArray>::Failure(Say(Sentences::CannotRead, {file, in.errorString()}));
    if (bytes.size() > limit) {
        if (!cutShort)
            return Result<QByteArray>::Failure(Say(Sentences::TooLarge, {file, describe(limit)}));
        bytes.truncate(static_cast<qsizetype>(limit));
    }
    return bytes;
}

} // namespace SafeFile
