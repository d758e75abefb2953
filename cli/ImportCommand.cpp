// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/CodeplugCsv.h"
#include "model/Selection.h"

#include <QCommandLineParser>

#include <optional>

// Usage errors exit with kUsage before any file is read: a missing -o, an unknown format, CSV-only
// options given with JSON, and --base given with --model. The paths are then checked against each
// other, and only after that is a Workspace built. The CSV path sets up the codeplug the channels
// go into, from --base, from --model, or from a model and band found from the list, and then
// imports the list. The JSON path puts the parsed codeplug into the document. Both paths end by
// saving to the -o path.
int ImportCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption format("format",
                                    "Input format (json or csv; by default the "
                                    "file name's suffix).",
                                    "FORMAT");
    const QCommandLineOption base("base",
                                  "CSV: the data file whose model, band, settings and "
                                  "message the channels join.",
                                  "FILE");
    const QCommandLineOption model("model", "CSV: a new codeplug of this model.", "CODE");
    const QCommandLineOption skipInvalid("skip-invalid", "CSV: import the valid lines only.");
    const QCommandLineOption placeFrom("place-from",
                                       "CSV: the list's channels in its order from channel N, "
                                       "whatever their numbers.",
                                       "N");
    parser.addOptions({OutputOption(), format, base, model, skipInvalid, placeFrom});
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    if (!parser.isSet(OutputOption())) {
        PrintError(Say(Sentences::CliOutputRequired, {name()}));
        return ExitCode::kUsage;
    }
    const QString in = parser.positionalArguments().first();
    // Without --format the suffix decides, ignoring case: "list.CSV" is read as csv, and any other
    // name, such as "list.txt", as json.
    QString given = parser.value(format);
    if (given.isEmpty())
        given = in.endsWith(".csv", Qt::CaseInsensitive) ? "csv" : "json";
    const QString kind = KnownFormat(name(), given);
    if (kind.isEmpty())
        return ExitCode::kUsage;
    // These four options only shape a CSV import, so a JSON import refuses them instead of
    // silently dropping them.
    if (kind == "json" && (parser.isSet(base) || parser.isSet(model) || parser.isSet(skipInvalid) ||
                           parser.isSet(placeFrom))) {
        PrintError(Say(Sentences::CliCsvOnly));
        return ExitCode::kUsage;
    }
    std::optional<int> first;
    bool placeOk = true;
    // A value that is not a number only leaves placeOk false. The check waits until the radio's
    // channel count is known, so a non-number and an out-of-range number get the same message.
    if (parser.isSet(placeFrom))
        first = parser.value(placeFrom).toInt(&placeOk);
    if (parser.isSet(base) && parser.isSet(model)) {
        PrintError(Say(Sentences::CliNotBoth, {name(), "--base", "--model"}));
        return ExitCode::kUsage;
    }
    // The output path is compared with the list and the --base file before anything is read or
    // written.
    if (!OutputsApart(
            {{Say(Sentences::RoleChannelList), in}, {Say(Sentences::RoleBase), parser.value(base)}},
            {{Say(Sentences::RoleOutput), parser.value(OutputOption())}},
            Say(Sentences::NothingWritten)))
        return ExitCode::kBadFile;
    Workspace ws(env);
    // A JSON import has already refused this option, so only a CSV import gets here with it set.
    if (parser.isSet(model)) {
        const int status = ws.SelectModel(parser.value(model), "qx7-cli import");
        if (status != ExitCode::kOk)
            return status;
    }
    if (kind == "csv") {
        if (parser.isSet(base)) {
            DataFile::Contents d;
            if (const int status = Read(ws, parser.value(base), &d); status != ExitCode::kOk)
                return status;
            // The base file's codeplug becomes the document that the list's channels are put into.
            ws.doc.Apply(d.codeplug);
        }
        // The list is read once, when it is first wanted.
        std::optional<QByteArray> list;
        // Returns true once the list is held. A failed read prints its error and returns false,
        // and leaves list unset, so a later call would read the file again.
        const auto readList = [&] {
            if (list)
                return true;
            const Result<QByteArray> read = SafeFile::Read(in, SafeFile::kTextLimit);
            if (!read)
                PrintError(read.error());
            else
                list = *read;
            return static_cast<bool>(read);
        };
        // With neither --base nor --model, the model and band come from the list itself. The list
        // must therefore be read here, before the channel count can be known.
        if (!parser.isSet(base) && !parser.isSet(model)) {
            // The model and band that hold the list's channels.
            if (!readList())
                return ExitCode::kBadFile;
            const Result<CodeplugCsv::Fit> fit = CodeplugCsv::BandFor(*list, ws.ctx.models());
            if (!fit) {
                PrintError(Say(Sentences::CliNoBand, {MessageText::Path(in), fit.error()}));
                return ExitCode::kBadFile;
            }
            ws.SelectModel(fit->model->Code, name());
            SelectBand(ws.ctx.all(), fit->band);
        }
        // A channel of this radio, whatever is wrong with the number.
        const int channels = ws.ctx.all().ChannelCount;
        // With 64 channels, "--place-from 0", "65" and "x" are all refused, while "1" to "64"
        // pass.
        if (first && (!placeOk || *first < 1 || *first > channels)) {
            PrintError(
                Say(Sentences::CliPlaceFrom,
                    {QString::number(channels), MessageText::Quoted(parser.value(placeFrom))}));
            return ExitCode::kUsage;
        }
        // This reads the file only if guessing the band has not already read it.
        if (!readList())
            return ExitCode::kBadFile;
        // The rules of every CSV import, the window program's as well.
        const auto policy = parser.isSet(skipInvalid) ? CodeplugDocument::InvalidLines::Skip
                                                      : CodeplugDocument::InvalidLines::Refuse;
        // When first is set, the channels are placed in list order from that number. When it is
        // unset, policy and the list's own numbers decide.
        const CodeplugDocument::CsvImport imported = ws.doc.ImportCsvList(*list, in, policy, first);
        if (!imported.imported) {
            // Misplaced channels are reported only without --place-from, and the advice on invalid
            // lines only without --skip-invalid. Any other failure exits with kBadFile and no
            // message from here.
            if (imported.misplaced > 0 && !first)
                PrintError(Say(Sentences::CliMisplaced,
                               {QString::number(imported.misplaced), QString::number(channels)}));
            else if (imported.invalid > 0 && !parser.isSet(skipInvalid))
                PrintError(Say(Sentences::CliMend));
            return ExitCode::kBadFile;
        }
        // Warnings are printed but do not change the exit status of a successful import.
        for (const QString& warning : imported.warnings)
            PrintError(Say(Sentences::CliWarning, {MessageText::Path(in), warning}));
        return ws.SaveTo(parser.value(OutputOption())) ? ExitCode::kOk : ExitCode::kBadFile;
    }
    // JSON path: the whole file is parsed into a codeplug, which the document takes before it is
    // saved.
    Codeplug codeplug;
    if (const int status = ReadJson(ws, in, Say(Sentences::NothingWritten), &codeplug);
        status != ExitCode::kOk)
        return status;
    ws.doc.Apply(codeplug);
    return ws.SaveTo(parser.value(OutputOption())) ? ExitCode::kOk : ExitCode::kBadFile;
}
