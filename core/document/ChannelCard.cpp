// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelCard.h"

#include "base/Sentences.h"
#include "image/Codeplug.h"
#include "model/Frequencies.h"
#include "model/TMacType.h"

// Empty slots give no row, and a row's position is its slot index plus one: with slots 0 and 2 in
// use, the card lists positions 1 and 3. A position with no entry in names gets an empty name
// cell, as does TX for a channel without TX.
SheetTable ChannelCard::Of(const Codeplug& codeplug, const Names& names, const QDate& date,
                           const Sentences& texts) {
    SheetTable card;
    // The model as the window names it ("QX7(UHF)"), else by its code.
    const QString model = codeplug.model && !codeplug.model->Name.isEmpty() ? codeplug.model->Name
                                                                            : codeplug.modelCode;
    // The date is written in ISO form, year-month-day.
    card.title =
        texts.Fill(Sentences::CardTitle, {model, codeplug.bandText, date.toString(Qt::ISODate)});
    // Split is given kColumns, the number of cells each row below pushes.
    card.columns = SheetTable::Split(texts[Sentences::CardColumns], kColumns);
    for (size_t i = 0; i < codeplug.channels.size(); ++i) {
        const std::optional<ChannelValues>& c = codeplug.channels[i];
        if (!c)
            continue;
        const int position = static_cast<int>(i) + 1;
        card.rows.push_back({
            QString::number(position),
            names.value(position),
            FormatFrequency(c->rx),
            c->tx ? FormatFrequency(*c->tx) : QString(),
            c->decodeTone,
            c->encodeTone,
            texts[c->power == Power::High ? Sentences::CardHigh : Sentences::CardLow],
            texts[c->bandwidth == Bandwidth::Wide ? Sentences::CardWide : Sentences::CardNarrow],
        });
    }
    return card;
}
