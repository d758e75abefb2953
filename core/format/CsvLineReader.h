// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CsvNumbers.h"
#include "image/ChannelValues.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

class TMacType;

/** Why a line of a channel list gives no channel. */
struct CsvLineError {
    QString why;
};

/**
 * Reads the fields of one line of a channel list into a channel, for a model
 * whose limits apply; a failure throws a CsvLineError. Frequencies moved down
 * onto the channel raster are added to the warnings, with the line.
 */
class CsvLineReader {
  public:
    /** columns: where each known column stands among the fields. */
    CsvLineReader(const QHash<QString, int>& columns, const QStringList& fields,
                  const TMacType& model, QStringList& warnings, int line);

    /** The Location, a whole number of at least 1; up to the channel count unless any is. */
    int Location(bool any = false) const;
    ChannelValues Channel() const;

  private:
    using Units = CsvNumbers::Units;

    QString field(const QString& column) const;
    Units frequencyUnits(const QString& column, const QString& what) const;
    Units frequency(const QString& column, const QString& what) const;
    void checkLimits(Units units, const QString& what) const;
    double snapped(Units units, const QString& what) const;
    QString ctcss(const QString& column) const;
    QString dcs(const QString& column, QChar polarity) const;
    // "N" normal, "R" reversed (our "I"), encode side first.
    QChar polarity(int side) const;
    void readTones(ChannelValues& c) const;
    Power power() const;
    // An empty or missing field is No.
    YesNo yesNo(const QString& column) const;

    const QHash<QString, int>& m_columns;
    const QStringList& m_fields;
    const TMacType& m_model;
    QStringList& m_warnings;
    int m_line;
};
