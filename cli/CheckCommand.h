// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFileCommand.h"

/**
 * qx7-cli check: the findings of a codeplug against the rules of the radio
 * services its channels use (or of the service named), then the notes; exit
 * status 6 when there are findings.
 */
class CheckCommand : public DataFileCommand {
  public:
    QString name() const override { return "check"; }
    QString synopsis() const override { return "FILE [--service NAME]"; }
    QString description() const override {
        return "check a codeplug against the rules of its radio services";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
