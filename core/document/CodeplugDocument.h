// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelListImport.h"
#include "ChannelPlans.h"
#include "CodeplugHistory.h"
#include "format/CodeplugCsv.h"
#include "image/Codeplug.h"
#include "image/MemoryMap.h"
#include "image/Record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class AppContext;
class ChannelStore;
class FileDialogs;
class Prompter;
class TMacType;

/**
 * The codeplug as a document: the channel store and the records of the
 * context, the current file name, and the commands New, Save, Save As and
 * Open with their prompts. The window program and the command-line tool
 * drive it alike; file dialogs and prompts come in through interfaces.
 */
class CodeplugDocument {
  public:
    CodeplugDocument(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                     FileDialogs* dialogs = nullptr);

    /**
     * How a program starts: the first model with its default band, an empty
     * channel table, no file, nothing changed and no history.
     */
    void StartEmpty();

    /**
     * Whether there are changes to save (the caption's "*", the offer to
     * save): the history's word on it, or a change not yet made a step.
     */
    bool Unsaved() const;
    /** The command just run counts as a change, even where the codeplug is as it was. */
    void Touch();

    const QString& FileName() const { return m_fileName; }
    /**
     * A name for another file made from this codeplug (a printout, a channel
     * list): the data file's name with suffix, else the program's title with it.
     */
    QString SuggestedName(const QString& suffix) const;
    void SetFileName(const QString& name) { m_fileName = name; }
    /** Run after every command that changes what the caption and status bar show. */
    void SetRefreshStatus(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    /** The channel table, records, model and band as a codeplug; throws CodecError. */
    Codeplug Capture() const;
    /** Makes a decoded codeplug current: model, band, channels, settings, message. */
    void Apply(const Codeplug& codeplug);

    /** What the document holds now, for its history. */
    DocumentState State() const;
    /**
     * After a command or an edit: when it changed the codeplug, a step of the
     * history named name. Returns whether it made one.
     */
    bool Checkpoint(const QString& name);
    /** Undo and Redo: the state before (after) the step becomes current; false when none. */
    bool Undo();
    bool Redo();
    const CodeplugHistory& History() const { return m_history; }
    /** A history of no steps, starting at what the document holds now, taken as saved unless not.
     */
    void ResetHistory(bool saved = true);

    /**
     * Writes the codeplug to the current file name, never leaving a half-written
     * file. On success nothing is left to save; on failure reports the problem with the
     * path, keeps the changes and the file on disk as they were. Returns success.
     */
    bool SaveDataFile();
    /**
     * Reads a data file and applies it only when every record was read. An
     * unknown model shows ModError and empties the current file name; a short
     * or unreadable file is reported and changes nothing. Returns success.
     */
    bool OpenDataFile(const QString& path);

    /** What became of a Save. */
    enum class SaveOutcome {
        Saved,
        Cancelled, // the save dialog was cancelled: nothing was written
        Failed,    // the save was refused and reported; the changes stay unsaved
    };

    /** Save: to the current file, or to a name the save dialog asks for. */
    SaveOutcome Save();
    /** Save As: forgets the file name, then Save. */
    SaveOutcome SaveAs();

    /**
     * Offers to save unsaved changes (SaveProgram) and says whether the command
     * that asked may go on: yes when nothing changed, on No, and when the save
     * dialog was cancelled; no when the save failed, so that nothing is lost.
     */
    bool OfferSave();

    /**
     * New: offers to save, then an empty codeplug of the current model. Returns
     * false when a failed save stopped it and nothing changed.
     */
    bool NewCodeplug();
    /** Open: offers to save, then the open dialog and the file; false when stopped or cancelled. */
    bool Open();
    /** Open of a file already named (given at start, or a recent file): offers to save, then opens
     * it. */
    bool OpenFile(const QString& path);
    /**
     * Model Information's OK: with unsaved changes asks ClearData (No changes
     * nothing) and offers to save the codeplug while it is still whole; then the
     * model and band become current with an empty codeplug and default settings,
     * with nothing to save (also once the next checkpoint made it a step).
     * Returns false when nothing changed.
     */
    bool ApplyModelChoice(const TMacType& model, const QString& bandText);
    /**
     * New From Plan: offers to save, then a new codeplug of the plan's model
     * and band whose channels are the plan's, in its order from channel 1.
     * Nothing changes when the plan cannot be read or does not fit its model.
     * The codeplug is unsaved. Returns whether it was made.
     */
    bool NewFromPlan(const ChannelPlan& plan);
    /**
     * Closing the program: asks ExitProgram, then offers to save. Returns whether
     * the program may close: not on No, and not when the save failed.
     */
    bool ConfirmExit();

    /**
     * Import CSV: offers to save, then a CSV channel list whose channels replace
     * the channel table; model, band, settings and message stay. Lines that give
     * no channel are listed in one question (CsvSkip); the rest is imported only
     * on Yes. Returns whether the channels were replaced.
     */
    bool ImportCsv();
    /** What an import does with the lines of a channel list that give no channel. */
    using InvalidLines = ChannelListImport::InvalidLines;
    /** What became of an import. */
    using CsvImport = ChannelListImport::Outcome;
    /**
     * Reads a CSV channel list and, by the rules every import follows, makes
     * its channels the channel table's: a file that is no channel list, or one
     * in which no line gives a channel, is refused; lines that give none are
     * asked about, skipped or refused. Every refusal is reported.
     */
    CsvImport ImportCsvFile(const QString& path, InvalidLines invalidLines = InvalidLines::Ask,
                            std::optional<int> placeFrom = std::nullopt);
    /** The same for a list already read from the file at path. */
    CsvImport ImportCsvList(const QByteArray& csv, const QString& path,
                            InvalidLines invalidLines = InvalidLines::Ask,
                            std::optional<int> placeFrom = std::nullopt);
    /** Export CSV: the channels in use, to a CSV file that the save dialog names. */
    void ExportCsv();
    /** Writes the channels in use as CSV; reports a failure and returns false. */
    bool ExportCsvFile(const QString& path);
    /** The channel table's rows become these channels, one per slot; a change even when alike. */
    void ReplaceChannels(const std::vector<std::optional<ChannelValues>>& channels);

    /**
     * The records a write sends, in sending order, encoded from the channel
     * table and the records. Throws CodecError.
     * A record the user has not changed since the codeplug was opened or read
     * goes as it came, byte for byte, values the windows cannot show included
     * (a blank band, a setting out of its list): a backup written back gives
     * the radio what it held.
     */
    std::vector<std::pair<MapEntry, Record>> RadioRecords();

    /**
     * A completed read: the radio's model, band, settings and message become
     * current and its channels fill the channel table; the file name is
     * cleared. The records as the radio gave them, when given, are what
     * RadioRecords keeps.
     */
    void ApplyRead(const Codeplug& codeplug,
                   const std::vector<std::pair<MapEntry, Record>>& records = {});

  private:
    void report(const QString& message);
    void refresh();
    /** An empty codeplug of the current model and no file name. */
    void emptyCodeplug();
    /** An empty codeplug of model and band, with default settings. */
    void startCodeplug(const TMacType& model, const QString& bandText);
    void restore(const DocumentState& state);
    /** The channel table's rows, one per slot of channels; a slot without a channel stays empty. */
    void fillRows(const std::vector<std::optional<ChannelValues>>& channels);
    /** The codeplug now current came from these records (a data file's or a read's). */
    void keepSource(const std::vector<std::pair<MapEntry, Record>>& records);

    /**
     * The records the codeplug came from, by radio address, and what its
     * decoding encodes to: where the codeplug still encodes so, the record is
     * unchanged and goes as it came.
     */
    struct Source {
        const TMacType* model = nullptr;
        std::map<int, Record> raw;
        std::map<int, Record> encoded;
    };
    std::optional<Source> m_source;

    AppContext& m_ctx;
    ChannelStore& m_store;
    Prompter& m_prompter;
    FileDialogs* m_dialogs;
    QString m_fileName;
    std::function<void()> m_refresh;
    CodeplugHistory m_history;
    /** A model choice began the codeplug: the next checkpoint's step leaves nothing to save. */
    bool m_freshStep = false;
};
