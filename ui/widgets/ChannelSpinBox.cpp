// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelSpinBox.h"

#include <cmath>

// Blank text is Intermediate so the field can be cleared while typing. Any text that parses as a
// number, even fractional or out of range, is Acceptable, because valueFromText fixes it.
QValidator::State ChannelSpinBox::validate(QString& text, int&) const {
    if (text.trimmed().isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

// With a range of 1 to 999, "12.6" rounds to 13 and "5000" clamps to 999.
int ChannelSpinBox::valueFromText(const QString& text) const {
    const double typed = text.trimmed().toDouble();
    const long rounded = std::lround(typed);
    return static_cast<int>(std::clamp<long>(rounded, minimum(), maximum()));
}

void ChannelSpinBox::fixup(QString& input) const {
    input = QString::number(valueFromText(input));
}
