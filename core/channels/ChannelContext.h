// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TLanguage.h"
#include "model/TALL.h"

/**
 * What the channel rules use of the application: its state (the model's and
 * band's limits, the Changed flag) and the texts of the cautions they show.
 */
struct ChannelContext {
    TALL& all;
    const TLanguage& texts;
};
