// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrequencyEntry.h"

#include "base/Prompter.h"
#include "model/Frequencies.h"

namespace ChannelEditing {

namespace {

void caution(ChannelContext ctx, Prompter& prompter, const QString& text) {
    // Every caution is an info prompt under the Caution title.
    prompter.ShowPrompt(ctx.texts.Caution, text, Prompt::kInfo);
}

} // namespace

double CheckFrequency(ChannelContext ctx, Prompter& prompter, double mhz, bool reported) {
    const TALL& all = ctx.all;
    // Above the model's top the value becomes the band's top, and below the model's bottom it
    // becomes the band's bottom. Either case shows ErrRange and suppresses OutRange.
    if (mhz > all.ModelHigh) {
        mhz = all.BandHigh;
        caution(ctx, prompter, ctx.texts.ErrRange);
        reported = true;
    } else if (mhz < all.ModelLow) {
        mhz = all.BandLow;
        caution(ctx, prompter, ctx.texts.ErrRange);
        reported = true;
    }
    // Within the model but outside the band, the value is kept and OutRange is shown, unless the
    // caller has already reported. For example, with a band of 136-174 and a model of 130-180, 178
    // stays 178 with OutRange, and 185 becomes 174 with ErrRange.
    if (!reported && (mhz > all.BandHigh || mhz < all.BandLow))
        caution(ctx, prompter, ctx.texts.OutRange);
    return mhz;
}

QString CheckedText(ChannelContext ctx, Prompter& prompter, double mhz, bool reported) {
    // The value is checked first, then snapped, then formatted.
    return FormatFrequency(SnapFrequency(CheckFrequency(ctx, prompter, mhz, reported)));
}

QString GridFrequencyText(ChannelContext ctx, Prompter& prompter, const QString& text) {
    if (const auto mhz = ParseFrequency(text))
        return CheckedText(ctx, prompter, *mhz);
    // An unparsable text gives OutRange, then the band's top checked with reported set, so no
    // second caution appears.
    caution(ctx, prompter, ctx.texts.OutRange);
    return CheckedText(ctx, prompter, ctx.all.BandHigh, true);
}

std::optional<RxEntry> EnterChannelRx(ChannelContext ctx, Prompter& prompter, const QString& rxText,
                                      const QString& txText) {
    const auto mhz = ParseFrequency(rxText);
    if (!mhz) {
        caution(ctx, prompter, ctx.texts.ErrRange);
        return std::nullopt;
    }
    RxEntry entry;
    entry.rx = CheckedText(ctx, prompter, *mhz);
    // An empty TX takes the checked RX text; a non-empty TX is returned as typed, unchecked here.
    entry.tx = txText.trimmed().isEmpty() ? entry.rx : txText;
    return entry;
}

std::optional<QString> EnterChannelTx(ChannelContext ctx, Prompter& prompter,
                                      const QString& txText) {
    const auto mhz = ParseFrequency(txText);
    if (!mhz) {
        caution(ctx, prompter, ctx.texts.ErrRange);
        return std::nullopt;
    }
    return CheckedText(ctx, prompter, *mhz);
}

QString TestFrequencyText(ChannelContext ctx, Prompter& prompter, const QString& text) {
    const auto mhz = ParseFrequency(text);
    // No snapping is done. An unparsable text gives an empty string without any prompt.
    return mhz ? FormatFrequency(CheckFrequency(ctx, prompter, *mhz)) : QString();
}

} // namespace ChannelEditing
