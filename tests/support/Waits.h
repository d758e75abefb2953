// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

#include <chrono>
#include <functional>

/**
 * How long a test waits for an event before it gives up. Not a guess at how
 * long anything takes (a loaded machine, the sanitizers): a wait that reaches
 * it waits for an event that never comes, and the test fails instead of
 * hanging.
 */
inline constexpr std::chrono::milliseconds kHangGuard{std::chrono::minutes{5}};
inline constexpr int kHangGuardMs = static_cast<int>(kHangGuard.count());

/** Handles events until done() holds; false when it never did. */
bool WaitUntil(const std::function<bool()>& done);

/**
 * Reads what a process writes on one of its channels into seen until seen
 * holds text count times; false when the process ended before it did.
 */
bool WaitForText(QProcess& process, QProcess::ProcessChannel channel, QString& seen,
                 const QString& text, int count = 1);

/** Waits until the process has ended; false when it did not (a hang). */
bool WaitForEnd(QProcess& process);
