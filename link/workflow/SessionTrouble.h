// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkflowTexts.h"
#include "session/RadioSession.h"

#include <QString>

/** What a session met, and where, in one sentence of the texts' language. */
namespace SessionTrouble {

/** Where a session stood: "during channel 5", "at the handshake". */
QString Where(const RadioSession::Report& report, const WorkflowTexts& texts);

/**
 * What went wrong with the radio on port, and where: "no answer from the
 * radio on COM101 during channel 5". currentModel is the code of the model
 * being written, for a radio of another.
 */
QString Sentence(const RadioSession& session, const QString& port, const QString& currentModel,
                 const WorkflowTexts& texts);

} // namespace SessionTrouble
