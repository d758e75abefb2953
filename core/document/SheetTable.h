// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/**
 * A printed sheet's texts, in one language, ready to lay out: its title, the
 * lines about it, the column headings and one row per channel in use.
 */
struct SheetTable {
    QString title;
    QStringList about;
    QStringList columns;
    std::vector<QStringList> rows;

    /** The texts of a list written "a|b|c", exactly count of them: blank where too few. */
    static QStringList Split(const QString& list, int count) {
        QStringList texts = list.split(u'|').mid(0, count);
        while (texts.size() < count)
            texts << QString();
        return texts;
    }
};
