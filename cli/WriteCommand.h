// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RadioCommand.h"

#include "image/Codeplug.h"

class Prompter;
class RadioSession;
class RadioPort;
class SessionLog;
class Workspace;

/**
 * qx7-cli write: writes a data file's codeplug to a radio; with --backup the
 * radio is read first and its codeplug kept, with --verify it is read back
 * afterwards and compared with what was written. With --repeat the same
 * codeplug goes to one radio after another, each logged: the next after
 * Enter, or with --repeat-auto as soon as the next radio answers.
 */
class WriteCommand : public RadioCommand {
  public:
    QString name() const override { return "write"; }
    QString synopsis() const override {
        return "--port PORT FILE.dat [--force] [--backup B.dat] [--verify] [--trace LOG] "
               "[--repeat | --repeat-auto] [--log FILE]";
    }
    QString description() const override {
        return "write a data file to a radio; --force writes to a radio of another model, "
               "--backup keeps the radio's codeplug first, --verify reads it back and compares; "
               "--repeat writes one radio after another (Enter for the next, q to stop), "
               "--repeat-auto as soon as the next radio answers, --log FILE logs each radio";
    }
    int run(const QStringList& args, const CliEnvironment& env) override;

  private:
    /** The session steps of one radio's write, on one port, logging to one log. */
    struct Steps {
        Workspace& ws;
        RadioPort& port;
        QString name;  // the port as given
        QString shown; // the port as messages quote it
        QString file;  // the data file written
        SessionLog& log;
        /** The radio's first session waits, retrying, until a radio answers. */
        bool waitForRadio = false;
        /** Milliseconds it waited until the attempt that was answered began. */
        qint64 waited = 0;
        /** What became of the radio, for the row's log; its identity as it reported it. */
        QString result{};
        QString identity{};
    };
    static int programRadio(Steps& s, const QString& backupFile, bool verifyAfter,
                            const Codeplug& expected);
    /** The radio's first session, waiting for the radio when the row asks for it. */
    static int firstSession(Steps& s, RadioSession& session, bool flush);
    static int backup(Steps& s, const QString& backupFile);
    static int write(Steps& s);
    static int verify(Steps& s, const Codeplug& expected);
    /** --repeat: asks for the next radio on the terminal; false for q or the end of input. */
    static bool askForNext(int done);
    /**
     * --repeat-auto: until the radio just written leaves the line (a handshake
     * goes unanswered, or the port is gone). Returns 0, or 128 + a signal.
     */
    static int waitUntilGone(Steps& s, const std::function<bool()>& stopped);
    /** Until the port can be opened again, or stopped says so. Returns 0, or 128 + a signal. */
    static int waitForPort(Steps& s, const std::function<bool()>& stopped);
};
