// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "image/Codeplug.h"
#include "image/MemoryMap.h"
#include "image/Record.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

class TFrqList;

/**
 * Where the backups of a write go, and how each is kept: the radio's records
 * as it gave them, in a data file that never replaces another file. In the
 * window program's folder each backup is named by model, band and time; at a
 * path of the user's, a name that is taken gets the next free number
 * ("old-001.dat"), and in a row every radio's is numbered, after the numbers
 * already in the folder.
 */
class BackupFiles {
  public:
    /** $XDG_DATA_HOME/qx7/backups (by default ~/.local/share/qx7/backups). */
    static QString DefaultFolder();

    /** Backups named by model, band and time in folder. */
    static BackupFiles InFolder(const QString& folder);
    /** Backups at path; numbered, every one gets a number (a row of radios). */
    static BackupFiles AtPath(const QString& path, bool numbered);

    /**
     * Keeps a radio's records (a read's, with their map entries) under the
     * header of codeplug, their decoding, in a file no other backup or file
     * had; gives its path, or why it could not be kept. time names the file in
     * the folder; the header has the save time every save has.
     */
    Result<QString> Keep(const Codeplug& codeplug,
                         const std::vector<std::pair<MapEntry, Record>>& records,
                         const TFrqList& bands, const QDateTime& time) const;

    /** The name a backup of codeplug at time gets in folder:
     * "8524_450-470MHz_2024-06-05_140709.dat". */
    static QString NameInFolder(const Codeplug& codeplug, const QDateTime& time);
    /** "old-004.dat" for path "old.dat": the number after the highest in its folder. */
    static QString NextNumbered(const QString& path);

  private:
    BackupFiles(QString place, bool folder, bool numbered)
        : m_place(std::move(place)), m_folder(folder), m_numbered(numbered) {}
    /** The name to try first. */
    QString candidate(const Codeplug& codeplug, const QDateTime& time, int attempt) const;

    QString m_place;
    bool m_folder;
    bool m_numbered;
};
