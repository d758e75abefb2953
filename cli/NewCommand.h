// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommand.h"

/** qx7-cli new: the codeplug that start-up and New produce, saved. */
class NewCommand : public CliCommand {
  public:
    QString name() const override { return "new"; }
    QString synopsis() const override {
        return "-o FILE.dat [--model CODE] [--band TEXT | --plan NAME]";
    }
    QString description() const override {
        return "save an empty codeplug, or one of a shipped channel plan";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
