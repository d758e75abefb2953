// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliPrompter.h"

#include "CliCommand.h"

Prompt::Result CliPrompter::ShowPrompt(const QString& caption, const QString& paragraphs,
                                       Prompt::Kind kind) {
    // A prompt is one line of standard error, its answer at the end.
    const QString text = QString(paragraphs).replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    switch (kind) {
    case Prompt::kInfo:
        PrintError(text);
        return Prompt::kOk;
    case Prompt::kYesNo:
    // The default-no kind is answered the same way, with the configured answer, because no person
    // can pick the default.
    case Prompt::kYesNoDefaultNo:
        PrintError(QStringLiteral("%1 %2 %3").arg(caption, text, m_answerYes ? "Yes" : "No"));
        return m_answerYes ? Prompt::kYes : Prompt::kNo;
    case Prompt::kRetryCancel:
        PrintError(QStringLiteral("%1 %2 Cancel").arg(caption, text));
        // Retry/cancel is always cancelled, so a failed step is never retried without a person.
        return Prompt::kCancel;
    default:
        // Any other kind prints nothing and counts as OK.
        return Prompt::kOk;
    }
}
