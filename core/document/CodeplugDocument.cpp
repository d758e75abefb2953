// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugDocument.h"

#include "AppContext.h"
#include "base/FileDialogs.h"
#include "base/MessageText.h"
#include "base/Prompter.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "channels/ChannelStore.h"
#include "format/CodeplugCsv.h"
#include "format/DataFile.h"
#include "image/RecordEncoder.h"
#include "model/Selection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The history starts at whatever the context and the store hold when the document is made, taken
// as saved.
CodeplugDocument::CodeplugDocument(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                                   FileDialogs* dialogs)
    : m_ctx(ctx), m_store(store), m_prompter(prompter), m_dialogs(dialogs) {
    ResetHistory();
}

// The model is chosen first so that ChannelCount is that model's when the rows are reset. The
// history is reset last, so its first state is the empty table with no file name.
void CodeplugDocument::StartEmpty() {
    m_ctx.SelectFirstModel();
    m_store.ResetRows(m_ctx.all().ChannelCount);
    m_fileName.clear();
    ResetHistory();
}

bool CodeplugDocument::Unsaved() const {
    // A change not yet made a step (a command still running, qx7-cli) counts
    // too, but for the codeplug a model choice just began.
    return m_history.Unsaved() || (!m_freshStep && !(State() == m_history.Current()));
}

void CodeplugDocument::Touch() {
    m_history.Touch();
}

// completeBaseName drops only the last suffix: a data file "a.b.dat" with suffix "csv" gives
// "a.b.csv" in the same folder. With no file name, the title-based name has no folder.
QString CodeplugDocument::SuggestedName(const QString& suffix) const {
    if (m_fileName.isEmpty())
        return m_ctx.all().AppTitle + '.' + suffix;
    const QFileInfo file(m_fileName);
    return file.dir().filePath(file.completeBaseName() + '.' + suffix);
}

void CodeplugDocument::report(const QString& message) {
    m_prompter.ShowPrompt(m_ctx.texts().Confirmation, message, Prompt::kInfo);
}

// Nothing is asked when nothing is unsaved. On Yes, only a failed save stops the command; a
// cancelled save dialog lets it go on.
bool CodeplugDocument::OfferSave() {
    if (!Unsaved() || m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_ctx.texts().SaveProgram,
                                            Prompt::kYesNo) != Prompt::kYes)
        return true;
    // A refused save keeps the user where they were, with the work in memory.
    return Save() != SaveOutcome::Failed;
}

// Row r takes channels[r - 1]. Entries past the model's slot count are dropped, and a missing or
// empty entry leaves its row empty. For example, [A, none, C] on a 16-slot model fills rows 1 and
// 3 and leaves 14 rows empty. BeginUpdate and EndUpdate bracket the whole refill.
void CodeplugDocument::fillRows(const std::vector<std::optional<ChannelValues>>& channels) {
    m_store.BeginUpdate();
    m_store.ResetRows(m_ctx.all().ChannelCount);
    for (int row = 1; row <= m_store.RowCount(); ++row) {
        const size_t i = static_cast<size_t>(row - 1);
        if (i < channels.size() && channels[i])
            m_store.SetChannelRow(row, *channels[i]);
    }
    m_store.EndUpdate();
}

void CodeplugDocument::refresh() {
    if (m_refresh)
        m_refresh();
}

// Every row is read, then the list is cut or padded to the model's ChannelCount, so channels
// always has one slot per channel of the model.
Codeplug CodeplugDocument::Capture() const {
    const TALL& all = m_ctx.all();
    Codeplug cp;
    cp.model = all.CurrentModel;
    cp.modelCode = all.ModelCode;
    cp.bandText = all.BandText;
    cp.bandLow = all.BandLow;
    cp.bandHigh = all.BandHigh;
    cp.fun = m_ctx.fun();
    cp.message = m_ctx.message();
    for (int row = 1; row <= m_store.RowCount(); ++row)
        cp.channels.push_back(m_store.ReadRow(row));
    cp.channels.resize(static_cast<size_t>(cp.model->ChannelCount));
    return cp;
}

// The model is selected before fillRows, which sizes the table by the context's ChannelCount. The
// file name and the history are left alone; callers reset or record them.
void CodeplugDocument::Apply(const Codeplug& cp) {
    TALL& all = m_ctx.all();
    SelectModel(all, *cp.model);
    all.ModelCode = cp.modelCode;
    fillRows(cp.channels);
    m_ctx.fun() = cp.fun;
    m_ctx.message() = cp.message;
    SelectBand(all, cp.bandText);
}

