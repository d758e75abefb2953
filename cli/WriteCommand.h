// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RadioCommand.h"

/**
 * qx7-cli write: writes a data file's codeplug to a radio; with --backup the
 * radio is read first and its codeplug kept, with --verify it is read back
 * afterwards and compared with what was written. With --repeat the same
 * codeplug goes to one radio after another, each logged: the next after
 * Enter, or with --repeat-auto as soon as the radio before has left the line
 * and the next answers. With --unit each radio's message line 2 carries its
 * unit number, from --first-unit on. The steps, the row and what each radio's result is
 * are the workflow the window program runs too; this prints them.
 */
class WriteCommand : public RadioCommand {
  public:
    QString name() const override { return "write"; }
    QString synopsis() const override {
        return "--port PORT FILE.dat [--force] [--backup B.dat] [--verify] [--trace LOG] "
               "[--repeat | --repeat-auto] [--log FILE] [--unit TEXT [--first-unit N]]";
    }
    QString description() const override {
        return "write a data file to a radio; --force writes to a radio of another model, "
               "--backup keeps the radio's codeplug first, --verify reads it back and compares; "
               "--repeat writes one radio after another (Enter for the next, q to stop), "
               "--repeat-auto as soon as the next radio answers, --log FILE logs each radio, "
               "--unit \"TEXT {n}\" writes line 2 of each radio's message with its unit number "
               "({n:02}: two digits, zeros in front) from --first-unit N (default 1) on";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;
};
