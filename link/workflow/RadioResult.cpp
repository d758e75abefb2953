// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioResult.h"

namespace {

/** The most differences a sentence lists; the rest are counted. */
constexpr int kListed = 12;

// Maps the step that ended a result to the word filled into ResultStopped, so an interrupted
// verify reads "stopped: the verify". The return after the switch handles a value outside the
// three steps by falling back to the write's word.
WorkflowTexts::Key stepWord(RadioResult::Step step) {
    switch (step) {
    case RadioResult::Step::Backup:
        return WorkflowTexts::WordBackup;
    case RadioResult::Step::Write:
        return WorkflowTexts::WordWrite;
    case RadioResult::Step::Verify:
        return WorkflowTexts::WordVerify;
    }
    return WorkflowTexts::WordWrite;
}

} // namespace

// Each kind has one short text, except Differs, WriteFailed and Interrupted, which also depend on
// differences, partial and step. For Differs with three entries, ResultDiffers is filled with "3"
// to give "differs: 3 fields"; exactly one entry takes the singular text instead.
QString RadioResult::Word(const WorkflowTexts& texts) const {
    using T = WorkflowTexts;
    switch (kind) {
    case Kind::Verified:
        return texts[T::ResultVerified];
    case Kind::Written:
        return texts[T::ResultWritten];
    case Kind::Differs:
        return differences.size() == 1
                   ? texts[T::ResultDiffers1]
                   : texts.Fill(T::ResultDiffers, {QString::number(differences.size())});
    case Kind::NotVerified:
        return texts[T::ResultNotVerified];
    case Kind::BackupFailed:
        return texts[T::ResultBackupFailed];
    case Kind::BackupNotKept:
        return texts[T::ResultBackupNotKept];
    case Kind::WriteFailed:
        // partial selects the text saying that part of the new codeplug may be in the radio.
        return partial ? texts[T::ResultWritePartial] : texts[T::ResultWriteFailed];
    case Kind::Interrupted:
        // A partial interruption does not name its step. Otherwise the step's word is filled in,
        // as in "stopped: the write".
        return partial ? texts[T::ResultStoppedPartial]
                       : texts.Fill(T::ResultStopped, {texts[stepWord(step)]});
    case Kind::NoAnswer:
        return texts[T::ResultNoAnswer];
    case Kind::OtherModel:
        return texts[T::ResultOtherModel];
    case Kind::OtherIdentity:
        return texts[T::ResultOtherIdentity];
    case Kind::PortFailed:
        return texts[T::ResultPort];
    }
    return {};
}

// Fills the kind's sentence with the port and usually trouble, then appends the BackupKept
// sentence when a backup file exists. The returns for BackupFailed, BackupNotKept, PortFailed and
// an interrupted backup never append it.
QString RadioResult::Sentence(const WorkflowTexts& texts, const QString& port) const {
    using T = WorkflowTexts;
    // kept starts with a space so it can be appended straight after the sentence before it. An
    // empty backupFile leaves kept empty, and appending it then changes nothing.
    const QString kept =
        backupFile.isEmpty() ? QString() : u' ' + texts.Fill(T::BackupKept, {backupFile});
    // After a backup or a failed write: nothing went out, or blocks did.
    const auto writeEnd = [&] {
        // partial chooses between "nothing was written" and "the radio may hold part of the new
        // codeplug". Both texts use only %2, the trouble.
        return texts.Fill(partial ? T::WritePartial : T::WriteFailed, {port, trouble});
    };
    switch (kind) {
    case Kind::Verified:
        return texts.Fill(T::Verified, {port}) + kept;
    case Kind::Written:
        return texts.Fill(T::Written, {port}) + kept;
    case Kind::Differs: {
        QStringList lines{texts.Fill(T::Differs, {port})};
        // At most kListed differences are listed, each indented by two spaces. With 15
        // differences, 12 are listed and then "and 3 more." follows.
        for (qsizetype i = 0; i < differences.size() && i < kListed; ++i)
            lines << QStringLiteral("  ") + differences[i];
        if (differences.size() > kListed)
            lines << QStringLiteral("  ") +
                         texts.Fill(T::More, {QString::number(differences.size() - kListed)});
        return lines.join(u'\n') + kept;
    }
    case Kind::NotVerified:
        return texts.Fill(T::NotVerified, {port, trouble}) + kept;
    case Kind::BackupFailed:
        return texts.Fill(T::BackupFailed, {port, trouble});
    case Kind::BackupNotKept:
        return texts.Fill(T::BackupNotKept, {port, trouble});
    case Kind::PortFailed:
        return texts.Fill(T::PortFailed, {port, trouble});
    case Kind::WriteFailed:
    case Kind::NoAnswer:
    case Kind::OtherModel:
    case Kind::OtherIdentity:
        // These four kinds read as a failed backup when the backup step ended them. Otherwise they
        // read as a failed or partial write.
        return (step == Step::Backup ? texts.Fill(T::BackupFailed, {port, trouble}) : writeEnd()) +
               kept;
    // The sentence follows the step the stop came in. During the backup nothing was written.
    // During the verify the write had ended, so the result reads as not verified. Otherwise it
    // reads as the write's end.
    case Kind::Interrupted:
        if (step == Step::Backup)
            return texts.Fill(T::BackupFailed, {port, trouble});
        if (step == Step::Verify)
            return texts.Fill(T::NotVerified, {port, trouble}) + kept;
        return writeEnd() + kept;
    }
    return {};
}
