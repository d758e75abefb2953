// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CodeplugCheck.h"

#include <QDialog>

class AppContext;
class QLabel;
class QListWidget;

/**
 * "Check Codeplug": what the codeplug in the window must change to keep the
 * rules of the radio services its channels use, one line a change, with the
 * notes below. Choosing a line makes the cell to change current in the
 * channel table.
 */
class TfCheck : public QDialog {
    Q_OBJECT

  public:
    TfCheck(AppContext& ctx, const CodeplugCheck::Outcome& outcome, QWidget* parent = nullptr);

    QListWidget* Findings() const { return m_list; }
    QString ResultText() const;
    QString NotesText() const;

  signals:
    /** A finding was chosen: its channel and the column to change (from 1). */
    void channelChosen(int channel, int column);

  private:
    QLabel* m_result;
    QLabel* m_notes;
    QListWidget* m_list;
};
