// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfPlanChoice.h"

#include "document/AppContext.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The plans are read in the initialiser list from the plans folder under AppDir, in the window
// language, before the body runs, so the list is filled in the same order and a list row is always
// the index of its plan in m_plans.
TfPlanChoice::TfPlanChoice(const AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_plans(ChannelPlans::List(ChannelPlans::Folder(ctx.all().AppDir),
                                                  ctx.all().WindowLanguage())) {
    DialogParts::SetUp(this, "fPlanChoice", "New From Plan");
    QLabel* label = DialogParts::Label("lbPlans", "&Channel plans:", this);
    m_list = new QListWidget(this);
    m_list->setObjectName("lbPlanList");
    for (const ChannelPlan& plan : m_plans)
        m_list->addItem(plan.name);
    label->setBuddy(m_list);
    m_about = new QLabel(this);
    m_about->setObjectName("lAbout");
    m_about->setWordWrap(true);
    m_about->setMinimumWidth(380);
    // The text box is five lines of its own font high at least; with the layout's fixed size, this
    // keeps room for a plan's description under the line that names its model and band.
    m_about->setMinimumHeight(5 * m_about->fontMetrics().lineSpacing());
    m_about->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // "For model 8524, band 440 - 480MHz." before what the plan says of itself.
    DialogParts::HiddenTexts(this, {{"lFor", "For model %1, band %2."}});
    QPushButton* ok = nullptr;
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &ok);
    // With no plans there is nothing to choose, so OK stays disabled and only Cancel can close the
    // dialog.
    ok->setEnabled(!m_plans.empty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(m_about);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfPlanChoice::showPlan);
    // Activating an entry, by double-click or Enter, takes the same path as pressing OK.
    connect(m_list, &QListWidget::itemActivated, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // With no current row (-1), m_chosen stays empty even though the dialog is still accepted.
        if (row >= 0 && row < static_cast<int>(m_plans.size()))
            m_chosen = m_plans[static_cast<size_t>(row)];
        accept();
    });

    // This runs after every widget has its object name, because TranslateForm finds each one by
    // that name in the section fPlanChoice.
    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, false);
    // The screen reader's name is taken after translation, so it is in the language in use; both
    // the ASCII and the full-width colon are removed.
    DialogParts::NameForReader(m_list, label->text().remove(u':').remove(u'：'));
    // The connection to showPlan is already made, so selecting row 0 fills the description at
    // once.
    m_list->setCurrentRow(m_plans.empty() ? -1 : 0);
    m_list->setFocus();
}

void TfPlanChoice::showPlan(int row) {
    // A row of -1, as with an empty list, clears the description.
    if (row < 0 || row >= static_cast<int>(m_plans.size())) {
        m_about->clear();
        return;
    }
    const ChannelPlan& plan = m_plans[static_cast<size_t>(row)];
    // The hidden text is read here, not in the constructor, so it is the translated one.
    m_about->setText(DialogParts::HiddenText(this, "lFor").arg(plan.modelCode, plan.band) +
                     QStringLiteral("\n") + plan.about);
}
