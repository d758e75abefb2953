// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerBuffer.h"

#include "SessionWire.h"

#include <algorithm>

void AnswerBuffer::Clear() {
    m_bytes.fill(0);
    m_position = 0;
}

// Each byte kept lowers m_expected, so an answer split over bursts completes on the last one: with
// Expect(8), five bytes return false and three more return true. Bytes past kSize are dropped
// uncounted.
bool AnswerBuffer::Take(const QByteArray& bytes) {
    for (char c : bytes) {
        if (m_position < kSize) {
            m_bytes[static_cast<size_t>(m_position++)] = static_cast<std::uint8_t>(c);
            --m_expected;
        }
    }
    if (m_expected > 0)
        return false;
    m_position = 0;
    return true;
}

bool AnswerBuffer::HandshakeAcked() const {
    // Byte 1 counts too, since Clear zeroed the buffer before the handshake.
    return m_bytes[0] == SessionWire::kAck || m_bytes[1] == SessionWire::kAck;
}

bool AnswerBuffer::Acked() const {
    return m_bytes[0] == SessionWire::kAck;
}

QString AnswerBuffer::Identity() const {
    QString identity;
    for (int i = 0; i < SessionWire::kIdentityLength; ++i)
        identity += QChar(m_bytes[static_cast<size_t>(i)]);
    return identity;
}

void AnswerBuffer::CopyData(Record& record, int half) const {
    // Answer bytes 4 to 11 go to record bytes 0–7 for half 0, or 8–15 for half 1.
    std::copy_n(m_bytes.begin() + 4, 8, record.begin() + 8 * half);
}
