// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupFiles.h"

#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/DataFile.h"
#include "model/TMacType.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

/** How many names a backup tries before it gives up (files made meanwhile by others). */
constexpr int kAttempts = 1000;

/** "old" and ".dat" of "old.dat"; "old" and "" of "old". */
std::pair<QString, QString> stemAndSuffix(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return {info.completeBaseName(), suffix};
}

} // namespace

QString BackupFiles::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qx7/backups"));
}

BackupFiles BackupFiles::InFolder(const QString& folder) {
    return BackupFiles(folder, true, false);
}

BackupFiles BackupFiles::AtPath(const QString& path, bool numbered) {
    return BackupFiles(path, false, numbered);
}

QString BackupFiles::NameInFolder(const Codeplug& codeplug, const QDateTime& time) {
    // Only letters, digits, dots and dashes of the band text: "450 - 470MHz" is "450-470MHz";
    // a band the model does not have (a blank radio's) names none.
    QString band = codeplug.model && !codeplug.model->Bands.contains(codeplug.bandText)
                       ? QString()
                       : codeplug.bandText;
    band.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")));
    QString code = codeplug.modelCode;
    code.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return QStringLiteral("%1_%2_%3.dat")
        .arg(code.isEmpty() ? QStringLiteral("radio") : code,
             band.isEmpty() ? QStringLiteral("band") : band,
             time.toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
}

QString BackupFiles::NextNumbered(const QString& path) {
    const QFileInfo info(path);
    const auto [stem, suffix] = stemAndSuffix(path);
    const QRegularExpression numbered(
        QStringLiteral("^%1-(\\d{3,})%2$")
            .arg(QRegularExpression::escape(stem), QRegularExpression::escape(suffix)));
    int highest = 0;
    const QDir folder(info.absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (const auto m = numbered.match(name); m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    const QString name =
        QStringLiteral("%1-%2%3").arg(stem).arg(highest + 1, 3, 10, QLatin1Char('0')).arg(suffix);
    // A path given as a bare name stays one: "old-001.dat", not "./old-001.dat".
    return info.path() == QLatin1String(".") && !path.startsWith(QLatin1String("./"))
               ? name
               : QDir(info.path()).filePath(name);
}

QString BackupFiles::candidate(const Codeplug& codeplug, const QDateTime& time, int attempt) const {
    if (m_folder) {
        const QDir dir(m_place);
        const QString name = NameInFolder(codeplug, time);
        return attempt == 0
                   ? dir.filePath(name)
                   : dir.filePath(
                         QStringLiteral("%1_%2.dat").arg(name.chopped(4)).arg(attempt + 1));
    }
    if (!m_numbered && attempt == 0)
        return m_place;
    return NextNumbered(m_place);
}

Result<QString> BackupFiles::Keep(const Codeplug& codeplug,
                                  const std::vector<std::pair<MapEntry, Record>>& records,
                                  const TFrqList& bands, const QDateTime& time) const {
    if (m_folder)
        QDir().mkpath(m_place);
    // The header's save time as every save has it (SOURCE_DATE_EPOCH for reproducible files).
    const QByteArray bytes = DataFile::FromRecords(codeplug, records, bands, DataFile::SaveTime());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = candidate(codeplug, time, attempt);
        const Result<void> kept = SafeFile::WriteNew(path, bytes);
        if (kept)
            return path;
        if (kept.code() != SafeFile::Exists)
            return Result<QString>::Failure(kept.error());
    }
    return Result<QString>::Failure(Say(Sentences::BackupNoName, {m_place}));
}
