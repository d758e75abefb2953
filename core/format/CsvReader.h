// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

#include <vector>

/**
 * Comma-separated values as spreadsheets and other radio tools write them:
 * fields split at commas; a field in double quotes may hold commas, line
 * breaks and doubled quotes; CR LF, LF or a lone CR ends a record; a
 * byte-order mark at the start is skipped and blank lines give no record.
 */
class CsvReader {
  public:
    struct Row {
        /** The line of the text, from 1, on which the record starts. */
        int line = 0;
        QStringList fields;
    };
    /**
     * The records of the text, fields split at separator (a tab for what a
     * spreadsheet puts on the clipboard); refused when a quoted field is still
     * open at its end.
     */
    static Result<std::vector<Row>> Parse(const QString& text, QChar separator = u',');
    /**
     * A tab when the first line has tabs and no comma, a semicolon when it has
     * semicolons and neither (as spreadsheets of many locales save), else a
     * comma.
     */
    static QChar SeparatorOf(const QString& text);
    /**
     * The text of a file as spreadsheets save it: UTF-16 (little or big
     * endian, with a byte order mark or not), else UTF-8.
     */
    static QString Decode(const QByteArray& bytes);

    /** A field as a writer puts it: quoted when it holds a comma, a quote or a line break. */
    static QString Quote(const QString& field);
};
