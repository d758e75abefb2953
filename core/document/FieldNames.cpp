// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldNames.h"

#include "channels/ChannelStore.h"
#include "format/CodeplugJson.h"
#include "model/SettingTexts.h"

// Builds the built-in English names from fixed words written here, the channel store's column
// captions, three switch item lists from the JSON format, and one setting for each SettingTexts()
// entry.
FieldNames FieldNames::English() {
    FieldNames names;
    names.model = QStringLiteral("Model Type");
    names.band = QStringLiteral("Frequency");
    names.columns = ChannelStore::ColumnCaptions();
    names.noTone = QStringLiteral("None");
    names.power = CodeplugJson::SwitchItems("power");
    names.bandwidth = CodeplugJson::SwitchItems("bandwidth");
    names.yesNo = CodeplugJson::SwitchItems("scan_add");
    // Settings are appended in SettingTexts() order, which is the order the settings list must
    // follow, each caption widened from Latin-1.
    for (const SettingText& s : SettingTexts())
        names.settings.push_back({QString::fromLatin1(s.caption), s.items});
    names.on = QStringLiteral("On");
    names.off = QStringLiteral("Off");
    names.channel = QStringLiteral("channel");
    names.message = QStringLiteral("Embedded Message");
    names.empty = QStringLiteral("(empty)");
    return names;
}
