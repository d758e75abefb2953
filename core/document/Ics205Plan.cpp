// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ics205Plan.h"

#include "base/Sentences.h"
#include "image/Codeplug.h"
#include "model/Frequencies.h"

// Fills an ICS 205 sheet from a codeplug. The title, block lines and column captions come from the
// translated sentences, and the date is appended to the Prepared block in ISO form. Each channel
// in use gives one row of kColumns cells: its slot number from 1, its name looked up by that
// number (empty when none is given), the RX and TX frequencies, and one width word used for both
// sides. Empty slots give no row, so the numbers can skip, and Function and Assignment stay blank.
SheetTable Ics205Plan::Of(const Codeplug& codeplug, const QMap<int, QString>& names,
                          const QDate& date, const Sentences& texts) {
    SheetTable plan;
    plan.title = texts[Sentences::Ics205Title];
    plan.about = SheetTable::Split(texts[Sentences::Ics205Blocks], kBlocks);
    plan.about[Prepared] += u' ' + date.toString(Qt::ISODate);
    plan.columns = SheetTable::Split(texts[Sentences::Ics205Columns], kColumns);
    const QString wide = texts[Sentences::Ics205Wide];
    const QString narrow = texts[Sentences::Ics205Narrow];
    for (size_t i = 0; i < codeplug.channels.size(); ++i) {
        const std::optional<ChannelValues>& c = codeplug.channels[i];
        if (!c)
            continue;
        const int number = static_cast<int>(i) + 1;
        const QString width = c->bandwidth == Bandwidth::Wide ? wide : narrow;
        QStringList row(kColumns);
        row[Number] = QString::number(number);
        row[Name] = names.value(number);
        row[RxFrequency] = FormatFrequency(c->rx);
        row[RxWidth] = width;
        row[RxTone] = c->decodeTone;
        if (c->tx) {
            row[TxFrequency] = FormatFrequency(*c->tx);
            row[TxWidth] = width;
            row[TxTone] = c->encodeTone;
        } else {
            row[Remarks] = texts[Sentences::Ics205ReceiveOnly];
        }
        row[Mode] = texts[Sentences::Ics205Analog];
        plan.rows.push_back(row);
    }
    return plan;
}
