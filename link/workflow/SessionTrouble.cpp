// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionTrouble.h"

#include "base/MessageText.h"

namespace SessionTrouble {

using T = WorkflowTexts;

QString Where(const RadioSession::Report& report, const WorkflowTexts& texts) {
    using Stage = RadioSession::Stage;
    // Stages outside the transfer each have a fixed phrase. The transfer stage falls through to be
    // named by its record.
    switch (report.stage) {
    case Stage::Start:
        return texts[T::BeforeHandshake];
    case Stage::Handshake:
        return texts[T::AtHandshake];
    case Stage::Identity:
        return texts[T::AskingIdentity];
    case Stage::End:
        return texts[T::AtEnd];
    case Stage::Transfer:
        break;
    }
    // No current record during the transfer means no record has begun yet.
    if (!report.record)
        return texts[T::TransferStart];
    // Channels are named by their index, as in "during channel 5". Reserved, and any kind not
    // listed, reach DuringReserved after the switch.
    switch (report.record->kind) {
    case RecordKind::Channel:
        return texts.Fill(T::DuringChannel, {QString::number(report.record->index)});
    case RecordKind::Message:
        return texts[T::DuringMessage];
    case RecordKind::BasicSettings:
    case RecordKind::OptionSettings:
        return texts[T::DuringSettings];
    case RecordKind::Band:
        return texts[T::DuringBand];
    case RecordKind::UsedBitmap:
    case RecordKind::ScanBitmap:
        return texts[T::DuringBitmaps];
    case RecordKind::Header:
        return texts[T::DuringRecord0];
    case RecordKind::Reserved:
        break;
    }
    return texts[T::DuringReserved];
}

// Takes the session's last trouble report and fills that trouble's text with the port and either
// the place or identities. None, and any trouble not listed, give the general SessionFailed
// sentence.
QString Sentence(const RadioSession& session, const QString& port, const QString& currentModel,
                 const WorkflowTexts& texts) {
    using Trouble = RadioSession::Trouble;
    const RadioSession::Report& report = session.LastTrouble();
    const QString where = Where(report, texts);
    // The identity is quoted once here and shared by UnknownModel, Declined and OtherIdentity.
    const QString identity = MessageText::Quoted(session.Identity());
    switch (report.trouble) {
    case Trouble::NoAnswer:
        return texts.Fill(T::NoAnswer, {port, where});
    case Trouble::LineLost:
        return texts.Fill(T::LineLost, {port, where});
    case Trouble::Noise:
        return texts.Fill(T::Noise, {port, where});
    case Trouble::WrongAnswer:
        return texts.Fill(T::WrongAnswer, {port, where});
    case Trouble::UnknownModel:
        return texts.Fill(T::UnknownModel, {port, identity});
    case Trouble::OtherModel:
        // The radio's model code comes from its reported identity, followed by the code of the
        // model being written.
        return texts.Fill(T::OtherModel,
                          {port, MessageText::Quoted(RadioSession::ModelCodeOf(session.Identity())),
                           currentModel});
    case Trouble::Declined:
        return texts.Fill(T::Declined, {port, currentModel, identity});
    case Trouble::OtherIdentity:
        return texts.Fill(T::OtherIdentity,
                          {port, identity, MessageText::Quoted(session.ExpectedIdentity())});
    case Trouble::Cancelled:
        return texts.Fill(T::Stopped, {port, where});
    case Trouble::PortUnavailable:
        return texts.Fill(T::PortLost, {port, where});
    case Trouble::None:
        break;
    }
    return texts.Fill(T::SessionFailed, {port, where});
}

} // namespace SessionTrouble
