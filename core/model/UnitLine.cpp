// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitLine.h"

#include "TEnMsg.h"
#include "base/MessageText.h"
#include "base/Sentences.h"

#include <algorithm>
#include <utility>

namespace {

/** The digits of the highest unit number. */
constexpr int kMostDigits = 6;

} // namespace

// Checks run in this order, and the first that fails is returned as its sentence: the range of
// first, then each brace place, then that at least one place exists, then each character of the
// literal pieces, then the line of the first unit. A single pass over the text builds the pieces,
// with literal runs and places alternating in text order.
Result<UnitLine> UnitLine::Make(const QString& what, const QString& text, int first) {
    const QString quoted = MessageText::Quoted(text);
    if (first < 1 || first > kLastNumber)
        return Result<UnitLine>::Failure(Say(
            Sentences::UnitFirst, {what, QString::number(kLastNumber), QString::number(first)}));
    UnitLine line;
    line.m_what = what;
    line.m_text = text;
    line.m_first = first;
    bool placed = false;
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'{') {
            literal += text[i];
            continue;
        }
        // An unclosed brace takes the rest of the text as its place ("Unit {n" gives "{n"), and
        // that matches neither form.
        const qsizetype close = text.indexOf(u'}', i);
        const QString place = text.mid(i, close < 0 ? -1 : close - i + 1);
        Piece piece{{}, true, 0};
        if (place == QLatin1String("{n}")) {
            piece.width = 0;
        } else if (place.size() == 6 && place.startsWith(QLatin1String("{n:0")) &&
                   place[4] >= u'1' && place[4] <= u'9') {
            // Example: "{n:05}" gives width 5, so unit 42 is written "00042".
            piece.width = place[4].unicode() - u'0';
        } else {
            return Result<UnitLine>::Failure(
                Say(Sentences::UnitBadPlace, {what, quoted, MessageText::Quoted(place, 12)}));
        }
        // The literal run is flushed before the place so the pieces keep the text's order.
        // std::exchange also empties it for the next run.
        if (!literal.isEmpty())
            line.m_pieces.push_back({std::exchange(literal, {}), false, 0});
        line.m_pieces.push_back(piece);
        placed = true;
        // This moves i to the place's last character, so the loop's ++i resumes just after the
        // place.
        i += place.size() - 1;
    }
    if (!literal.isEmpty())
        line.m_pieces.push_back({literal, false, 0});
    if (!placed)
        return Result<UnitLine>::Failure(Say(Sentences::UnitNoPlace, {what, quoted}));
    // Whole characters, so that one beyond the first plane is named as it is typed.
    for (const Piece& piece : line.m_pieces) {
        for (const char32_t c : piece.text.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            // A character beyond the first plane is two UTF-16 units, so the size test rejects it
            // before Typable is asked.
            if (character.size() != 1 || !TEnMsg::Typable(character[0]))
                return Result<UnitLine>::Failure(
                    Say(Sentences::UnitCharacter, {what, quoted, MessageText::Quoted(character)}));
        }
    }
    // Only the first unit is checked here. Later numbers with more digits may still be too long,
    // and Last tells how far the count can go.
    if (const QString why = line.WhyNot(first); !why.isEmpty())
        return Result<UnitLine>::Failure(why);
    return line;
}

Result<int> UnitLine::Number(const QString& what, const QString& typed) {
    // With at most six digits toInt cannot overflow, and the number never exceeds kLastNumber. "",
    // "0", "-5" and "12a" all become 0 and fail.
    const bool digits =
        !typed.isEmpty() && typed.size() <= kMostDigits &&
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int number = digits ? typed.toInt() : 0;
    if (number < 1)
        return Result<int>::Failure(Say(Sentences::UnitFirst, {what, QString::number(kLastNumber),
                                                               MessageText::Quoted(typed)}));
    return number;
}

QString UnitLine::For(int number) const {
    QString line;
    for (const Piece& piece : m_pieces)
        line += piece.place ? QStringLiteral("%1").arg(number, piece.width, 10, QLatin1Char('0'))
                            : piece.text;
    return line;
}

QString UnitLine::WhyNot(int number) const {
    const QString line = For(number);
    if (line.size() <= TEnMsg::kLineLength)
        return {};
    return Say(Sentences::UnitTooLong,
               {m_what, MessageText::Quoted(m_text), MessageText::Quoted(line),
                QString::number(number), QString::number(line.size()),
                QString::number(TEnMsg::kLineLength)});
}

int UnitLine::Last() const {
    // A line grows with the digits of its number only: the most digits that fit give the last.
    for (int digits = kMostDigits; digits >= 1; --digits) {
        qsizetype length = 0;
        for (const Piece& piece : m_pieces)
            length += piece.place ? std::max(piece.width, digits) : piece.text.size();
        if (length <= TEnMsg::kLineLength) {
            // Builds the largest number with that many digits: 4 digits give 9999.
            int last = 9;
            for (int d = 1; d < digits; ++d)
                last = last * 10 + 9;
            return std::min(last, kLastNumber);
        }
    }
    // Even one digit does not fit, so no unit number is usable.
    return 0;
}