// The file name is part of the state, so a step can carry a change of file with it, and a save
// under a new name can be taken in without making a step.
DocumentState CodeplugDocument::State() const {
    const TALL& all = m_ctx.all();
    return {m_store.TakeSnapshot(), all.CurrentModel, all.ModelCode, all.BandText, m_ctx.fun(),
            m_ctx.message(),        m_fileName};
}

// A state without a model keeps the current one. Clearing m_freshStep means that after an undo or
// redo, differences from the history's current state count as changes again.
void CodeplugDocument::restore(const DocumentState& state) {
    TALL& all = m_ctx.all();
    if (state.model)
        SelectModel(all, *state.model);
    all.ModelCode = state.modelCode;
    SelectBand(all, state.bandText);
    m_ctx.fun() = state.fun;
    m_ctx.message() = state.message;
    m_store.RestoreSnapshot(state.rows);
    m_fileName = state.fileName;
    m_freshStep = false;
    refresh();
}

// Record clears the history's mark, so MarkFresh has to come after it for the step taken from a
// just-begun codeplug to leave nothing to save.
bool CodeplugDocument::Checkpoint(const QString& name) {
    const bool step = m_history.Record(name, State());
    if (m_freshStep)
        m_history.MarkFresh();
    m_freshStep = false;
    return step;
}

bool CodeplugDocument::Undo() {
    if (!m_history.CanUndo())
        return false;
    restore(m_history.Undo());
    return true;
}

bool CodeplugDocument::Redo() {
    if (!m_history.CanRedo())
        return false;
    restore(m_history.Redo());
    return true;
}

// m_freshStep is cleared before State is taken, so Unsaved then goes only by the history.
void CodeplugDocument::ResetHistory(bool saved) {
    m_freshStep = false;
    m_history.Reset(State(), saved);
}

// Encoding comes before writing, so a codeplug that cannot be encoded leaves the file on disk
// untouched. After the write, Record takes in the new file name, or makes a step if the codeplug
// changed since the last checkpoint. MarkSaved then ties the saved state to the steps now done.
bool CodeplugDocument::SaveDataFile() {
    const QDateTime saveTime = DataFile::SaveTime();
    DataFile::Encoded encoded;
    try {
        encoded = DataFile::Encode(Capture(), m_ctx.bands(), saveTime);
    } catch (const CodecError& e) {
        report(Say(Sentences::CannotSave, {MessageText::Path(m_fileName), e.message()}));
        return false;
    }
    if (const Result<void> written = SafeFile::Write(m_fileName, encoded.bytes); !written) {
        report(written.error());
        return false;
    }
    // What was saved is a state of the history, so that undoing back to it is unchanged.
    m_history.Record(QString(), State());
    m_history.MarkSaved();
    return true;
}

// On an unknown model only the file name is cleared and the codeplug stays. On success the name is
// set before ResetHistory, so the history's first state includes it. keepSource follows Apply,
// because it encodes the codeplug just applied.
bool CodeplugDocument::OpenDataFile(const QString& path) {
    const Result<DataFile::Contents> read = DataFile::Read(path, m_ctx.models(), m_ctx.bands());
    if (!read) {
        if (read.code() == DataFile::UnknownModel) {
            m_fileName.clear();
            report(m_ctx.texts().ModError);
        } else if (read.code() == DataFile::NotDataFile) {
            report(m_ctx.texts().NotDataFile.arg(MessageText::Path(path)));
        } else {
            report(read.error());
        }
        return false;
    }
    m_fileName = path;
    Apply(read->codeplug);
    keepSource(read->records);
    ResetHistory();
    return true;
}

// m_source is dropped first, so a failed encoding leaves no source at all. encoded holds what the
// decoded codeplug encodes to at each radio address; raw holds the records as they came, except
// the header and address 0. RadioRecords sends a raw record only where both maps have its address.
void CodeplugDocument::keepSource(const std::vector<std::pair<MapEntry, Record>>& records) {
    m_source.reset();
    Source source;
    source.model = m_ctx.all().CurrentModel;
    try {
        for (const auto& [entry, record] :
             RecordEncoder(Capture(), m_ctx.bands(), RecordEncoder::Target::Radio).WriteRecords())
            source.encoded[entry.radioAddress] = record;
    } catch (const CodecError&) {
        return; // a codeplug that cannot be written keeps nothing to write as it came
    }
    // Record 0 goes to the radio blank whatever the source held.
    for (const auto& [entry, record] : records)
        if (entry.radioAddress > 0 && entry.kind != RecordKind::Header)
            source.raw[entry.radioAddress] = record;
    m_source = std::move(source);
}

// A failed save stops here before anything is cleared. ResetHistory then makes the empty codeplug
// the saved state.
bool CodeplugDocument::NewCodeplug() {
    if (!OfferSave())
        return false;
    emptyCodeplug();
    ResetHistory();
    return true;
}

