// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiffCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "document/CodeplugDiff.h"

#include <QCommandLineParser>

int DiffCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    // Exactly two positional arguments, A and B.
    if (!ParseArgs(parser, *this, args, 2))
        return ExitCode::kUsage;
    const Workspace ws(env);
    Codeplug a;
    Codeplug b;
    // A is read before B; the first failure returns at once, so B is not read when A fails.
    for (auto [path, codeplug] : {std::pair{parser.positionalArguments()[0], &a},
                                  std::pair{parser.positionalArguments()[1], &b}})
        if (const int status = ReadCodeplug(ws, path, codeplug); status != ExitCode::kOk)
            return status;
    // The field names are always English, whatever env.language is, so the output lines do not
    // depend on the language.
    const auto differences = CodeplugDiff::Compare(a, b, FieldNames::English());
    if (differences.empty()) {
        // Identical codeplugs print "same" and give exit status 0.
        PrintOut(QStringLiteral("same\n"));
        return ExitCode::kOk;
    }
    QString text;
    for (const CodeplugDiff::Difference& d : differences)
        text += d.Text() + '\n';
    PrintOut(text);
    // Any difference gives exit status 5, after every line is printed.
    return ExitCode::kDiffer;
}
