// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfSetPort.h"

#include "base/Prompter.h"
#include "document/AppContext.h"
#include "port/PortDoctor.h"
#include "port/PortNames.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/Tags.h"
#include "workflow/WorkflowTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

TfSetPort::TfSetPort(AppContext& ctx, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_prompter(prompter) {
    DialogParts::SetUp(this, "fSetPort", "Communication Port");
    QLabel* label = DialogParts::Label("lbName", "", this);
    label->setText(QStringLiteral("通Port:"));
    m_box = new QComboBox(this);
    m_box->setObjectName("cbCom");
    Tags::Set(m_box, Tags::kNeverTranslate);
    m_box->setMinimumWidth(260);
    label->setBuddy(m_box); // the list has its name whatever it holds
    QPushButton* ok = nullptr;
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &ok);
    auto* diagnose = new QPushButton(QStringLiteral("&Diagnose..."), this);
    diagnose->setObjectName("btnDiagnose");
    buttons->insertWidget(0, diagnose);
    // Tab goes from the port list to Diagnose, then OK, then Cancel.
    DialogParts::TabOrder({m_box, diagnose, ok, findChild<QPushButton*>("btnCancel")});
    connect(diagnose, &QPushButton::clicked, this, &TfSetPort::Diagnose);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_box, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &TfSetPort::ok);

    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, true);
    // Each port shows the device behind it; the name alone is stored. A port
    // that cannot be opened now is shown with the reason, and cannot be chosen.
    const WorkflowTexts texts = WorkflowTexts::Load(ctx.all().AppDir, ctx.all().WindowLanguage());
    auto* entries = qobject_cast<QStandardItemModel*>(m_box->model());
    int first = -1;
    for (const PortNames::Port& p : PortNames(ctx.all()).ListPorts()) {
        const QString note = p.Note(texts);
        // Each entry shows the name, the device and, in parentheses, the note if there is one,
        // separated by four spaces. The item data is the bare name, which ok() stores.
        m_box->addItem(QStringLiteral("%1    %2%3")
                           .arg(p.name, p.device,
                                note.isEmpty() ? QString() : QStringLiteral("    (%1)").arg(note)),
                       p.name);
        // A port that cannot be opened is disabled in the combo's model. first tracks the first
        // port that can be opened: with ports disabled, openable, openable, first becomes 1.
        if (!p.CanOpen())
            entries->item(m_box->count() - 1)->setEnabled(false);
        else if (first < 0)
            first = m_box->count() - 1;
    }
    // If no port can be opened, first stays -1: the box has no current item, and OK stores an
    // empty name.
    m_box->setCurrentIndex(first);
    // The stored name is matched against the item data exactly and case-sensitively. It is
    // selected only if its entry is enabled; otherwise the first openable port stays selected.
    const int current = m_box->findData(ctx.all().PortName, Qt::UserRole,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0 && entries->item(current)->isEnabled())
        m_box->setCurrentIndex(current);
}

void TfSetPort::Diagnose() {
    const PortNames names(m_ctx.all());
    const PortDoctor doctor(names.System(), Identity::Current(), names);
    // The prompt's caption is the Diagnose button's text, after translation, passed through
    // PlainCaption.
    m_prompter.ShowPrompt(DialogParts::PlainCaption(findChild<QPushButton*>("btnDiagnose")->text()),
                          doctor.Report().trimmed(), Prompt::kInfo);
}

void TfSetPort::ok() {
    // currentData returns the bare port name kept in UserRole, not the displayed text.
    m_ctx.all().PortName = m_box->currentData().toString();
    accept();
}
