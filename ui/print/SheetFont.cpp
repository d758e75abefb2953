// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFont.h"

#include <algorithm>

QFont SheetFont::Sized(double pixels, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A height under one pixel, such as 0.7, truncates to 0 and is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}
