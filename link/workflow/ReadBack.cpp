// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadBack.h"

#include "document/CodeplugDiff.h"
#include "image/RecordEncoder.h"

#include <map>

namespace ReadBack {

namespace {

// Runs every record through a RecordDecoder for the model and returns the codeplug it builds. It
// is used on the written records as they are, and on a copy with one record replaced.
Codeplug decode(const Records& records, const TMacType& model, const TFrqList& bands,
                const TMacList& models) {
    RecordDecoder decoder(model, bands, models);
    for (const auto& [entry, record] : records)
        decoder.Decode(entry, record);
    return decoder.Result();
}

// Formats the bytes from..to, both included, as uppercase two-digit hex separated by spaces: 0xFE,
// 0xFF gives "FE FF".
QString hex(const Record& r, int from, int to) {
    QStringList bytes;
    for (int i = from; i <= to; ++i)
        bytes << QStringLiteral("%1")
                     .arg(r[static_cast<size_t>(i)], 2, 16, QLatin1Char('0'))
                     .toUpper();
    return bytes.join(u' ');
}

// Writes "0x" and at least four uppercase hex digits: 24 gives "0x0018".
QString address(int value) {
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QStringList Differences(const Records& written, const Records& radio, const TMacType& model,
                        const TFrqList& bands, const TMacList& models, const FieldNames& names,
                        const WorkflowTexts& texts) {
    // Indexes the radio's records by radio address. If two records share an address, the later one
    // is kept.
    std::map<int, Record> held;
    for (const auto& [entry, record] : radio)
        held[entry.radioAddress] = record;
    const Codeplug expected = decode(written, model, bands, models);
    QStringList found;
    for (size_t i = 0; i < written.size(); ++i) {
        const auto& [entry, record] = written[i];
        const auto there = held.find(entry.radioAddress);
        if (there == held.end()) {
            found << texts.Fill(WorkflowTexts::RecordMissing, {address(entry.radioAddress)});
            continue;
        }
        const Record& got = there->second;
        if (got == record)
            continue;
        // The fields this record holds, as written and as the radio holds them.
        Records swapped = written;
        swapped[i].second = got;
        const auto fields =
            CodeplugDiff::Compare(expected, decode(swapped, model, bands, models), names);
        for (const CodeplugDiff::Difference& d : fields)
            found << d.Text();
        if (!fields.empty())
            continue;
        // This is reached only when the records are unequal but no field decodes differently.
        // first and last bound the differing bytes. For example, if the records differ at bytes 2
        // and 5, the address shown is the record's address plus 2, and bytes 2..5 of each are
        // shown, the radio's first.
        int first = 0;
        while (got[static_cast<size_t>(first)] == record[static_cast<size_t>(first)])
            ++first;
        int last = kRecordSize - 1;
        while (got[static_cast<size_t>(last)] == record[static_cast<size_t>(last)])
            --last;
        found << texts.Fill(
            WorkflowTexts::RecordBytes,
            {address(entry.radioAddress + first), hex(got, first, last), hex(record, first, last)});
    }
    return found;
}

} // namespace ReadBack
