// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "image/Codeplug.h"
#include "image/MemoryMap.h"
#include "image/Record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TFrqList;
class TMacList;

/** The data file (.dat): the records of the memory image in file order. */
class DataFile {
  public:
    struct Encoded {
        QByteArray bytes;
        /** One "0"/"1" per channel: in use, and in use with Scan Add value 1. */
        QString usedBits;
        QString scanBits;
    };

    /** Throws CodecError when a value cannot be stored. */
    static Encoded Encode(const Codeplug& codeplug, const TFrqList& bands,
                          const QDateTime& saveTime);

    /**
     * A data file holding records as a radio gave them (a read's, by their
     * radio addresses), each byte as it came, under the header of codeplug
     * (their decoding); the records a read does not bring are blank.
     */
    static QByteArray FromRecords(const Codeplug& codeplug,
                                  const std::vector<std::pair<MapEntry, Record>>& records,
                                  const TFrqList& bands, const QDateTime& saveTime);

    /**
     * Saves codeplug as a data file at path, with the header's save time,
     * atomically; refused when a value cannot be stored or the file cannot
     * be written, with nothing written then.
     */
    static Result<void> Write(const QString& path, const Codeplug& codeplug, const TFrqList& bands);

    /** Why a data file was refused: the code of the failed Result. */
    enum Failure { CannotRead = 1, UnknownModel, TooShort, NotDataFile };
    /**
     * Whether bytes begin as text does (a CSV list, JSON, a note): a byte
     * order mark, or a whole first record of printable characters and line
     * ends alone. A data file's header never is: its date bytes are below 32.
     */
    static bool LooksLikeText(const QByteArray& bytes);
    /** What a data file holds, decoded. */
    struct Contents {
        HeaderValues header;
        Codeplug codeplug;
        /** Every record as the file holds it, in file order. */
        std::vector<std::pair<MapEntry, Record>> records;
    };

    /** Decodes a whole file; a failure names the file and the problem. */
    static Result<Contents> Decode(const QByteArray& bytes, const QString& path,
                                   const TMacList& models, const TFrqList& bands);
    /** Reads a data file, no further than the records a data file of any model holds. */
    static Result<Contents> Read(const QString& path, const TMacList& models,
                                 const TFrqList& bands);

    /**
     * The header's save time: SOURCE_DATE_EPOCH as local time when it is set
     * to a time the header can hold, else now (SaveTimeNote says why a value
     * set is not used).
     */
    static QDateTime SaveTime();
    /**
     * Why SOURCE_DATE_EPOCH is set but not used (not a whole number of
     * seconds, or a time after the year 9999), as a sentence; empty when it is
     * used or not set.
     */
    static QString SaveTimeNote();
};
