// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/** Exit status of qx7-cli. */
namespace ExitCode {
constexpr int kOk = 0;
constexpr int kUsage = 1;
/** A file or its content is not acceptable; nothing was written. */
constexpr int kBadFile = 2;
/** A radio session failed: no answer, line error, refused or unknown model. */
constexpr int kSessionFailed = 3;
/** The port cannot be opened. */
constexpr int kPortFailed = 4;
/** diff: the two codeplugs differ. */
constexpr int kDiffer = 5;
/** check: the codeplug breaks a rule of a radio service (the findings are printed). */
constexpr int kFindings = 6;
/** write: a radio was written, but its log line or the trace could not be written. */
constexpr int kNotLogged = 7;
} // namespace ExitCode
