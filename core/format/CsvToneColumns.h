// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * A channel's encode and decode tones as the tone columns of a channel list
 * are written: Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode
 * and CrossMode. A column that the tones leave unused keeps its usual value.
 */
struct CsvToneColumns {
    QString mode, rTone = "88.5", cTone = "88.5", dtcs = "023", polarity, rxDtcs = "023",
                  cross = "Tone->Tone";

    /** The columns of the tone texts encode and decode, each empty for no tone. */
    static CsvToneColumns Of(const QString& encode, const QString& decode);
};
