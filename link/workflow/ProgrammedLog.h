// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QDateTime>
#include <QString>

/** One radio of a row that was programmed, as the log keeps it. */
struct ProgrammedRadio {
    QDateTime time;
    /** The port's name and device: "COM101 (/dev/ttyUSB0)". */
    QString port;
    /** The model code and the eight identity characters as the radio reported them. */
    QString modelCode;
    QString identity;
    /** Where the radio's earlier codeplug was kept; empty without a backup. */
    QString backup;
    /** "verified", "written" (no verify), or what went wrong: "differs: 2 fields", "failed: ...".
     */
    QString result;
    /** Line 2 of the message written, a unit of a row; empty outside one. */
    QString unit{};
};

/**
 * The log of the radios programmed, one CSV line each under a header:
 * time, port, model, identity, backup, result; a unit of a row has the unit
 * (line 2 of its message) after them, and a log a row of units begins has
 * the column Unit in its header. Either header takes either line. A line is added whole at the
 * end of the file under a lock, so that two programs may share one log, and
 * the file is never rewritten; only a file that starts with the header (or
 * an empty or new one) takes lines, so that no other file is ever touched.
 */
namespace ProgrammedLog {

/** The window program's log: $XDG_DATA_HOME/qx7/programmed.csv. */
QString DefaultPath();
/** The header line's columns; with the unit's column after them. */
QString Header(bool units = false);
/** The CSV line of a radio, without its line end. */
QString Line(const ProgrammedRadio& radio);
/** Whether path can take the log's lines: nothing there, an empty file, or a log; else why not. */
Result<void> Check(const QString& path);
/** Adds a radio's line at the end of the log at path, with the header first when it is new. */
Result<void> Append(const QString& path, const ProgrammedRadio& radio);

} // namespace ProgrammedLog
