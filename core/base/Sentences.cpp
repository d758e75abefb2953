// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sentences.h"

#include "MessageText.h"
#include "TextSection.h"

namespace {

using Entry = TextSection::Entry;

using K = Sentences;

// clang-format off
constexpr Entry kEntries[] = {
    // BEGIN ENTRIES
    {K::KindNoFile, "KindNoFile", "something that is no file"},
    {K::KindFolder, "KindFolder", "a folder"},
    {K::KindFifo, "KindFifo", "a FIFO"},
    {K::KindCharDevice, "KindCharDevice", "a character device"},
    {K::KindBlockDevice, "KindBlockDevice", "a block device"},
    {K::KindSocket, "KindSocket", "a socket"},
    {K::SizeByte, "SizeByte", "1 byte"},
    {K::SizeBytes, "SizeBytes", "%1 bytes"},
    {K::SizeMegabytes, "SizeMegabytes", "%1 MB"},
    {K::LinkLoop, "LinkLoop", "its links name one another and no file; choose a file name"},
    {K::NotAFile, "NotAFile", "it is %1, not a file; choose a file name"},
    {K::NoFolder, "NoFolder", "the folder %1 does not exist"},
    {K::FolderReadOnly, "FolderReadOnly", "the folder %1 cannot be written"},
    {K::NameTaken, "NameTaken", "a file of that name is there"},
    {K::NoSuchFile, "NoSuchFile", "it does not exist"},
    {K::NoReadPermission, "NoReadPermission", "you may not read it"},
    {K::CannotWrite, "CannotWrite", "Cannot write %1: %2."},
    {K::CannotOpen, "CannotOpen", "Cannot open %1: %2."},
    {K::CannotRead, "CannotRead", "Cannot read %1: %2."},
    {K::ReadFolder, "ReadFolder", "Cannot read %1: it is a folder, not a file."},
    {K::TooLarge, "TooLarge", "Cannot read %1: it holds more than %2, far more than any codeplug."},
    {K::CannotSave, "CannotSave", "Cannot save %1: %2."},
    {K::CannotExport, "CannotExport", "Cannot export %1: %2."},
    {K::SettingsUnwritable, "SettingsUnwritable", "Unable to write to %1"},
    {K::NameNotUtf8, "NameNotUtf8", "%1: the name \"%2\" is not UTF-8 text, so the file it names could not be kept apart from others; rename the file or give a UTF-8 name."},
    {K::NotQx7File, "NotQx7File", "%1 is not a QX7 data file"},
    {K::HeaderShort, "HeaderShort", "%1 is not a data file: it holds %2, less than its header."},
    {K::UnknownFileModel, "UnknownFileModel", "%1 is for model \"%2\", which QX7 does not know."},
    {K::CutShort, "CutShort", "%1 is cut short: it holds %2, but a data file of model %3 has %4 (%5 records of 16 bytes); %6 are missing."},
    {K::BadSaveTime, "BadSaveTime", "SOURCE_DATE_EPOCH \"%1\" is not a time to save (the seconds since 1970-01-01 as a whole number, up to the year 9999): the time now is saved instead."},
    {K::LateSaveTime, "LateSaveTime", "SOURCE_DATE_EPOCH %1 names the year %2, after 9999: the time now is saved instead."},
    {K::ActImport, "ActImport", "import %1"},
    {K::ActPaste, "ActPaste", "paste the clipboard"},
    {K::SourceClipboard, "SourceClipboard", "the clipboard"},
    {K::CannotDo, "CannotDo", "Cannot %1: %2."},
    {K::NoLineGivesChannel, "NoLineGivesChannel", "no line gives a channel"},
    {K::LinesGiveNoChannel1, "LinesGiveNoChannel1", "Cannot %1: 1 line gives no channel; nothing was imported."},
    {K::LinesGiveNoChannel, "LinesGiveNoChannel", "Cannot %1: %2 lines give no channel; nothing was imported."},
    {K::LineSkipped, "LineSkipped", "%1: skipped %2."},
    {K::LineRefused, "LineRefused", "%1: %2."},
    {K::LineListed, "LineListed", "%1: %2"},
    {K::BeyondLeftOut1, "BeyondLeftOut1", "%1: 1 line beyond channel %2 left out."},
    {K::BeyondLeftOut, "BeyondLeftOut", "%1: %2 lines beyond channel %3 left out."},
    {K::CannotCopy, "CannotCopy", "Cannot copy %1."},
    {K::CsvLine, "CsvLine", "line %1: %2"},
    {K::CsvLocationOutside, "CsvLocationOutside", "location \"%1\" is outside 1 to %2"},
    {K::CsvDuplex, "CsvDuplex", "duplex \"%1\" is not empty, +, -, split or off"},
    {K::CsvMode, "CsvMode", "mode \"%1\" is not FM or NFM"},
    {K::CsvOutsideLimits, "CsvOutsideLimits", "%1 %2 MHz is outside the model's limits %3 to %4 MHz"},
    {K::CsvRaster, "CsvRaster", "line %1: %2 %3 moved down onto the channel raster: %4"},
    {K::CsvPolarity, "CsvPolarity", "DTCS polarity \"%1\" is not two of N and R"},
    {K::CsvCrossMode, "CsvCrossMode", "cross mode \"%1\" is not known"},
    {K::CsvToneMode, "CsvToneMode", "tone mode \"%1\" is not empty, Tone, TSQL, DTCS or Cross"},
    {K::CsvPower, "CsvPower", "power \"%1\" is not High, Low or a number of watts"},
    {K::CsvNoBand, "CsvNoBand", "no band of a model QX7 knows holds every channel of the list"},
    {K::CsvEmpty, "CsvEmpty", "it is empty; a channel list starts with a header line such as %1"},
    {K::CsvNoColumn, "CsvNoColumn", "line %1: the header has no column \"%2\"; a channel list needs %3"},
    {K::CsvFirstChannel, "CsvFirstChannel", "channel %1 is not one of 1 to %2"},
    {K::CsvBeyond, "CsvBeyond", "it would go to channel %1, beyond the last, %2"},
    {K::CsvTwice, "CsvTwice", "location %1 is given twice"},
    {K::CsvQuote, "CsvQuote", "line %1: a quoted field is not closed"},
    {K::PlanUnknownBand, "PlanUnknownBand", "Cannot use the channel plan \"%1\": it is for model %2, band \"%3\", which QX7 does not know."},
    {K::PlanFaulty, "PlanFaulty", "Cannot use the channel plan \"%1\": %2."},
    {K::PlanNoChannel, "PlanNoChannel", "it gives no channel"},
    {K::PlanMissingNone, "PlanMissingNone", "there is no channel plan \"%1\": no plans are in %2"},
    {K::PlanMissing, "PlanMissing", "there is no channel plan \"%1\"; the plans are %2"},
    {K::CsvNotMhz, "CsvNotMhz", "%1 \"%2\" is not a number of MHz"},
    {K::CsvNotCtcss, "CsvNotCtcss", "%1 \"%2\" is not a CTCSS tone from 30.0 to 290.0 Hz"},
    {K::CsvNotDcs, "CsvNotDcs", "%1 \"%2\" is not an octal DCS code"},
    {K::CsvNotYesNo, "CsvNotYesNo", "%1 \"%2\" is not Yes or No"},
    {K::WordFrequency, "WordFrequency", "frequency"},
    {K::WordRxFrequency, "WordRxFrequency", "RX frequency"},
    {K::WordTxFrequency, "WordTxFrequency", "TX frequency"},
    {K::WordOffset, "WordOffset", "offset"},
    {K::ColumnsLocationFrequency, "ColumnsLocationFrequency", "Location and Frequency"},
    {K::DocPorts, "DocPorts", "USB serial ports:"},
    {K::DocNone, "DocNone", "none"},
    {K::DocInUseBy, "DocInUseBy", "in use by %1"},
    {K::DocDenied, "DocDenied", "permission denied"},
    {K::DocNoProblem, "DocNoProblem", "No problem found."},
    {K::DocProblems, "DocProblems", "Problems:"},
    {K::DocFix, "DocFix", "Fix: %1"},
    {K::DocSentence, "DocSentence", "%1."},
    {K::DocFixJoin, "DocFixJoin", "%1; %2"},
    {K::DocAnd, "DocAnd", "%1 and %2"},
    {K::DocPortDevice, "DocPortDevice", "%1 (%2)"},
    {K::DocJoinGroup, "DocJoinGroup", "sudo adduser %1 %2, then log out and in again"},
    {K::DocOrRule, "DocOrRule", "or install QX7's package, whose udev rule gives the user at the seat the common cables"},
    {K::DocGroupNoReadWrite, "DocGroupNoReadWrite", "%1 does not let its group \"%2\" read and write it."},
    {K::DocChmod, "DocChmod", "sudo chmod g+rw %1"},
    {K::DocAddedNotYet, "DocAddedNotYet", "You were added to the group \"%1\" that %2 belongs to, but this login does not carry it yet."},
    {K::DocLogInAgain, "DocLogInAgain", "Log out and in again (or restart the computer)."},
    {K::DocNotInGroup, "DocNotInGroup", "You may not open %1: it belongs to the group \"%2\", which you are not in."},
    {K::DocAddedDialoutNotYet, "DocAddedDialoutNotYet", "You were added to the group \"dialout\" that serial ports belong to, but this login does not carry it yet."},
    {K::DocNotInDialout, "DocNotInDialout", "You are not in the group \"dialout\" that serial ports belong to: a cable plugged in will not open."},
    {K::DocNoPort, "DocNoPort", "No USB serial port is seen by the system: the cable is not plugged in, or the kernel does not see its chip."},
    {K::DocPlugIn, "DocPlugIn", "Plug the cable in, then run this again; lsusb should list it, and sudo dmesg | tail shows what the kernel made of it."},
    {K::DocChipNoPort, "DocChipNoPort", "A programming cable's chip is plugged in, %1, but it has no serial port."},
    {K::DocBrlttyTook, "DocBrlttyTook", "brltty has most likely taken it (see below)."},
    {K::DocNoDriver, "DocNoDriver", "Its driver did not take it: sudo dmesg | tail shows why (a missing driver, or another program claiming it)."},
    {K::DocBrltty, "DocBrltty", "The braille display daemon brltty is installed: it takes over USB serial adapters with CH340, CH341 and CP210x chips, and their port vanishes."},
    {K::DocRemoveBrltty, "DocRemoveBrltty", "If no braille display is used here: sudo apt remove brltty, then unplug the cable and plug it in again."},
    {K::DocModemManager, "DocModemManager", "ModemManager is running: it probes new serial ports and sends modem commands to them, which can hold the port and disturb the radio."},
    {K::DocStopModemManager, "DocStopModemManager", "Install QX7's package, whose udev rule tells it to leave programming cables alone; or stop it: sudo systemctl stop ModemManager (and sudo systemctl disable ModemManager to keep it off)."},
    {K::DocInUse, "DocInUse", "%1 (%2) is in use by %3."},
    {K::DocCloseHolders, "DocCloseHolders", "Close %1, then try again."},
    {K::CannotWriteRadio, "CannotWriteRadio", "Cannot write: %1."},
    {K::SameFile, "SameFile", "%1 %2 is %3 %4: give another file."},
    {K::RoleDataFile, "RoleDataFile", "the data file"},
    {K::RoleBackup, "RoleBackup", "the backup"},
    {K::RoleTrace, "RoleTrace", "the trace"},
    {K::RoleLog, "RoleLog", "the log"},
    {K::RoleOutput, "RoleOutput", "the output"},
    {K::RoleChannelList, "RoleChannelList", "the channel list"},
    {K::RoleBase, "RoleBase", "the base codeplug"},
    {K::AndThen, "AndThen", "%1; %2."},
    {K::NothingWritten, "NothingWritten", "nothing was written"},
    {K::RadioNotRead, "RadioNotRead", "the radio was not read"},
    {K::RadioNotTouched, "RadioNotTouched", "the radio was not touched"},
    {K::NotComparable, "NotComparable", "it cannot be compared"},
    {K::CliStdout, "CliStdout", "Cannot write to standard output: %1."},
    {K::CliFormat, "CliFormat", "qx7-cli %1: the format \"%2\" is not known; use json or csv."},
    {K::CliBadOption, "CliBadOption", "qx7-cli %1: %2. Usage: qx7-cli %1 %3"},
    {K::CliArgCount1, "CliArgCount1", "qx7-cli %1: expected 1 file argument. Usage: qx7-cli %1 %2"},
    {K::CliArgCount, "CliArgCount", "qx7-cli %1: expected %3 file arguments. Usage: qx7-cli %1 %2"},
    {K::CliNotDataFile, "CliNotDataFile", "%1 is not a QX7 data file; import it with qx7-cli import."},
    {K::CliFileProblem, "CliFileProblem", "%1: %2; %3."},
    {K::CliWarning, "CliWarning", "%1: warning: %2."},
    {K::CliRootNotFolder, "CliRootNotFolder", "qx7-cli doctor: --root %1 is not a folder; name the folder a system is laid out under."},
    {K::CliOutputRequired, "CliOutputRequired", "qx7-cli %1: -o FILE.dat is required."},
    {K::CliCsvOnly, "CliCsvOnly", "qx7-cli import: --base, --model, --skip-invalid and --place-from belong to CSV import."},
    {K::CliNotBoth, "CliNotBoth", "qx7-cli %1: give %2 or %3, not both."},
    {K::CliPlanOrModel, "CliPlanOrModel", "qx7-cli new: a plan names its model and band; give --plan or --model and --band, not both."},
    {K::CliNoBand, "CliNoBand", "Cannot import %1: %2; give --model or --base; nothing was written."},
    {K::CliPlaceFrom, "CliPlaceFrom", "qx7-cli import: --place-from takes a channel from 1 to %1, not \"%2\"."},
    {K::CliMisplaced, "CliMisplaced", "%1 of the list's channel numbers do not fit the radio's %2 channels: give --place-from 1 to put the list in its order from channel 1."},
    {K::CliMend, "CliMend", "Mend them, or give --skip-invalid to import the other lines; nothing was written."},
    {K::CliNew, "CliNew", "qx7-cli new: %1."},
    {K::CliNoSuchBand, "CliNoSuchBand", "qx7-cli new: model %1 has no band \"%2\"; its bands are \"%3\"."},
    {K::CliCannotWriteOut, "CliCannotWriteOut", "Cannot write %1: %2; %3."},
    {K::CliPortRequired, "CliPortRequired", "qx7-cli %1: --port PORT is required (a COM name such as COM1, or a device path)."},
    {K::CliReadFailed, "CliReadFailed", "qx7-cli read: %1; %2 was not written."},
    {K::CliNoModel, "CliNoModel", "%1: there is no model \"%2\"; the catalogue has 8524 (UHF) and 7524 (VHF)."},
    {K::CliRowWaited, "CliRowWaited", "%1; %2 ms waited between radios."},
    {K::CliUnknownCommand, "CliUnknownCommand", "qx7-cli: unknown command \"%1\"; run qx7-cli help."},
    {K::CodecFrequency, "CodecFrequency", "%1 %2 MHz cannot be stored: the radio holds frequencies from 0 to below 1000 MHz"},
    {K::CodecCharacter, "CodecCharacter", "%1 \"%2\" cannot be stored: the character \"%3\" does not fit one byte"},
    {K::CodecBandEdges, "CodecBandEdges", "band edges \"%1\" cannot be stored: six digits are needed"},
    {K::CodecTone, "CodecTone", "tone \"%1\" cannot be stored: a tone is a CTCSS value such as 67.0 or a DCS code such as D023N"},
    {K::ChannelNotNumber, "ChannelNotNumber", "channel %1: %2 \"%3\" is not a number"},
    {K::WordModelTag, "WordModelTag", "model tag"},
    {K::WordMessage, "WordMessage", "message"},
    {K::WordModelCode, "WordModelCode", "model code"},
    {K::JsonUnknownKey, "JsonUnknownKey", "%1: unknown key \"%2\""},
    {K::JsonMissingKey, "JsonMissingKey", "%1: missing key \"%2\""},
    {K::JsonKeyTwice, "JsonKeyTwice", "%1: the key \"%2\" is given twice"},
    {K::JsonInvalid, "JsonInvalid", "not valid JSON at byte %1: %2"},
    {K::JsonNotObject, "JsonNotObject", "the JSON text is not an object"},
    {K::JsonModelText, "JsonModelText", "model must be a text such as \"8524\""},
    {K::JsonModelUnknown, "JsonModelUnknown", "model: \"%1\" is not a model of the catalogue"},
    {K::JsonBandText, "JsonBandText", "band must be a text such as \"%1\""},
    {K::JsonBandUnknown, "JsonBandUnknown", "band: \"%1\" is not a band of model %2, whose bands are \"%3\""},
    {K::JsonChannelsList, "JsonChannelsList", "channels must be a list"},
    {K::JsonChannelObject, "JsonChannelObject", "%1 must be an object"},
    {K::JsonChannelNumber, "JsonChannelNumber", "%1: channel must be a number"},
    {K::JsonChannelOutside, "JsonChannelOutside", "%1: channel number %2 is outside 1 to %3"},
    {K::JsonChannelAt, "JsonChannelAt", "channel %1"},
    {K::JsonChannelTwice, "JsonChannelTwice", "%1: given twice"},
    {K::JsonFrequencyText, "JsonFrequencyText", "%1: %2 frequency must be a text such as \"438.50000\""},
    {K::JsonFrequencyNumber, "JsonFrequencyNumber", "%1: %2 frequency %3 is not a number"},
    {K::JsonFrequencyOutside, "JsonFrequencyOutside", "%1: %2 frequency %3 is outside the model's limits %4 to %5 MHz"},
    {K::JsonFrequencyRaster, "JsonFrequencyRaster", "%1: %2 frequency %3 moved down onto the channel raster: %4"},
    {K::JsonToneText, "JsonToneText", "%1: %2 tone must be a text such as \"67.0\" or \"D023N\", or null"},
    {K::JsonToneInvalid, "JsonToneInvalid", "%1: %2 tone %3 is not a valid tone text (a CTCSS value from 30.0 to 290.0 such as 67.0, or D, three octal digits and N or I such as D023N)"},
    {K::JsonSwitchText, "JsonSwitchText", "%1: %2 must be a text, one of %3"},
    {K::JsonSwitchItem, "JsonSwitchItem", "%1: %2 %3 is not one of %4"},
    {K::JsonSettingNumber, "JsonSettingNumber", "settings.%1 must be a number"},
    {K::JsonSettingOutside, "JsonSettingOutside", "settings.%1: %2 is outside 0 to %3"},
    {K::JsonSettingsObject, "JsonSettingsObject", "settings must be an object"},
    {K::JsonMessageObject, "JsonMessageObject", "message must be an object"},
    {K::JsonMessageText, "JsonMessageText", "message.%1 must be a text"},
    {K::JsonMessageLong, "JsonMessageLong", "message.%1: %2 characters, more than %3"},
    {K::JsonMessageCharacter, "JsonMessageCharacter", "message.%1: the character \"%2\" does not fit one byte of the message record"},
    {K::LogCannot, "LogCannot", "Cannot log to %1: %2."},
    {K::LogNotOurs, "LogNotOurs", "Cannot log to %1: it is no log of QX7's (its first line is not \"%2\"); give a new file or a log"},
    {K::BackupNoName, "BackupNoName", "Cannot keep a backup at %1: every name tried is taken."},
    {K::RulesLine, "RulesLine", "Cannot read the rules %1, line %2: %3."},
    {K::RulesRange, "RulesRange", "a range is two frequencies in MHz, the lower first"},
    {K::RulesChannel, "RulesChannel", "a channel is a name and a frequency in MHz"},
    {K::RulesWord, "RulesWord", "\"%1\" is no word of a rule file"},
    {K::RulesSource, "RulesSource", "The rules %1 do not name their service, its source and the date they were checked."},
    {K::CheckFinding, "CheckFinding", "Channel %1: %2"},
    {K::CheckReceiveOnly, "CheckReceiveOnly", "%1 channel %2 is for receiving only: clear TX Frequency"},
    {K::CheckDscOnly, "CheckDscOnly", "%1 channel %2 carries digital selective calling only, no voice: clear TX Frequency"},
    {K::CheckPaired, "CheckPaired", "%1 channel %2 transmits on %3 only to be answered on %4: set RX Frequency to %4"},
    {K::CheckSimplexRx, "CheckSimplexRx", "%1 transmits on the frequency it receives: set RX Frequency to %2"},
    {K::CheckSimplexTx, "CheckSimplexTx", "%1 transmits on the frequency it receives: set TX Frequency to %2"},
    {K::CheckPower, "CheckPower", "%1 allows %2 W on channel %3: set TX Power to Low"},
    {K::CheckNarrow, "CheckNarrow", "%1 allows narrow only: set W/N to Narrow"},
    {K::CheckForbidden, "CheckForbidden", "no one may transmit on %1 MHz (%2): clear TX Frequency"},
    {K::CheckLicence, "CheckLicence", "%1 needs a licence: transmit only if you hold one."},
    {K::CheckLowDelivers, "CheckLowDelivers", "Power is judged by the TX Power setting: make sure the radio's Low delivers no more than %1 W."},
    {K::CheckNoService, "CheckNoService", "There is no service \"%1\"; the services are: %2."},
    {K::CheckNothing, "CheckNothing", "No rule of a radio service is broken."},
    {K::CheckWarning, "CheckWarning", "Warning: %1"},
    {K::CheckStopsWrite, "CheckStopsWrite", "--check: the codeplug breaks a rule of a radio service"},
    {K::CheckWriteAnyway, "CheckWriteAnyway", "The codeplug breaks %1 rules of the radio services its channels use (see the details). Write it anyway?"},
    {K::UnitNoPlace, "UnitNoPlace", "%1 \"%2\" has no {n} for the unit's number"},
    {K::UnitBadPlace, "UnitBadPlace", "%1 \"%2\": \"%3\" is no place for the number; write {n}, or {n:02} for two digits with zeros in front"},
    {K::UnitCharacter, "UnitCharacter", "%1 \"%2\": the character \"%3\" cannot be in a message line, which holds letters A to Z and a to z, digits and spaces"},
    {K::UnitTooLong, "UnitTooLong", "%1 \"%2\" makes line 2 \"%3\" for unit %4: %5 characters, more than %6"},
    {K::UnitFirst, "UnitFirst", "%1 takes a whole number from 1 to %2, not \"%3\""},
    {K::UnitLast, "UnitLast", "%1 \"%2\" fits line 2 up to unit %3; a row ends there."},
    {K::UnitFirstAlone, "UnitFirstAlone", "%1 numbers the units of %2; give %2 as well"},
    // END ENTRIES
};
// clang-format on

static_assert(std::size(kEntries) == Sentences::kKeyCount, "every key has its sentence");

// The one shared Sentences, built on first use by the default constructor, so it holds the English
// texts until UseForMessages replaces them. Its initialization is thread-safe by the rules of C++
// for a local static.
Sentences& messages() {
    static Sentences sentences;
    return sentences;
}

} // namespace

