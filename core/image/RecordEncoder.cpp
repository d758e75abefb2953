// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordEncoder.h"

#include "model/Selection.h"
#include "model/TFrqList.h"
#include "model/TMacList.h"
#include "model/TMacType.h"

namespace {

QString edge(double mhz) {
    // Keeps the whole-MHz part, truncated and padded with zeros to three digits: 136.5 gives "136"
    // and 50 gives "050". EncodeHeader then stores the six digits of the two edges as three hex
    // pairs.
    return QStringLiteral("%1").arg(static_cast<long long>(mhz), 3, 10, QLatin1Char('0'));
}

// Each message line is split into two records of 16 characters.
constexpr int kMessagePart = 16;
// One bitmap record holds 16 bytes of 8 bits each, so 128 channel flags.
constexpr int kBitmapChars = 128;

} // namespace

RecordEncoder::RecordEncoder(const Codeplug& codeplug, const TFrqList& bands, Target target,
                             QDateTime saveTime)
    : m_codeplug(codeplug), m_bands(bands), m_target(target), m_saveTime(std::move(saveTime)) {}

Record RecordEncoder::Encode(const MapEntry& e) {
    const Codeplug& cp = m_codeplug;
    Record r{};
    // Every record starts blank, so a header for the Radio target, a reserved record or an empty
    // channel leaves here as blank bytes.
    TBWriteRead::FillBlank(r);
    switch (e.kind) {
    case RecordKind::Header:
        if (m_target == Target::File)
            TBWriteRead::EncodeHeader(r, QStringLiteral("P") + cp.modelCode,
                                      edge(cp.bandLow) + edge(cp.bandHigh),
                                      m_saveTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        break;
    case RecordKind::Channel: {
        // e.index counts channels from 1. An index past the end of cp.channels is treated as an
        // empty slot, not as an error.
        const size_t i = static_cast<size_t>(e.index - 1);
        const auto& channel = i < cp.channels.size() ? cp.channels[i] : std::nullopt;
        // The bits are appended on each call. The bitmap records must therefore come after every
        // channel record from the same encoder, and encoding a channel a second time would add its
        // flag twice.
        m_usedBits += channel ? '1' : '0';
        // The scan bitmap marks the channels whose Scan Add item is 1.
        m_scanBits += channel && channel->scanAdd == YesNo::No ? '1' : '0';
        if (channel)
            TBWriteRead::EncodeChannel(r, *channel);
        break;
    }
    case RecordKind::Reserved:
        break;
    case RecordKind::OptionSettings:
        TBWriteRead::EncodeOptionSettings(r, cp.fun);
        break;
    case RecordKind::Message: {
        // Parts 0 and 1 come from Line1 and parts 2 and 3 from Line2; index % 2 picks the first or
        // second 16 characters. Part 3, for example, is Line2.mid(16, 16).
        const QString& line = e.index < 2 ? cp.message.Line1 : cp.message.Line2;
        TBWriteRead::EncodeMessage(r, line.mid(kMessagePart * (e.index % 2), kMessagePart));
        break;
    }
    case RecordKind::BasicSettings:
        TBWriteRead::EncodeBasicSettings(r, cp.fun);
        break;
    case RecordKind::Band:
        TBWriteRead::EncodeBand(r, m_bands.CodeOf(cp.bandText), cp.modelCode);
        break;
    case RecordKind::UsedBitmap:
        // Part 0 holds the flags of channels 1 to 128 and part 1 those of channels 129 to 256.
        TBWriteRead::EncodeBitmap(r, m_usedBits.mid(kBitmapChars * e.index, kBitmapChars));
        break;
    case RecordKind::ScanBitmap:
        TBWriteRead::EncodeBitmap(r, m_scanBits.mid(kBitmapChars * e.index, kBitmapChars));
        break;
    }
    return r;
}

std::vector<std::pair<MapEntry, Record>> RecordEncoder::WriteRecords() {
    std::vector<std::pair<MapEntry, Record>> records;
    // The write order puts the bitmaps after the channels, which is the order the bit strings
    // need.
    for (const MapEntry& e : MemoryMap::ForModel(*m_codeplug.model).WriteOrder())
        records.emplace_back(e, Encode(e));
    return records;
}

RecordDecoder::RecordDecoder(const TMacType& model, const TFrqList& bands, const TMacList& models)
    : m_bands(bands), m_models(models) {
    m_codeplug.model = &model;
    m_codeplug.modelCode = model.Code;
    // Every channel starts empty, and the model code starts as the model's own, until the channel
    // and band records replace them.
    m_codeplug.channels.assign(static_cast<size_t>(model.ChannelCount), std::nullopt);
}

void RecordDecoder::Decode(const MapEntry& e, const Record& r) {
    Codeplug& cp = m_codeplug;
    switch (e.kind) {
    case RecordKind::Channel:
        // at() throws out_of_range when a channel number is beyond the model's channel count.
        cp.channels.at(static_cast<size_t>(e.index - 1)) = TBWriteRead::DecodeChannel(r);
        break;
    case RecordKind::OptionSettings:
        TBWriteRead::DecodeOptionSettings(r, cp.fun);
        break;
    case RecordKind::Message:
        // The message parts are held separately, and Result joins them into the two lines.
        m_messageParts[e.index] = TBWriteRead::DecodeMessage(r);
        break;
    case RecordKind::BasicSettings:
        TBWriteRead::DecodeBasicSettings(r, cp.fun);
        break;
    case RecordKind::Band: {
        const BandValues band = TBWriteRead::DecodeBand(r);
        if (m_models.FindByCode(band.modelCode))
            cp.modelCode = band.modelCode;
        cp.bandText = m_bands.TextOf(band.bandCode);
        // Band text that ParseBand cannot read leaves the limits at the default BandLimits values.
        const BandLimits limits = ParseBand(cp.bandText).value_or(BandLimits{});
        cp.bandLow = limits.low;
        cp.bandHigh = limits.high;
        break;
    }
    default: // the header, reserved records and bitmaps carry nothing to keep
        break;
    }
}

// This works on a copy, so it can be called at any point without changing what the decoder has
// gathered.
Codeplug RecordDecoder::Result() const {
    Codeplug cp = m_codeplug;
    cp.message.Line1 = m_messageParts[0] + m_messageParts[1];
    cp.message.Line2 = m_messageParts[2] + m_messageParts[3];
    return cp;
}
