// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFileCommand.h"
#include "base/FileClash.h"
#include "session/SessionAction.h"

#include <QList>

class QCommandLineOption;
class QCommandLineParser;
class PortSessionRunner;
class RadioSession;
class SessionLog;
class WorkflowTexts;
class Workspace;

/**
 * What read and write share: the --port option, the files they write
 * checked before the radio is woken, a session run to its end on the
 * terminal (a progress bar; Ctrl+C, SIGTERM and SIGHUP stopping it in order)
 * and the texts that say what went wrong where, as the window program says it.
 */
class RadioCommand : public DataFileCommand {
  protected:
    static const QCommandLineOption& PortOption();
    /** --trace FILE: the session log. */
    static const QCommandLineOption& TraceOption();
    /**
     * The files a command will write, checked before the radio is woken: a
     * path that cannot be written, or that is one of the command's inputs or
     * another of its outputs, is reported and gives false.
     */
    static bool CheckOutputs(const QList<FileClash::Role>& inputs,
                             const QList<FileClash::Role>& outputs, const QString& consequence);
    /** Says so and returns false when --port was not given. */
    bool RequirePort(const QCommandLineParser& parser) const;
    /** The texts of the workflow in the messages' language. */
    static WorkflowTexts Texts(const CliEnvironment& env);
    /** What a --trace file starts with: version, date, command line, port. */
    static QByteArray TraceHeading(const QString& port);
    /**
     * Runs the session to its end on the runner's port, the progress on the
     * terminal under label. Returns its outcome, or nothing when a signal
     * stopped it (signal then holds its number).
     */
    static SessionOutcome RunSession(PortSessionRunner& runner, RadioSession& session,
                                     Prompter& prompter, SessionLog& log, bool flush,
                                     const QString& label, int& signal);
};
