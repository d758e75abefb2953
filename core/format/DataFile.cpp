// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include "image/MemoryMap.h"
#include "image/RecordEncoder.h"
#include "model/TMacList.h"

#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"

#include <algorithm>

namespace {

// Copies the 16 bytes of record number fileRecord out of bytes, starting at byte fileRecord * 16;
// for example, record 3 is bytes 48 to 63. Nothing here checks the size of bytes, so callers first
// make sure the file is long enough.
Record recordAt(const QByteArray& bytes, int fileRecord) {
    Record r{};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    std::copy_n(data + static_cast<ptrdiff_t>(fileRecord) * kRecordSize, kRecordSize, r.begin());
    return r;
}

} // namespace

// Encodes every record in file order with one file-target encoder, so record 0 becomes the header
// stamped with saveTime. The bitmap records come last in file order, which means the encoder has
// already seen every channel record when it builds them.
DataFile::Encoded DataFile::Encode(const Codeplug& cp, const TFrqList& bands,
                                   const QDateTime& saveTime) {
    const MemoryMap map = MemoryMap::ForModel(*cp.model);
    RecordEncoder encoder(cp, bands, RecordEncoder::Target::File, saveTime);
    Encoded out;
    // The capacity is known in advance: one record of kRecordSize bytes for each entry in the file
    // order.
    out.bytes.reserve(map.FileSize());
    for (const MapEntry& e : map.FileOrder()) {
        const Record r = encoder.Encode(e);
        out.bytes.append(reinterpret_cast<const char*>(r.data()), kRecordSize);
    }
    // These are read only after the loop, so they hold one character for every channel of the
    // model.
    out.usedBits = encoder.UsedBits();
    out.scanBits = encoder.ScanBits();
    return out;
}

// Every file record starts as a blank record. The header is the only record encoded fresh from
// codeplug. Each other record takes the bytes of a supplied record with the same radio address, or
// stays blank when none matches.
QByteArray DataFile::FromRecords(const Codeplug& codeplug,
                                 const std::vector<std::pair<MapEntry, Record>>& records,
                                 const TFrqList& bands, const QDateTime& saveTime) {
    const MemoryMap map = MemoryMap::ForModel(*codeplug.model);
    RecordEncoder encoder(codeplug, bands, RecordEncoder::Target::File, saveTime);
    QByteArray bytes;
    bytes.reserve(map.FileSize());
    for (const MapEntry& e : map.FileOrder()) {
        Record r{};
        TBWriteRead::FillBlank(r);
        if (e.kind == RecordKind::Header)
            r = encoder.Encode(e);
        // Every supplied record is checked for each map entry, so when two supplied records share
        // a radio address, the later one in records wins.
        for (const auto& [entry, record] : records)
            if (e.kind != RecordKind::Header && entry.radioAddress == e.radioAddress)
                r = record;
        bytes.append(reinterpret_cast<const char*>(r.data()), kRecordSize);
    }
    return bytes;
}

// The three prefixes are the UTF-8, UTF-16 little-endian and UTF-16 big-endian byte order marks.
bool DataFile::LooksLikeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF"))
        return true;
    // Fewer bytes than a header may be the start of one cut short.
    const QByteArray head = bytes.left(kRecordSize);
    // A head shorter than one record gives false, which leaves Decode's own size check to report
    // it.
    return head.size() == kRecordSize && std::all_of(head.begin(), head.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               return (b >= 0x20 && b < 0x7F) || b == '\t' || b == '\r' || b == '\n';
           });
}

