// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

/**
 * The data files opened or saved last, the latest first, kept in a file of
 * their own in the user's state folder ($XDG_STATE_HOME/qx7/recent-files,
 * one path a line), apart from the settings. Every change is made to the
 * file as it is now, under a lock, so that a window keeps what another added
 * meanwhile.
 */
namespace RecentFiles {

/** How many files the list keeps. */
inline constexpr int kCount = 8;

/** $XDG_STATE_HOME/qx7/recent-files (by default ~/.local/state/qx7/recent-files). */
QString Path();
/** The list as the file holds it now; empty without a file. */
QStringList Read(const QString& path = Path());
/** path (made absolute) heads the list, no file twice, at most kCount; the list written. */
Result<QStringList> Add(const QString& file, const QString& path = Path());
/** path leaves the list (a file that is gone); the list written. */
Result<QStringList> Remove(const QString& file, const QString& path = Path());
/** The list after path was opened or saved: path first, no file twice, at most kCount. */
QStringList With(QStringList files, const QString& file);

} // namespace RecentFiles
