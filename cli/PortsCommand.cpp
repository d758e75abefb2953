// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortsCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "port/PortNames.h"
#include "workflow/WorkflowTexts.h"

#include <QCommandLineParser>

// Prints one tab-separated line per port with its name and device. A note, worded from the
// workflow texts, is added only when the port has one, so a port without a note has no trailing
// tab.
int PortsCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    const Workspace ws(env);
    const WorkflowTexts texts = WorkflowTexts::Load(env.appDir, env.language);
    for (const PortNames::Port& p : PortNames(ws.ctx.all()).ListPorts()) {
        const QString note = p.Note(texts);
        PrintOut(QStringLiteral("%1\t%2%3\n")
                     .arg(p.name, p.device, note.isEmpty() ? QString() : "\t" + note));
    }
    return ExitCode::kOk;
}
