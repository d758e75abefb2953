// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitTranslation.h"

#include "base/TLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

ToolkitTranslation::ToolkitTranslation() = default;

// The translator is removed from the application before the unique_ptr deletes it.
ToolkitTranslation::~ToolkitTranslation() {
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void ToolkitTranslation::Load(const QString& languageName) {
    // The previous translator is removed first, so when this load fails Loaded() is false and the
    // toolkit falls back to English.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QString locale = TLanguage::ToolkitLocale(languageName);
    if (locale.isEmpty())
        return; // the toolkit's texts are English already
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return; // without the translations installed the buttons stay English
    QCoreApplication::installTranslator(translator.get());
    // The translator is kept only after a successful load and install; the member owns it from
    // here on.
    m_translator = std::move(translator);
}
