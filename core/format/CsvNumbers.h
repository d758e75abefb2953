// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Frequencies.h"

#include <QString>

/**
 * The numbers of a channel list: frequencies and offsets in exact units, and
 * numbers as a spreadsheet writes them.
 */
namespace CsvNumbers {

/** Frequencies and offsets in 10 Hz units (FrequencyUnits). */
using Units = long long;

/** Units as MHz with six decimals: "446.006250". */
QString MhzText(Units units);

/**
 * A number as a spreadsheet writes it: "446.00625", or with a decimal comma
 * ("446,00625", as semicolon-separated lists of many locales have it).
 */
double Number(QString text, bool* ok);

} // namespace CsvNumbers
