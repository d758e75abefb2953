// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/Record.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

/**
 * The radio's answer to one exchange: the bytes received until as many as
 * the exchange asked for have come, and what they say. The identity and the
 * answers of the transfer take exactly the bytes asked for; only the
 * handshake's answer may bring a stray byte along.
 */
class AnswerBuffer {
  public:
    static constexpr int kSize = 49; // answer bytes kept per exchange

    /** Before a handshake: nothing received, every byte zero. */
    void Clear();
    /** The number of bytes the next answer brings. */
    void Expect(int count) { m_expected = count; }
    /** More bytes than the exchange asked for. */
    bool Exceeds(const QByteArray& bytes) const { return bytes.size() > m_expected; }
    /**
     * Takes the bytes received; true once the answer is complete, and the
     * next answer then fills the buffer from its start.
     */
    bool Take(const QByteArray& bytes);

    /** The handshake's answer: 0x06, with perhaps a stray byte first in the same burst. */
    bool HandshakeAcked() const;
    /** An acknowledgement: 0x06. */
    bool Acked() const;
    /** The eight identity characters of the radio. */
    QString Identity() const;
    /** A read's answer: its eight data bytes, after four not examined, into half of a record. */
    void CopyData(Record& record, int half) const;

  private:
    std::array<std::uint8_t, kSize> m_bytes{};
    int m_position = 0;
    int m_expected = 0;
};
