// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugJsonReader.h"

#include "StrictJson.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "model/Frequencies.h"
#include "model/Selection.h"
#include "model/TFrqList.h"
#include "model/TMacList.h"
#include "model/ToneCodes.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QStringList kChannelKeys{"channel", "rx",        "tx",       "decode",     "encode",
                               "power",   "bandwidth", "scan_add", "beat_shift", "busy_lockout"};
const QStringList kTopKeys{"model", "band", "channels", "settings", "message"};
const QStringList kMessageKeys{"line1", "line2"};

/** A JSON value as a message quotes it. */
QString shown(const QJsonValue& v) {
    if (v.isString())
        return MessageText::Quoted(v.toString());
    return MessageText::Quoted(
        QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1));
}

void setSwitchItem(ChannelValues& c, const QString& name, int item) {
    if (name == "power")
        c.power = FromItem<Power>(item);
    else if (name == "bandwidth")
        c.bandwidth = FromItem<Bandwidth>(item);
    else if (name == "scan_add")
        c.scanAdd = FromItem<YesNo>(item);
    else if (name == "beat_shift")
        c.beatShift = FromItem<YesNo>(item);
    else
        c.busyLockout = FromItem<YesNo>(item);
}

} // namespace

CodeplugJsonReader::CodeplugJsonReader(const TMacList& models, const TFrqList& bands)
    : m_models(models), m_bands(bands) {}

