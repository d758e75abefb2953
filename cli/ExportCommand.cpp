// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/CodeplugCsv.h"
#include "format/CodeplugJson.h"

#include <QCommandLineParser>

int ExportCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption format(
        "format", "Output format (json or csv; by default csv for -o NAME.csv, else json).",
        "FORMAT");
    parser.addOptions({OutputOption(), format});
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    // The format follows the output's name unless it is given.
    QString given = parser.value(format);
    // With no --format, the format comes from -o's suffix, in any case: "-o out.CSV" gives csv,
    // and no -o or any other name gives json. An explicit --format wins even over a .csv name.
    if (given.isEmpty())
        given = parser.value(OutputOption()).endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                    ? QStringLiteral("csv")
                    : QStringLiteral("json");
    // An unknown format such as "xml" is already reported by KnownFormat; it gives exit status 1.
    const QString kind = KnownFormat(name(), given);
    if (kind.isEmpty())
        return ExitCode::kUsage;
    // The clash check comes before the data file is read. When -o is absent, the output entry's
    // path is empty.
    if (!OutputsApart({{Say(Sentences::RoleDataFile), parser.positionalArguments().first()}},
                      {{Say(Sentences::RoleOutput), parser.value(OutputOption())}},
                      Say(Sentences::NothingWritten)))
        return ExitCode::kBadFile;
    Workspace ws(env);
    DataFile::Contents d;
    if (const int status = Read(ws, parser.positionalArguments().first(), &d);
        status != ExitCode::kOk)
        return status;
    const QByteArray text =
        kind == "csv" ? CodeplugCsv::Write(d.codeplug.channels) : CodeplugJson::Write(d.codeplug);
    // Without -o the text goes to standard output; a failed write there is left for FinishOutput
    // to report.
    if (!parser.isSet(OutputOption())) {
        PrintOut(QString::fromUtf8(text));
        return ExitCode::kOk;
    }
    if (const Result<void> written = SafeFile::Write(parser.value(OutputOption()), text);
        !written) {
        // A failed file write gives exit status 2, the same as a bad input file.
        PrintError(written.error());
        return ExitCode::kBadFile;
    }
    return ExitCode::kOk;
}
