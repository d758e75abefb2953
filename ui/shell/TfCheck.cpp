// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfCheck.h"

#include "document/AppContext.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each list item keeps its finding's channel and column under these two roles, so the selection
// handler reads them straight off the item.
constexpr int kChannelRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

} // namespace

// Builds and fills the dialog once from a finished outcome. The widgets are made, named and
// translated first; the list and labels are filled only afterwards.
TfCheck::TfCheck(AppContext& ctx, const CodeplugCheck::Outcome& outcome, QWidget* parent)
    : QDialog(parent) {
    DialogParts::SetUp(this, "fCheck", "Check Codeplug");
    m_result = new QLabel(this);
    m_result->setObjectName("lResult");
    m_result->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName("lbFindings");
    m_list->setMinimumSize(520, 200);
    m_notes = new QLabel(this);
    m_notes->setObjectName("lNotes");
    m_notes->setWordWrap(true);
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");
    // The two result messages are stored on the dialog under lNone and lFound rather than shown.
    // They are read back below, and lFound takes the number of findings as %1.
    DialogParts::HiddenTexts(
        this, {{"lNone", "The codeplug keeps the rules of the radio services its channels use."},
               {"lFound", "%1 changes keep the rules of the radio services; choose one to go "
                          "to its cell:"}});

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_result);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_notes);
    layout->addLayout(bottom);
    // Close does not become the default button when it gets the focus, so Enter is not turned into
    // a press on it.
    close->setAutoDefault(false);
    DialogParts::EnterCommitsOnly(this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The signal fires on every change of the current item, keyboard moves included, so walking
    // the list moves the table's current cell along. A null item, as when the list is cleared,
    // emits nothing.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            emit channelChosen(item->data(kChannelRole).toInt(), item->data(kColumnRole).toInt());
    });
    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, false);
    DialogParts::NameForReader(m_list, windowTitle());

    for (const CodeplugCheck::Finding& f : outcome.findings) {
        auto* item = new QListWidgetItem(f.text, m_list);
        item->setData(kChannelRole, f.channel);
        item->setData(kColumnRole, f.column);
    }
    // Wide enough for the longest finding, as far as the screen allows.
    int widest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    // The slack added to the text width is both frame borders, one vertical scroll bar and two
    // average characters.
    const int frame = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() +
                      m_list->fontMetrics().averageCharWidth() * 2;
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // Room is nine tenths of the screen's available width; a 1920 px screen gives 1728. With no
    // screen at all, the cap falls back to widest + frame, which leaves the width uncapped.
    const int room = shown ? shown->availableGeometry().width() * 9 / 10 : widest + frame;
    // The width is never below the 520 minimum and never above room. Text needing 900 px gets 900
    // on that screen, and 2000 gets 1728. If room itself is under 520, room wins.
    m_list->setMinimumWidth(std::min(std::max(m_list->minimumWidth(), widest + frame), room));
    // With no findings, the list is hidden and the focus goes to Close; otherwise the list takes
    // the focus. Notes are joined one per line, and their label hides when there are none.
    m_list->setVisible(!outcome.findings.empty());
    m_result->setText(outcome.findings.empty()
                          ? DialogParts::HiddenText(this, "lNone")
                          : DialogParts::HiddenText(this, "lFound").arg(outcome.findings.size()));
    m_notes->setText(outcome.notes.join('\n'));
    m_notes->setVisible(!outcome.notes.isEmpty());
    (outcome.findings.empty() ? static_cast<QWidget*>(close) : m_list)->setFocus();
}

QString TfCheck::ResultText() const {
    return m_result->text();
}

QString TfCheck::NotesText() const {
    return m_notes->text();
}