// The source records are dropped so that none of the old codeplug's raw records can be sent with
// the new one.
void CodeplugDocument::emptyCodeplug() {
    m_source.reset();
    m_ctx.ResetCodeplug();
    m_store.ResetRows(m_ctx.all().ChannelCount);
    m_fileName.clear();
    refresh();
}

// Without dialogs and without a file name the outcome is Cancelled and nothing is written. The
// status is refreshed in every case.
CodeplugDocument::SaveOutcome CodeplugDocument::Save() {
    if (m_fileName.isEmpty()) {
        const auto path = m_dialogs ? m_dialogs->AskSavePath() : std::nullopt;
        if (path)
            m_fileName = *path;
    }
    SaveOutcome outcome = SaveOutcome::Cancelled;
    if (!m_fileName.isEmpty())
        outcome = SaveDataFile() ? SaveOutcome::Saved : SaveOutcome::Failed;
    refresh();
    return outcome;
}

CodeplugDocument::SaveOutcome CodeplugDocument::SaveAs() {
    m_fileName.clear();
    return Save();
}

// Without dialogs, or when the open dialog is cancelled, nothing is opened and false is returned.
bool CodeplugDocument::Open() {
    if (!OfferSave())
        return false;
    const auto path = m_dialogs ? m_dialogs->AskOpenPath() : std::nullopt;
    if (!path)
        return false;
    const bool opened = OpenDataFile(*path);
    refresh();
    return opened;
}

bool CodeplugDocument::OpenFile(const QString& path) {
    if (!OfferSave())
        return false;
    const bool opened = OpenDataFile(path);
    refresh();
    return opened;
}

// The two prompts are separate: ClearData first (No keeps everything), then the offer to save.
// MarkFresh makes Unsaved false now. m_freshStep keeps it false through the next Checkpoint, whose
// step would otherwise differ from the saved state.
bool CodeplugDocument::ApplyModelChoice(const TMacType& model, const QString& bandText) {
    if (Unsaved() && m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_ctx.texts().ClearData,
                                           Prompt::kYesNo) != Prompt::kYes)
        return false;
    // The old codeplug is offered for saving while it is still whole, before the
    // model switches; the New below then has nothing left to ask.
    if (!OfferSave())
        return false;
    startCodeplug(model, bandText);
    // The codeplug just begun has nothing to save; it becomes one step of the
    // history at the next checkpoint, which takes back the model, the band and
    // the channels.
    m_history.MarkFresh();
    m_freshStep = true;
    return true;
}

// Model and band are selected before the rows are reset, so the empty table has the new model's
// slot count.
void CodeplugDocument::startCodeplug(const TMacType& model, const QString& bandText) {
    SelectModel(m_ctx.all(), model);
    SelectBand(m_ctx.all(), bandText);
    m_ctx.ResetCodeplug();
    emptyCodeplug();
}

// The plan is fully checked before OfferSave, so a plan that is faulty asks nothing and changes
// nothing. The reported reason is the read's error; otherwise the first invalid line; otherwise,
// when there are no invalid lines, the absence of any channel. ResetHistory(false) leaves no saved
// state, so Unsaved is true until a save.
bool CodeplugDocument::NewFromPlan(const ChannelPlan& plan) {
    const TMacType* model = m_ctx.models().FindByCode(plan.modelCode);
    if (!model || !model->Bands.contains(plan.band)) {
        report(Say(Sentences::PlanUnknownBand, {plan.name, MessageText::Quoted(plan.modelCode),
                                                MessageText::Quoted(plan.band)}));
        return false;
    }
    const Result<QByteArray> in = SafeFile::Read(plan.file, SafeFile::kTextLimit);
    if (!in) {
        report(in.error());
        return false;
    }
    const Result<CodeplugCsv::Parsed> read = CodeplugCsv::Read(*in, *model, 1);
    if (!read || !read->invalid.isEmpty() || read->ChannelsGiven() == 0) {
        report(Say(Sentences::PlanFaulty,
                   {plan.name, !read                     ? read.error()
                               : read->invalid.isEmpty() ? Say(Sentences::PlanNoChannel)
                                                         : read->invalid.front().text()}));
        return false;
    }
    if (!OfferSave())
        return false;
    startCodeplug(*model, plan.band);
    fillRows(read->channels);
    ResetHistory(false); // a codeplug made here, not yet saved
    refresh();
    return true;
}

// Only an explicit No keeps the program open at this question; any other answer goes on to the
// offer to save.
bool CodeplugDocument::ConfirmExit() {
    if (m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_ctx.texts().ExitProgram,
                              Prompt::kYesNo) == Prompt::kNo)
        return false;
    return OfferSave();
}

