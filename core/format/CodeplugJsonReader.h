// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CodeplugJson.h"

#include <QJsonObject>
#include <QJsonValue>

class TFrqList;
class TMacList;

/**
 * Reads one codeplug in JSON, strictly: its parts in the file's order (model
 * and band, channels, settings, message), stopping at the first thing that is
 * not as CodeplugJson writes it, which becomes the error.
 */
class CodeplugJsonReader {
  public:
    CodeplugJsonReader(const TMacList& models, const TFrqList& bands);

    Result<CodeplugJson::Parsed> Read(const QByteArray& json);

  private:
    /** The model and band; false once refused. */
    bool readModelAndBand(const QJsonObject& top);
    void readChannels(const QJsonValue& channels);
    /** The channel at channels[index]; false once refused. */
    bool readChannel(const QJsonValue& value, int index);
    bool readFrequency(const QJsonObject& o, const QString& where, const char* key, double* out);
    bool readTone(const QJsonObject& o, const QString& where, const char* key, QString* out);
    bool readSwitches(const QJsonObject& o, const QString& where, ChannelValues& c);
    void readSettings(const QJsonValue& settings);
    void readMessage(const QJsonValue& message);

    /** Keeps the first refusal; false, so that a check can return it. */
    bool fail(const QString& message);
    /** Whether o has exactly the keys expected, else fails naming where. */
    bool hasKeys(const QJsonObject& o, const QStringList& expected, const QString& where);
    bool failed() const { return !m_error.isEmpty(); }

    const TMacList& m_models;
    const TFrqList& m_bands;
    CodeplugJson::Parsed m_result;
    QString m_error;
};
