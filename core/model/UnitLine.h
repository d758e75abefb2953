// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>

#include <vector>

/**
 * Line 2 of the embedded message of each radio of a row, so that units of
 * one model can be told apart once programmed: a text in which {n} stands
 * for the unit's number and {n:02} for it with zeros in front up to two
 * digits (any width from 1 to 9). A unit's line must be one a user could type
 * into the Embedded Message dialog: letters A to Z and a to z, digits and
 * spaces (TEnMsg::Typable), at most TEnMsg::kLineLength of them.
 */
class UnitLine {
  public:
    /** The highest unit number a row counts to. */
    static constexpr int kLastNumber = 999999;

    /**
     * The text checked whole: its places, its characters and the line of the
     * first unit; else why not, naming what (the option or the field) and
     * the text.
     */
    static Result<UnitLine> Make(const QString& what, const QString& text, int first);
    /** A first unit number as typed: a whole number from 1 to kLastNumber, or why not. */
    static Result<int> Number(const QString& what, const QString& typed);

    const QString& Text() const { return m_text; }
    int First() const { return m_first; }
    /** The line of unit number (any number from 0 up; it may be too long). */
    QString For(int number) const;
    /** Why the line of unit number does not fit line 2; empty when it does. */
    QString WhyNot(int number) const;
    /** The highest unit number whose line fits (at most kLastNumber). */
    int Last() const;

  private:
    /** A piece of the text: characters as they are, or a place for the number. */
    struct Piece {
        QString text;
        bool place = false;
        /** A place: the fewest digits, with zeros in front. */
        int width = 0;
    };
    UnitLine() = default;

    QString m_what;
    QString m_text;
    int m_first = 1;
    std::vector<Piece> m_pieces;
};
