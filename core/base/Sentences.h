// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * The sentences the core and the link say to the user, in one language: why a
 * file cannot be read or written, what is wrong with a channel list's line,
 * what the port doctor found. Built-in English, or section "Sentences" of a
 * language file.
 *
 * The sentences of the messages' language are the program's own (Messages()):
 * the window program takes them with its message texts, qx7-cli from its
 * language, and every file, list and port error is worded from them.
 */
class Sentences {
  public:
    enum Key {
        // BEGIN KEYS (the table in Sentences.cpp and the language files follow this list)
        // What a file is when it is no regular file.
        KindNoFile,
        KindFolder,
        KindFifo,
        KindCharDevice,
        KindBlockDevice,
        KindSocket,
        // Sizes.
        SizeByte,
        SizeBytes,
        SizeMegabytes,
        // Files that cannot be read or written: %1 the file, %2 why.
        LinkLoop,
        NotAFile,
        NoFolder,
        FolderReadOnly,
        NameTaken,
        NoSuchFile,
        NoReadPermission,
        CannotWrite,
        CannotOpen,
        CannotRead,
        ReadFolder,
        TooLarge,
        CannotSave,
        CannotExport,
        SettingsUnwritable,
        NameNotUtf8,
        // Data files: %1 the file.
        NotQx7File,
        HeaderShort,
        UnknownFileModel,
        CutShort,
        BadSaveTime,
        LateSaveTime,
        // Channel lists: what was done with a list (%1 the file).
        ActImport,
        ActPaste,
        SourceClipboard,
        CannotDo,
        NoLineGivesChannel,
        LinesGiveNoChannel1,
        LinesGiveNoChannel,
        LineSkipped,
        LineRefused,
        LineListed,
        BeyondLeftOut1,
        BeyondLeftOut,
        CannotCopy,
        // The lines of a channel list: %1 the line's number.
        CsvLine,
        CsvLocationOutside,
        CsvDuplex,
        CsvMode,
        CsvOutsideLimits,
        CsvRaster,
        CsvPolarity,
        CsvCrossMode,
        CsvToneMode,
        CsvPower,
        CsvNoBand,
        CsvEmpty,
        CsvNoColumn,
        CsvFirstChannel,
        CsvBeyond,
        CsvTwice,
        CsvQuote,
        // Channel plans: %1 the plan.
        PlanUnknownBand,
        PlanFaulty,
        PlanNoChannel,
        PlanMissingNone,
        PlanMissing,
        CsvNotMhz,
        CsvNotCtcss,
        CsvNotDcs,
        CsvNotYesNo,
        WordFrequency,
        WordRxFrequency,
        WordTxFrequency,
        WordOffset,
        ColumnsLocationFrequency,
        // The port doctor's report.
        DocPorts,
        DocNone,
        DocInUseBy,
        DocDenied,
        DocNoProblem,
        DocProblems,
        DocFix,
        DocSentence,
        DocFixJoin,
        DocAnd,
        DocPortDevice,
        DocJoinGroup,
        DocOrRule,
        DocGroupNoReadWrite,
        DocChmod,
        DocAddedNotYet,
        DocLogInAgain,
        DocNotInGroup,
        DocAddedDialoutNotYet,
        DocNotInDialout,
        DocNoPort,
        DocPlugIn,
        DocChipNoPort,
        DocBrlttyTook,
        DocNoDriver,
        DocBrltty,
        DocRemoveBrltty,
        DocModemManager,
        DocStopModemManager,
        DocInUse,
        DocCloseHolders,
        CannotWriteRadio,
        // Two names for one file: %1 and %3 what each is, %2 and %4 the files.
        SameFile,
        RoleDataFile,
        RoleBackup,
        RoleTrace,
        RoleLog,
        RoleOutput,
        RoleChannelList,
        RoleBase,
        // What a refusal left as it was.
        AndThen,
        NothingWritten,
        RadioNotRead,
        RadioNotTouched,
        NotComparable,
        // qx7-cli: %1 the command.
        CliStdout,
        CliFormat,
        CliBadOption,
        CliArgCount1,
        CliArgCount,
        CliNotDataFile,
        CliFileProblem,
        CliWarning,
        CliRootNotFolder,
        CliOutputRequired,
        CliCsvOnly,
        CliNotBoth,
        CliPlanOrModel,
        CliNoBand,
        CliPlaceFrom,
        CliMisplaced,
        CliMend,
        CliNew,
        CliNoSuchBand,
        CliCannotWriteOut,
        CliPortRequired,
        CliReadFailed,
        CliNoModel,
        CliRowWaited,
        CliUnknownCommand,
        // A codeplug that cannot be stored: %1 what, %2 its value.
        CodecFrequency,
        CodecCharacter,
        CodecBandEdges,
        CodecTone,
        ChannelNotNumber,
        WordModelTag,
        WordMessage,
        WordModelCode,
        // A codeplug in JSON: %1 where in it.
        JsonUnknownKey,
        JsonMissingKey,
        JsonKeyTwice,
        JsonInvalid,
        JsonNotObject,
        JsonModelText,
        JsonModelUnknown,
        JsonBandText,
        JsonBandUnknown,
        JsonChannelsList,
        JsonChannelObject,
        JsonChannelNumber,
        JsonChannelOutside,
        JsonChannelAt,
        JsonChannelTwice,
        JsonFrequencyText,
        JsonFrequencyNumber,
        JsonFrequencyOutside,
        JsonFrequencyRaster,
        JsonToneText,
        JsonToneInvalid,
        JsonSwitchText,
        JsonSwitchItem,
        JsonSettingNumber,
        JsonSettingOutside,
        JsonSettingsObject,
        JsonMessageObject,
        JsonMessageText,
        JsonMessageLong,
        JsonMessageCharacter,
        // The programmed radios' log and the backups: %1 the file.
        LogCannot,
        LogNotOurs,
        BackupNoName,
        // Service rules and the check of a codeplug against them.
        RulesLine,
        RulesRange,
        RulesChannel,
        RulesWord,
        RulesSource,
        CheckFinding,
        CheckReceiveOnly,
        CheckDscOnly,
        CheckPaired,
        CheckSimplexRx,
        CheckSimplexTx,
        CheckPower,
        CheckNarrow,
        CheckForbidden,
        CheckLicence,
        CheckLowDelivers,
        CheckNoService,
        CheckNothing,
        CheckWarning,
        CheckStopsWrite,
        CheckWriteAnyway,
        // What to look at on the radio after its handshake got no answer.
        NoRadioChecks,
        // Channel cards and incident radio plans.
        NamesUnreadable,
        NamesColumns,
        NamesLocation,
        CardTitle,
        CardColumns,
        CardHigh,
        CardLow,
        CardWide,
        CardNarrow,
        Ics205Title,
        Ics205Blocks,
        Ics205Columns,
        Ics205Wide,
        Ics205Narrow,
        Ics205Analog,
        Ics205ReceiveOnly,
        CardNoOutput,
        CardPaper,
        // Line 2 of each unit of a row: %1 the option or field, %2 its text.
        UnitNoPlace,
        UnitBadPlace,
        UnitCharacter,
        UnitTooLong,
        UnitFirst,
        UnitLast,
        UnitFirstAlone,
        // END KEYS
        kKeyCount
    };

    /** The built-in English sentences. */
    Sentences();
    /**
     * The sentences of section "Sentences" of appDir + languageName + ".Ini",
     * the built-in English where it has none (an empty language name: all built-in).
     */
    static Sentences Load(const QString& appDir, const QString& languageName);

    const QString& operator[](Key key) const { return m_texts[key]; }
    /** The sentence of key with %1, %2 ... replaced by the arguments (MessageText::Fill). */
    QString Fill(Key key, const QStringList& args) const;
    /** The name of a key in the language file. */
    static const char* NameOf(Key key);

    /** The sentences of the messages' language; built-in English until one is used. */
    static const Sentences& Messages();
    /** Make these the sentences of the messages' language. */
    static void UseForMessages(const Sentences& sentences);

  private:
    QStringList m_texts;
};

/** Short for Sentences::Messages().Fill(key, args). */
QString Say(Sentences::Key key, const QStringList& args = {});
