// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedRadio.h"

#include "format/DataFile.h"
#include "image/MemoryMap.h"
#include "model/TFrqList.h"
#include "model/TMacList.h"

namespace {

constexpr char kStx = 0x02;
constexpr char kAck = 0x06;
constexpr char kWakeWord[] = "PROGRAM";
// A W or Y carries this many data bytes after its four header bytes, and an R answer returns this
// many after its header.
constexpr int kHalf = 8;

// Gives the length of a command in Session state, decided by its first byte. R is the letter, two
// address bytes and a length byte. W and Y add kHalf data bytes. Any other byte, the
// acknowledgement included, is complete on its own.
int commandLength(char c) {
    switch (c) {
    case 'R':
        return 4;
    case 'W':
    case 'Y':
        return 4 + kHalf;
    default:
        return 1;
    }
}

} // namespace

SimulatedRadio::SimulatedRadio(QString modelCode)
    : SimulatedRadio(std::move(modelCode), Faults()) {}

SimulatedRadio::SimulatedRadio(QString modelCode, Faults faults)
    : m_modelCode(std::move(modelCode)), m_faults(faults), m_image(kImageSize, '\xFF') {}

QByteArray SimulatedRadio::Identity() const {
    if (!m_faults.identity.isEmpty())
        return m_faults.identity;
    // Pads the model code with spaces and keeps five characters, so "8524" becomes "P8524" and a
    // longer code is cut short. "V10" then makes eight.
    return ("P" + m_modelCode + "    ").left(5).toLatin1() + "V10";
}

SimulatedRadio::Reply SimulatedRadio::Receive(const QByteArray& bytes) {
    Reply reply;
    for (char b : bytes) {
        receiveByte(b, reply);
        if (reply.hangup)
            break;
    }
    // Extra bytes are added only to a non-empty answer, so a command that answers nothing stays
    // silent.
    if (!reply.bytes.isEmpty() && m_faults.extraBytes > 0)
        reply.bytes.append(QByteArray(m_faults.extraBytes, '\0'));
    // The check runs after the whole chunk, so the command that crosses the count also goes
    // unanswered. With silentAfter 2, the third data command makes m_commands 3, which is greater
    // than 2, and its reply is dropped.
    if (silent())
        reply.bytes.clear();
    return reply;
}

void SimulatedRadio::Replug() {
    // Only the hang-up faults are cleared. m_commands is kept, so the count-based silent and
    // wrong-acknowledgement faults stay in force.
    m_faults.hangupAfter = -1;
    m_faults.hangupAt = Stage::None;
    m_state = State::Idle;
    m_command.clear();
}

void SimulatedRadio::receiveByte(char b, Reply& reply) {
    switch (m_state) {
    case State::Idle:
        if (b == kStx) {
            m_state = State::WakeWord;
            m_letter = 0;
        }
        return;
    case State::WakeWord:
        if (b == kWakeWord[m_letter]) {
            // The match is complete when m_letter reaches the word's length without its
            // terminating zero.
            if (++m_letter == static_cast<int>(sizeof(kWakeWord)) - 1) {
                if (m_faults.hangupAt == Stage::Handshake) {
                    reply.hangup = true;
                    return;
                }
                if (m_faults.silentAt == Stage::Handshake) {
                    m_state = State::Idle;
                    return;
                }
                if (m_faults.strayByte)
                    reply.bytes.append('\x55');
                reply.bytes.append(kAck);
                m_state = State::AwaitStx;
            }
        } else {
            // A mismatch restarts the match, and a mismatching STX begins a fresh wake word, so a
            // resent handshake is not lost.
            m_state = b == kStx ? State::WakeWord : State::Idle;
            m_letter = 0;
        }
        return;
    case State::AwaitStx:
        // Any byte other than STX is ignored while waiting here.
        if (b == kStx && m_faults.hangupAt == Stage::Identity) {
            reply.hangup = true;
        } else if (b == kStx && m_faults.silentAt == Stage::Identity) {
            m_state = State::Idle;
        } else if (b == kStx) {
            reply.bytes.append(Identity());
            m_state = State::Session;
            m_command.clear();
        }
        return;
    case State::Session:
        // An STX restarts only between commands; inside a command it is taken as an ordinary byte.
        if (m_command.isEmpty() && b == kStx) { // the program starts over
            m_state = State::WakeWord;
            m_letter = 0;
            return;
        }
        m_command.append(b);
        // The buffer is handed on as soon as it reaches the length its first byte calls for.
        if (m_command.size() == commandLength(m_command[0]))
            command(reply);
        return;
    }
}

