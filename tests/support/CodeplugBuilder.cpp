// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugBuilder.h"

#include "document/AppContext.h"
#include "format/DataFile.h"
#include "image/RecordEncoder.h"
#include "model/Selection.h"

// Looks up the model by its code, sizes the channel list to that model's ChannelCount, and sets
// the model's default band through Band so the band edges come from its text.
CodeplugBuilder::CodeplugBuilder(const AppContext& ctx, const QString& modelCode) : m_ctx(ctx) {
    m_codeplug.model = ctx.models().FindByCode(modelCode);
    m_codeplug.modelCode = modelCode;
    m_codeplug.channels.resize(static_cast<size_t>(m_codeplug.model->ChannelCount));
    Band(m_codeplug.model->DefaultBand);
}

CodeplugBuilder& CodeplugBuilder::Band(const QString& text) {
    // Text that ParseBand rejects still becomes the band text, but its edges are those of a
    // default BandLimits.
    const BandLimits limits = ParseBand(text).value_or(BandLimits{});
    m_codeplug.bandText = text;
    m_codeplug.bandLow = limits.low;
    m_codeplug.bandHigh = limits.high;
    return *this;
}

CodeplugBuilder& CodeplugBuilder::Channel(int number, const ChannelValues& c) {
    // Channel 1 is index 0; at() throws std::out_of_range for 0 or any number above the model's
    // channel count.
    m_codeplug.channels.at(static_cast<size_t>(number - 1)) = c;
    return *this;
}

CodeplugBuilder& CodeplugBuilder::Message(const QString& line1, const QString& line2) {
    m_codeplug.message.Line1 = line1;
    m_codeplug.message.Line2 = line2;
    return *this;
}

QByteArray CodeplugBuilder::DataFile(const QDateTime& time) const {
    // The time is turned into local time before encoding.
    return DataFile::Encode(m_codeplug, m_ctx.bands(), time.toLocalTime()).bytes;
}

std::vector<std::pair<MapEntry, Record>> CodeplugBuilder::RadioRecords() const {
    // Records are encoded for the radio target, the same way WorkflowTest's records() builds a
    // job's records.
    return RecordEncoder(m_codeplug, m_ctx.bands(), RecordEncoder::Target::Radio).WriteRecords();
}
