// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Prompter.h"

#include <QString>

#include <memory>

class QTranslator;
class QWidget;
class TALL;

/**
 * Prompts as modal message boxes, modal to the whole application. The
 * buttons speak the language of the messages (the toolkit's own translation
 * of "OK", "&Yes" ...), whatever language the windows speak.
 */
class MessageBoxPrompter : public Prompter {
  public:
    /** all: whose LanguageName the messages, and so the buttons, speak; none: the toolkit's. */
    explicit MessageBoxPrompter(const TALL* all = nullptr, QWidget* parent = nullptr);
    ~MessageBoxPrompter() override;
    void SetParent(QWidget* parent) { m_parent = parent; }
    Prompt::Result ShowWithDetails(const QString& caption, const QString& text,
                                   const QString& details, Prompt::Kind kind) override;
    Prompt::Result ShowPrompt(const QString& caption, const QString& text,
                              Prompt::Kind kind) override;

  private:
    /** A button's text in the messages' language. */
    QString buttonText(const char* source);

    const TALL* m_all;
    QWidget* m_parent;
    std::unique_ptr<QTranslator> m_buttons;
    QString m_buttonsLocale;
};
