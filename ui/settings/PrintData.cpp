// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintData.h"

#include "TfBFunSet.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "document/Settings.h"
#include "model/SettingTexts.h"

#include <QCheckBox>

// The tables are cleared first, so preparing twice does not double the rows. The header, the
// function rows and the channel rows follow in that order. The report starts a new group wherever
// TypeName changes, so this order is also the order of the printout.
void PrintData::Prepare(AppContext& ctx, const ChannelStore& store, const Sources& sources) {
    PrintTables& tables = ctx.printTables();
    tables.Clear();
    PrintTables::HeaderRow header;
    header.Title = ctx.all().AppTitle;
    header.AField = sources.modelCaption;
    header.AValue = ctx.all().ModelName;
    header.CField = sources.bandCaption;
    header.CValue = sources.bandText;
    tables.AppendHeader(header);
    addFunctionRows(ctx);
    addChannelRows(ctx, store, sources.titles);
}

void PrintData::addFunctionRows(AppContext& ctx) {
    // The constructor runs Prepare, so the captions are translated and the values loaded from the
    // codeplug. The dialog is destroyed when this method returns.
    TfBFunSet dialog(ctx); // prepared (translated and loaded), never shown
    const QString group = dialog.windowTitle();
    // A checked box prints as the Open text, an unchecked one as the Close text.
    const auto onOff = [&](const char* box) {
        return IfElseStr(dialog.Check(box)->isChecked(), ctx.texts().Open, ctx.texts().Close);
    };
    const auto row = [&](const QString& field, const QString& value) {
        PrintTables::ItemRow item;
        item.TypeID = PrintTables::kFunctionSettings;
        item.TypeName = group;
        item.AField = field;
        item.AValue = value;
        ctx.printTables().AppendItem(item);
    };
    // Rows come in SettingTexts order. A flag row pairs the check box's caption with Open or
    // Close. Any other row pairs its label's caption with the text its control shows.
    for (const SettingText& s : SettingTexts()) {
        if (s.kind == SettingText::Flag)
            row(dialog.Check(s.control)->text(), onOff(s.control));
        else
            row(dialog.Caption(s.label), dialog.Shown(s.control));
    }
}

void PrintData::addChannelRows(AppContext& ctx, const ChannelStore& store,
                               const QStringList& titles) {
    // The two texts are joined with nothing between them.
    const QString group = ctx.texts().Channel + ctx.texts().Info;
    PrintTables::ItemRow groupRow;
    groupRow.TypeID = PrintTables::kChannels;
    groupRow.TypeName = group;
    // All four fields of this row are empty. The report takes it only as the start of the channel
    // group and prints no table row for it.
    ctx.printTables().AppendItem(groupRow);
    // Column numbers start at 1 and titles at 0, so column 1's title is titles[0]. A missing title
    // comes back empty.
    const auto title = [&titles](int col) { return titles.value(col - 1); };
    for (int r = 1; r <= store.RowCount(); ++r) {
        if (!store.IsPresent(r))
            continue;
        const auto cell = [&store, r](int col) { return store.CellText(r, col); };
        const auto add = [&](QString af, QString av, QString bf, QString bv) {
            PrintTables::ItemRow item;
            item.TypeID = PrintTables::kChannels;
            item.TypeName = group;
            item.AField = std::move(af);
            item.AValue = std::move(av);
            item.BField = std::move(bf);
            item.BValue = std::move(bv);
            ctx.printTables().AppendItem(item);
        };
        // Only AField is filled. PrintReport takes such a row in the channel group as a channel's
        // heading and opens a new table for it.
        add(title(1) + cell(1), {}, {}, {});
        add(title(2), cell(2), title(3), cell(3));
        add(title(4), cell(4), title(5), cell(5));
        add(title(6), cell(6), title(7), cell(7));
        add(title(8), cell(8), title(9), cell(9));
        // Ten columns make six rows: a heading, four pairs, then column 10 alone.
        add(title(10), cell(10), {}, {});
    }
}
