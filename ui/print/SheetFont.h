// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

/** The one font of the printed sheets, a sans serif, by its height in device pixels. */
class SheetFont {
  public:
    static QFont Sized(double pixels, bool bold);
};
