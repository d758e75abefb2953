// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

struct TALL;

/**
 * File > Recent Files: the data files opened and saved last, "&1 radio.dat"
 * with the whole path as the tip, from the list every window of this user
 * shares (the list's own file holds it; what another window added stays).
 */
class RecentMenu : public QMenu {
    Q_OBJECT

  public:
    RecentMenu(TALL& all, QWidget* parent);

    /** A file was opened or saved: it becomes the first of the list. */
    void Remember(const QString& file);
    /** A file that could not be opened and is gone leaves the list. */
    void ForgetIfGone(const QString& path);

  signals:
    /** A file of the list was chosen. */
    void chosen(const QString& file);

  private:
    void fill();

    TALL& m_all;
};
