// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "document/ChannelCard.h"
#include "document/Ics205Plan.h"
#include "format/ChannelNames.h"
#include "format/DataFile.h"
#include "print/SheetPdf.h"

#include <QCommandLineParser>

int CardCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption ics205("ics205", "The incident radio communications plan (ICS 205).");
    const QCommandLineOption names(
        "names", "The channels' names: the Name column of a channel list.", "LIST");
    const QCommandLineOption paper("paper", "A4 or Letter (by default the locale's).", "SIZE");
    parser.addOptions({OutputOption(), ics205, names, paper});
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    const QString file = parser.positionalArguments().first();
    const QString output = parser.value(OutputOption());
    if (output.isEmpty()) {
        PrintError(Say(Sentences::CardNoOutput, {name()}));
        return ExitCode::kUsage;
    }
    std::optional<QPageSize> size = SheetPdf::DefaultPaper();
    if (parser.isSet(paper)) {
        size = SheetPdf::Paper(parser.value(paper));
        if (!size) {
            PrintError(
                Say(Sentences::CardPaper, {name(), MessageText::Quoted(parser.value(paper))}));
            return ExitCode::kUsage;
        }
    }
    QList<FileClash::Role> inputs = {{Say(Sentences::RoleDataFile), file}};
    if (parser.isSet(names))
        inputs.append({Say(Sentences::RoleChannelList), parser.value(names)});
    if (!OutputsApart(inputs, {{Say(Sentences::RoleOutput), output}},
                      Say(Sentences::NothingWritten)))
        return ExitCode::kBadFile;

    const Workspace ws(env);
    Codeplug codeplug;
    if (const int status = ReadCodeplug(ws, file, &codeplug); status != ExitCode::kOk)
        return status;
    QMap<int, QString> channelNames;
    if (parser.isSet(names)) {
        const Result<QByteArray> list = SafeFile::Read(parser.value(names), SafeFile::kTextLimit);
        if (!list) {
            PrintError(list.error());
            return ExitCode::kBadFile;
        }
        const Result<QMap<int, QString>> read = ChannelNames::Read(*list, parser.value(names));
        if (!read) {
            PrintError(read.error());
            return ExitCode::kBadFile;
        }
        channelNames = *read;
    }
    // The day printed is the day saved: SOURCE_DATE_EPOCH makes both reproducible.
    const QDate today = DataFile::SaveTime().date();
    const Sentences& texts = Sentences::Messages();
    const bool plan = parser.isSet(ics205);
    const SheetTable sheet = plan ? Ics205Plan::Of(codeplug, channelNames, today, texts)
                                  : ChannelCard::Of(codeplug, channelNames, today, texts);
    if (const Result<void> written = SheetPdf::Write(
            sheet, plan ? SheetPdf::Kind::Ics205 : SheetPdf::Kind::Card, *size, output);
        !written) {
        PrintError(written.error());
        return ExitCode::kBadFile;
    }
    return ExitCode::kOk;
}
