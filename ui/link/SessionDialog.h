// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Prompter.h"
#include "port/PortSessionRunner.h"
#include "session/RadioSession.h"
#include "workflow/SessionLog.h"

#include <QDialog>

class AppContext;
class FileDialogs;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

/**
 * What the read and the write dialog share: the progress bar, OK and Cancel,
 * "Save Log...", and the runner of the dialog's sessions on its port. The
 * dialog never freezes: a session runs on the event loop, and closing the
 * dialog ends it at once and releases the port. A derived dialog owns its
 * sessions and ends them (StopSession) before they go.
 */
class SessionDialog : public QDialog {
    Q_OBJECT

  public:
    SessionDialog(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs, const char* name,
                  const char* caption, QWidget* parent);
    ~SessionDialog() override;

    QProgressBar* Progress() const { return m_bar; }
    QPushButton* OkButton() const { return m_ok; }
    /** True while a session runs or one of its timers does, the pause between sessions too. */
    bool SessionActive() const { return m_runner.Running() || m_runner.ActiveTimers() > 0; }
    /** True while the port is open. */
    bool PortOpen() const { return m_runner.PortOpen(); }
    /** What "Save Log..." saves: the sessions the last OK started. */
    virtual const SessionLog& Log() const { return m_log; }

  protected:
    /** Translates the dialog, once its own controls are made (the end of a constructor). */
    void Translate();
    /** The rows between the progress bar and the buttons, for a dialog's own controls. */
    QVBoxLayout* Rows() const { return m_rows; }
    /** Tab visits controls, in their order, before the buttons (Save Log..., OK, Cancel). */
    void TabBeforeButtons(std::initializer_list<QWidget*> controls);
    /** Opens the chosen port; on failure shows why and returns false. */
    bool OpenPort(bool flush);
    /** Shows that the port could not be opened: LPortError, then why. */
    void PortFailed(const QString& why);
    /** Starts (or restarts) a session; its log begins with title. */
    void Run(RadioSession& session, const QString& title);
    /** Ends a running session at once and releases the port. */
    void StopSession();
    /** Every way of closing the dialog ends here: the session stops, the port closes. */
    void reject() override;
    /** A session Run started ended; Completed, Failed, Refused or Cancelled. */
    virtual void Ended(SessionOutcome outcome) = 0;
    virtual void OkClicked() = 0;
    PortSessionRunner& Runner() { return m_runner; }
    /** Shows the progress of a session. */
    void ShowProgress(int value, int maximum);
    /** "Save Log..." becomes available: there is something to tell. */
    void LogReady();

    AppContext& m_ctx;
    Prompter& m_prompter;
    SessionLog m_log;
    /** The workflow's texts in the messages' language: what the message boxes say. */
    const WorkflowTexts m_messageTexts;

  private:
    void saveLog();

    FileDialogs& m_dialogs;
    PortSessionRunner m_runner;
    QProgressBar* m_bar;
    QPushButton* m_ok;
    QPushButton* m_saveLog;
    QVBoxLayout* m_rows;
    bool m_flushOnOpen = false;
    RadioSession* m_session = nullptr;
};
