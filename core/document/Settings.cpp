// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "RecentFiles.h"
#include "base/IniFile.h"
#include "model/TALL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace {

/** The section of the recent files. */
const char* const kRecentSection = "Recent";

QString installedPath(const TALL& all) {
    return all.AppDir + QLatin1String(kSettingsFile);
}

// An empty SettingsFile means no separate settings file was chosen, so the one in AppDir serves
// for both reading and writing.
QString settingsPath(const TALL& all) {
    return all.SettingsFile.isEmpty() ? installedPath(all) : all.SettingsFile;
}

} // namespace

// When the folder is writable and not an installed program's, the result is appDir/SysInfo.Ini; in
// every other case, writable or not, it is configHome/qx7/SysInfo.Ini.
QString ChooseSettingsFile(const QString& appDir, bool appDirWritable, bool installed,
                           const QString& configHome) {
    if (appDirWritable && !installed)
        return QDir(appDir).filePath(QLatin1String(kSettingsFile));
    return QDir(configHome).filePath(QStringLiteral("qx7/") + QLatin1String(kSettingsFile));
}

// Until the first write copies the settings file into place, reads fall back to the copy in
// AppDir.
QString SettingsReadPath(const TALL& all) {
    const QString file = settingsPath(all);
    return QFileInfo::exists(file) ? file : installedPath(all);
}

void ReadSettings(TALL& all) {
    const IniFile ini(SettingsReadPath(all));
    const QString section = QLatin1String(kSettingsSection);
    all.PortName = ini.value(section, "Com", "Com1");
    const QString languageId = ini.value(section, "Language_ID", "0");
    all.HelpPrefix = ini.value(section, "Help", "HQ");
    // The stored index is taken only when a language choice is offered; otherwise LanguageIndex
    // keeps its current value.
    if (all.LanguageChoice) {
        bool ok = false;
        const int index = languageId.toInt(&ok);
        all.LanguageIndex = ok ? index : 0;
    }
    bool ok = false;
    const int picId = ini.value(section, "PicID", "0").toInt(&ok);
    // The file holds the id one lower than the state: "3" gives PicId 4, and a missing or
    // unparsable value gives 1. WriteSettings subtracts the one again.
    all.PicId = ok ? picId + 1 : 1;

    // Walk the list LanguageIndex + 1 times; an index past its end leaves the name empty.
    QString rest = ini.value(section, "Language", "Chinese|English");
    QString name;
    // With "Chinese|English" and index 1, step 0 gives Chinese and leaves "English", and step 1
    // gives English and leaves "". At index 2 the name becomes "", and a negative index never
    // enters the loop.
    for (int step = 0; step <= all.LanguageIndex; ++step) {
        const int bar = rest.indexOf('|');
        if (bar >= 0) {
            name = rest.left(bar);
            rest.remove(0, bar + 1);
        } else {
            name = rest;
            rest.clear();
        }
    }
    all.LanguageName = name;
    // The write dialog's choices, in their own file; an older version kept them here.
    const IniFile choices(ChoicesFile(all));
    const QString write = QStringLiteral("Write");
    // The choices file wins, the old key in the settings file is the fallback, and "1" is the
    // default. Any value other than "0" counts as on.
    all.WriteBackup =
        choices.value(write, "Backup", ini.value(section, "Backup", "1")) != QLatin1String("0");
    all.WriteVerify =
        choices.value(write, "Verify", ini.value(section, "Verify", "1")) != QLatin1String("0");
    // The recent files, in their own file; until there is one, as an older version kept them.
    all.RecentFiles.clear();
    if (QFileInfo::exists(RecentFiles::Path())) {
        all.RecentFiles = RecentFiles::Read();
    } else {
        // Reads File1 to File<kCount> in order, dropping empty entries and any repeat of an
        // earlier one.
        for (int i = 1; i <= RecentFiles::kCount; ++i)
            if (const QString file = ini.value(kRecentSection, QStringLiteral("File%1").arg(i), "");
                !file.isEmpty() && !all.RecentFiles.contains(file))
                all.RecentFiles << file;
    }
}

// The file sits beside the settings file, not beside the read path, so it lands in the per-user
// folder even before that folder's settings file exists.
QString ChoicesFile(const TALL& all) {
    return QFileInfo(settingsPath(all)).dir().filePath(QStringLiteral("Choices.ini"));
}

namespace {

Result<void> writeKeys(const TALL& all, const QString& section,
                       const std::vector<std::pair<QString, QString>>& keys) {
    const QString file = settingsPath(all);
    // The settings file starts as a copy of the one in AppDir, so keys this writes do not drop the
    // others. The copy happens only when the target is missing and the one in AppDir exists.
    if (!QFileInfo::exists(file) && QFileInfo::exists(installedPath(all))) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile::copy(installedPath(all), file);
    }
    IniFile ini(file);
    // Stops at the first key that fails and returns that failure; keys before it stay written.
    for (const auto& [key, value] : keys)
        if (Result<void> written = ini.setValue(section, key, value); !written)
            return written;
    return Result<void>::Ok();
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Result<void> WriteSettings(const TALL& all) {
    // Only these three keys are written. Language, Help and the recent files are left as they are
    // in the file.
    return writeKeys(all, kSettingsSection,
                     {{"Com", all.PortName},
                      {"Language_ID", QString::number(all.LanguageIndex)},
                      {"PicID", QString::number(all.PicId - 1)}});
}

Result<void> WriteSafeWriteSettings(const TALL& all) {
    const QString file = ChoicesFile(all);
    // The folder is created because the choices file may sit in a per-user folder that does not
    // exist yet. Unlike writeKeys, nothing is copied from AppDir.
    QDir().mkpath(QFileInfo(file).absolutePath());
    IniFile ini(file);
    for (const auto& [key, on] :
         {std::pair{"Backup", all.WriteBackup}, {"Verify", all.WriteVerify}})
        if (Result<void> written = ini.setValue(QStringLiteral("Write"), key, flag(on)); !written)
            return written;
    return Result<void>::Ok();
}

QStringList SplitBarList(QString text) {
    QStringList entries;
    // "a||b|" gives "a", "", "b": the loop ends as soon as the text is empty, so a trailing bar
    // adds nothing. An empty input gives an empty list.
    while (!text.isEmpty()) {
        const int bar = text.indexOf('|');
        if (bar < 0) {
            entries.append(text);
            text.clear();
        } else {
            entries.append(text.left(bar));
            text.remove(0, bar + 1);
        }
    }
    return entries;
}
