// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkflowTexts.h"

#include "base/MessageText.h"
#include "base/TextSection.h"

namespace {

using Entry = TextSection::Entry;

using K = WorkflowTexts;

// clang-format off
constexpr Entry kEntries[] = {
    {K::StepBackup, "StepBackup", "Backing up the radio..."},
    {K::StepWrite, "StepWrite", "Writing to the radio..."},
    {K::StepVerify, "StepVerify", "Reading the radio back to verify..."},
    {K::StepRead, "StepRead", "Reading the radio..."},
    {K::BackupKept, "BackupKept", "The radio's earlier codeplug is kept in %1."},
    {K::Verified, "Verified", "The radio on %1 was written and verified."},
    {K::Written, "Written", "The radio on %1 was written."},
    {K::Differs, "Differs", "After the write the radio on %1 holds something else than the codeplug (written -> the radio):"},
    {K::More, "More", "and %1 more."},
    {K::WriteAgain, "WriteAgain", "Write it again?"},
    {K::RecordBytes, "RecordBytes", "record at %1: radio %2, written %3"},
    {K::RecordMissing, "RecordMissing", "record at %1: not read back"},
    {K::NotVerified, "NotVerified", "The write may have succeeded, but it could not be verified: %2."},
    {K::BackupFailed, "BackupFailed", "The backup failed: %2; nothing was written."},
    {K::BackupNotKept, "BackupNotKept", "The radio's codeplug could not be kept, so nothing was written: %2"},
    {K::WriteFailed, "WriteFailed", "The write failed: %2; nothing was written."},
    {K::WritePartial, "WritePartial", "The write did not end: %2; the radio may hold part of the new codeplug; write it again."},
    {K::PortFailed, "PortFailed", "The radio was not written: %2"},
    {K::StopQuestion, "StopQuestion", "Stop the write? The radio may then hold part of the new codeplug."},
    {K::RowCount, "RowCount", "%1 written, %2 failed, %3 in all."},
    {K::RowRadio, "RowRadio", "radio %1: %2."},
    {K::RadioEnded, "RadioEnded", "Radio %1: %2."},
    {K::ResultVerified, "ResultVerified", "verified"},
    {K::ResultWritten, "ResultWritten", "written"},
    {K::ResultDiffers1, "ResultDiffers1", "differs: 1 field"},
    {K::ResultDiffers, "ResultDiffers", "differs: %1 fields"},
    {K::ResultNotVerified, "ResultNotVerified", "not verified"},
    {K::ResultBackupFailed, "ResultBackupFailed", "failed: the backup"},
    {K::ResultBackupNotKept, "ResultBackupNotKept", "failed: the backup could not be kept"},
    {K::ResultWritePartial, "ResultWritePartial", "failed: the write left part in the radio"},
    {K::ResultWriteFailed, "ResultWriteFailed", "failed: the write"},
    {K::ResultStoppedPartial, "ResultStoppedPartial", "stopped: the write left part in the radio"},
    {K::ResultStopped, "ResultStopped", "stopped: %1"},
    {K::ResultNoAnswer, "ResultNoAnswer", "failed: no answer"},
    {K::ResultOtherModel, "ResultOtherModel", "failed: another model"},
    {K::ResultPort, "ResultPort", "failed: the port"},
    {K::WordBackup, "WordBackup", "the backup"},
    {K::WordWrite, "WordWrite", "the write"},
    {K::WordVerify, "WordVerify", "the verify"},
    {K::WaitingForRadio, "WaitingForRadio", "Waiting for a radio on %1."},
    {K::TakeRadioOff, "TakeRadioOff", "Take the radio off the cable and connect the next one."},
    {K::NextRadio, "NextRadio", "Connect the next radio and press Enter (q and Enter to stop)."},
    {K::LogFailed, "LogFailed", "The radio could not be logged: %2"},
    {K::TraceFailed, "TraceFailed", "The trace could not be written: %2"},
    {K::NoAnswer, "NoAnswer", "no answer from the radio on %1 %2"},
    {K::LineLost, "LineLost", "the line to the radio on %1 was lost %2 (is the cable in?)"},
    {K::Noise, "Noise", "the radio on %1 answered with more bytes than asked %2 (a noisy line?)"},
    {K::WrongAnswer, "WrongAnswer", "the radio on %1 answered wrongly %2"},
    {K::UnknownModel, "UnknownModel", "the radio on %1 reports the identity \"%2\", of no model QX7 knows"},
    {K::OtherModel, "OtherModel", "the radio on %1 is model %2, whose channels are not those of model %3"},
    {K::Declined, "Declined", "the radio on %1 is not model %2 (its identity is \"%3\") and was not to be written"},
    {K::Stopped, "Stopped", "the session with the radio on %1 was stopped %2"},
    {K::PortLost, "PortLost", "the port %1 could not be opened again %2"},
    {K::SessionFailed, "SessionFailed", "the session with the radio on %1 failed %2"},
    {K::BeforeHandshake, "BeforeHandshake", "before the handshake"},
    {K::AtHandshake, "AtHandshake", "at the handshake"},
    {K::AskingIdentity, "AskingIdentity", "while asking for its identity"},
    {K::AtEnd, "AtEnd", "at the end of the session"},
    {K::TransferStart, "TransferStart", "at the start of the transfer"},
    {K::DuringChannel, "DuringChannel", "during channel %1"},
    {K::DuringMessage, "DuringMessage", "during the embedded message"},
    {K::DuringSettings, "DuringSettings", "during the function settings"},
    {K::DuringBand, "DuringBand", "during the band record"},
    {K::DuringBitmaps, "DuringBitmaps", "during the channel bitmaps"},
    {K::DuringRecord0, "DuringRecord0", "during record 0"},
    {K::DuringReserved, "DuringReserved", "during a reserved record"},
    {K::PortNotName, "PortNotName", "\"%1\" is not a port name: use COM and a number, or a device path such as /dev/ttyUSB0."},
    {K::PortMissing, "PortMissing", "Port %1 does not exist: check the cable and the port setting."},
    {K::PortNotSerial, "PortNotSerial", "%1 is not a serial port: choose the port the programming cable is on."},
    {K::PortInUse, "PortInUse", "Port %1 is in use by another program: close it and try again."},
    {K::PortInUseBy, "PortInUseBy", "Port %1 is in use by %2: close it and try again."},
    {K::PortDenied, "PortDenied", "Port %1 cannot be opened: you may not use it; add your user to the dialout group (sudo adduser $USER dialout) and log in again."},
    {K::PortCannotOpen, "PortCannotOpen", "Port %1 cannot be opened: %2."},
    {K::NoteInUse, "NoteInUse", "in use"},
    {K::NoteInUseBy, "NoteInUseBy", "in use by %1"},
    {K::NoteDenied, "NoteDenied", "not permitted: join the dialout group"},
    {K::BackupFolder, "BackupFolder", "No program to show folders was found; the backups are in %1."},
    {K::OtherIdentity, "OtherIdentity", "the radio on %1 answers as \"%2\", not as the first radio of the row (\"%3\"), and was not to be written"},
    {K::ResultOtherIdentity, "ResultOtherIdentity", "failed: another identity"},
    {K::RowRadioUnit, "RowRadioUnit", "radio %1, unit \"%3\": %2."},
    {K::RadioEndedUnit, "RadioEndedUnit", "Radio %1, unit \"%3\": %2."},
    {K::UnitBeyond, "UnitBeyond", "The row ends before the next radio: %1."},
};
// clang-format on

static_assert(std::size(kEntries) == WorkflowTexts::kKeyCount, "every key has its text");

} // namespace

