// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfWriteRadio.h"

#include "base/MessageText.h"
#include "base/Prompter.h"
#include "base/Sentences.h"
#include "document/AppContext.h"
#include "document/Settings.h"
#include "image/Record.h"
#include "model/UnitLine.h"
#include "widgets/DialogParts.h"
#include "workflow/BackupFiles.h"
#include "workflow/ProgrammedLog.h"
#include "workflow/WriteWorkflow.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using T = WorkflowTexts;

// The backup and verify boxes start from the saved WriteBackup and WriteVerify settings. Their
// toggled signals are connected only after setChecked has run, so setting up the dialog never
// writes those settings back.
TfWriteRadio::TfWriteRadio(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs,
                           RecordSource records, FieldNames names, QWidget* parent)
    : SessionDialog(ctx, prompter, dialogs, "fWriteRadio", "Write data to radio", parent),
      m_records(std::move(records)), m_names(std::move(names)),
      // The texts the windows speak: built-in English until a language is chosen.
      m_texts(WorkflowTexts::Load(ctx.all().AppDir, ctx.all().WindowLanguage())) {
    // A single-shot timer of kCloseTime that closes the dialog. showEvent starts it when the port
    // does not open, and reject stops it so it cannot fire once the dialog is already going.
    m_closeTime = new QTimer(this);
    m_closeTime->setObjectName("CloseTime");
    m_closeTime->setSingleShot(true);
    m_closeTime->setInterval(kCloseTime);
    connect(m_closeTime, &QTimer::timeout, this, &QDialog::close);

    m_backup = new QCheckBox("&Back up the radio first", this);
    m_backup->setObjectName("cbBackup");
    m_backup->setChecked(ctx.all().WriteBackup);
    m_verify = new QCheckBox("&Verify after writing", this);
    m_verify->setObjectName("cbVerify");
    m_verify->setChecked(ctx.all().WriteVerify);
    // Numbered units: line 2 of each radio's message with its number in the row.
    m_unit = new QCheckBox("Number the &units", this);
    m_unit->setObjectName("cbUnit");
    m_unitLabel = new QLabel("Line &2:", this);
    m_unitLabel->setObjectName("lUnit");
    m_unitText = new QLineEdit(this);
    m_unitText->setObjectName("edUnit");
    m_unitLabel->setBuddy(m_unitText);
    m_firstUnitLabel = new QLabel("Fi&rst unit:", this);
    m_firstUnitLabel->setObjectName("lFirstUnit");
    m_firstUnit = new QSpinBox(this);
    m_firstUnit->setObjectName("seFirstUnit");
    // The upper bound is the one radioEnded clamps the next first unit to, so the advanced value
    // always stays inside the spin box's range.
    m_firstUnit->setRange(1, UnitLine::kLastNumber);
    m_firstUnitLabel->setBuddy(m_firstUnit);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(m_unitLabel);
    unitRow->addWidget(m_unitText, 1);
    unitRow->addWidget(m_firstUnitLabel);
    unitRow->addWidget(m_firstUnit);
    auto* folderLabel = new QLabel("Backups:", this);
    folderLabel->setObjectName("lBackups");
    // Selectable, so the backups path can be copied even where "Open Folder" cannot launch
    // anything.
    auto* folder = new QLabel(QDir::toNativeSeparators(BackupFiles::DefaultFolder()), this);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* openFolder = new QPushButton("Open &Folder", this);
    openFolder->setObjectName("btnBackups");
    // Without auto-default, Enter still goes to the dialog's default button while this button has
    // the focus, instead of opening the folder.
    openFolder->setAutoDefault(false);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(folder, 1);
    folderRow->addWidget(openFolder);
    m_status = new QLabel(this);
    m_status->setObjectName("lStatus");
    m_status->setWordWrap(true);
    // A row of radios: after each one, the same codeplug goes to the next.
    m_count = new QLabel(this);
    m_count->setObjectName("lCount");
    // Stays hidden until the first radio of a row ends and radioEnded fills it in.
    m_count->hide();
    m_nextRadio = new QPushButton("Write the &Next Radio", this);
    m_nextRadio->setObjectName("btnNext");
    // Shown only when the workflow emits nextRadioWanted.
    m_nextRadio->hide();
    // Goes through OkClicked, which calls NextRadio while the row's workflow has not ended and
    // starts a new row once it has.
    connect(m_nextRadio, &QPushButton::clicked, this, [this] { OkClicked(); });
    // SetLogFile may replace this before OK; startRow reads it only when a row starts.
    m_logFile = ProgrammedLog::DefaultPath();
    Rows()->addWidget(m_backup);
    Rows()->addWidget(m_verify);
    Rows()->addWidget(m_unit);
    Rows()->addLayout(unitRow);
    Rows()->addLayout(folderRow);
    Rows()->addWidget(m_status);
    auto* nextRow = new QHBoxLayout;
    nextRow->addWidget(m_count, 1);
    nextRow->addWidget(m_nextRadio);
    Rows()->addLayout(nextRow);
    TabBeforeButtons(
        {m_backup, m_verify, m_unit, m_unitText, m_firstUnit, openFolder, m_nextRadio});
    // Called once by hand for the start state: with no workflow the unit box is enabled, and its
    // four fields follow the box, which starts unchecked.
    unitControls();
    connect(m_unit, &QCheckBox::toggled, this, &TfWriteRadio::unitControls);

    connect(m_backup, &QCheckBox::toggled, this, &TfWriteRadio::choicesChanged);
    connect(m_verify, &QCheckBox::toggled, this, &TfWriteRadio::choicesChanged);
    connect(openFolder, &QPushButton::clicked, this, [this] {
        const QString folder = BackupFiles::DefaultFolder();
        // The folder is created first, so it can be opened even before any backup has been kept.
        QDir().mkpath(folder);
        // Without a desktop's launcher the user still learns where to look.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            m_prompter.ShowPrompt(m_ctx.texts().Confirmation,
                                  m_messageTexts.Fill(T::BackupFolder, {MessageText::Path(folder)}),
                                  Prompt::kInfo);
    });
    Translate();
}

