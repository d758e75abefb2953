// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CsvReader.h"
#include "base/Result.h"
#include "image/TBWriteRead.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

class TMacList;
class TMacType;

/**
 * The channels as a CSV channel list in the column layout that the common
 * multi-radio programming tools exchange, with two columns of our own at the
 * end (BeatShift, BusyLockout). Other tools' files are read too: columns in
 * any order, missing optional columns, extra columns, quoting, a byte-order
 * mark and CR LF line ends.
 */
class CodeplugCsv {
  public:
    /** The header line's columns, in the order they are written. */
    static const QStringList& Columns();

    /** The header and one line per channel in use, CR LF after each line. */
    static QByteArray Write(const std::vector<std::optional<ChannelValues>>& channels);

    /** A line that gives no channel, and why. */
    struct Problem {
        int line = 0;
        QString message;
        /** A channel placed in order that lies beyond the last channel: the line itself is sound.
         */
        bool beyond = false;
        /** "line N: message". */
        QString text() const;
    };
    struct Parsed {
        /** One slot per channel of the model; the lines that gave a channel fill theirs. */
        std::vector<std::optional<ChannelValues>> channels;
        QList<Problem> invalid;
        /** Frequencies moved down onto the channel raster, with their lines. */
        QStringList warnings;
        /** The number of channels the lines gave. */
        int ChannelsGiven() const;
        /** Lines that give a channel but whose Location does not fit the radio (outside, twice). */
        int misplaced = 0;
        /** The "#" lines before the header, without the "#". */
        QStringList notes;
    };
    /** The "#" lines before a list's header, without the "#". */
    static QStringList Notes(const QByteArray& csv);
    /** The same from a list's rows, giving how many rows the notes take: the header follows. */
    static size_t TakeNotes(const std::vector<CsvReader::Row>& rows, QStringList& notes);
    /** Where a column stands in a header, its name matched without regard to case; -1 if nowhere.
     */
    static qsizetype ColumnOf(const QStringList& header, const QString& name);

    /**
     * Reads a channel list for the given model, whose limits and channel count
     * apply; refused when the text is no channel list at all. A line that gives
     * no channel is one of the result's invalid lines, not a failure. Each line
     * goes to the channel its Location names; with placeFrom, the lines that
     * give a channel go to the channels from placeFrom on in the list's order,
     * whatever their Location, and a line beyond the last channel is invalid.
     * With shift (and no placeFrom), each line goes to its Location plus
     * shift, and a line that would go beyond the last channel is invalid.
     * Comma-separated, or tab-separated as a spreadsheet copies its cells.
     */
    static Result<Parsed> Read(const QByteArray& csv, const TMacType& model,
                               std::optional<int> placeFrom = std::nullopt, int shift = 0);
    /** A model and one of its bands. */
    struct Fit {
        const TMacType* model = nullptr;
        QString band;
    };
    /**
     * The model and band whose range holds every receive and transmit
     * frequency the list gives, trying the model that takes most of its lines
     * first, and its default band, then its narrowest, whatever the list's
     * Locations; refused,
     * saying so, when no band holds them all or the list gives no channel.
     */
    static Result<Fit> BandFor(const QByteArray& csv, const TMacList& models);
    /** The lowest Location a line of the list gives, if any gives one. */
    static std::optional<int> FirstLocation(const QByteArray& csv);
};
