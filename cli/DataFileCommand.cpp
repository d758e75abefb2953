// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/CodeplugJson.h"

namespace {

/** A list or a JSON codeplug given where a data file belongs: the command that takes it. */
QString notDataFile(const QString& path) {
    return Say(Sentences::CliNotDataFile, {MessageText::Path(path)});
}

} // namespace

int DataFileCommand::Read(const Workspace& ws, const QString& path, DataFile::Contents* contents) {
    Result<DataFile::Contents> read = DataFile::Read(path, ws.ctx.models(), ws.ctx.bands());
    if (!read) {
        // A list or a JSON codeplug given where a data file belongs.
        PrintError(read.code() == DataFile::NotDataFile ? notDataFile(path) : read.error());
        return ExitCode::kBadFile;
    }
    *contents = std::move(read.value());
    return ExitCode::kOk;
}

int DataFileCommand::ReadJson(const Workspace& ws, const QString& path, const QString& consequence,
                              Codeplug* codeplug) {
    const Result<QByteArray> input = SafeFile::Read(path, SafeFile::kTextLimit);
    if (!input) {
        PrintError(input.error());
        return ExitCode::kBadFile;
    }
    const Result<CodeplugJson::Parsed> parsed =
        CodeplugJson::Read(*input, ws.ctx.models(), ws.ctx.bands());
    if (!parsed) {
        PrintError(
            Say(Sentences::CliFileProblem, {MessageText::Path(path), parsed.error(), consequence}));
        return ExitCode::kBadFile;
    }
    for (const QString& warning : parsed->warnings)
        PrintError(Say(Sentences::CliWarning, {MessageText::Path(path), warning}));
    *codeplug = parsed->codeplug;
    return ExitCode::kOk;
}

namespace {

/** A JSON codeplug by its name, or by its first character other than white space. */
bool looksLikeJson(const QString& path) {
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return true;
    const Result<QByteArray> start = SafeFile::Read(path, 64, true);
    return start && start->trimmed().startsWith('{');
}

} // namespace

int DataFileCommand::ReadCodeplug(const Workspace& ws, const QString& path, Codeplug* codeplug) {
    if (looksLikeJson(path))
        return ReadJson(ws, path, Say(Sentences::NotComparable), codeplug);
    DataFile::Contents contents;
    const int status = Read(ws, path, &contents);
    *codeplug = contents.codeplug;
    return status;
}

int DataFileCommand::Open(Workspace& ws, const QString& path) {
    if (const Result<QByteArray> head = SafeFile::Read(path, 16, true);
        head && DataFile::LooksLikeText(*head)) {
        PrintError(notDataFile(path));
        return ExitCode::kBadFile;
    }
    // The document reports a refused file through the prompter, on standard error.
    return ws.doc.OpenDataFile(path) ? ExitCode::kOk : ExitCode::kBadFile;
}
