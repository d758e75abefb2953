// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/MemoryMap.h"
#include "image/Record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TMacType;

/**
 * One exchange of a transfer. A transfer is an acknowledgement, then every
 * record as two 8-byte halves, then "E": a read acknowledges each half it
 * reads; a write sends each half with its data.
 */
struct TransferOp {
    enum class Kind { Ack, ReadHalf, WriteHalf, End } kind;
    int address = 0;
    std::uint8_t command = 0;
    std::array<std::uint8_t, 8> data{};
    std::optional<size_t> record{}; // index into the session's records
    int half = 0;
    bool countsRecord = false; // the record is complete after this op

    using Records = std::vector<std::pair<MapEntry, Record>>;
    /** A read of the model's records in read order; records become those, blank, to fill. */
    static std::vector<TransferOp> ReadOf(const TMacType& model, Records& records);
    /** A write of the records in their order. */
    static std::vector<TransferOp> WriteOf(const Records& records);
};
