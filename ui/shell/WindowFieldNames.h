// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/FieldNames.h"
#include "settings/PrintData.h"

class AppContext;
class ChannelStore;

/**
 * The names of a codeplug's fields and the texts of their values as the
 * windows show them now, in the language in use: the main window's model and
 * band captions and the channel table's column titles (as the printout takes
 * them), the table's None text and lists, the captions and lists of a
 * Function Setting dialog prepared but never shown, and the main window's
 * words.
 */
struct WindowWords {
    /** What stands for a value that is not there. */
    QString empty;
    /** The word before a channel's number. */
    QString channel;
    QString on;
    QString off;
};
FieldNames WindowFieldNames(AppContext& ctx, const ChannelStore& store,
                            const PrintData::Sources& sources, const WindowWords& words);
