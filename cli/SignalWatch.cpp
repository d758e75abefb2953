// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

/** The write end of the innermost watch's pipe; -1 when none lives. */
volatile std::sig_atomic_t g_pipe = -1;
// Ctrl+C, a polite kill, and the terminal closed under the session.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onSignal(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t ignored = ::write(g_pipe, &byte, 1); // async-signal-safe
    (void)ignored;
}

} // namespace

struct SignalWatch::Previous {
    struct sigaction actions[std::size(kSignals)];
};

SignalWatch::SignalWatch() {
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatch::onReadable);
    m_outerPipe = g_pipe;
    g_pipe = m_pipe[1];
    m_previous = new Previous;
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &m_previous->actions[i]);
}

SignalWatch::~SignalWatch() {
    if (!m_notifier)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &m_previous->actions[i], nullptr);
    g_pipe = m_outerPipe;
    // A signal that came after the last look is not lost; nothing is told of it any more.
    unsigned char byte = 0;
    while (::read(m_pipe[0], &byte, 1) == 1)
        if (m_caught == 0)
            m_caught = byte;
    if (m_caught != 0 && m_outerPipe >= 0) {
        byte = static_cast<unsigned char>(m_caught);
        const ssize_t ignored = ::write(m_outerPipe, &byte, 1);
        (void)ignored;
    }
    delete m_previous;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void SignalWatch::onReadable() {
    unsigned char byte = 0;
    while (::read(m_pipe[0], &byte, 1) == 1) {
        if (m_caught == 0) {
            m_caught = byte;
            emit caught(byte);
        }
    }
}
