// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFieldNames.h"

#include "channels/ChannelStore.h"
#include "channels/TfEmbeddedMessage.h"
#include "document/AppContext.h"
#include "model/SettingTexts.h"
#include "settings/TfBFunSet.h"

#include <QCheckBox>

namespace {

/** "Model Type: " as a field's name: without the colon and the spaces around it. */
QString fieldName(QString caption) {
    // For example, "Model Type: " trims to "Model Type:", loses its colon and trims again to
    // "Model Type"; the second trim removes a space left before the colon, as in "Band :".
    caption = caption.trimmed();
    while (caption.endsWith(':') || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

FieldNames WindowFieldNames(AppContext& ctx, const ChannelStore& store,
                            const PrintData::Sources& sources, const WindowWords& words) {
    // This starts from the English names, so any name not set below keeps its English text.
    FieldNames names = FieldNames::English();
    names.model = fieldName(sources.modelCaption);
    names.band = fieldName(sources.bandCaption);
    // The column titles are taken only when there is one for every column; otherwise the English
    // titles stay.
    if (sources.titles.size() == ChannelStore::kColumns)
        names.columns = sources.titles;
    names.noTone = store.NoneText();
    names.power = store.ItemsFor(ChannelStore::ColPower);
    names.bandwidth = store.ItemsFor(ChannelStore::ColBandwidth);
    names.yesNo = store.ItemsFor(ChannelStore::ColScanAdd);

    const TfBFunSet settings(ctx); // prepared (translated and loaded), never shown
    // The settings are rebuilt in SettingTexts order: a Flag takes its check box's text and no
    // list, and any other setting takes its caption and a list as long as its English one.
    names.settings.clear();
    for (const SettingText& s : SettingTexts()) {
        if (s.kind == SettingText::Flag)
            names.settings.push_back({settings.Check(s.control)->text(), {}});
        else
            names.settings.push_back({settings.Caption(s.label),
                                      settings.Items(s.control, static_cast<int>(s.items.size()))});
    }
    names.on = words.on;
    names.off = words.off;
    names.channel = words.channel;
    names.message = TfEmbeddedMessage(ctx).windowTitle();
    names.empty = words.empty;
    return names;
}
