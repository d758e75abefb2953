// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channels/ChannelStore.h"
#include "model/TEnMsg.h"
#include "model/TFun.h"

#include <QString>

class TMacType;

/**
 * Everything of the document a command may change: the channel table's rows,
 * the model and band, the function settings and the message. Two states are
 * equal when they hold the same codeplug, whatever language each was taken in.
 */
struct DocumentState {
    ChannelStore::Snapshot rows;
    const TMacType* model = nullptr;
    QString modelCode;
    QString bandText;
    TFun fun;
    TEnMsg message;

    bool operator==(const DocumentState&) const = default;
};
