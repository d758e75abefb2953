// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetTable.h"

#include <QDate>
#include <QMap>

class Sentences;
struct Codeplug;

/**
 * The incident radio communications plan (the ICS 205 form): its table of
 * channels filled from the codeplug (number, name, RX and TX with N or W and
 * their tones, mode A), and the function, assignment and remarks left for the
 * planner, as are the form's blocks.
 */
class Ics205Plan {
  public:
    /** The form's columns, in its order. */
    enum Column {
        Number,
        Function,
        Name,
        Assignment,
        RxFrequency,
        RxWidth,
        RxTone,
        TxFrequency,
        TxWidth,
        TxTone,
        Mode,
        Remarks,
        kColumns
    };
    /** The form's blocks above and below the table, as about lines: title first. */
    enum Block { Incident, Prepared, Period, ChannelUse, Instructions, PreparedBy, kBlocks };

    static SheetTable Of(const Codeplug& codeplug, const QMap<int, QString>& names,
                         const QDate& date, const Sentences& texts);
};
