// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransferOp.h"

#include "SessionWire.h"

#include <algorithm>

// records is cleared and refilled with blank records in read order; the ops keep indices into it,
// so its entries must stay put while the ops run.
std::vector<TransferOp> TransferOp::ReadOf(const TMacType& model, Records& records) {
    std::vector<TransferOp> ops;
    ops.push_back({Kind::Ack});
    records.clear();
    const MemoryMap map = MemoryMap::ForModel(model);
    for (const MapEntry& entry : map.ReadOrder()) {
        records.push_back({entry, Record{}});
        for (int half = 0; half < 2; ++half) {
            // A record's second half sits 8 bytes on: an entry at 0x0100 is read at 0x0100 and
            // 0x0108.
            TransferOp read{Kind::ReadHalf, entry.radioAddress + 8 * half,
                            SessionWire::kReadCommand};
            read.record = records.size() - 1;
            read.half = half;
            ops.push_back(read);
            TransferOp ack{Kind::Ack};
            ack.record = read.record;
            // Only the acknowledgement after the second half counts, so progress rises once per
            // record.
            ack.countsRecord = half == 1;
            ops.push_back(ack);
        }
    }
    ops.push_back({Kind::End});
    return ops;
}

std::vector<TransferOp> TransferOp::WriteOf(const Records& records) {
    std::vector<TransferOp> ops;
    ops.push_back({Kind::Ack});
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& [entry, record] = records[i];
        // Option-settings records are written with "Y", every other kind with "W".
        const std::uint8_t command = entry.kind == RecordKind::OptionSettings
                                         ? SessionWire::kWriteOptionCommand
                                         : SessionWire::kWriteCommand;
        for (int half = 0; half < 2; ++half) {
            TransferOp write{Kind::WriteHalf, entry.radioAddress + 8 * half, command};
            // Copies bytes 0–7 or 8–15 into the op, which carries its own data from then on.
            std::copy_n(record.begin() + 8 * half, 8, write.data.begin());
            write.record = i;
            write.half = half;
            write.countsRecord = half == 1;
            ops.push_back(write);
        }
    }
    ops.push_back({Kind::End});
    return ops;
}
