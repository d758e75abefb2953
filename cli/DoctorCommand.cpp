// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoctorCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "document/Settings.h"
#include "port/PortDoctor.h"

#include <QCommandLineParser>
#include <QFileInfo>

int DoctorCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption root("root", "Look at a system laid out under DIR.", "DIR");
    parser.addOption(root);
    // doctor takes no positional argument.
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    // A --root that is not a directory is a usage error, reported before the workspace is built.
    if (parser.isSet(root) && !QFileInfo(parser.value(root)).isDir()) {
        PrintError(Say(Sentences::CliRootNotFolder, {MessageText::Path(parser.value(root))}));
        return ExitCode::kUsage;
    }
    const Workspace ws(env);
    // The same root serves both SystemPorts and the port names, so a laid-out system is judged by
    // its own files only.
    const SystemPorts system(parser.isSet(root) ? parser.value(root) : ws.ctx.all().SystemRoot);
    const PortDoctor doctor(system, Identity::Current(),
                            PortNames(SettingsReadPath(ws.ctx.all()), system));
    // The report is printed in every case; only the exit status shows whether Diagnose found
    // problems.
    PrintOut(doctor.Report());
    // At least one problem gives exit status 4, the same as a port that cannot be opened.
    return doctor.Diagnose().empty() ? ExitCode::kOk : ExitCode::kPortFailed;
}
