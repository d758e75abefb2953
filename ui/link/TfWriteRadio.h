// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionDialog.h"
#include "document/FieldNames.h"
#include "workflow/RadioResult.h"
#include "workflow/WorkflowTexts.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class WriteWorkflow;

/**
 * "Write data to radio": a view of the write workflow both programs share.
 * With "Back up the radio first" the radio is read before and its codeplug
 * kept in the backups folder, and the write starts only once it is kept;
 * with "Verify after writing" the radio is read back afterwards and compared
 * byte for byte with what was written. Each step is a whole session, with the
 * pause a Retry makes before the next; with both off a write is the write
 * session alone. After each radio "Write the Next Radio" writes the next,
 * each logged. With "Number the units" line 2 of each radio's message
 * carries its unit number, from the first unit on, for the row the next OK
 * starts. The dialog shows the steps, answers the questions and tells each
 * result; stopping a write half way asks first.
 */
class TfWriteRadio : public SessionDialog {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kCloseTime{300};

    /** The records to write, in order; throws CodecError for a bad cell. */
    using RecordSource = std::function<std::vector<std::pair<MapEntry, Record>>()>;

    TfWriteRadio(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs, RecordSource records,
                 FieldNames names, QWidget* parent = nullptr);
    ~TfWriteRadio() override;

    using Step = RadioResult::Step;
    /** Whether a radio's step (or the pause between two) runs, and which. */
    bool Busy() const;
    Step CurrentStep() const;
    /** Where the last backup was kept; empty before one was. */
    const QString& BackupFile() const { return m_backupFile; }
    /** The radios this dialog has written or tried, each logged. */
    int Radios() const;
    /** Where each radio is logged; the window program's log by default. */
    void SetLogFile(const QString& path) { m_logFile = path; }
    /**
     * The rules of radio services the codeplug breaks: shown before the first
     * session of a write or a row, which goes on only when the user answers
     * Yes (No is the default).
     */
    void SetFindings(QStringList findings) { m_findings = std::move(findings); }
    const SessionLog& Log() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void OkClicked() override;
    void Ended(SessionOutcome) override {}

  private:
    void startRow();
    void radioEnded(const RadioResult& result);
    void choicesChanged();
    /** The unit's fields go with "Number the units", and hold still while a row runs. */
    void unitControls();

    RecordSource m_records;
    FieldNames m_names;
    /** The workflow's texts in the windows' language: what the dialog's own lines say. */
    WorkflowTexts m_texts;
    std::unique_ptr<WriteWorkflow> m_workflow;
    QString m_backupFile;
    QCheckBox* m_backup;
    QCheckBox* m_verify;
    QCheckBox* m_unit;
    QLabel* m_unitLabel;
    QLineEdit* m_unitText;
    QLabel* m_firstUnitLabel;
    QSpinBox* m_firstUnit;
    QLabel* m_status;
    QTimer* m_closeTime;
    bool m_opened = false;
    QPushButton* m_nextRadio;
    QLabel* m_count;
    QString m_logFile;
    QStringList m_findings;
};