TfWriteRadio::~TfWriteRadio() {
    // The workflow lets go of its sessions, and the runner of them, before either goes.
    m_workflow.reset();
}

// False until the first row has built a workflow.
bool TfWriteRadio::Busy() const {
    return m_workflow && m_workflow->Busy();
}

TfWriteRadio::Step TfWriteRadio::CurrentStep() const {
    // Before any row exists, Step::Write is reported.
    return m_workflow ? m_workflow->CurrentStep() : Step::Write;
}

int TfWriteRadio::Radios() const {
    return m_workflow ? m_workflow->Radios() : 0;
}

const SessionLog& TfWriteRadio::Log() const {
    // Before the first row, the log is SessionDialog's own.
    return m_workflow ? m_workflow->Log() : SessionDialog::Log();
}

// Each toggle saves both choices at once. If saving fails, the user is told, but the boxes keep
// their new state for this dialog.
void TfWriteRadio::choicesChanged() {
    TALL& all = m_ctx.all();
    all.WriteBackup = m_backup->isChecked();
    all.WriteVerify = m_verify->isChecked();
    if (const Result<void> written = WriteSafeWriteSettings(all); !written)
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, written.error(), Prompt::kInfo);
}

void TfWriteRadio::unitControls() {
    // The controls are free with no workflow or once the row has ended; while a row runs, the unit
    // box and its four fields are all disabled, whatever the box shows.
    const bool free = !m_workflow || m_workflow->Ended();
    m_unit->setEnabled(free);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_unitLabel, m_unitText, m_firstUnitLabel, m_firstUnit})
        w->setEnabled(free && m_unit->isChecked());
}

void TfWriteRadio::showEvent(QShowEvent* event) {
    SessionDialog::showEvent(event);
    // Only the first show opens the port; a later show of the same dialog does not try again.
    if (m_opened)
        return;
    m_opened = true;
    if (!OpenPort(false))
        m_closeTime->start(); // the dialog closes itself 300 ms later
}

