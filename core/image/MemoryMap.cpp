// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryMap.h"

#include "Record.h"
#include "model/TMacType.h"

#include <stdexcept>

// Builds the file order: the header, then channels 1 to C at address 16*n, reserved records with
// no radio address, option settings, four message parts, basic settings, the band record, and four
// bitmap records when C is above 16. With C=16 and S=2, the messages are file records 19 to 22 at
// addresses 304 to 352, basic settings is at 368, the band is at 384, and the file has 25 records,
// 400 bytes.
MemoryMap::MemoryMap(int channelCount, int reservedSlots)
    : m_channels(channelCount), m_reserved(reservedSlots) {
    const int c = channelCount;
    const int s = reservedSlots;
    auto add = [this](RecordKind kind, int index, int radioAddress) {
        m_fileOrder.push_back({kind, index, static_cast<int>(m_fileOrder.size()), radioAddress});
    };
    add(RecordKind::Header, 0, 0);
    for (int n = 1; n <= c; ++n)
        add(RecordKind::Channel, n, kRecordSize * n);
    // The loop starts at 1, so S reserved slots give S-1 records, and an S of 0 or 1 gives none.
    for (int k = 1; k < s; ++k)
        add(RecordKind::Reserved, k, -1);
    add(RecordKind::OptionSettings, 0, kOptionAddress);
    for (int part = 0; part < 4; ++part)
        add(RecordKind::Message, part, kRecordSize * (c + s + 1 + part));
    add(RecordKind::BasicSettings, 0, kRecordSize * (c + s + 5));
    add(RecordKind::Band, 0, kRecordSize * (c + s + 6));
    if (HasBitmaps()) {
        add(RecordKind::UsedBitmap, 0, kBitmapAddress);
        add(RecordKind::UsedBitmap, 1, kBitmapAddress + kRecordSize);
        add(RecordKind::ScanBitmap, 0, kBitmapAddress + 2 * kRecordSize);
        add(RecordKind::ScanBitmap, 1, kBitmapAddress + 3 * kRecordSize);
    }
}

MemoryMap MemoryMap::ForModel(const TMacType& model) {
    return MemoryMap(model.ChannelCount, model.ReservedSlots);
}

int MemoryMap::FileSize() const {
    return FileRecordCount() * kRecordSize;
}

// Reserved and bitmap records are left out. Option settings comes last here, even though it comes
// before the messages in the file.
std::vector<MapEntry> MemoryMap::ReadOrder() const {
    std::vector<MapEntry> order;
    order.push_back(Find(RecordKind::Header));
    for (int n = 1; n <= m_channels; ++n)
        order.push_back(Find(RecordKind::Channel, n));
    for (int part = 0; part < 4; ++part)
        order.push_back(Find(RecordKind::Message, part));
    order.push_back(Find(RecordKind::BasicSettings));
    order.push_back(Find(RecordKind::Band));
    order.push_back(Find(RecordKind::OptionSettings));
    return order;
}

std::vector<MapEntry> MemoryMap::WriteOrder() const {
    std::vector<MapEntry> order = ReadOrder();
    for (const MapEntry& e : m_fileOrder)
        if (e.kind == RecordKind::UsedBitmap || e.kind == RecordKind::ScanBitmap)
            order.push_back(e);
    return order;
}

// This is a linear search. It throws out_of_range for an entry the map lacks, such as channel 0 or
// a bitmap on a model with 16 or fewer channels.
const MapEntry& MemoryMap::Find(RecordKind kind, int index) const {
    for (const MapEntry& e : m_fileOrder)
        if (e.kind == kind && e.index == index)
            return e;
    throw std::out_of_range("no such record in the memory map");
}
