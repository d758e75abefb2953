// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommand.h"

/** qx7-cli plans: the shipped channel plans, with their model, band and where they apply. */
class PlansCommand : public CliCommand {
  public:
    QString name() const override { return "plans"; }
    QString synopsis() const override { return ""; }
    QString description() const override {
        return "list the shipped channel plans (for new --plan NAME)";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
