// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentMenu.h"

#include "document/RecentFiles.h"
#include "model/TALL.h"

#include <QFileInfo>

RecentMenu::RecentMenu(TALL& all, QWidget* parent)
    : QMenu(QStringLiteral("Recent &Files"), parent), m_all(all) {
    setObjectName("RecentFiles");
    fill();
}

// Rebuilds the whole submenu from m_all.RecentFiles after every change to the list. Items are
// numbered from 1: the third file shows as "&3 name.dat", with its full path as both tool tip and
// status tip.
void RecentMenu::fill() {
    clear();
    const QStringList& files = m_all.RecentFiles;
    for (int i = 0; i < files.size(); ++i) {
        QAction* action =
            addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
        action->setToolTip(files[i]);
        action->setStatusTip(files[i]);
        const QString file = files[i];
        // The path is captured by value, so the slot does not read the list again when it fires.
        connect(action, &QAction::triggered, this, [this, file] { emit chosen(file); });
    }
    // An empty list leaves the submenu in place but disabled.
    setEnabled(!files.isEmpty());
}

void RecentMenu::Remember(const QString& file) {
    // Added to the list as the file of the list holds it now: another window's files stay.
    if (const Result<QStringList> files = RecentFiles::Add(file))
        m_all.RecentFiles = *files;
    else
        m_all.RecentFiles = RecentFiles::With(m_all.RecentFiles, file);
    fill();
}

void RecentMenu::ForgetIfGone(const QString& path) {
    // Only a path that no longer exists and is in the list, compared by its absolute path, is
    // removed. A file that failed to open but still exists stays listed.
    if (QFileInfo::exists(path) || !m_all.RecentFiles.contains(QFileInfo(path).absoluteFilePath()))
        return;
    // If Remove fails, the list is left as it was, and the menu is still refilled.
    if (const Result<QStringList> files = RecentFiles::Remove(path))
        m_all.RecentFiles = *files;
    fill();
}
