// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkflowTexts.h"

#include <QString>
#include <QStringList>

/** What became of one radio of a write, as both programs tell it and the log keeps it. */
struct RadioResult {
    enum class Kind {
        Verified,      // written, read back, and the radio holds every byte written
        Written,       // written; no verify was asked for
        Differs,       // written, but read back the radio holds something else
        NotVerified,   // written, but it could not be read back
        BackupFailed,  // the backup's session failed: nothing was written
        BackupNotKept, // the backup could not be saved: nothing was written
        WriteFailed,   // the write failed (partial: blocks went out)
        Interrupted,   // stopped by the user: Ctrl+C, a signal, a closed dialog
        NoAnswer,      // no radio answered
        OtherModel,    // a radio of another model, refused or not to be written
        OtherIdentity, // a row's radio of another identity than its first, not to be written
        PortFailed,    // the port cannot be opened
    };
    enum class Step { Backup, Write, Verify };
    /** What a step is called while it runs: "Writing to the radio...". */
    static QString StepText(const WorkflowTexts& texts, Step step) {
        return texts[step == Step::Backup  ? WorkflowTexts::StepBackup
                     : step == Step::Write ? WorkflowTexts::StepWrite
                                           : WorkflowTexts::StepVerify];
    }

    Kind kind = Kind::Written;
    /** The step that ended it. */
    Step step = Step::Write;
    /** Its number in the row, from 1. */
    int radio = 1;
    /** The eight identity characters this radio told in its own sessions; empty when none. */
    QString identity;
    /** Line 2 of the message written to this radio, a unit of a row; empty outside one. */
    QString unit;
    /** The backup this radio made; empty when none. */
    QString backupFile;
    /** Differs: what the radio holds otherwise. */
    QStringList differences;
    /** What went wrong and where, one sentence of the texts' language. */
    QString trouble;
    /** Blocks of the new codeplug went out before the write ended otherwise than completed. */
    bool partial = false;

    /** Whether the radio holds the new codeplug as far as anyone can tell. */
    bool Written() const { return kind == Kind::Verified || kind == Kind::Written; }
    /**
     * The result in a word or two, in the texts' language: "verified",
     * "differs: 2 fields", "failed: ..."; the log keeps the built-in English.
     */
    QString Word(const WorkflowTexts& texts) const;
    /** What the programs say of it: the whole sentence, with the port it is on. */
    QString Sentence(const WorkflowTexts& texts, const QString& port) const;
};
