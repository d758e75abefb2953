// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channels/ChannelStore.h"
#include "model/TEnMsg.h"
#include "model/TFun.h"

#include <QString>

class TMacType;

/**
 * Everything of the document a command may change: the channel table's rows,
 * the model and band, the function settings and the message, and the file
 * the codeplug is kept in. Two states are equal when they hold the same
 * codeplug, whatever language each was taken in and wherever it is kept.
 */
struct DocumentState {
    ChannelStore::Snapshot rows;
    const TMacType* model = nullptr;
    QString modelCode;
    QString bandText;
    TFun fun;
    TEnMsg message;
    QString fileName;

    bool operator==(const DocumentState& other) const {
        return rows == other.rows && model == other.model && modelCode == other.modelCode &&
               bandText == other.bandText && fun == other.fun && message == other.message;
    }
};
