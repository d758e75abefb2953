// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/ChannelValues.h"

#include <QStringList>

/** One channel as the fields of its line in a channel list, in the order of the columns. */
class CsvLineWriter {
  public:
    /** The fields of the channel at location (from 1), unquoted. */
    static QStringList Fields(int location, const ChannelValues& c);
};
