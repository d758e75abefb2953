// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedFileDialogs.h"
#include "ScriptedPrompter.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "document/CodeplugDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/** A started application in a temporary directory with its channel table and document. */
class CodeplugFixture : public ::testing::Test {
  protected:
    CodeplugFixture() { doc.StartEmpty(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    AppContext ctx{dir.path()};
    ChannelStore store;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    CodeplugDocument doc{ctx, store, prompter, &dialogs};
};
