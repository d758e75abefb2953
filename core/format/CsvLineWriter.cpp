// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLineWriter.h"

#include "CsvNumbers.h"
#include "CsvToneColumns.h"

#include <cstdlib>

using namespace CsvNumbers;

QStringList CsvLineWriter::Fields(int location, const ChannelValues& c) {
    const Units rx = FrequencyUnits(c.rx);
    QString duplex;
    Units offset = 0;
    if (!c.tx) {
        duplex = "off";
    } else if (FrequencyUnits(*c.tx) != rx) {
        duplex = FrequencyUnits(*c.tx) > rx ? "+" : "-";
        offset = std::llabs(FrequencyUnits(*c.tx) - rx);
    }
    const CsvToneColumns t = CsvToneColumns::Of(c.encodeTone, c.decodeTone);
    return {
        QString::number(location),
        "",
        MhzText(rx),
        duplex,
        MhzText(offset),
        t.mode,
        t.rTone,
        t.cTone,
        t.dtcs,
        t.polarity,
        t.rxDtcs,
        t.cross,
        c.bandwidth == Bandwidth::Narrow ? "NFM" : "FM",
        rx % 500 == 0 ? "5.00" : "6.25",
        c.scanAdd == YesNo::No ? "S" : "",
        c.power == Power::High ? "High" : "Low",
        "",
        "",
        "",
        "",
        "",
        c.beatShift == YesNo::No ? "No" : "Yes",
        c.busyLockout == YesNo::No ? "No" : "Yes",
    };
}