void TfWriteRadio::reject() {
    if (Busy()) {
        // Stopping the write half way may leave part of the codeplug in the radio: asked first.
        if (m_workflow->Writing() && Runner().Running() &&
            m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_messageTexts[T::StopQuestion],
                                  Prompt::kYesNo) != Prompt::kYes)
            return;
        // The radio is told as stopped, logged and traced before the dialog goes.
        QEventLoop stopped;
        // The quit is connected before Stop, because Stop may emit finished at once.
        connect(m_workflow.get(), &WriteWorkflow::finished, &stopped, &QEventLoop::quit);
        m_workflow->Stop();
        // If Stop ended the workflow synchronously, finished has already fired, and exec would
        // wait for a quit that never comes; so the loop runs only while the workflow is still
        // going.
        if (!m_workflow->Ended())
            stopped.exec();
    }
    m_closeTime->stop();
    SessionDialog::reject();
}

// There are three cases: while a step runs, OK does nothing; during an unfinished row it writes
// the next radio; otherwise it starts a new row with the current choices.
void TfWriteRadio::OkClicked() {
    if (Busy())
        return;
    if (m_workflow && !m_workflow->Ended()) {
        m_workflow->NextRadio(); // the next radio of the row
        return;
    }
    startRow();
}

// Every check below returns before a workflow is built: the unit line, the findings question,
// encoding the records and the log check. A failure therefore leaves any earlier, ended workflow
// untouched.
void TfWriteRadio::startRow() {
    WriteWorkflow::Job job;
    if (m_unit->isChecked()) {
        // Checked whole before anything is asked or opened, named as the dialog names it.
        const Result<UnitLine> unit =
            UnitLine::Make(DialogParts::PlainCaption(m_unitLabel->text())
                               .remove(QRegularExpression(QStringLiteral("[:\uFF1A]$"))),
                           m_unitText->text(), m_firstUnit->value());
        if (!unit) {
            m_prompter.ShowPrompt(m_ctx.texts().Confirmation, unit.error() + u'.', Prompt::kInfo);
            m_unitText->setFocus();
            return;
        }
        job.unit = *unit;
    }
    // The count of findings is put in the question, the findings themselves go one per line in the
    // details, and No is the default.
    if (!m_findings.isEmpty() &&
        m_prompter.ShowWithDetails(
            m_ctx.texts().Confirmation,
            Say(Sentences::CheckWriteAnyway, {QString::number(m_findings.size())}),
            m_findings.join('\n'), Prompt::kYesNoDefaultNo) != Prompt::kYes)
        return;
    // The table cannot change while this dialog is open: encoded once for the whole row.
    try {
        // This may throw CodecError for a bad cell. It is caught here, so no workflow starts with
        // a partial table.
        job.records = m_records();
    } catch (const CodecError& e) {
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation,
                              Say(Sentences::CannotWriteRadio, {e.message()}), Prompt::kInfo);
        return;
    }
    // The log must be one, or nothing of the row is written.
    if (const Result<void> log = ProgrammedLog::Check(m_logFile); !log) {
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, log.error(), Prompt::kInfo);
        return;
    }
    const TALL& all = m_ctx.all();
    job.models = &m_ctx.models();
    job.bands = &m_ctx.bands();
    job.model = all.CurrentModel;
    job.backup = m_backup->isChecked();
    job.verify = m_verify->isChecked();
    job.backups = BackupFiles::InFolder(BackupFiles::DefaultFolder());
    job.logFile = m_logFile;
    // port is the runner's described name for the chosen port; shownPort keeps the name as the
    // settings store it.
    job.port = Runner().Names().Described(all.PortName);
    job.shownPort = all.PortName;
    // With OnRequest, the workflow waits after each radio and emits nextRadioWanted until
    // NextRadio is called.
    job.next = WriteWorkflow::Next::OnRequest;
    job.askWriteAgain = true;
    job.names = m_names;
    job.texts = m_messageTexts;
    // The old workflow is destroyed before the new one is built on the same Runner(); assigning
    // alone would build the new one while the old one still exists.
    m_workflow.reset();
    m_workflow = std::make_unique<WriteWorkflow>(Runner(), m_prompter, m_ctx.texts(), job);
    // Each step locks the choices and the next-radio button; radioEnded unlocks backup and verify
    // again.
    connect(m_workflow.get(), &WriteWorkflow::stepStarted, this, [this](Step step, int) {
        m_backup->setEnabled(false);
        m_verify->setEnabled(false);
        m_nextRadio->setEnabled(false);
        if (step == Step::Backup)
            m_backupFile.clear(); // each radio of a row has its own
        // The progress starts again at 0 of 1 until the workflow reports its own progress.
        ShowProgress(0, 1);
        m_status->setText(RadioResult::StepText(m_texts, step));
    });
    connect(m_workflow.get(), &WriteWorkflow::progressChanged, this,
            [this](int value, int maximum) { ShowProgress(value, maximum); });
    connect(m_workflow.get(), &WriteWorkflow::backupKept, this, [this](const QString& path) {
        // The path is kept in native separators, both for BackupFile and for the status line.
        m_backupFile = QDir::toNativeSeparators(path);
        m_status->setText(m_texts.Fill(T::BackupKept, {m_backupFile}));
    });
    connect(m_workflow.get(), &WriteWorkflow::radioEnded, this, &TfWriteRadio::radioEnded);
    connect(m_workflow.get(), &WriteWorkflow::finished, this, [this] {
        // unitControls frees the unit fields again once the row has ended.
        unitControls(); // the next OK starts a row of its own
        if (!m_workflow->RowEnd().isEmpty())
            m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_workflow->RowEnd(), Prompt::kInfo);
    });
    connect(m_workflow.get(), &WriteWorkflow::nextRadioWanted, this, [this] {
        m_nextRadio->setEnabled(true);
        m_nextRadio->show();
        // Making this button the default lets Enter write the next radio.
        m_nextRadio->setDefault(true);
        m_nextRadio->setFocus();
    });
    m_workflow->Start();
    // This runs after Start, so the workflow exists and has not ended yet, which locks the unit
    // fields for the whole row.
    unitControls();
}

