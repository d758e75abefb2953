// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingTexts.h"

#include <stdexcept>

// Examples: a List with entries {"Off", "On"} shows value 2 as "2"; Gain shows 4 as "5"; Flag
// shows 1 as the on word. The trailing return covers a kind outside the enum.
QString SettingText::Shown(int value, const QStringList& entries, const QString& on,
                           const QString& off) const {
    switch (kind) {
    case List:
        // Indexes the entries passed in, which may be translated, not items.
        return value >= 0 && value < entries.size() ? entries[value] : QString::number(value);
    case Flag:
        return value == 1 ? on : value == 0 ? off : QString::number(value);
    case Gain:
        return QString::number(value + 1);
    }
    return {};
}

const std::vector<SettingText>& SettingTexts() {
    using S = SettingText;
    // Built on the first call and kept for the run, so the returned reference stays valid. Squelch
    // digits are not translated; of TX Time Out only "Off" is. Side Key lists four entries while
    // Normalise keeps values up to 5, so Shown prints 4 and 5 as numbers.
    static const std::vector<SettingText> all = {
        {S::Flag, &TFun::BatterySave, "cbBattSave", "", "Battery Save"},
        {S::Flag, &TFun::ClewVoice, "cbBeepTone", "", "Clew Voice"},
        {S::Flag, &TFun::HighVolInhibitTx, "cbVolhigh", "", "High Vol Inhibit Tx"},
        {S::Flag, &TFun::LowVolInhibitTx, "cbVolLow", "", "Low Vol Inhibit Tx"},
        {S::List,
         &TFun::SquelchLevel,
         "cbSQvelch",
         "Label1",
         "Squelch level",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         S::NoItem},
        {S::List,
         &TFun::SideKey,
         "cbMonikey",
         "Label2",
         "Side Key",
         {"Off", "Monmome", "H/L Power", "Alarm"}},
        {S::List,
         &TFun::TxTimeOut,
         "cbTxTimeout",
         "Label3",
         "TX Time Out",
         {"Off", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"},
         S::FirstItemOnly},
        {S::List, &TFun::Scan, "cxScan", "Label5", "Scan", {"Off", "On"}},
        {S::List, &TFun::Voice, "cxWaveof", "Label4", "Voice", {"Off", "On"}},
        {S::List,
         &TFun::VoiceAnnunciation,
         "cbVoice",
         "Label10",
         "Voice Annunciation",
         {"English", "Chinese"}},
        {S::List, &TFun::InceptAlarm, "cxAlt", "Label6", "Incept Alarm", {"Off", "On"}},
        {S::List, &TFun::FM, "cxFM", "Label7", "FM", {"Interdict", "Turn on"}},
        {S::Flag, &TFun::VoxFunction, "chVoxFun", "", "VOX Function"},
        {S::Gain, &TFun::VoxGainLevel, "seVoxLevel", "Label8", "VOX Gain Level"},
        {S::Flag, &TFun::VoxInhibitOnReceive, "chVoxInhibit", "", "VOX Inhibit OnReceive"},
    };
    return all;
}

// Linear search by member pointer. Each of TFun's fifteen int fields has an entry, so the throw is
// reached only for a pointer to none of them, such as a null one.
const SettingText& SettingTextOf(int TFun::*field) {
    for (const SettingText& s : SettingTexts())
        if (s.field == field)
            return s;
    throw std::out_of_range("no such function setting");
}
