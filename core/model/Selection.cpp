// SPDX-License-Identifier: GPL-3.0-or-later
#include "Selection.h"

#include "TALL.h"
#include "TMacType.h"

// Example: "450 - 470MHz" has its dash at 4, so low comes from "450 " and rest is " 470MHz"; "MHz"
// lies at 4 in rest, so high comes from " 470", giving 450 and 470. "-5 - 10MHz" finds the dash at
// 0, so low is parsed from an empty text and the result is none.
std::optional<BandLimits> ParseBand(const QString& text) {
    const int dash = text.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const QString rest = text.mid(dash + 1);
    const int mhz = rest.indexOf(QLatin1String("MHz"));
    if (mhz < 0)
        return std::nullopt;
    bool okLow = false;
    bool okHigh = false;
    BandLimits limits;
    limits.low = text.left(dash).trimmed().toDouble(&okLow);
    limits.high = rest.left(mhz).trimmed().toDouble(&okHigh);
    if (!okLow || !okHigh)
        return std::nullopt;
    return limits;
}

void SelectModel(TALL& all, const TMacType& model) {
    // Only the address is kept, so the model must stay alive in its catalogue while it is current.
    all.CurrentModel = &model;
    all.ModelName = model.Name;
    all.ModelCode = model.Code;
    all.ModelHigh = model.MaxFreq;
    all.ModelLow = model.MinFreq;
    all.ChannelCount = model.ChannelCount;
}

void SelectBand(TALL& all, const QString& text) {
    all.BandText = text;
    // The text is stored even when it does not parse; the limits are then 0 and 0.
    const BandLimits limits = ParseBand(text).value_or(BandLimits{});
    all.BandLow = limits.low;
    all.BandHigh = limits.high;
}
