// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlansCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "document/ChannelPlans.h"

#include <QCommandLineParser>

// Each plan found in the plan folder under AppDir, read in the language of the messages, prints as
// a tab-separated line of name, model code and band, followed by an indented line with its about
// text.
int PlansCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    // The workspace is only needed here for its AppDir.
    const Workspace ws(env);
    for (const ChannelPlan& plan :
         ChannelPlans::List(ChannelPlans::Folder(ws.ctx.all().AppDir), env.language))
        PrintOut(QStringLiteral("%1\t%2\t%3\n    %4\n")
                     .arg(plan.name, plan.modelCode, plan.band, plan.about));
    return ExitCode::kOk;
}
