// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "document/ChannelPlans.h"
#include "model/Selection.h"

#include <QCommandLineParser>

// Saves the codeplug that a fresh Workspace holds, optionally built from a channel plan or
// switched to another model and band. The steps run in the order plan, model, band, so --band is
// checked against whichever model is current after --model.
int NewCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption model("model", "Model code.", "CODE");
    const QCommandLineOption band("band", "Band text.", "TEXT");
    const QCommandLineOption plan("plan", "A shipped channel plan (qx7-cli plans).", "NAME");
    parser.addOptions({OutputOption(), model, band, plan});
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    if (!parser.isSet(OutputOption())) {
        PrintError(Say(Sentences::CliOutputRequired, {name()}));
        return ExitCode::kUsage;
    }
    // A plan carries its own model and band, so it cannot be combined with either option.
    if (parser.isSet(plan) && (parser.isSet(model) || parser.isSet(band))) {
        PrintError(Say(Sentences::CliPlanOrModel));
        return ExitCode::kUsage;
    }
    Workspace ws(env);
    TALL& all = ws.ctx.all();
    if (parser.isSet(plan)) {
        const Result<ChannelPlan> found =
            ChannelPlans::Find(ChannelPlans::Folder(all.AppDir), parser.value(plan));
        if (!found) {
            PrintError(Say(Sentences::CliNew, {found.error()}));
            return ExitCode::kUsage;
        }
        // A plan that fails to build ends with kBadFile and no message from here.
        if (!ws.doc.NewFromPlan(*found))
            return ExitCode::kBadFile;
    }
    if (parser.isSet(model)) {
        const int status = ws.SelectModel(parser.value(model), "qx7-cli new");
        if (status != ExitCode::kOk)
            return status;
    }
    if (parser.isSet(band)) {
        // Without --model, this is the workspace's starting model. The band must match one of its
        // names exactly, case included.
        if (!all.CurrentModel->Bands.contains(parser.value(band))) {
            PrintError(Say(Sentences::CliNoSuchBand,
                           {all.ModelCode, MessageText::Quoted(parser.value(band)),
                            all.CurrentModel->Bands.join("\", \"")}));
            return ExitCode::kUsage;
        }
        SelectBand(all, parser.value(band));
    }
    return ws.SaveTo(parser.value(OutputOption())) ? ExitCode::kOk : ExitCode::kBadFile;
}
