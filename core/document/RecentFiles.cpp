// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"

#include "base/MessageText.h"
#include "base/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

namespace RecentFiles {

namespace {

/** A list of paths is small: no more than this is ever read of the file. */
constexpr qint64 kLimit = 64 * 1024;

/** Changes the list as the file holds it now, one program at a time. */
Result<QStringList> change(const QString& path,
                           const std::function<QStringList(QStringList)>& how) {
    // The folder is made first so that both the lock file and the list can be created in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString lockPath = path + QStringLiteral(".lock");
    // The lock is a sibling file held with flock. If it cannot be opened, the change still goes
    // ahead without the lock.
    const int lock =
        ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0)
        ::flock(lock, LOCK_EX);
    // The read, the change and the write all happen under the lock, so a path another process
    // added meanwhile is read back rather than overwritten.
    const QStringList files = how(Read(path));
    QByteArray text;
    for (const QString& f : files)
        text += QFile::encodeName(f) + '\n';
    const Result<void> written = SafeFile::Write(path, text);
    // The lock is released only after the write, whether or not the write succeeded.
    if (lock >= 0)
        ::close(lock);
    if (!written)
        return Result<QStringList>::Failure(written.error());
    return files;
}

} // namespace

QString Path() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require, and the home
    // default is used.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QStringLiteral("qx7/recent-files"));
}

QStringList Read(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    const Result<QByteArray> text = SafeFile::Read(path, kLimit, true);
    if (!text)
        return {};
    QStringList files;
    // Lines are trimmed, and blank lines, repeats and entries beyond kCount are dropped, so a
    // hand-edited file still yields at most kCount distinct paths.
    for (const QByteArray& line : text->split('\n'))
        if (const QString file = QFile::decodeName(line.trimmed());
            !file.isEmpty() && !files.contains(file) && files.size() < kCount)
            files << file;
    return files;
}

QStringList With(QStringList files, const QString& file) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // Example: [a, b] with b saved again gives [b, a]. The old entry is removed first so that the
    // path appears only once.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kCount)
        files.removeLast();
    return files;
}

Result<QStringList> Add(const QString& file, const QString& path) {
    return change(path, [&file](QStringList files) { return With(std::move(files), file); });
}

Result<QStringList> Remove(const QString& file, const QString& path) {
    return change(path, [&file](QStringList files) {
        // The argument is made absolute before comparing, so a relative path still matches the
        // absolute entries that With stores.
        files.removeAll(QFileInfo(file).absoluteFilePath());
        return files;
    });
}

} // namespace RecentFiles
