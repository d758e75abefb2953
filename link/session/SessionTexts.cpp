// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionTexts.h"

#include "base/MessageText.h"
#include "base/Sentences.h"
#include "base/TLanguage.h"

namespace SessionTexts {

// Each message maps to the text of the same name in texts, except NoRadio, which is built from
// ComError, a blank line and the sentence of checks.
QString TextOf(const TLanguage& texts, SessionMessage message) {
    switch (message) {
    case SessionMessage::ComError:
        return texts.ComError;
    case SessionMessage::ModError:
        return texts.ModError;
    case SessionMessage::Modforce:
        return texts.Modforce;
    case SessionMessage::ReadOk:
        return texts.ReadOk;
    case SessionMessage::WriteOk:
        return texts.WriteOk;
    case SessionMessage::NoRadio:
        return texts.ComError + QStringLiteral("\n\n") + Say(Sentences::NoRadioChecks);
    case SessionMessage::OtherIdentity:
        return texts.OtherIdentity;
    }
    // Reached only with a value outside the enum, which then shows an empty text.
    return {};
}

const char* KeyOf(SessionMessage message) {
    switch (message) {
    case SessionMessage::ComError:
        return "ComError";
    case SessionMessage::ModError:
        return "ModError";
    case SessionMessage::Modforce:
        return "Modforce";
    case SessionMessage::ReadOk:
        return "ReadOk";
    case SessionMessage::WriteOk:
        return "WriteOk";
    case SessionMessage::OtherIdentity:
        return "OtherIdentity";
    case SessionMessage::NoRadio:
        return "NoRadio";
    }
    // Likewise a value outside the enum gets an empty key.
    return "";
}

// The prompt's args, quoted already, fill the %1, %2 placeholders of its message text, as
// OtherIdentity's radio identity and expected identity.
QString TextOf(const TLanguage& texts, const SessionAction& prompt) {
    return MessageText::Fill(TextOf(texts, prompt.message), prompt.args);
}

} // namespace SessionTexts
