// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugJson.h"

#include "CodeplugJsonReader.h"
#include "model/Frequencies.h"
#include "model/TMacType.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A one-element array is serialized compactly and its brackets are cut off, which leaves a JSON
// string literal with quotes and escapes. For example, a"b gives ["a\"b"], which becomes "a\"b".
QString quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// An empty tone means none and is written as a bare JSON null.
QString toneOrNull(const QString& tone) {
    return tone.isEmpty() ? "null" : quoted(tone);
}

/** A switch of a channel by its key, as the item index of its list. */
int switchItem(const ChannelValues& c, const QString& name) {
    if (name == "power")
        return ItemOf(c.power);
    if (name == "bandwidth")
        return ItemOf(c.bandwidth);
    if (name == "scan_add")
        return ItemOf(c.scanAdd);
    if (name == "beat_shift")
        return ItemOf(c.beatShift);
    // Any name other than the four above falls through to busy lockout.
    return ItemOf(c.busyLockout);
}

} // namespace

const QStringList& CodeplugJson::Switches() {
    static const QStringList switches{"power", "bandwidth", "scan_add", "beat_shift",
                                      "busy_lockout"};
    return switches;
}

QStringList CodeplugJson::SwitchItems(const QString& name) {
    if (name == "power")
        return {"Low", "High"};
    if (name == "bandwidth")
        return {"Wide", "Narrow"};
    // scan_add, beat_shift, busy_lockout and any unknown name share the Yes/No items.
    return {"Yes", "No"};
}

QByteArray CodeplugJson::Write(const Codeplug& cp) {
    QString out = "{\n";
    out += QStringLiteral("  \"model\": %1,\n").arg(quoted(cp.model->Code));
    out += QStringLiteral("  \"band\": %1,\n").arg(quoted(cp.bandText));
    QStringList channels;
    for (size_t i = 0; i < cp.channels.size(); ++i) {
        if (!cp.channels[i])
            continue;
        const ChannelValues& c = *cp.channels[i];
        // The channel key is the slot index plus one, and empty slots are omitted. tx is null when
        // the channel has none.
        QString line = QStringLiteral("{\"channel\": %1, \"rx\": %2, \"tx\": %3, \"decode\": %4, "
                                      "\"encode\": %5")
                           .arg(i + 1)
                           .arg(quoted(FormatFrequency(c.rx)),
                                c.tx ? quoted(FormatFrequency(*c.tx)) : QStringLiteral("null"),
                                toneOrNull(c.decodeTone), toneOrNull(c.encodeTone));
        for (const QString& name : Switches())
            line += QStringLiteral(", \"%1\": %2")
                        .arg(name, quoted(SwitchItems(name).value(switchItem(c, name) & 1)));
        channels << "    " + line + "}";
    }
    out += channels.isEmpty() ? QStringLiteral("  \"channels\": [],\n")
                              : "  \"channels\": [\n" + channels.join(",\n") + "\n  ],\n";
    QStringList settings;
    // Each setting is read through its member pointer and written unquoted, in the order
    // TFun::Fields() gives.
    for (const TFun::Field& f : TFun::Fields())
        settings << QStringLiteral("\"%1\": %2").arg(QLatin1String(f.name)).arg(cp.fun.*f.member);
    out += "  \"settings\": {" + settings.join(", ") + "},\n";
    out += QStringLiteral("  \"message\": {\"line1\": %1, \"line2\": %2}\n")
               .arg(quoted(cp.message.Line1), quoted(cp.message.Line2));
    out += "}\n";
    return out.toUtf8();
}

Result<CodeplugJson::Parsed> CodeplugJson::Read(const QByteArray& json, const TMacList& models,
                                                const TFrqList& bands) {
    // A fresh reader per call, so nothing carries over between reads.
    return CodeplugJsonReader(models, bands).Read(json);
}
