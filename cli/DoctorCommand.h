// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommand.h"

/** qx7-cli doctor: what stops a programming cable here, and the fix for each problem. */
class DoctorCommand : public CliCommand {
  public:
    QString name() const override { return "doctor"; }
    QString synopsis() const override { return "[--root DIR]"; }
    QString description() const override {
        return "check what commonly stops a programming cable on Linux and print the fix for each "
               "problem found (status 4 when one is found); --root looks at a system laid out "
               "under DIR";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