// When no path is given the file is never read, and the result is false.
bool CodeplugDocument::ImportCsv() {
    if (!OfferSave())
        return false;
    const auto path = m_dialogs ? m_dialogs->AskOpenPath(FileKind::Csv) : std::nullopt;
    const bool imported = path && ImportCsvFile(*path).imported;
    refresh();
    return imported;
}

CodeplugDocument::CsvImport CodeplugDocument::ImportCsvFile(const QString& path,
                                                            InvalidLines invalidLines,
                                                            std::optional<int> placeFrom) {
    const Result<QByteArray> in = SafeFile::Read(path, SafeFile::kTextLimit);
    if (!in) {
        report(in.error());
        return {};
    }
    return ImportCsvList(*in, path, invalidLines, placeFrom);
}

// ChannelListImport does the prompting and fills result with its outcome. The table is replaced
// only when it returns channels.
CodeplugDocument::CsvImport CodeplugDocument::ImportCsvList(const QByteArray& csv,
                                                            const QString& path,
                                                            InvalidLines invalidLines,
                                                            std::optional<int> placeFrom) {
    CsvImport result;
    const QString file = MessageText::Path(path);
    const auto parsed =
        ChannelListImport(m_ctx.texts(), m_prompter)
            .Read(csv, *m_ctx.all().CurrentModel, {Say(Sentences::ActImport, {file}), file},
                  invalidLines, placeFrom, result);
    if (!parsed)
        return result;
    ReplaceChannels(parsed->channels);
    result.imported = true;
    return result;
}

void CodeplugDocument::ExportCsv() {
    const auto path =
        m_dialogs ? m_dialogs->AskSavePath(FileKind::Csv, SuggestedName(QStringLiteral("csv")))
                  : std::nullopt;
    if (path)
        ExportCsvFile(*path);
}

// A CodecError thrown by Capture or by the CSV writer is reported the same way, and no file is
// written.
bool CodeplugDocument::ExportCsvFile(const QString& path) {
    QByteArray csv;
    try {
        csv = CodeplugCsv::Write(Capture().channels);
    } catch (const CodecError& e) {
        report(Say(Sentences::CannotExport, {MessageText::Path(path), e.message()}));
        return false;
    }
    if (const Result<void> written = SafeFile::Write(path, csv); !written) {
        report(written.error());
        return false;
    }
    return true;
}

// Touch marks the replacement as a change even when the rows end up equal to what they were.
void CodeplugDocument::ReplaceChannels(const std::vector<std::optional<ChannelValues>>& channels) {
    fillRows(channels);
    m_history.Touch(); // even when they are the channels it had
}

// A record is sent as it came only when the model is the same one the source came from, the source
// has a raw record at that address, and the codeplug still encodes to exactly the record it
// encoded to then. For example, if the channel record at some address encodes to E when opened and
// to E again now, the stored bytes are sent. If an edit made it E′, E′ is sent.
std::vector<std::pair<MapEntry, Record>> CodeplugDocument::RadioRecords() {
    const Codeplug cp = Capture();
    RecordEncoder encoder(cp, m_ctx.bands(), RecordEncoder::Target::Radio);
    auto records = encoder.WriteRecords();
    if (m_source && m_source->model == cp.model)
        for (auto& [entry, record] : records) {
            const auto raw = m_source->raw.find(entry.radioAddress);
            const auto encoded = m_source->encoded.find(entry.radioAddress);
            if (raw != m_source->raw.end() && encoded != m_source->encoded.end() &&
                encoded->second == record)
                record = raw->second; // unchanged since it came: as it came
        }
    return records;
}

// At most ChannelCount channels are taken; a shorter list leaves the remaining rows empty.
// ReplaceChannels touches the history, so a read counts as unsaved. keepSource runs last, after
// the rows are filled, so its encoding is that of the read codeplug.
void CodeplugDocument::ApplyRead(const Codeplug& cp,
                                 const std::vector<std::pair<MapEntry, Record>>& records) {
    TALL& all = m_ctx.all();
    SelectModel(all, *cp.model);
    all.ModelCode = cp.modelCode;
    SelectBand(all, cp.bandText);
    m_ctx.fun() = cp.fun;
    m_ctx.message() = cp.message;
    // The radio's channels, one row per channel slot of its model.
    std::vector<std::optional<ChannelValues>> channels(static_cast<size_t>(all.ChannelCount));
    for (size_t i = 0; i < channels.size() && i < cp.channels.size(); ++i)
        channels[i] = cp.channels[i];
    ReplaceChannels(channels);
    m_fileName.clear();
    refresh();
    keepSource(records);
}
