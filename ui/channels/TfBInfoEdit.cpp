// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfBInfoEdit.h"

#include "base/Prompter.h"
#include "channels/ChannelEditing.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "translation/FormTranslator.h"
#include "widgets/ChannelSettingsControls.h"
#include "widgets/ChannelSpinBox.h"
#include "widgets/DialogParts.h"
#include "widgets/FrequencyEdit.h"
#include "widgets/ToneComboBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ChannelEditing;

// Every edit goes straight into the store; Close only accepts, and Wrote tells the caller whether
// anything was written.
TfBInfoEdit::TfBInfoEdit(AppContext& ctx, ChannelStore& store, Prompter& prompter, int channel,
                         QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_store(store), m_prompter(prompter) {
    DialogParts::SetUp(this, "fBInfoEdit", "Channel Edit");

    m_sexd = new ChannelSpinBox(this);
    m_sexd->setObjectName("sexd");
    // Clamped to at least 1 so the range is never inverted when ChannelCount is 0.
    m_sexd->setRange(1, std::max(1, ctx.all().ChannelCount));
    m_eReceive = new FrequencyEdit("eReceive", this);
    // m_pMain holds TX and all settings, so enabling or disabling this one panel opens or closes
    // them together for an empty or filled channel.
    m_pMain = new QWidget(this);
    m_pMain->setObjectName("pMain");
    m_eSend = new FrequencyEdit("eSend", m_pMain);
    m_settings = new ChannelSettingsControls(m_pMain, ToneComboBox::Keys::Tone);
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");

    auto* top = new QFormLayout;
    top->addRow(DialogParts::Label("Label3", "Channel No.", this), m_sexd);
    top->addRow(DialogParts::Label("Label1", "RX Frequency", this), m_eReceive);
    auto* form = new QFormLayout(m_pMain);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(DialogParts::Label("Label6", "TX Frequency", m_pMain), m_eSend);
    m_settings->AddRows(form,
                        {{{"Label7", "QT/DQT Deconde"},
                          {"Label11", "QT/DQT Encode"},
                          {"Label2", "Wide/Narrow"},
                          {"Label10", "TX Power"}}},
                        m_pMain);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pMain);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    DialogParts::EnterCommitsOnly(this);
    DialogParts::LinkFormLabels(this);
    PickTone = [] { return QString(); };
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Any change of the channel number reloads every field from the store.
    connect(m_sexd, &QSpinBox::valueChanged, this, [this] { loadChannel(); });
    connect(m_eReceive, &FrequencyEdit::committed, this, &TfBInfoEdit::rxChanged);
    // A new RX being typed opens the channel's other fields at once, so that Tab goes on
    // to its TX rather than past them; a refused entry closes them again.
    connect(m_eReceive, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            m_pMain->setEnabled(true);
    });
    connect(m_eSend, &FrequencyEdit::committed, this, &TfBInfoEdit::txChanged);
    // Each settings change is written at once; writeBack returns early while m_loading is set, so
    // loading a channel writes nothing back.
    connect(m_settings, &ChannelSettingsControls::changed, this, [this] { writeBack(); });
    for (ToneComboBox* tone : {m_settings->Decode(), m_settings->Encode()})
        connect(tone, &ToneComboBox::pickRequested, this, [this, tone] {
            if (const QString picked = PickTone(); !picked.isEmpty())
                tone->Enter(picked);
        });

    // FormShow
    m_loading = true;
    // m_loading is held around the translation so that change signals fired while texts are
    // translated write nothing into the table.
    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, true);
    m_loading = false;
    // setValue signals only when the value changes, and the box already holds 1, its minimum; the
    // explicit loadChannel loads channel 1 as well.
    m_sexd->setValue(channel);
    loadChannel();
}

int TfBInfoEdit::channel() const {
    return m_sexd->value();
}

// Channels outside 1..RowCount are ignored and the fields keep what they show. An empty RX marks
// an empty channel: the panel is closed and its fields cleared.
void TfBInfoEdit::loadChannel() {
    const int n = channel();
    if (n < 1 || n > m_store.RowCount())
        return;
    m_loading = true;
    m_eReceive->SetText(m_store.CellText(n, ChannelStore::ColRx));
    if (!m_eReceive->text().trimmed().isEmpty()) {
        m_pMain->setEnabled(true);
        m_eSend->SetText(m_store.CellText(n, ChannelStore::ColTx));
        m_settings->Load(m_store, n);
    } else {
        m_pMain->setEnabled(false);
        resetFields();
    }
    m_loading = false;
}

// Callers set m_loading around this, or call it from loadChannel, so clearing the controls does
// not write an empty channel back.
void TfBInfoEdit::resetFields() {
    m_eReceive->SetText(QString());
    m_eSend->SetText(QString());
    m_settings->Reset();
}

// m_wrote stays true once any write succeeds, even if later writes fail.
void TfBInfoEdit::writeBack() {
    if (m_loading)
        return;
    ChannelValues settings;
    m_settings->Fill(settings);
    if (WriteChannelFields(m_store, channel(), m_eReceive->text(), m_eSend->text(), settings))
        m_wrote = true;
}

// An emptied RX is written first, which empties the channel in the store; only then are the fields
// cleared under m_loading so the reset does not write a second time, and the panel is closed.
void TfBInfoEdit::rxChanged() {
    if (m_loading)
        return;
    if (m_eReceive->text().trimmed().isEmpty()) {
        writeBack();
        m_loading = true;
        resetFields();
        m_loading = false;
        m_pMain->setEnabled(false);
        return;
    }
    // EnterChannelRx returns the RX and TX texts to show, or nothing when the entry is refused.
    const auto entry =
        EnterChannelRx(m_ctx.channels(), m_prompter, m_eReceive->text(), m_eSend->text());
    if (!entry) {
        // Not a number: the field shows again what the table holds, and no channel changes.
        m_eReceive->SetText(m_store.CellText(channel(), ChannelStore::ColRx));
        m_pMain->setEnabled(!m_eReceive->text().trimmed().isEmpty());
        return;
    }
    m_eReceive->SetText(entry->rx);
    m_pMain->setEnabled(true);
    // m_txGuard makes txChanged return at once should it run while TX is set here, so the
    // writeBack below is the only write.
    m_txGuard = true;
    m_eSend->SetText(entry->tx);
    m_txGuard = false;
    writeBack();
}

// An empty TX puts the encode tone back on its first item, setting both the index and the edit
// text. A valid TX is normalized and focus moves to Decode. A refused TX shows the stored value
// again. Every path then writes the channel.
void TfBInfoEdit::txChanged() {
    if (m_loading || m_txGuard)
        return;
    if (m_eSend->text().trimmed().isEmpty()) {
        m_settings->Encode()->setCurrentIndex(0);
        m_settings->Encode()->setEditText(m_settings->Encode()->itemText(0));
    } else if (const auto tx = EnterChannelTx(m_ctx.channels(), m_prompter, m_eSend->text())) {
        m_txGuard = true;
        m_eSend->SetText(*tx);
        m_txGuard = false;
        m_settings->Decode()->setFocus();
    } else {
        m_eSend->SetText(m_store.CellText(channel(), ChannelStore::ColTx));
    }
    writeBack();
}
