// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Sentences.h"
#include "document/SheetTable.h"
#include "image/Codeplug.h"
#include "print/SheetPdf.h"

#include <QDialog>
#include <QMap>

class AppContext;
class FileDialogs;
class Prompter;
class QComboBox;
class QRadioButton;
class QTableWidget;

/**
 * "Print Channel Card": the codeplug's pocket cards or its incident radio
 * plan (ICS 205), saved as PDF or printed. The channels' names are typed in
 * its table or loaded from a channel list, and kept for the next time.
 */
class TfChannelCard : public QDialog {
    Q_OBJECT

  public:
    /** names: the names by knob position, read and written back as the user edits them. */
    TfChannelCard(AppContext& ctx, FileDialogs& dialogs, Prompter& prompter, Codeplug codeplug,
                  QMap<int, QString>& names, QString suggestedPdf, QWidget* parent = nullptr);

    /** The sheet as chosen now: cards or the plan, with the names in the table. */
    SheetTable Sheet() const;
    SheetPdf::Kind Kind() const;
    QPageSize Paper() const;
    QTableWidget* NamesTable() const { return m_names; }

    void LoadNames();
    void SavePdf();
    void Print();

  private:
    void showNames();
    void keepNames();
    void report(const QString& error);

    AppContext& m_ctx;
    FileDialogs& m_dialogs;
    Prompter& m_prompter;
    Codeplug m_codeplug;
    QMap<int, QString>& m_kept;
    QString m_suggested;
    /** In the windows' language, as the dialog. */
    Sentences m_texts;
    QRadioButton* m_card;
    QRadioButton* m_plan;
    QComboBox* m_paper;
    QTableWidget* m_names;
};
