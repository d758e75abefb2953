// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Frequencies as the user types them and as records and files hold them.

/** Frequencies are whole multiples of 10 Hz: in these units offsets and rasters stay exact. */
constexpr double kUnitsPerMhz = 100000.0;

/** A frequency in MHz as 10 Hz units. */
long long FrequencyUnits(double mhz);

/**
 * A typed frequency as a number in MHz, or none when the text is not one:
 * empty, "1.2.3", "nan", "inf", or more digits than any frequency has (a
 * count of 10 Hz steps beyond 64 bits). Spaces around it are ignored.
 */
std::optional<double> ParseFrequency(const QString& text);

/**
 * Moves a frequency down onto the channel raster: 5 kHz when it is a whole
 * number of kHz, else 6.25 kHz. 438.5075 gives 438.50625. A value that is not
 * finite, or too large to count in 10 Hz steps, is returned as it is.
 */
double SnapFrequency(double mhz);

/**
 * Batch Channel Edit's RX or TX field after a change: the value snapped onto
 * the raster, without a range check; a text that is no number stays as it is.
 */
QString SnappedText(const QString& text);

/** A frequency in MHz as text with five decimals and "." as separator: "438.50000". */
QString FormatFrequency(double mhz);
