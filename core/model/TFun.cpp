// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFun.h"

namespace {

// Bounds are inclusive: the value is kept when low <= value <= high.
int inRangeOr(int value, int low, int high, int replacement) {
    return value < low || value > high ? replacement : value;
}

} // namespace

const std::array<TFun::Field, 15>& TFun::Fields() {
    // Built on the first call and shared for the run.
    static const std::array<Field, 15> fields{{
        {"BatterySave", &TFun::BatterySave},
        {"ClewVoice", &TFun::ClewVoice},
        {"SquelchLevel", &TFun::SquelchLevel},
        {"SideKey", &TFun::SideKey},
        {"TxTimeOut", &TFun::TxTimeOut},
        {"VoxFunction", &TFun::VoxFunction},
        {"VoxInhibitOnReceive", &TFun::VoxInhibitOnReceive},
        {"VoxGainLevel", &TFun::VoxGainLevel},
        {"VoiceAnnunciation", &TFun::VoiceAnnunciation},
        {"Scan", &TFun::Scan},
        {"Voice", &TFun::Voice},
        {"HighVolInhibitTx", &TFun::HighVolInhibitTx},
        {"LowVolInhibitTx", &TFun::LowVolInhibitTx},
        {"InceptAlarm", &TFun::InceptAlarm},
        {"FM", &TFun::FM},
    }};
    return fields;
}

void TFun::Reset() {
    *this = TFun{};
}

void TFun::Normalise() {
    // Flags keep bit 0 only: 2 becomes 0 and 3 becomes 1. VoiceAnnunciation and FM are two-entry
    // lists and are masked the same way.
    for (int* flag :
         {&BatterySave, &ClewVoice, &VoxFunction, &VoxInhibitOnReceive, &VoiceAnnunciation, &Scan,
          &Voice, &HighVolInhibitTx, &LowVolInhibitTx, &InceptAlarm, &FM})
        *flag &= 1;
    // Out-of-range values take the defaults (SquelchLevel 12 becomes 5), except SideKey, which
    // falls back to 0 (Off) while its default is 1.
    SquelchLevel = inRangeOr(SquelchLevel, 0, 9, 5);
    SideKey = inRangeOr(SideKey, 0, 5, 0);
    TxTimeOut = inRangeOr(TxTimeOut, 0, 10, 6);
    VoxGainLevel = inRangeOr(VoxGainLevel, 0, 4, 4);
}
