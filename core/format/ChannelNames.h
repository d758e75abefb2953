// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QMap>
#include <QString>

/**
 * The channels' names of a channel list in the common column layout: its
 * Name column by its Location column. The radio keeps no names; a channel
 * card prints them beside the knob positions.
 */
class ChannelNames {
  public:
    /** The longest name kept; a longer one is cut. */
    static constexpr int kLongest = 24;

    /**
     * Location -> name for each line with a name (blanks and control
     * characters tidied to single spaces); refused, naming the file, when the
     * list has no Location and Name columns or a Location is no channel number.
     */
    static Result<QMap<int, QString>> Read(const QByteArray& csv, const QString& file);
    /**
     * The names of a list whose channels are placed in its order from channel
     * 1 (a channel plan): the n-th line's name is channel n's, whatever its
     * Location; refused when the list has no Name column.
     */
    static Result<QMap<int, QString>> ReadInOrder(const QByteArray& csv, const QString& file);
    /** Read or ReadInOrder of the list in a file; a file that cannot be read is named. */
    static Result<QMap<int, QString>> ReadFile(const QString& path, bool inOrder = false);
    /** A name as a card prints it: one line, no control characters, at most kLongest characters. */
    static QString Tidy(const QString& name);

  private:
    static Result<QMap<int, QString>> read(const QByteArray& csv, const QString& file,
                                           bool inOrder);
};