// Starts from the built-in English texts, the third column of kEntries. These are the words the
// log keeps, whatever language is loaded. The static_assert above checks only that there are as
// many entries as keys.
WorkflowTexts::WorkflowTexts() : m_texts(TextSection::English(kEntries)) {}

// Builds an object holding the English texts, then replaces them with TextSection::Load's result
// for the Workflow section of the language named in appDir. The object is returned by value, so
// each caller holds its own texts.
WorkflowTexts WorkflowTexts::Load(const QString& appDir, const QString& languageName) {
    WorkflowTexts texts;
    // "Workflow" names the section these keys are read from. Each key is found there by the name
    // in the second column of kEntries.
    texts.m_texts = TextSection::Load(kEntries, QStringLiteral("Workflow"), appDir, languageName);
    return texts;
}

// Returns the name column for a key: NameOf(StepBackup) gives "StepBackup".
const char* WorkflowTexts::NameOf(Key key) {
    return TextSection::NameOf(kEntries, key);
}

// Fills the key's text in the current language from args by place number: %1 takes the first
// argument, %2 the second, and so on. A text may skip a number or reorder them. NotVerified uses
// only %2, so callers pass the port first and the trouble lands in %2. RowRadioUnit names %3
// before %2. With the English texts, RowCount filled with "3", "1", "4" gives "3 written, 1
// failed, 4 in all."
QString WorkflowTexts::Fill(Key key, const QStringList& args) const {
    return MessageText::Fill((*this)[key], args);
}
