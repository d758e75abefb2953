// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "format/ChannelNames.h"
#include "print/SheetPdf.h"

#include <QCommandLineParser>

// Each usage check (the option parse, -o, --paper) and the input/output clash check comes before
// any file is read, so a bad command line never opens the codeplug. Then it reads the codeplug as
// JSON or a data file, reads the optional names list and writes one PDF. Every failure prints one
// sentence and returns its own exit status.
int CardCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption ics205("ics205", "The incident radio communications plan (ICS 205).");
    const QCommandLineOption names(
        "names", "The channels' names: the Name column of a channel list.", "LIST");
    const QCommandLineOption paper("paper", "A4 or Letter (by default the locale's).", "SIZE");
    parser.addOptions({OutputOption(), ics205, names, paper});
    // ParseArgs has already required exactly one positional argument, so first() below always has
    // an element.
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    const QString file = parser.positionalArguments().first();
    const QString output = parser.value(OutputOption());
    // Unlike export, card has no standard-output fallback: a missing -o is a usage error.
    if (output.isEmpty()) {
        PrintError(Say(Sentences::CardNoOutput, {name()}));
        return ExitCode::kUsage;
    }
    // The locale's paper stands unless --paper is given; a size name SheetPdf::Paper does not know
    // gives an empty optional and exit status 1.
    std::optional<QPageSize> size = SheetPdf::DefaultPaper();
    if (parser.isSet(paper)) {
        size = SheetPdf::Paper(parser.value(paper));
        if (!size) {
            PrintError(
                Say(Sentences::CardPaper, {name(), MessageText::Quoted(parser.value(paper))}));
            return ExitCode::kUsage;
        }
    }
    // The names list counts as an input only when it is given, so -o naming it is refused just
    // like -o naming the codeplug.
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
    // Stays empty without --names, and is handed to SheetPdf::Make either way.
    QMap<int, QString> channelNames;
    if (parser.isSet(names)) {
        const Result<QMap<int, QString>> read = ChannelNames::ReadFile(parser.value(names));
        if (!read) {
            PrintError(read.error());
            return ExitCode::kBadFile;
        }
        channelNames = *read;
    }
    // The one kind chosen here goes to both Make and Write, so the layout and the page handling
    // agree.
    const SheetPdf::Kind kind =
        parser.isSet(ics205) ? SheetPdf::Kind::Ics205 : SheetPdf::Kind::Card;
    if (const Result<void> written =
            SheetPdf::Write(SheetPdf::Make(kind, codeplug, channelNames, Sentences::Messages()),
                            kind, *size, output);
        !written) {
        PrintError(written.error());
        return ExitCode::kBadFile;
    }
    return ExitCode::kOk;
}
