// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressBar.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

/** Whether the cursor stands at the end of a drawn bar. */
bool g_drawn = false;

} // namespace

// The bar is enabled only when standard error is a terminal, so output redirected to a file gets
// no carriage returns or bars.
ProgressBar::ProgressBar() : m_enabled(isatty(STDERR_FILENO) != 0) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Start(const QString& label) {
    // Any bar already drawn is ended first, so a new label starts on a fresh line.
    Finish();
    m_label = label;
}

// Redraws the same line after \r. For 12 of 64, 30*12/64 = 5 of the 30 cells are filled. A value
// above the maximum fills the bar but prints its real numbers.
void ProgressBar::Show(int value, int maximum) {
    if (!m_enabled || maximum <= 0 || (value <= 0 && !g_drawn))
        return; // an empty bar says nothing
    constexpr int kWidth = 30;
    const int filled = kWidth * std::min(value, maximum) / maximum;
    const QByteArray label = m_label.isEmpty() ? QByteArray() : m_label.toLocal8Bit() + ' ';
    std::fprintf(stderr, "\r%s[%s%s] %d/%d", label.constData(),
                 QByteArray(filled, '#').constData(), QByteArray(kWidth - filled, '.').constData(),
                 value, maximum);
    std::fflush(stderr);
    // g_drawn is shared by every bar, which is why the static EndLine can end any bar's line
    // before a message is printed.
    g_drawn = true;
}

void ProgressBar::Finish() {
    EndLine();
}

void ProgressBar::EndLine() {
    if (g_drawn)
        std::fputc('\n', stderr);
    g_drawn = false;
}
