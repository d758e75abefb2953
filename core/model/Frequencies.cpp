// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frequencies.h"

#include <cmath>

namespace {

constexpr double kStep5kHz = 500.0;
constexpr double kStep6_25kHz = 625.0;
// No count of 10 Hz steps above this fits a 64-bit integer; no radio goes near it.
constexpr double kLargestMhz = 9.0e13;

} // namespace

long long FrequencyUnits(double mhz) {
    return std::llround(mhz * kUnitsPerMhz);
}

std::optional<double> ParseFrequency(const QString& text) {
    bool ok = false;
    const double mhz = text.trimmed().toDouble(&ok);
    // The conversion takes "nan" and "inf", which pass every range check.
    if (!ok || !std::isfinite(mhz) || std::fabs(mhz) > kLargestMhz)
        return std::nullopt;
    return mhz;
}

double SnapFrequency(double mhz) {
    if (!std::isfinite(mhz) || std::fabs(mhz) > kLargestMhz)
        return mhz;
    const double units = std::round(mhz * kUnitsPerMhz);
    const QString digits =
        QStringLiteral("%1").arg(static_cast<long long>(units), 8, 10, QLatin1Char('0'));
    const bool wholeKhz = digits.size() >= 8 && digits[6] == '0' && digits[7] == '0';
    const double step = wholeKhz ? kStep5kHz : kStep6_25kHz;
    // The result lies on the 10 Hz grid that records hold, so what is kept in
    // memory is what a save stores.
    return (units - std::fmod(units, step)) / kUnitsPerMhz;
}

QString SnappedText(const QString& text) {
    const auto mhz = ParseFrequency(text);
    return mhz ? FormatFrequency(SnapFrequency(*mhz)) : text;
}

QString FormatFrequency(double mhz) {
    return QString::number(mhz, 'f', 5);
}
