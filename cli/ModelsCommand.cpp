// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsCommand.h"

#include "ExitCode.h"
#include "Workspace.h"

#include <QCommandLineParser>

// Prints two lines per model in catalogue order. The first gives code, name, frequency range and
// channel count; the second, indented, gives the bands and the default one.
int ModelsCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    Workspace ws(env);
    const TMacList& models = ws.ctx.models();
    for (int i = 0; i < models.Count(); ++i) {
        const TMacType* m = models.Item(i);
        // For example, MinFreq 136 and MaxFreq 174 print as "136 to 174 MHz".
        PrintOut(QStringLiteral("%1  %2  %3 to %4 MHz  %5 channels\n    bands: %6 (default %7)\n")
                     .arg(m->Code, m->Name)
                     .arg(m->MinFreq)
                     .arg(m->MaxFreq)
                     .arg(m->ChannelCount)
                     .arg(m->Bands.join(", "), m->DefaultBand));
    }
    return ExitCode::kOk;
}
