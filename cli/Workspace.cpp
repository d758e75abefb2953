// SPDX-License-Identifier: GPL-3.0-or-later
#include "Workspace.h"

#include "CliCommand.h"
#include "ExitCode.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "model/Selection.h"

// The language name is stored in the context before the message texts are loaded for that
// language, and the document is started empty only after both. `doc` can take `ctx`, `store` and
// `prompter` because they are declared before it.
Workspace::Workspace(const CliEnvironment& env, bool answerYes)
    : ctx(env.appDir), prompter(answerYes) {
    ctx.all().LanguageName = env.language;
    ctx.texts().LoadMessageTexts(ctx.all().AppDir, env.language);
    doc.StartEmpty();
}

bool Workspace::SaveTo(const QString& path) {
    doc.SetFileName(path);
    return doc.SaveDataFile();
}

int Workspace::SelectModel(const QString& code, const QString& command) {
    const TMacType* m = ctx.models().FindByCode(code);
    if (!m) {
        PrintError(Say(Sentences::CliNoModel, {command, MessageText::Quoted(code)}));
        return ExitCode::kUsage;
    }
    ::SelectModel(ctx.all(), *m);
    SelectBand(ctx.all(), m->DefaultBand);
    // The table is sized from the context's channel count, so it must be reset only after the
    // model has been selected.
    store.ResetRows(ctx.all().ChannelCount);
    return ExitCode::kOk;
}
