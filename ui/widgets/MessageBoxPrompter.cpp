// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxPrompter.h"

#include "base/TLanguage.h"
#include "model/TALL.h"

#include <QAbstractButton>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

MessageBoxPrompter::MessageBoxPrompter(const TALL* all, QWidget* parent)
    : m_all(all), m_parent(parent) {}

MessageBoxPrompter::~MessageBoxPrompter() = default;

// The translator is rebuilt when the locale changes, or when none is loaded for a non-empty
// locale, so a failed load is tried again on each call. An empty locale or a missing translation
// gives the source text as written, "&" included.
QString MessageBoxPrompter::buttonText(const char* source) {
    const QString locale = TLanguage::ToolkitLocale(m_all->LanguageName);
    if (locale != m_buttonsLocale || (!m_buttons && !locale.isEmpty())) {
        m_buttonsLocale = locale;
        // Clearing first means a failed load leaves no translator of the previous locale behind.
        m_buttons.reset();
        auto translator = std::make_unique<QTranslator>();
        if (!locale.isEmpty() &&
            translator->load(QStringLiteral("qtbase_") + locale,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_buttons = std::move(translator);
    }
    // The toolkit names its standard buttons in this context.
    const QString translated =
        m_buttons ? m_buttons->translate("QPlatformTheme", source) : QString();
    return translated.isEmpty() ? QString::fromLatin1(source) : translated;
}

Prompt::Result MessageBoxPrompter::ShowPrompt(const QString& caption, const QString& text,
                                              Prompt::Kind kind) {
    return ShowWithDetails(caption, text, QString(), kind);
}

// The box blocks every window of the application, not only m_parent. The name lambda renames
// buttons only when m_all is set; without it the toolkit's own texts stay. name must run after
// setStandardButtons, because button() finds only buttons already added.
Prompt::Result MessageBoxPrompter::ShowWithDetails(const QString& caption, const QString& text,
                                                   const QString& details, Prompt::Kind kind) {
    QMessageBox box(m_parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setDetailedText(details); // a scrolling area under "Show Details..."; none when empty
    const auto name = [&](QMessageBox::StandardButton button, const char* source) {
        if (m_all)
            box.button(button)->setText(buttonText(source));
    };
    switch (kind) {
    case Prompt::kInfo:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        name(QMessageBox::Ok, "OK");
        // Whatever closes the box, kInfo always reports kOk.
        box.exec();
        return Prompt::kOk;
    case Prompt::kYesNo:
    case Prompt::kYesNoDefaultNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // With default No, both Enter and Escape answer No.
        if (kind == Prompt::kYesNoDefaultNo) {
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
        }
        name(QMessageBox::Yes, "&Yes");
        name(QMessageBox::No, "&No");
        return box.exec() == QMessageBox::Yes ? Prompt::kYes : Prompt::kNo;
    case Prompt::kRetryCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        // Escape answers Cancel, so only the Retry button gives kRetry.
        box.setEscapeButton(QMessageBox::Cancel);
        name(QMessageBox::Retry, "Retry");
        name(QMessageBox::Cancel, "Cancel");
        return box.exec() == QMessageBox::Retry ? Prompt::kRetry : Prompt::kCancel;
    // Any other kind shows no box and reports kOk.
    default:
        return Prompt::kOk;
    }
}
