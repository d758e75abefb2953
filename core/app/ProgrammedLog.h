// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"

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
};

/**
 * The log of the radios programmed, one CSV line each under a header:
 * time, port, model, identity, backup, result. A line is added to the file
 * as it stands (written whole, never half), so a log survives a crash.
 */
namespace ProgrammedLog {

/** The window program's log: $XDG_DATA_HOME/qx7/programmed.csv. */
QString DefaultPath();
/** The header line's columns. */
QString Header();
/** The CSV line of a radio, without its line end. */
QString Line(const ProgrammedRadio& radio);
/** Adds a radio to the log at path, with the header when the file is new. */
Result<void> Append(const QString& path, const ProgrammedRadio& radio);

} // namespace ProgrammedLog
