// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * What a write and a read tell the user, in one language: the steps, the
 * result of each radio, what went wrong and where. Both programs take them
 * from here, so they say the same: built-in English, or section "Workflow"
 * of a language file.
 */
class WorkflowTexts {
  public:
    enum Key {
        // The steps of a radio's write.
        StepBackup,
        StepWrite,
        StepVerify,
        StepRead,
        BackupKept,
        // The result of a radio: %1 the port, %2 what went wrong where.
        Verified,
        Written,
        Differs,
        More,
        WriteAgain,
        RecordBytes,
        RecordMissing,
        NotVerified,
        BackupFailed,
        BackupNotKept,
        WriteFailed,
        WritePartial,
        PortFailed,
        StopQuestion,
        // A row of radios.
        RowCount,
        RowRadio,
        RadioEnded,
        // A radio's result in a word or two.
        ResultVerified,
        ResultWritten,
        ResultDiffers1,
        ResultDiffers,
        ResultNotVerified,
        ResultBackupFailed,
        ResultBackupNotKept,
        ResultWritePartial,
        ResultWriteFailed,
        ResultStoppedPartial,
        ResultStopped,
        ResultNoAnswer,
        ResultOtherModel,
        ResultPort,
        WordBackup,
        WordWrite,
        WordVerify,
        WaitingForRadio,
        TakeRadioOff,
        NextRadio,
        LogFailed,
        TraceFailed,
        // What went wrong: %1 the port, %2 where.
        NoAnswer,
        LineLost,
        Noise,
        WrongAnswer,
        UnknownModel,
        OtherModel,
        Declined,
        Stopped,
        PortLost,
        SessionFailed,
        // Where: a session's stage or the record it was at.
        BeforeHandshake,
        AtHandshake,
        AskingIdentity,
        AtEnd,
        TransferStart,
        DuringChannel,
        DuringMessage,
        DuringSettings,
        DuringBand,
        DuringBitmaps,
        DuringRecord0,
        DuringReserved,
        // A port that does not open: %1 the port, %2 what holds it or why.
        PortNotName,
        PortMissing,
        PortNotSerial,
        PortInUse,
        PortInUseBy,
        PortDenied,
        PortCannotOpen,
        // A port in a list: %1 what holds it.
        NoteInUse,
        NoteInUseBy,
        NoteDenied,
        // Where the backups are, when no program shows folders: %1 the folder.
        BackupFolder,
        // A row of numbered units.
        OtherIdentity,
        ResultOtherIdentity,
        RowRadioUnit,
        RadioEndedUnit,
        UnitBeyond,
        kKeyCount
    };

    /** The built-in English texts. */
    WorkflowTexts();
    /**
     * The texts of section "Workflow" of appDir + languageName + ".Ini", the
     * built-in English where it has none (an empty language name: all built-in).
     */
    static WorkflowTexts Load(const QString& appDir, const QString& languageName);

    const QString& operator[](Key key) const { return m_texts[key]; }
    /**
     * The text of key with %1, %2 ... replaced by the arguments in one pass,
     * by their numbers: a text may use %2 without %1, and a % inside an
     * argument is never taken for a place.
     */
    QString Fill(Key key, const QStringList& args) const;
    /** The name of a key in the language file. */
    static const char* NameOf(Key key);

  private:
    QStringList m_texts;
};
