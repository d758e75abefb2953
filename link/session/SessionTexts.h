// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionAction.h"

#include <QString>

class TLanguage;

/** The texts a session's prompts show. */
namespace SessionTexts {

/** Every message a session shows. */
inline constexpr SessionMessage kMessages[] = {
    SessionMessage::ComError, SessionMessage::ModError, SessionMessage::Modforce,
    SessionMessage::ReadOk,   SessionMessage::WriteOk,  SessionMessage::OtherIdentity,
    SessionMessage::NoRadio};

/** The message's key, as traces and tests name it ("ComError"). */
const char* KeyOf(SessionMessage message);

/** The text a session's message shows, in the language of texts. */
QString TextOf(const TLanguage& texts, SessionMessage message);
/** The text a session's prompt shows, with what it names filled in. */
QString TextOf(const TLanguage& texts, const SessionAction& prompt);

} // namespace SessionTexts
