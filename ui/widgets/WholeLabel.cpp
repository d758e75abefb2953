// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeLabel.h"

int WholeLabel::room() const {
    // Half a character: more than any glyph reaches beyond its advance.
    return fontMetrics().averageCharWidth() / 2 + 1;
}

QSize WholeLabel::sizeHint() const {
    return QLabel::sizeHint() + QSize(room(), 0);
}

QSize WholeLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() + QSize(room(), 0);
}
