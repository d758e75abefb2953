// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * The numbers of a channel list: frequencies and offsets in exact units, and
 * numbers as a spreadsheet writes them.
 */
namespace CsvNumbers {

// Frequencies are whole multiples of 10 Hz; working in these units keeps
// offsets and rasters exact.
using Units = long long;
constexpr double kUnitsPerMhz = 100000.0;

Units ToUnits(double mhz);
/** Units as MHz with six decimals: "446.006250". */
QString MhzText(Units units);

/**
 * A number as a spreadsheet writes it: "446.00625", or with a decimal comma
 * ("446,00625", as semicolon-separated lists of many locales have it).
 */
double Number(QString text, bool* ok);

} // namespace CsvNumbers
