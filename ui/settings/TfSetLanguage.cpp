// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfSetLanguage.h"

#include "base/IniFile.h"
#include "document/AppContext.h"
#include "document/Settings.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/Tags.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfSetLanguage::TfSetLanguage(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {
    DialogParts::SetUp(this, "fSetLanguage", "Language File Setup");
    QLabel* label = DialogParts::Label("lbName", "Language Mode: ", this);
    m_box = new QComboBox(this);
    m_box->setObjectName("cbLanguage");
    Tags::Set(m_box, Tags::kNeverTranslate);
    m_box->setMinimumWidth(140);
    // The hidden list holds the language names that are stored, row for row with the display names
    // in the box. Index i in the box stands for item i in the list.
    m_names = new QListWidget(this);
    m_names->setObjectName("Language");
    m_names->hide();
    QPushButton* ok = nullptr;
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &ok);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_box);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &TfSetLanguage::ok);

    // The language names and their display names, in the current language.
    const TALL& all = ctx.all();
    const IniFile settings(SettingsReadPath(all));
    const QString section = QLatin1String(kSettingsSection);
    // The stored names come from the Language key, with Chinese and English as the fallback.
    m_names->addItems(SplitBarList(settings.value(section, "Language", "Chinese|English")));
    m_box->addItems(
        SplitBarList(settings.value(section, all.LanguageName, QStringLiteral("中文|英文"))));
    if (all.WindowsTranslated())
        TranslateForm(this, all.AppDir, all.LanguageName, false);
    // The current language is preselected. An index past the end of the box selects nothing, shown
    // as -1.
    m_box->setCurrentIndex(all.LanguageIndex < m_box->count() ? all.LanguageIndex : -1);
}

// The dialog is accepted whatever was chosen. Only a valid, different choice sets the language
// name and index and raises LanguageChanged.
void TfSetLanguage::ok() {
    const int selected = m_box->currentIndex();
    // Without a selection, or past the end of the language list, nothing changes.
    if (selected >= 0 && selected != m_ctx.all().LanguageIndex && selected < m_names->count()) {
        m_changed = true;
        // The name stored comes from the hidden list, not from the display text in the box.
        m_ctx.all().LanguageName = m_names->item(selected)->text();
        m_ctx.all().LanguageIndex = selected;
    }
    accept();
}
