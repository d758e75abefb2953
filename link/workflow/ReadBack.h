// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkflowTexts.h"
#include "document/FieldNames.h"
#include "image/MemoryMap.h"
#include "image/Record.h"

#include <QStringList>

#include <utility>
#include <vector>

class TFrqList;
class TMacList;
class TMacType;

/** A write read back: what the radio holds, compared byte for byte with what was written. */
namespace ReadBack {

using Records = std::vector<std::pair<MapEntry, Record>>;

/**
 * Every record written, compared with the record the radio gave back at its
 * address. A record that differs is named by its fields where a field
 * decodes otherwise ("channel 3 RX Frequency: 438.50000 -> 438.50001", the
 * written value first), and by its address and bytes where none does
 * ("record at 0x0018: radio FE FF, written FF FF"); a record the read did not
 * bring is named as missing. Empty when the radio holds every byte written.
 */
QStringList Differences(const Records& written, const Records& radio, const TMacType& model,
                        const TFrqList& bands, const TMacList& models, const FieldNames& names,
                        const WorkflowTexts& texts);

} // namespace ReadBack