bool CodeplugJsonReader::fail(const QString& message) {
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

bool CodeplugJsonReader::hasKeys(const QJsonObject& o, const QStringList& expected,
                                 const QString& where) {
    for (const QString& k : o.keys())
        if (!expected.contains(k))
            return fail(Say(Sentences::JsonUnknownKey, {where, MessageText::Quoted(k)}));
    for (const QString& k : expected)
        if (!o.contains(k))
            return fail(Say(Sentences::JsonMissingKey, {where, k}));
    return true;
}

Result<CodeplugJson::Parsed> CodeplugJsonReader::Read(const QByteArray& json) {
    const auto refused = [](const QString& why) {
        return Result<CodeplugJson::Parsed>::Failure(why);
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refused(Say(Sentences::JsonInvalid,
                           {QString::number(parseError.offset), parseError.errorString()}));
    if (!doc.isObject())
        return refused(Say(Sentences::JsonNotObject));
    if (const QString duplicate = StrictJson::DuplicateKey(json); !duplicate.isEmpty())
        return refused(duplicate);
    const QJsonObject top = doc.object();
    if (!hasKeys(top, kTopKeys, "codeplug") || !readModelAndBand(top))
        return refused(m_error);
    readChannels(top["channels"]);
    if (!failed())
        readSettings(top["settings"]);
    if (!failed())
        readMessage(top["message"]);
    if (failed())
        return refused(m_error);
    return m_result;
}

bool CodeplugJsonReader::readModelAndBand(const QJsonObject& top) {
    Codeplug& cp = m_result.codeplug;
    if (!top["model"].isString())
        return fail(Say(Sentences::JsonModelText));
    cp.model = m_models.FindByCode(top["model"].toString());
    if (!cp.model)
        return fail(Say(Sentences::JsonModelUnknown, {shown(top["model"])}));
    cp.modelCode = cp.model->Code;
    if (!top["band"].isString())
        return fail(Say(Sentences::JsonBandText, {cp.model->DefaultBand}));
    cp.bandText = top["band"].toString();
    // One of the model's own bands, as the Model Information dialog offers them.
    if (!cp.model->Bands.contains(cp.bandText) || !m_bands.Contains(cp.bandText))
        return fail(
            Say(Sentences::JsonBandUnknown, {shown(top["band"]), cp.model->Code,
                                             cp.model->Bands.join(QStringLiteral("\", \""))}));
    const BandLimits limits = ParseBand(cp.bandText).value_or(BandLimits{});
    cp.bandLow = limits.low;
    cp.bandHigh = limits.high;
    cp.channels.assign(static_cast<size_t>(cp.model->ChannelCount), std::nullopt);
    return true;
}

void CodeplugJsonReader::readChannels(const QJsonValue& value) {
    if (!value.isArray())
        fail(Say(Sentences::JsonChannelsList));
    const QJsonArray channels = value.toArray();
    for (int i = 0; i < channels.size() && !failed(); ++i)
        if (!readChannel(channels[i], i))
            break;
}

bool CodeplugJsonReader::readChannel(const QJsonValue& value, int index) {
    Codeplug& cp = m_result.codeplug;
    const QJsonObject o = value.toObject();
    QString where = QStringLiteral("channels[%1]").arg(index);
    if (!value.isObject())
        return fail(Say(Sentences::JsonChannelObject, {where}));
    if (!hasKeys(o, kChannelKeys, where))
        return false;
    const QJsonValue number = o["channel"];
    if (!number.isDouble())
        return fail(Say(Sentences::JsonChannelNumber, {where}));
    const int n = number.toInt(0);
    if (number.toDouble() != n || n < 1 || n > cp.model->ChannelCount)
        return fail(Say(Sentences::JsonChannelOutside,
                        {where, shown(number), QString::number(cp.model->ChannelCount)}));
    where = Say(Sentences::JsonChannelAt, {QString::number(n)});
    if (cp.channels[static_cast<size_t>(n - 1)])
        return fail(Say(Sentences::JsonChannelTwice, {where}));
    ChannelValues c;
    if (!readFrequency(o, where, "rx", &c.rx))
        return false;
    if (!o["tx"].isNull()) {
        double tx = 0.0;
        if (!readFrequency(o, where, "tx", &tx))
            return false;
        c.tx = tx;
    }
    if (!readTone(o, where, "decode", &c.decodeTone) ||
        !readTone(o, where, "encode", &c.encodeTone) || !readSwitches(o, where, c))
        return false;
    cp.channels[static_cast<size_t>(n - 1)] = c;
    return true;
}

bool CodeplugJsonReader::readFrequency(const QJsonObject& o, const QString& where, const char* key,
                                       double* out) {
    const TMacType& model = *m_result.codeplug.model;
    const QJsonValue v = o[QLatin1String(key)];
    const QString name = QString::fromLatin1(key).toUpper();
    if (!v.isString())
        return fail(Say(Sentences::JsonFrequencyText, {where, name}));
    // Not a number, not finite ("nan", "inf") or beyond any frequency: refused.
    const auto parsed = ParseFrequency(v.toString());
    if (!parsed)
        return fail(Say(Sentences::JsonFrequencyNumber, {where, name, shown(v)}));
    const double mhz = *parsed;
    if (mhz < model.MinFreq || mhz > model.MaxFreq)
        return fail(Say(Sentences::JsonFrequencyOutside,
                        {where, name, shown(v), QString::number(model.MinFreq),
                         QString::number(model.MaxFreq)}));
    const double snapped = SnapFrequency(mhz);
    if (snapped != mhz)
        m_result.warnings << Say(Sentences::JsonFrequencyRaster,
                                 {where, name, shown(v), FormatFrequency(snapped)});
    *out = snapped;
    return true;
}

bool CodeplugJsonReader::readTone(const QJsonObject& o, const QString& where, const char* key,
                                  QString* out) {
    const QJsonValue v = o[QLatin1String(key)];
    if (v.isNull())
        return true;
    if (!v.isString())
        return fail(Say(Sentences::JsonToneText, {where, QLatin1String(key)}));
    if (!ToneCodes::IsToneText(v.toString()))
        return fail(Say(Sentences::JsonToneInvalid, {where, QLatin1String(key), shown(v)}));
    *out = v.toString();
    return true;
}

bool CodeplugJsonReader::readSwitches(const QJsonObject& o, const QString& where,
                                      ChannelValues& c) {
    for (const QString& name : CodeplugJson::Switches()) {
        const QStringList items = CodeplugJson::SwitchItems(name);
        const int index = items.indexOf(o[name].toString());
        if (!o[name].isString())
            return fail(
                Say(Sentences::JsonSwitchText, {where, name, items.join(QStringLiteral(", "))}));
        if (index < 0)
            return fail(Say(Sentences::JsonSwitchItem,
                            {where, name, shown(o[name]), items.join(QStringLiteral(", "))}));
        setSwitchItem(c, name, index);
    }
    return true;
}

void CodeplugJsonReader::readSettings(const QJsonValue& value) {
    if (!value.isObject()) {
        fail(Say(Sentences::JsonSettingsObject));
        return;
    }
    const QJsonObject settings = value.toObject();
    QStringList names;
    for (const TFun::Field& f : TFun::Fields())
        names << QLatin1String(f.name);
    if (!hasKeys(settings, names, "settings"))
        return;
    for (const TFun::Field& f : TFun::Fields()) {
        const QJsonValue v = settings[QLatin1String(f.name)];
        // BatterySave and ClewVoice share one byte: bit 0 and the bits above it.
        const QString name = QLatin1String(f.name);
        const int high = name == "ClewVoice" ? 1 : name == "BatterySave" ? 127 : 255;
        const int setting = v.toInt(-1);
        if (!v.isDouble()) {
            fail(Say(Sentences::JsonSettingNumber, {name}));
            return;
        }
        if (v.toDouble() != setting || setting < 0 || setting > high) {
            fail(Say(Sentences::JsonSettingOutside, {name, shown(v), QString::number(high)}));
            return;
        }
        m_result.codeplug.fun.*f.member = setting;
    }
}

void CodeplugJsonReader::readMessage(const QJsonValue& value) {
    const QJsonObject message = value.toObject();
    if (!value.isObject()) {
        fail(Say(Sentences::JsonMessageObject));
        return;
    }
    if (!hasKeys(message, kMessageKeys, "message"))
        return;
    for (const QString& key : kMessageKeys) {
        const QJsonValue v = message[key];
        const QString line = v.toString();
        if (!v.isString()) {
            fail(Say(Sentences::JsonMessageText, {key}));
            return;
        }
        if (line.size() > TEnMsg::kLineLength) {
            fail(Say(Sentences::JsonMessageLong,
                     {key, QString::number(line.size()), QString::number(TEnMsg::kLineLength)}));
            return;
        }
        for (QChar ch : line)
            if (!TEnMsg::Holds(ch)) {
                fail(Say(Sentences::JsonMessageCharacter, {key, MessageText::Quoted(QString(ch))}));
                break;
            }
        (m_result.codeplug.message.*(key == "line1" ? &TEnMsg::Line1 : &TEnMsg::Line2)) = line;
    }
}
