// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TLanguage.h"
#include "model/TALL.h"

/**
 * What the channel rules use of the application: its state (the model's and
 * band's limits) and the texts of the cautions they show.
 */
struct ChannelContext {
    const TALL& all;
    const TLanguage& texts;
};