void TfWriteRadio::radioEnded(const RadioResult& r) {
    LogReady();
    // OK is enabled again after a radio, so either button sends the next radio through OkClicked.
    OkButton()->setEnabled(true); // OK writes the next radio, as "Write the Next Radio" does
    m_backup->setEnabled(true);
    m_verify->setEnabled(true);
    const QString port = MessageText::Quoted(m_ctx.all().PortName);
    const QString sentence = r.Sentence(m_messageTexts, port);
    // The dialog's own line says the end in a word; the message box says it whole.
    m_status->setText(
        r.unit.isEmpty()
            ? m_texts.Fill(T::RadioEnded, {QString::number(r.radio), r.Word(m_texts)})
            : m_texts.Fill(T::RadioEndedUnit, {QString::number(r.radio), r.Word(m_texts),
                                               MessageText::Quoted(r.unit)}));
    // A row begun after this one goes on from the next unit.
    if (const auto& unit = m_workflow->job().unit)
        m_firstUnit->setValue(
            std::min(unit->First() + m_workflow->WrittenCount(), UnitLine::kLastNumber));
    // The counts are written, failed and all radios tried so far in this row.
    m_count->setText(m_texts.Fill(T::RowCount, {QString::number(m_workflow->WrittenCount()),
                                                QString::number(m_workflow->FailedCount()),
                                                QString::number(m_workflow->Radios())}));
    m_count->show();
    // A plain write has told its end itself; a difference was told with its question.
    if (r.kind != RadioResult::Kind::Written && r.kind != RadioResult::Kind::Differs) {
        // A port failure gets the port error line above its sentence; every other kind that
        // reaches here shows the sentence alone.
        const QString text = r.kind == RadioResult::Kind::PortFailed
                                 ? m_ctx.texts().LPortError + u'\n' + sentence
                                 : sentence;
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, text, Prompt::kInfo);
    }
    // Trouble with the workflow's output is shown after the radio's own result.
    if (!m_workflow->OutputTrouble().isEmpty())
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_workflow->OutputTrouble(),
                              Prompt::kInfo);
}
