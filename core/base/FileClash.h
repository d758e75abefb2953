// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/**
 * No output of a command replaces one of its inputs or another of its
 * outputs: the files are compared as files, so the same file reached through
 * a link, a hard link or another spelling of its path counts as the same.
 */
namespace FileClash {

/** A file a command reads or writes, with what the command calls it ("the backup"). */
struct Role {
    QString what;
    QString path;
};

/** Whether two paths name one file (a path that does not exist yet: by its folder and name). */
bool Same(const QString& a, const QString& b);

/**
 * The first output that is an input or an earlier output, as one sentence
 * naming both ("The backup mine.dat is the data file mine.dat: give another
 * file."); empty when none is. Empty paths are left out.
 */
QString Check(const QList<Role>& inputs, const QList<Role>& outputs);

} // namespace FileClash
