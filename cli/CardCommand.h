// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFileCommand.h"

/**
 * qx7-cli card: a codeplug's pocket channel cards, or with --ics205 its
 * incident radio communications plan, as PDF; the channels' names from a
 * channel list's Name column.
 */
class CardCommand : public DataFileCommand {
  public:
    QString name() const override { return "card"; }
    QString synopsis() const override {
        return "FILE -o OUT.pdf [--ics205] [--names LIST.csv] [--paper A4|Letter]";
    }
    QString description() const override {
        return "print a codeplug's channel cards (or its ICS 205 incident radio plan) to PDF";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
