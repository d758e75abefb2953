// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelListImport.h"

#include "base/MessageText.h"
#include "base/Prompter.h"
#include "base/Sentences.h"
#include "base/TLanguage.h"
#include "model/TMacType.h"

// Both are held by reference, so texts and prompter must outlive this object.
ChannelListImport::ChannelListImport(const TLanguage& texts, Prompter& prompter)
    : m_texts(texts), m_prompter(prompter) {}

// Every report is its own information prompt, captioned with the Confirmation text.
void ChannelListImport::report(const QString& message) {
    m_prompter.ShowPrompt(m_texts.Confirmation, message, Prompt::kInfo);
}

std::optional<CodeplugCsv::Parsed>
ChannelListImport::Read(const QByteArray& csv, const TMacType& model, const Source& from,
                        InvalidLines invalidLines, std::optional<int> placeFrom, Outcome& result,
                        int shift) {
    const QString& what = from.action;
    const QString& source = from.source;
    Result<CodeplugCsv::Parsed> read = CodeplugCsv::Read(csv, model, placeFrom, shift);
    // A list whose numbers this radio does not have (PMR446's 71 to 78) may go in its order.
    if (read && !placeFrom && shift == 0 && invalidLines == InvalidLines::Ask &&
        read->misplaced > 0) {
        // Reached only when the first read succeeded, no placement or shift was asked for, invalid
        // lines are asked about, and some channels fell outside the model. The text stores line
        // breaks as a literal backslash-n, turned into real ones here. Its first argument is the
        // misplaced count and its second the model's channel count.
        QString question = m_texts.CsvPlace;
        question.replace(QLatin1String("\\n"), QLatin1String("\n"));
        // On Yes the list is read again from row 1 in its own order. That read replaces the first,
        // whether it succeeds or fails. On No the first read stands.
        if (m_prompter.ShowPrompt(m_texts.Confirmation,
                                  question.arg(read->misplaced).arg(model.ChannelCount),
                                  Prompt::kYesNo) == Prompt::kYes)
            read = CodeplugCsv::Read(csv, model, 1);
    }
    if (!read) {
        report(Say(Sentences::CannotDo, {what, read.error()}));
        return std::nullopt;
    }
    const CodeplugCsv::Parsed& parsed = *read;
    QStringList lines;
    QStringList beyond;
    // Lines placed beyond the last channel are kept apart from lines that give no channel; only
    // the latter count in result.invalid.
    for (const CodeplugCsv::Problem& p : parsed.invalid)
        (p.beyond ? beyond : lines) << p.text();
    result.invalid = static_cast<int>(lines.size());
    result.misplaced = parsed.misplaced;
    // none is true when not a single line gave a channel; then nothing is imported under any mode.
    const bool none = parsed.ChannelsGiven() == 0;
    // However many lines a list has, the first ones are shown and the others counted.
    const auto listed = [this](const QStringList& all) {
        return MessageText::Listed(all, m_texts.MoreLines);
    };
    // When asking, beyond lines join the others in one question: details holds every line, while
    // shown holds only the listed few. Yes is the only answer that continues.
    if (invalidLines == InvalidLines::Ask && !parsed.invalid.isEmpty()) {
        lines << beyond;
        const QString details = lines.join('\n');
        const QString shown = listed(lines).join('\n');
        if (none) {
            m_prompter.ShowWithDetails(
                m_texts.Confirmation,
                Say(Sentences::CannotDo, {what, Say(Sentences::NoLineGivesChannel)}) + u'\n' +
                    shown,
                details, Prompt::kInfo);
            return std::nullopt;
        }
        QString question = m_texts.CsvSkip;
        question.replace(QLatin1String("\\n"), QLatin1String("\n"));
        if (m_prompter.ShowWithDetails(m_texts.Confirmation, question.arg(shown), details,
                                       Prompt::kYesNo) != Prompt::kYes)
            return std::nullopt;
    } else if (!parsed.invalid.isEmpty()) {
        // Lines placed beyond the last channel are left out, and said so; the rest is imported.
        const QStringList shownBeyond = listed(beyond);
        // The first kListLimit entries are reported as skipped lines and the rest with LineListed.
        // Beyond lines are always said to be skipped, even under Refuse.
        for (qsizetype i = 0; i < shownBeyond.size(); ++i)
            report(i < MessageText::kListLimit
                       ? Say(Sentences::LineSkipped, {source, shownBeyond[i]})
                       : Say(Sentences::LineListed, {source, shownBeyond[i]}));
        if (!beyond.isEmpty())
            report(
                beyond.size() == 1
                    ? Say(Sentences::BeyondLeftOut1, {source, QString::number(model.ChannelCount)})
                    : Say(Sentences::BeyondLeftOut, {source, QString::number(beyond.size()),
                                                     QString::number(model.ChannelCount)}));
        // skip is false under Refuse, and also when no channel was given, so in both cases the
        // lines are reported as refused.
        const bool skip = invalidLines == InvalidLines::Skip && !none;
        const QStringList shownLines = listed(lines);
        for (qsizetype i = 0; i < shownLines.size(); ++i)
            report(i < MessageText::kListLimit
                       ? Say(skip ? Sentences::LineSkipped : Sentences::LineRefused,
                             {source, shownLines[i]})
                       : Say(Sentences::LineListed, {source, shownLines[i]}));
        if (none) {
            report(Say(Sentences::CannotDo, {what, Say(Sentences::NoLineGivesChannel)}));
            return std::nullopt;
        }
        // Refuse stops here only for lines that give no channel; a list whose only problems are
        // beyond lines is still imported.
        if (!skip && !lines.isEmpty()) {
            report(lines.size() == 1
                       ? Say(Sentences::LinesGiveNoChannel1, {what})
                       : Say(Sentences::LinesGiveNoChannel, {what, QString::number(lines.size())}));
            return std::nullopt;
        }
    }
    // Warnings reach result only when channels are returned; imported is not set here.
    result.warnings = parsed.warnings;
    return parsed;
}
