// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionDialog.h"

#include "base/FileDialogs.h"
#include "base/SafeFile.h"
#include "document/AppContext.h"
#include "port/PortNames.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "workflow/SessionLog.h"

#include <QDateTime>

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// m_runner takes m_messageTexts, which is declared before it and so is built first; reordering
// these declarations would hand the runner an object that is not yet built.
SessionDialog::SessionDialog(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs,
                             const char* name, const char* caption, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_prompter(prompter),
      m_messageTexts(WorkflowTexts::Load(ctx.all().AppDir, ctx.all().LanguageName)),
      m_dialogs(dialogs),
      // What stops the port opening follows LPortError, in the messages' language.
      m_runner(ctx.all().PortName, PortNames(ctx.all()), ctx.texts(), m_messageTexts) {
    DialogParts::SetUp(this, name, caption);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("pBar");
    // A range of 0 to 1 at value 0 shows an empty bar before any session, instead of the busy
    // indicator Qt shows for a 0 to 0 range.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setMinimumWidth(320);
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &m_ok);
    m_saveLog = new QPushButton("Save &Log...", this);
    m_saveLog->setObjectName("btnSaveLog");
    m_saveLog->setAutoDefault(false);
    m_saveLog->setEnabled(false); // until a session has something to tell
    // Index 0 places Save Log before OK and Cancel in the button row.
    buttons->insertWidget(0, m_saveLog);
    m_rows = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addLayout(m_rows);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(m_saveLog, &QPushButton::clicked, this, &SessionDialog::saveLog);
    // From here on, the runner alone decides when OK is available.
    connect(&m_runner, &PortSessionRunner::okEnabledChanged, m_ok, &QPushButton::setEnabled);
}

void SessionDialog::TabBeforeButtons(std::initializer_list<QWidget*> controls) {
    // Cancel is found by the object name that the OK/Cancel row gave it.
    DialogParts::TabOrder(QList<QWidget*>(controls) +
                          QList<QWidget*>{m_saveLog, m_ok, findChild<QPushButton*>("btnCancel")});
}

SessionDialog::~SessionDialog() = default;

void SessionDialog::Translate() {
    if (m_ctx.all().WindowsTranslated())
        TranslateForm(this, m_ctx.all().AppDir, m_ctx.all().LanguageName, false);
}

bool SessionDialog::OpenPort(bool flush) {
    // The flag is kept so that Run hands the same flush choice to the runner when it opens the
    // port again.
    m_flushOnOpen = flush;
    const Result<QString> opened = m_runner.Open(flush);
    if (!opened)
        PortFailed(opened.error());
    return static_cast<bool>(opened);
}

void SessionDialog::PortFailed(const QString& why) {
    // The prompt shows LPortError first, then the reason on a new line.
    m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_ctx.texts().LPortError + u'\n' + why,
                          Prompt::kInfo);
}

void SessionDialog::Run(RadioSession& session, const QString& title) {
    // m_session is set only while a session runs; the completion callback and StopSession both
    // clear it.
    m_session = &session;
    m_log.Begin(title);
    m_runner.Run(
        session, m_prompter, m_log, m_flushOnOpen,
        [this](int value, int maximum) { ShowProgress(value, maximum); },
        [this, &session](SessionOutcome outcome) {
            // The order here is: forget the session, make the log savable, show any port trouble,
            // and only then let the derived dialog handle Ended.
            m_session = nullptr;
            LogReady();
            // A session that could not open its port again says why, as the opening did.
            if (outcome == SessionOutcome::Failed &&
                session.LastTrouble().trouble == RadioSession::Trouble::PortUnavailable)
                PortFailed(m_runner.PortTrouble());
            Ended(outcome);
        });
}

void SessionDialog::ShowProgress(int value, int maximum) {
    // A maximum of 0 gives a 0 to 1 range, so the bar stays empty instead of turning into a busy
    // indicator.
    m_bar->setRange(0, std::max(maximum, 1));
    m_bar->setValue(value);
}

void SessionDialog::LogReady() {
    m_saveLog->setEnabled(true);
}

void SessionDialog::saveLog() {
    const std::optional<QString> path = m_dialogs.AskSavePath(
        FileKind::Log, QStringLiteral("qx7-%1.log").arg(objectName().mid(1).toLower()));
    // If the file dialog is cancelled, nothing is written.
    if (!path)
        return;
    const QByteArray heading =
        SessionLog::Heading(QStringLiteral("qx7"), QDateTime::currentDateTime(), {},
                            PortNames(m_ctx.all()).Described(m_ctx.all().PortName));
    // The file holds the heading followed by the log text; a failed write is shown as a prompt.
    if (const Result<void> written = SafeFile::Write(*path, heading + Log().Text()); !written)
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, written.error(), Prompt::kInfo);
}

void SessionDialog::StopSession() {
    m_runner.TellEnd(); // a session that has just ended keeps what it brought
    // The steps run in order: tell the end, abandon, forget the session, and release the port
    // last.
    m_runner.Abandon();
    m_session = nullptr;
    m_runner.Release();
}

void SessionDialog::reject() {
    // The session stops before QDialog::reject, so the port is released whichever way the dialog
    // is closed.
    StopSession();
    QDialog::reject();
}
