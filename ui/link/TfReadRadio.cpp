// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfReadRadio.h"

#include "base/MessageText.h"
#include "document/AppContext.h"

#include <QPushButton>

TfReadRadio::TfReadRadio(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs, QWidget* parent)
    : SessionDialog(ctx, prompter, dialogs, "fReadRadio", "Read data From radio", parent),
      m_session(ctx.models(), ctx.bands()) {
    Translate();
}

// The base destructor runs only after m_session has been destroyed, so the session must be stopped
// here.
TfReadRadio::~TfReadRadio() {
    StopSession(); // while the session is still there
}

void TfReadRadio::showEvent(QShowEvent* event) {
    SessionDialog::showEvent(event);
    // The port opens on the first show only, with a flush.
    if (m_opened)
        return;
    m_opened = true;
    m_result.reset();
    OpenPort(true); // on failure the dialog stays open
}

void TfReadRadio::OkClicked() {
    // The previous result and log are cleared, so ReadResult and Log describe only the read this
    // OK starts.
    m_result.reset();
    m_log.Clear();
    Run(m_session,
        QStringLiteral("read session on %1").arg(MessageText::Quoted(m_ctx.all().PortName)));
}

void TfReadRadio::Ended(SessionOutcome outcome) {
    // Only a completed read fills the result and the records; after any other outcome the result
    // stays empty.
    if (outcome == SessionOutcome::Completed) {
        m_result = m_session.ReadResult();
        m_records = m_session.ReadRecords();
    }
}
