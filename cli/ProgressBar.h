// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * A progress bar on standard error, drawn only when it is a terminal and
 * only once something has moved: "Writing to the radio... [####.....] 12/64".
 * Whatever is printed next starts on a line of its own.
 */
class ProgressBar {
  public:
    ProgressBar();
    ~ProgressBar();
    /** What the bar counts, shown before it; the bar starts again. */
    void Start(const QString& label);
    void Show(int value, int maximum);
    /** Ends the bar's line, if one was drawn. */
    void Finish();
    /** Ends the line of any bar drawn: a message is about to be printed. */
    static void EndLine();

  private:
    bool m_enabled;
    QString m_label;
};
