// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchFill.h"

#include "ChannelStore.h"
#include "FrequencyEntry.h"
#include "base/Prompter.h"
#include "model/Frequencies.h"

#include <algorithm>

namespace ChannelEditing {

namespace {

// Turns the kHz step into MHz; for example, 12.5 kHz becomes 0.0125 MHz.
constexpr double kKhzPerMhz = 1000.0;

bool validate(ChannelContext ctx, Prompter& prompter, const BatchRun& run, double rx, double tx) {
    // Only a range run is checked here, because a run over all channels clamps every value in the
    // loop instead.
    if (!run.range)
        return true; // the fill clamps the frequencies
    const TALL& all = ctx.all;
    if (run.from > run.to) {
        prompter.ShowPrompt(ctx.texts.Confirmation, ctx.texts.FChBigT, Prompt::kInfo);
        return false;
    }
    // Both starts are held against the model's limits, not the band's, and the first one outside
    // stops the run with ErrRange.
    for (double mhz : {rx, tx}) {
        if (mhz > all.ModelHigh || mhz < all.ModelLow) {
            prompter.ShowPrompt(ctx.texts.Caution, ctx.texts.ErrRange, Prompt::kInfo);
            return false;
        }
    }
    return true;
}

} // namespace

bool ConfirmOverwrite(ChannelContext ctx, const ChannelStore& store, Prompter& prompter, int first,
                      int last) {
    // Counts the rows of first..last that have a non-empty RX; with none there is no question, and
    // otherwise the count fills Overwrite's argument and only Yes goes on.
    int inUse = 0;
    for (int row = first; row <= last; ++row)
        inUse += store.IsPresent(row) ? 1 : 0;
    if (inUse == 0)
        return true;
    return prompter.ShowPrompt(ctx.texts.Confirmation, ctx.texts.Overwrite.arg(inUse),
                               Prompt::kYesNo) == Prompt::kYes;
}

bool RunBatch(ChannelContext ctx, ChannelStore& store, Prompter& prompter, const BatchRun& run) {
    const auto rxStart = ParseFrequency(run.rxText);
    const auto txStart = ParseFrequency(run.txText);
    const auto stepKhz = ParseFrequency(run.stepKhz);
    // All three texts are parsed before any check or prompt.
    if (!rxStart || !txStart || !stepKhz)
        return false; // not a number: nothing happens, without a prompt
    if (!validate(ctx, prompter, run, *rxStart, *txStart))
        return false;
    const TALL& all = ctx.all;
    // A range uses from..to; otherwise the run is 1..ChannelCount. In both cases last is capped at
    // the store's row count, so SetChannelRow never gets a row past the table.
    const int first = run.range ? run.from : 1;
    const int last = std::min(run.range ? run.to : all.ChannelCount, store.RowCount());
    // DESC negates the step; for example, 146.0 MHz at 12.5 kHz descending gives 146.0, 145.9875,
    // 145.975 and so on.
    const double step = (run.descending ? -*stepKhz : *stepKhz) / kKhzPerMhz;
    double rx = *rxStart;
    double tx = *txStart;
    // The fill and SetAllTxEditable share one update, so listeners get a single notification at
    // the end.
    store.BeginUpdate();
    // std::max guards a From below 1, which validate does not reject.
    for (int n = std::max(first, 1); n <= last; ++n) {
        // The model's limits, not the band's, and no prompt; the running values stay unsnapped.
        rx = std::clamp(rx, all.ModelLow, all.ModelHigh);
        tx = std::clamp(tx, all.ModelLow, all.ModelHigh);
        ChannelValues c = run.settings;
        c.rx = SnapFrequency(rx);
        c.tx = SnapFrequency(tx);
        store.SetChannelRow(n, c);
        rx += step;
        tx += step;
    }
    // This also covers rows outside the run and empty rows.
    store.SetAllTxEditable();
    store.EndUpdate();
    return true;
}

} // namespace ChannelEditing
