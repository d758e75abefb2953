// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "document/CodeplugCheck.h"

#include <QCommandLineParser>

// Listing the services and checking --service come before the codeplug is read. An unknown name
// therefore fails with exit status 1 and the list of known names, without touching the file.
int CheckCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption service("service", "Check against the rules of this service alone.",
                                     "NAME");
    parser.addOption(service);
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    const Workspace ws(env);
    const QString path = parser.positionalArguments().first();
    const std::vector<ServiceRules> services =
        ServiceRules::List(ServiceRules::Folder(ws.ctx.all().AppDir));
    const QString only = parser.value(service);
    // Without --service, only is empty and is passed to Run as it is.
    if (!only.isEmpty() && !CodeplugCheck::FindService(services, only)) {
        // The known names are joined with ", " in the order ServiceRules::List gave them.
        QStringList names;
        for (const ServiceRules& s : services)
            names << s.name;
        PrintError(Say(Sentences::CheckNoService,
                       {MessageText::Quoted(only), names.join(QStringLiteral(", "))}));
        return ExitCode::kUsage;
    }
    Codeplug codeplug;
    if (const int status = ReadCodeplug(ws, path, &codeplug); status != ExitCode::kOk)
        return status;
    const CodeplugCheck::Outcome outcome =
        CodeplugCheck::Run(codeplug, services, only, env.language);
    // Findings come first, then the "nothing found" line if there were none, then the notes, which
    // are printed in both cases.
    QString text;
    for (const CodeplugCheck::Finding& f : outcome.findings)
        text += f.text + '\n';
    if (outcome.findings.empty())
        text += Say(Sentences::CheckNothing) + '\n';
    for (const QString& note : outcome.notes)
        text += note + '\n';
    PrintOut(text);
    // Only findings give exit status 6; notes alone leave it at 0.
    return outcome.findings.empty() ? ExitCode::kOk : ExitCode::kFindings;
}
