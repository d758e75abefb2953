// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfBBatchEdit.h"

#include "base/Prompter.h"
#include "channels/BatchFill.h"
#include "channels/ChannelStore.h"
#include "channels/FrequencyEntry.h"
#include "document/AppContext.h"
#include "model/Frequencies.h"
#include "translation/FormTranslator.h"
#include "widgets/ChannelSettingsControls.h"
#include "widgets/ChannelSpinBox.h"
#include "widgets/DialogParts.h"
#include "widgets/FrequencyEdit.h"
#include "widgets/Tags.h"
#include "widgets/ToneComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

using namespace ChannelEditing;

namespace {

// Returns the same pointer it was given, after naming it, so a widget can be created, named and
// stored in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

} // namespace

TfBBatchEdit::TfBBatchEdit(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_store(store), m_prompter(prompter) {
    DialogParts::SetUp(this, "fBBatchEdit", "Batch Channel Edit");
    // Clamped to at least 1 so the spin box range below is never inverted; with ChannelCount 0
    // both boxes get the range 1..1.
    const int channels = std::max(1, ctx.all().ChannelCount);

    m_eReceive = new FrequencyEdit("eReceive", this);
    m_eReceive->SetText(FormatFrequency(0));
    m_eSend = new FrequencyEdit("eSend", this);
    m_eSend->SetText(FormatFrequency(0));
    // The step texts are read back as stepKhz in Ok, so they are tagged to be left untranslated.
    m_cbJg = DialogParts::FixedList("cbJg", {"25.0", "12.5", "6.25", "5.00"}, this);
    Tags::Set(m_cbJg, Tags::kNeverTranslate);
    m_settings = new ChannelSettingsControls(this, ToneComboBox::Keys::DecimalOnly);
    auto* group = named(new QGroupBox("Channels", this), "GroupBox1");
    m_rall = named(new QRadioButton("&All Channel", group), "rall");
    m_rOne = named(new QRadioButton("&Channel", group), "rOne");
    // All is checked at the start, so the From/To panel starts disabled below; the connection to
    // m_rOne's toggled signal enables it only while Channel is checked.
    m_rall->setChecked(true);
    auto* range = named(new QWidget(group), "pPd");
    m_seFrom = named(new ChannelSpinBox(range), "seFrom");
    m_seTo = named(new ChannelSpinBox(range), "seTo");
    for (QSpinBox* box : {m_seFrom, m_seTo}) {
        box->setRange(1, channels);
        box->setValue(1);
    }
    range->setEnabled(false);
    // All four radio buttons share the group box as parent, so Qt's automatic exclusivity would
    // make them one set, where checking DESC would uncheck All; the two button groups split them
    // into two independent pairs.
    auto* direction = new QButtonGroup(this);
    auto* rasc = named(new QRadioButton("ASC", group), "rasc");
    m_rdesc = named(new QRadioButton("DESC", group), "rdesc");
    direction->addButton(rasc);
    direction->addButton(m_rdesc);
    rasc->setChecked(true);
    auto* run = new QButtonGroup(this);
    run->addButton(m_rall);
    run->addButton(m_rOne);

    // OkCancel hands back its OK button through the pointer; it is connected to Ok further down,
    // after the layout is built.
    QPushButton* ok = nullptr;
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &ok);

    auto* form = new QFormLayout;
    form->addRow(DialogParts::Label("Label1", "Incept RX Frequency(MHz)", this), m_eReceive);
    form->addRow(DialogParts::Label("Label2", "Incept TX Frequency(MHz)", this), m_eSend);
    form->addRow(DialogParts::Label("Label3", "Frequency Step(KHz)", this), m_cbJg);
    m_settings->AddRows(form,
                        {{{"Label6", "QT/DQT Decode"},
                          {"Label7", "QT/DQT Encode"},
                          {"Label11", "Wide/Narrow"},
                          {"Label10", "TX Power"}}},
                        this);
    // Zero margins keep the From/To spin boxes on the line of the radio buttons beside them.
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(0, 0, 0, 0);
    // The labels' access keys lead to their fields, so "&" marks a key, not a character.
    for (auto [name, text, field] :
         {std::tuple{"Label4", "&From", m_seFrom}, std::tuple{"Label5", "&To", m_seTo}}) {
        QLabel* label = DialogParts::Label(name, text, range);
        label->setBuddy(field);
        rangeRow->addWidget(label);
        rangeRow->addWidget(field);
    }
    auto* groupLayout = new QVBoxLayout(group);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_rall);
    runRow->addWidget(m_rOne);
    runRow->addWidget(range);
    auto* directionRow = new QHBoxLayout;
    directionRow->addWidget(rasc);
    directionRow->addWidget(m_rdesc);
    directionRow->addStretch();
    groupLayout->addLayout(runRow);
    groupLayout->addLayout(directionRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    DialogParts::EnterCommitsOnly(this);
    DialogParts::LinkFormLabels(this);
    // By default a pick request yields an empty string, which the handlers below ignore, so
    // nothing is entered until a caller replaces PickTone.
    PickTone = [] { return QString(); };
    connect(ok, &QPushButton::clicked, this, &TfBBatchEdit::Ok);
    connect(m_rOne, &QRadioButton::toggled, range, &QWidget::setEnabled);
    // On commit each frequency field replaces its text with the snapped form of that text, so Ok
    // reads what the user last saw.
    for (FrequencyEdit* edit : {m_eReceive, m_eSend})
        connect(edit, &FrequencyEdit::committed, this,
                [edit] { edit->SetText(SnappedText(edit->text())); });
    for (ToneComboBox* tone : {m_settings->Decode(), m_settings->Encode()})
        connect(tone, &ToneComboBox::pickRequested, this, [this, tone] {
            if (const QString picked = PickTone(); !picked.isEmpty())
                tone->Enter(picked);
        });

    // Translation runs only after every widget and label exists, and only when the setting asks
    // for translated windows.
    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, true);
}

// Ok reads every field, including From and To when All is checked, where run.range is false.
// RunBatch checks and fills; the dialog stays open. m_filled is only ever set true, so Filled
// reports whether any run succeeded while the dialog was open.
void TfBBatchEdit::Ok() {
    BatchRun run;
    run.rxText = m_eReceive->text();
    run.txText = m_eSend->text();
    run.range = m_rOne->isChecked();
    run.from = m_seFrom->value();
    run.to = m_seTo->value();
    run.stepKhz = m_cbJg->currentText();
    run.descending = m_rdesc->isChecked();
    // The shared settings controls write tones, bandwidth, power and switches into the run's
    // settings.
    m_settings->Fill(run.settings);
    if (RunBatch(m_ctx.channels(), m_store, m_prompter, run))
        m_filled = true;
}
