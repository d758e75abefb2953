// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetTable.h"

#include <QDate>
#include <QMap>

class Sentences;
struct Codeplug;

/**
 * A pocket card for a radio with a channel knob and no display of names:
 * for each channel in use its knob position, its name where one is given,
 * RX and TX, the tones, power and bandwidth; the model, band and date above.
 */
class ChannelCard {
  public:
    /** The channels' names by knob position (ChannelNames). */
    using Names = QMap<int, QString>;
    /** Position, name, RX, TX, RX tone, TX tone, power, bandwidth. */
    static constexpr int kColumns = 8;

    static SheetTable Of(const Codeplug& codeplug, const Names& names, const QDate& date,
                         const Sentences& texts);
};
