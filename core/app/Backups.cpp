// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backups.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Backups {

// The path is only composed here; the folder is not created.
QString Folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qx7/backups"));
}

// The model code keeps only letters and digits, and the band text also keeps dots and dashes.
// Either one emptied by this filtering is replaced by "radio" or "band", so the name always has
// three parts.
QString NewPath(const QString& folder, const Codeplug& codeplug, const QDateTime& time) {
    // Only letters, digits, dots and dashes of the band text: "450 - 470MHz" is "450-470MHz".
    QString band = codeplug.bandText;
    band.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")));
    QString code = codeplug.modelCode;
    code.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    const QString stem = QStringLiteral("%1_%2_%3")
                             .arg(code.isEmpty() ? QStringLiteral("radio") : code,
                                  band.isEmpty() ? QStringLiteral("band") : band,
                                  time.toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".dat"));
    // Numbering starts at 2: stem.dat, then stem_2.dat, stem_3.dat. A broken symlink counts as
    // taken because `exists()` is false for it while `isSymLink()` is true.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.dat").arg(stem).arg(n));
    return path;
}

} // namespace Backups
