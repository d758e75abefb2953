// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvToneColumns.h"

#include <QChar>

namespace {

bool isDcs(const QString& tone) {
    return tone.startsWith('D');
}

// "D023N" gives "023" and 'N'; the file says "R" for our inverted "I".
QString dcsCode(const QString& tone) {
    return tone.mid(1, 3);
}
QChar dcsPolarity(const QString& tone) {
    return isDcs(tone) && tone.endsWith('I') ? QChar('R') : QChar('N');
}

} // namespace

CsvToneColumns CsvToneColumns::Of(const QString& encode, const QString& decode) {
    CsvToneColumns t;
    t.polarity = QString(dcsPolarity(encode)) + dcsPolarity(decode);
    const auto side = [](const QString& tone) {
        return tone.isEmpty() ? QString() : isDcs(tone) ? QStringLiteral("DTCS") : "Tone";
    };
    if (!encode.isEmpty() && !isDcs(encode))
        t.rTone = encode;
    if (!decode.isEmpty() && !isDcs(decode))
        t.cTone = decode;
    if (isDcs(encode))
        t.dtcs = dcsCode(encode);
    if (isDcs(decode))
        t.rxDtcs = dcsCode(decode);

    if (encode.isEmpty() && decode.isEmpty()) {
        t.mode = "";
    } else if (side(encode) == "Tone" && decode.isEmpty()) {
        t.mode = "Tone";
    } else if (side(encode) == "Tone" && encode == decode) {
        t.mode = "TSQL";
        t.rTone = "88.5";
        t.cTone = encode;
    } else if (isDcs(encode) && isDcs(decode) && dcsCode(encode) == dcsCode(decode)) {
        t.mode = "DTCS";
        t.rxDtcs = "023";
    } else {
        t.mode = "Cross";
        t.cross = side(encode) + "->" + side(decode);
    }
    return t;
}