void SimulatedRadio::command(Reply& reply) {
    // Taking the buffer empties it before any branch returns, so the next byte always starts a new
    // command.
    const QByteArray c = std::exchange(m_command, {});
    switch (c[0]) {
    case kAck: {
        // The acknowledgement is judged against the data commands counted so far; wrongAckAfter 0
        // turns every one into a NAK.
        const bool wrong = m_faults.wrongAckAfter >= 0 && m_commands >= m_faults.wrongAckAfter;
        reply.bytes.append(wrong ? kNak : kAck);
        return;
    }
    case 'E':
        m_state = State::Idle;
        reply.sessionEnded = true;
        reply.hangup = m_faults.hangupAt == Stage::End; // the cable is pulled as the bar fills
        return;
    case 'R':
    case 'W':
    case 'Y':
        break;
    default:
        return; // not a command this radio knows
    }
    // Only R, W and Y are counted, and the count goes up before the hang-up test. So hangupAfter 3
    // drops the line on the fourth data command, which gets no answer.
    ++m_commands;
    if (m_faults.hangupAfter >= 0 && m_commands > m_faults.hangupAfter) {
        reply.hangup = true;
        return;
    }
    // The address is big-endian in bytes 1 and 2, and the length byte is capped at kHalf.
    const int address = (static_cast<unsigned char>(c[1]) << 8) | static_cast<unsigned char>(c[2]);
    const int length = std::min<int>(static_cast<unsigned char>(c[3]), kHalf);
    const bool inside = address >= 0 && address + length <= kImageSize;
    if (c[0] == 'R') {
        reply.bytes.append(c.left(4));
        // R echoes its four header bytes and then kHalf image bytes, whatever length it asked for.
        // Outside the image the answer is 0xFF bytes.
        reply.bytes.append(inside ? m_image.mid(address, kHalf) : QByteArray(kHalf, '\xFF'));
        return;
    }
    if (inside) {
        // W and Y are handled alike. A block outside the image is not stored, yet it is
        // acknowledged below all the same.
        m_image.replace(address, length, c.mid(4, length));
        // A radio that stores a block badly: it acknowledges it all the same.
        const int wrong = m_faults.storeWronglyAt;
        // The flip happens only when this write covered the chosen address.
        if (wrong >= address && wrong < address + length)
            m_image[wrong] = static_cast<char>(m_image[wrong] ^ 0x01);
    }
    reply.bytes.append(kAck);
}

Result<QByteArray> SimulatedRadio::ImageFromDataFile(const QByteArray& file,
                                                     const TMacList& models) {
    TFrqList noBands;
    const auto d = DataFile::Decode(file, QStringLiteral("the image file"), models, noBands);
    if (!d)
        return Result<QByteArray>::Failure(d.error(), d.code());
    // Bytes that no map entry covers keep the same 0xFF fill the constructor uses.
    QByteArray image(kImageSize, '\xFF');
    const MemoryMap map = MemoryMap::ForModel(*d->codeplug.model);
    for (const MapEntry& e : map.FileOrder()) {
        if (e.radioAddress <= 0 || e.radioAddress + kRecordSize > kImageSize)
            continue; // record 0 of a radio is not the file's header
        // Each kept entry copies kRecordSize bytes from the file's record at fileRecord ×
        // kRecordSize to its radio address.
        image.replace(e.radioAddress, kRecordSize,
                      file.mid(e.fileRecord * kRecordSize, kRecordSize));
    }
    return image;
}
