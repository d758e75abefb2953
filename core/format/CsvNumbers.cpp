// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvNumbers.h"

namespace CsvNumbers {

QString MhzText(Units units) {
    return QString::number(static_cast<double>(units) / kUnitsPerMhz, 'f', 6);
}

double Number(QString text, bool* ok) {
    if (!text.contains(u'.') && text.count(u',') == 1)
        text.replace(u',', u'.');
    return text.toDouble(ok);
}

} // namespace CsvNumbers
