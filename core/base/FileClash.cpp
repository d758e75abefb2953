// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileClash.h"

#include "MessageText.h"
#include "Sentences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace FileClash {

namespace {

/** The file a path stands for: its device and inode when it exists. */
bool identify(const QString& path, dev_t& device, ino_t& inode) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

/** A path with its folder's links resolved; a link at the end is followed as a save follows it. */
QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (const QString whole = info.canonicalFilePath(); !whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

} // namespace

bool Same(const QString& a, const QString& b) {
    dev_t deviceA = 0, deviceB = 0;
    ino_t inodeA = 0, inodeB = 0;
    const bool hasA = identify(a, deviceA, inodeA);
    const bool hasB = identify(b, deviceB, inodeB);
    if (hasA && hasB)
        return deviceA == deviceB && inodeA == inodeB;
    if (hasA != hasB)
        return false; // one of them is not there yet: it is no file the other is
    return resolved(a) == resolved(b);
}

QString Check(const QList<Role>& inputs, const QList<Role>& outputs) {
    QList<Role> before = inputs;
    for (const Role& out : outputs) {
        if (out.path.isEmpty())
            continue;
        for (const Role& other : before) {
            if (other.path.isEmpty() || !Same(out.path, other.path))
                continue;
            QString sentence =
                Say(Sentences::SameFile, {out.what, MessageText::Path(out.path), other.what,
                                          MessageText::Path(other.path)});
            sentence[0] = sentence[0].toUpper();
            return sentence;
        }
        before << out;
    }
    return {};
}

} // namespace FileClash
