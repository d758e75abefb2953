// SPDX-License-Identifier: GPL-3.0-or-later
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

// Opens the pair in raw mode at 9600 baud. If openpty fails, both descriptors are set back to -1
// and the errno text is kept for Error(), so IsOpen() reports false and Read, Write and HangUp do
// nothing.
PseudoTerminal::PseudoTerminal() {
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Close-on-exec stops both ends from being inherited by any process this one starts later.
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
}

PseudoTerminal::~PseudoTerminal() {
    HangUp();
}

QByteArray PseudoTerminal::Read(int timeoutMs) {
    QByteArray out;
    if (m_master < 0)
        return out;
    pollfd p{m_master, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return out;
    char buffer[512];
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    if (n <= 0)
        return out;
    out = QByteArray(buffer, static_cast<int>(n));
    // Pacing makes the read return only once the last byte would have finished arriving. For
    // example, 10 bytes on an idle line end 10 × 1146 µs, about 11.5 ms, after now. If a Write
    // left the line busy until later, they count from m_lineFree instead.
    if (m_paced) {
        // The bytes were on the line one after the other: the last arrives last.
        const auto now = Clock::now();
        const auto start = std::max(now, m_lineFree);
        m_lineFree = start + kByteTime * static_cast<int>(n);
        std::this_thread::sleep_until(m_lineFree);
    }
    return out;
}

void PseudoTerminal::Write(const QByteArray& bytes) {
    if (m_master < 0)
        return;
    if (!m_paced) {
        const ssize_t ignored =
            ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size()));
        (void)ignored;
        return;
    }
    // Bytes go out one byte time apart. They start from now or from the end of the line's last
    // traffic, whichever is later, so paced reads and writes never overlap in time.
    auto next = std::max(Clock::now(), m_lineFree);
    for (char b : bytes) {
        next += kByteTime;
        std::this_thread::sleep_until(next);
        const ssize_t ignored = ::write(m_master, &b, 1);
        (void)ignored;
    }
    m_lineFree = next;
}

void PseudoTerminal::HangUp() {
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    // Setting both to -1 makes a second call, such as the destructor after an explicit HangUp,
    // close nothing twice.
    m_slave = m_master = -1;
}
