// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/** The embedded message: two lines of up to 32 characters each. */
class TEnMsg {
  public:
    static constexpr int kLineLength = 32;

    /**
     * Whether a message line can hold c: one byte, other than 0xFF, which
     * fills the places after the text and so would be lost on reading.
     */
    static bool Holds(QChar c) { return c.unicode() < 0xFF; }
    /** Whether the user may type or paste c into a line: a letter A to Z or a to z, a digit, a space. */
    static bool Typable(QChar c) {
        return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    }

    void Clear() {
        Line1.clear();
        Line2.clear();
    }
    bool operator==(const TEnMsg&) const = default;

    QString Line1;
    QString Line2;
};
