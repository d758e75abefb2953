// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class TMacType;

/** The application state: language, port, current model and band. */
class TALL {
  public:
    QString LanguageName;
    /** 0: windows keep their built-in texts; above 0 they translate themselves. */
    int LanguageIndex = 0;
    /** A language was chosen in Language File Setup during this run. */
    bool LanguageChosen = false;
    /**
     * Whether the windows speak the language file's texts: at start when the
     * index is above 0, and after any language is chosen, whatever its index.
     */
    bool WindowsTranslated() const { return LanguageIndex > 0 || LanguageChosen; }
    /** The language of the windows: LanguageName when they are translated, else none. */
    QString WindowLanguage() const { return WindowsTranslated() ? LanguageName : QString(); }
    bool LanguageChoice = false;
    QString PortName;
    /**
     * The folder under which the serial ports are looked at: their /dev, /sys,
     * /proc, lock folders and /etc/group. "/" is this machine; another folder
     * is a system laid out for tests or a diagnosis (QX7_SYSTEM_ROOT).
     */
    QString SystemRoot = QStringLiteral("/");
    /** Base of every file name the program builds, ending in a separator. */
    QString AppDir;
    /** The settings file the program writes; empty means SysInfo.Ini in AppDir. */
    QString SettingsFile;
    QString AppTitle;
    int ChannelCount = 0;
    QString ModelName;
    QString BandText;
    double ModelHigh = 0.0;
    double ModelLow = 0.0;
    double BandHigh = 0.0;
    double BandLow = 0.0;
    QString ModelCode;
    int PicId = 0;
    /** The codeplug in memory differs from what was last saved, opened or cleared. */
    QString HelpPrefix;
    bool TestOnline = false;
    /** Write To Radio reads the radio first and keeps its codeplug as a backup. */
    bool WriteBackup = true;
    /** Write To Radio reads the radio back after writing and compares. */
    bool WriteVerify = true;
    /** The data files opened or saved last, the latest first (RecentFiles). */
    QStringList RecentFiles;
    const TMacType* CurrentModel = nullptr;
};