// The English texts are taken from kEntries; the static_assert above makes sure the table has
// exactly one entry for each key.
Sentences::Sentences() : m_texts(TextSection::English(kEntries)) {}

// The object starts with the English texts, and they are then replaced by what TextSection::Load
// gives for the section "Sentences" of languageName in appDir. The shared sentences are left
// alone; Say uses the result only after it is passed to UseForMessages.
Sentences Sentences::Load(const QString& appDir, const QString& languageName) {
    Sentences sentences;
    sentences.m_texts =
        TextSection::Load(kEntries, QStringLiteral("Sentences"), appDir, languageName);
    return sentences;
}

// Uses the same table that the texts come from, so a key's name and its English text come from one
// entry.
const char* Sentences::NameOf(Key key) {
    return TextSection::NameOf(kEntries, key);
}

// Fills this object's own text for the key, not the shared one. Example, with the English table:
// SizeBytes "%1 bytes" filled with {"992"} gives "992 bytes".
QString Sentences::Fill(Key key, const QStringList& args) const {
    return MessageText::Fill((*this)[key], args);
}

// Returns a reference to the shared object, not a copy, so a reference taken earlier shows the new
// texts after UseForMessages.
const Sentences& Sentences::Messages() {
    return messages();
}

// The new texts are assigned into the shared object in place, so every later Say uses them and
// every reference from Messages sees them.
void Sentences::UseForMessages(const Sentences& sentences) {
    messages() = sentences;
}

QString Say(Sentences::Key key, const QStringList& args) {
    return Sentences::Messages().Fill(key, args);
}