// The checks run in this order: text, too short for a header, a model tag not in the catalogue,
// then shorter than that model's file. Each failure carries its Failure code. Bytes after the
// model's file size are ignored.
Result<DataFile::Contents> DataFile::Decode(const QByteArray& bytes, const QString& path,
                                            const TMacList& models, const TFrqList& bands) {
    const QString file = MessageText::Path(path);
    if (LooksLikeText(bytes))
        return Result<Contents>::Failure(Say(Sentences::NotQx7File, {file}), NotDataFile);
    if (bytes.size() < kRecordSize)
        return Result<Contents>::Failure(
            Say(Sentences::HeaderShort, {file, MessageText::Bytes(bytes.size())}), TooShort);
    Contents contents;
    contents.header = TBWriteRead::DecodeHeader(recordAt(bytes, 0));
    // The first character of the tag is dropped and the spaces are trimmed. Encode writes "P" plus
    // the model code padded to five characters, so a tag of "PAB  " gives the code "AB".
    const QString code = contents.header.tag.mid(1).trimmed();
    const TMacType* model = models.FindByCode(code);
    if (!model)
        return Result<Contents>::Failure(
            Say(Sentences::UnknownFileModel, {file, MessageText::Quoted(code)}), UnknownModel);
    const MemoryMap map = MemoryMap::ForModel(*model);
    // This check must come before the loop, because recordAt reads e.fileRecord unchecked.
    if (bytes.size() < map.FileSize())
        return Result<Contents>::Failure(
            Say(Sentences::CutShort,
                {file, MessageText::Bytes(bytes.size()), model->Code,
                 QString::number(map.FileSize()), QString::number(map.FileRecordCount()),
                 MessageText::Bytes(map.FileSize() - bytes.size())}),
            TooShort);
    RecordDecoder decoder(*model, bands, models);
    // Each raw record is kept in contents next to the entry it came from. It is also fed to the
    // decoder in file order, which fills in the codeplug.
    for (const MapEntry& e : map.FileOrder()) {
        contents.records.emplace_back(e, recordAt(bytes, e.fileRecord));
        decoder.Decode(e, contents.records.back().second);
    }
    contents.codeplug = decoder.Result();
    return contents;
}

Result<DataFile::Contents> DataFile::Read(const QString& path, const TMacList& models,
                                          const TFrqList& bands) {
    // No data file needs more than the records of the largest model: an
    // endless device or a huge file is read no further, and what lies after
    // the band record is not used anyway.
    qint64 largest = 0;
    // The cap is the largest file size over all catalogue models, because the model is only known
    // once the header has been read.
    for (int i = 0; i < models.Count(); ++i)
        largest = std::max<qint64>(largest, MemoryMap::ForModel(*models.Item(i)).FileSize());
    const Result<QByteArray> in = SafeFile::Read(path, largest, true);
    if (!in)
        return Result<Contents>::Failure(in.error(), CannotRead);
    return Decode(*in, path, models, bands);
}

// Encode throws CodecError before SafeFile::Write is reached. Catching it here turns a value that
// cannot be stored into a failure that names the path, and in that case nothing is written.
Result<void> DataFile::Write(const QString& path, const Codeplug& codeplug, const TFrqList& bands) {
    try {
        return SafeFile::Write(path, Encode(codeplug, bands, SaveTime()).bytes);
    } catch (const CodecError& e) {
        return Result<void>::Failure(
            Say(Sentences::CannotSave, {MessageText::Path(path), e.message()}));
    }
}

namespace {

/** SOURCE_DATE_EPOCH as a time to save, or why it is none; nothing when it is not set. */
std::optional<Result<QDateTime>> givenSaveTime() {
    const QByteArray given = qgetenv("SOURCE_DATE_EPOCH");
    // A null array means the variable is not set. That case is kept apart from a set value that is
    // refused.
    if (given.isNull())
        return std::nullopt;
    // The header holds the year in two bytes and the date as "yyyy-MM-dd".
    constexpr qint64 kLastSecond = 253402300799; // 9999-12-31 23:59:59 UTC
    bool ok = false;
    // Whitespace around the number is trimmed first, so " 42 " is accepted as 42 seconds.
    const qint64 epoch = given.trimmed().toLongLong(&ok);
    if (!ok || epoch < 0 || epoch > kLastSecond)
        return Result<QDateTime>::Failure(
            Say(Sentences::BadSaveTime, {MessageText::Quoted(QString::fromLocal8Bit(given))}));
    // The epoch can be within the limit and still be after year 9999 once it is converted to a
    // local time zone ahead of UTC. That is why the year is checked a second time after the
    // conversion.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(epoch).toLocalTime();
    if (time.date().year() > 9999)
        return Result<QDateTime>::Failure(
            Say(Sentences::LateSaveTime,
                {QString::number(epoch), QString::number(time.date().year())}));
    return time;
}

} // namespace

QDateTime DataFile::SaveTime() {
    const auto given = givenSaveTime();
    // The current time is used both when the variable is not set and when it is set but refused.
    // Each call reads the environment again.
    return given && *given ? **given : QDateTime::currentDateTime();
}

QString DataFile::SaveTimeNote() {
    const auto given = givenSaveTime();
    // This is empty both when the variable is not set and when it is accepted; only a refused
    // value gives a sentence.
    return given && !*given ? given->error() : QString();
}
