// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainCommands.h"

#include "HelpWindow.h"
#include "MenuTables.h"
#include "TfCheck.h"
#include "TfCompare.h"
#include "TfFrmAbout.h"
#include "TfMainFrm.h"
#include "TfPlanChoice.h"
#include "base/Prompter.h"
#include "base/Sentences.h"
#include "channels/RowActions.h"
#include "channels/TfBBatchEdit.h"
#include "channels/TfBInfoEdit.h"
#include "channels/TfChInfo.h"
#include "channels/TfEmbeddedMessage.h"
#include "channels/TfTestFrequency.h"
#include "channels/TfToneOption.h"
#include "document/AppContext.h"
#include "document/CodeplugDocument.h"
#include "format/ChannelNames.h"
#include "image/CodecError.h"
#include "link/TfReadRadio.h"
#include "link/TfSetPort.h"
#include "link/TfWriteRadio.h"
#include "settings/PrintReport.h"
#include "settings/TfBFunSet.h"
#include "settings/TfChannelCard.h"
#include "settings/TfModel.h"
#include "settings/TfSetLanguage.h"
#include "widgets/DialogParts.h"
#include "widgets/StayClear.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>
#include <QUrl>

#include <map>

using namespace MenuTables;

// Holds references only; the window, context, dialogs, document and row actions must outlive this
// object.
MainCommands::MainCommands(TfMainFrm& window, AppContext& ctx, Prompter& prompter,
                           FileDialogs& dialogs, CodeplugDocument& doc, RowActions& rowActions)
    : m_window(window), m_ctx(ctx), m_prompter(prompter), m_dialogs(dialogs), m_doc(doc),
      m_rowActions(rowActions) {}

void MainCommands::Run(int tag) {
    QWidget* parent = &m_window;
    // The same tone picker is handed to both channel editors.
    const auto pickTone = [this, parent] { return TfToneOption::PickTone(m_ctx, parent); };
    switch (tag) {
    case kNew:
        m_doc.NewCodeplug();
        break;
    case kOpen:
        m_doc.Open();
        break;
    case kNewFromPlan: {
        TfPlanChoice dialog(m_ctx, parent);
        // The card names are replaced only when a plan was chosen and the document was made from
        // it. A plan whose names cannot be read clears them.
        if (dialog.exec() == QDialog::Accepted && dialog.Chosen() &&
            m_doc.NewFromPlan(*dialog.Chosen())) {
            // The plan's names for the next card; none when it has none.
            const auto names = ChannelNames::ReadFile(dialog.Chosen()->file, true);
            m_cardNames = names ? *names : QMap<int, QString>();
        }
        break;
    }
    case kSave:
        m_doc.Save();
        break;
    case kSaveAs:
        m_doc.SaveAs();
        break;
    case kImportCsv:
        m_doc.ImportCsv();
        break;
    case kExportCsv:
        m_doc.ExportCsv();
        break;
    case kCompare:
        compare();
        break;
    case kCheck:
        check();
        break;
    case kPrintCard:
        printCard();
        break;
    case kModel:
        modelInformation();
        break;
    case kLanguage:
        languageSetup();
        break;
    case kCascade:
    case kTileHorizontally:
    case kTileVertically:
    case kArrangeIcons:
    case kCloseAll:
    case kChannelWindow:
        arrange(tag);
        break;
    case kPrint:
    case kPrintPreview:
        print(tag == kPrintPreview);
        break;
    case kFunctionSetting: {
        TfBFunSet dialog(m_ctx, parent);
        if (dialog.exec() == QDialog::Accepted)
            m_doc.Touch(); // even when nothing was altered
        break;
    }
    case kChannelEdit: {
        const TfChInfo* table = m_window.ChannelTable();
        // The editor opens on the table's current channel, or on channel 1 when there is no table.
        TfBInfoEdit dialog(m_ctx, m_window.Store(), m_prompter, table ? table->CurrentChannel() : 1,
                           parent);
        dialog.PickTone = pickTone;
        dialog.exec();
        // The document is marked changed only when the editor reports that it wrote.
        if (dialog.Wrote())
            m_doc.Touch();
        break;
    }
    case kBatchEdit: {
        TfBBatchEdit dialog(m_ctx, m_window.Store(), m_prompter, parent);
        dialog.PickTone = pickTone;
        dialog.exec();
        if (dialog.Filled())
            m_doc.Touch();
        break;
    }
    case kTestFrequency: {
        TfTestFrequency dialog(m_ctx, m_prompter, parent);
        dialog.exec();
        break;
    }
    case kEmbeddedMessage: {
        TfEmbeddedMessage dialog(m_ctx, parent);
        dialog.exec();
        break;
    }
    case kRead:
        readFromRadio();
        break;
    case kWrite:
        writeToRadio();
        break;
    case kPort: {
        TfSetPort dialog(m_ctx, m_prompter, parent);
        dialog.exec();
        break;
    }
    case kHelp:
        showHelp();
        break;
    case kAbout: {
        TfFrmAbout box(m_ctx, parent);
        box.exec();
        break;
    }
    case kCutRows:
    case kCopyRows:
    case kPasteRows:
    case kDeleteRows:
    case kInsertRow:
    case kMoveUp:
    case kMoveDown:
    case kSortRx:
        runRows(tag);
        break;
    case kUndo:
        m_doc.Undo();
        break;
    case kRedo:
        m_doc.Redo();
        break;
    default:
        // Test Online (22) does nothing.
        break;
    }
}

void MainCommands::print(bool preview) {
    // The print tables are refreshed from the window before printing or previewing.
    m_window.PreparePrintData();
    if (!preview) {
        PrintReport::Print(m_ctx.printTables(), &m_window);
        return;
    }
    // The preview gets the file dialogs, a suggested PDF name, a hidden caption from the window
    // and a callback that shows any save error as an information prompt.
    PrintReport::Preview(
        m_ctx.printTables(), &m_window,
        {m_dialogs, m_doc.SuggestedName(QStringLiteral("pdf")),
         DialogParts::HiddenText(&m_window, "lSavePdf"), [this](const QString& error) {
             m_prompter.ShowPrompt(m_ctx.texts().Confirmation, error, Prompt::kInfo);
         }});
}

std::optional<Codeplug> MainCommands::captured() {
    // Any refusal by the codec while capturing comes back as an error text, which is shown here
    // before returning none.
    const Result<Codeplug> codeplug = Encoded([this] { return m_doc.Capture(); });
    if (!codeplug) {
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, codeplug.error(), Prompt::kInfo);
        return std::nullopt;
    }
    return *codeplug;
}

void MainCommands::printCard() {
    const std::optional<Codeplug> codeplug = captured();
    if (!codeplug)
        return;
    // m_cardNames is passed by reference, so names typed or loaded in one card are there for the
    // next one.
    TfChannelCard dialog(m_ctx, m_dialogs, m_prompter, *codeplug, m_cardNames,
                         m_doc.SuggestedName(QStringLiteral("pdf")), &m_window);
    dialog.exec();
}

void MainCommands::runRows(int tag) {
    using C = RowActions::Command;
    // at() would throw for a tag missing from this map, but Run sends only these eight tags.
    static const std::map<int, C> commands{{kCutRows, C::Cut},       {kCopyRows, C::Copy},
                                           {kPasteRows, C::Paste},   {kDeleteRows, C::Delete},
                                           {kInsertRow, C::Insert},  {kMoveUp, C::MoveUp},
                                           {kMoveDown, C::MoveDown}, {kSortRx, C::SortByRx}};
    // Rows change only where the user sees them.
    if (m_window.ChannelTableShown())
        m_rowActions.Run(commands.at(tag), *m_window.ChannelTable());
}

void MainCommands::arrange(int tag) {
    QMdiArea* mdi = m_window.Mdi();
    switch (tag) {
    case kCascade:
        mdi->cascadeSubWindows();
        break;
    case kTileHorizontally:
        // Tiling horizontally stacks the windows top to bottom at full width. With a viewport 600
        // high and 3 windows, they start at y 0, 200 and 400, each 200 high.
        tile(Qt::Vertical);
        break;
    case kTileVertically:
        tile(Qt::Horizontal);
        break;
    case kArrangeIcons:
        for (QMdiSubWindow* w : mdi->subWindowList())
            if (w->isMinimized())
                w->showMinimized(); // minimised windows line up along the bottom again
        break;
    case kCloseAll: {
        const QList<QMdiSubWindow*> windows = mdi->subWindowList();
        // The windows close from the last to the first.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            (*it)->close();
        break;
    }
    case kChannelWindow:
        // The channel table back in front with the focus, minimised or not.
        if (QMdiSubWindow* frame = m_window.ChannelWindow()) {
            frame->showNormal();
            mdi->setActiveSubWindow(frame);
            m_window.ChannelTable()->Grid()->setFocus();
        }
        break;
    default:
        break;
    }
}

void MainCommands::tile(Qt::Orientation orientation) {
    QMdiArea* mdi = m_window.Mdi();
    const QList<QMdiSubWindow*> windows = mdi->subWindowList();
    if (windows.isEmpty())
        return;
    const QRect area = mdi->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        // Each window is restored first, so a minimised or maximised one takes the new geometry.
        w->showNormal();
        // Integer division can leave a remainder unused. With 100 pixels and 3 windows, the
        // offsets are 0, 33 and 66 and each window is 33 pixels, so 1 pixel stays empty.
        if (orientation == Qt::Vertical)
            w->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            w->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

void MainCommands::modelInformation() {
    TfModel dialog(m_ctx, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The model is looked up by the name the dialog chose from the same model list, and is applied
    // with the chosen band.
    m_doc.ApplyModelChoice(*m_ctx.models().FindByName(dialog.ModelName()), dialog.BandText());
}

void MainCommands::languageSetup() {
    TfSetLanguage dialog(m_ctx, &m_window);
    dialog.exec();
    if (!dialog.LanguageChanged())
        return;
    TALL& all = m_ctx.all();
    // The messages are reloaded and the main window relabelled, so the choice shows at once.
    all.LanguageChosen = true; // every window opened from now on speaks it
    m_ctx.texts().LoadMessageTexts(all.AppDir, all.LanguageName);
    m_window.Relabel();
}

void MainCommands::readFromRadio() {
    TfReadRadio dialog(m_ctx, m_prompter, m_dialogs, &m_window);
    dialog.exec();
    // Only a completed read changes the codeplug, all of it at once.
    if (dialog.ReadResult())
        m_doc.ApplyRead(*dialog.ReadResult(), dialog.ReadRecords());
}

void MainCommands::writeToRadio() {
    // The records are handed over as a callback, so the dialog fetches them when it needs them.
    TfWriteRadio dialog(
        m_ctx, m_prompter, m_dialogs, [this] { return m_doc.RadioRecords(); },
        m_window.FieldNamesShown(), &m_window);
    // The rules of the radio services, asked about before the first session.
    if (const Result<Codeplug> codeplug = Encoded([this] { return m_doc.Capture(); })) {
        const TALL& all = m_ctx.all();
        QStringList findings;
        for (const CodeplugCheck::Finding& f :
             CodeplugCheck::RunShipped(*codeplug, all.AppDir, all.LanguageName).findings)
            findings << f.text;
        dialog.SetFindings(findings);
    }
    dialog.exec();
}

// With no channel table this does nothing. Otherwise the chosen cell is made current and the
// dialog is moved clear of it.
void MainCommands::showCellsFrom(QDialog& dialog, int channel, int column) {
    TfChInfo* table = m_window.ChannelTable();
    if (!table)
        return;
    table->ShowChannel(channel, column);
    // The dialog steps aside from the cell it made current.
    QTableView* grid = table->Grid();
    const QRect cell = grid->visualRect(grid->currentIndex());
    // The cell's rectangle is mapped from the viewport to screen coordinates, so that it can be
    // compared with the dialog's frame.
    const QRect shown(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    if (const QScreen* screen = dialog.screen())
        dialog.move(StayClear(dialog.frameGeometry(), shown, screen->availableGeometry()));
}

void MainCommands::compare() {
    // Capture is passed as a callback, so the comparison reads the window's codeplug when it needs
    // it rather than a copy taken now.
    TfCompare dialog(
        m_ctx, m_prompter, m_dialogs, [this] { return m_doc.Capture(); },
        m_window.FieldNamesShown(), &m_window);
    // The connection ends when the dialog is destroyed at the end of this function, so the
    // captured reference to the dialog is never used after that.
    QObject::connect(
        &dialog, &TfCompare::channelChosen, &m_window,
        [this, &dialog](int channel, int column) { showCellsFrom(dialog, channel, column); });
    dialog.exec();
}

void MainCommands::check() {
    const std::optional<Codeplug> codeplug = captured();
    if (!codeplug)
        return;
    const TALL& all = m_ctx.all();
    // In the windows' language, as the dialog that lists them.
    TfCheck dialog(m_ctx,
                   CodeplugCheck::RunShipped(*codeplug, all.AppDir, all.WindowLanguage(),
                                             Sentences::Load(all.AppDir, all.WindowLanguage())),
                   &m_window);
    QObject::connect(
        &dialog, &TfCheck::channelChosen, &m_window,
        [this, &dialog](int channel, int column) { showCellsFrom(dialog, channel, column); });
    dialog.exec();
}

void MainCommands::showHelp() {
    const TALL& all = m_ctx.all();
    const QString title = all.HelpPrefix + QStringLiteral("_Help");
    // A visible window with the help title is brought to the front instead of opening a second
    // one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title) {
            w->show();
            w->raise();
            w->activateWindow();
            return;
        }
    }
    // The compiled help is looked for as AppDir, HelpPrefix, "_", the language name and ".chm"
    // joined together. When it exists, the system opens it and no built-in window is made.
    const QString file = all.AppDir + all.HelpPrefix + '_' + all.LanguageName + ".chm";
    if (QFileInfo::exists(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    // The built-in manual has no parent. m_help is a QPointer, which becomes null when the window
    // deletes itself on close.
    auto* help = new HelpWindow(title, all.LanguageName);
    m_help = help;
    help->show();
}

void MainCommands::CloseHelp() {
    // Does nothing when this program showed no manual, or when the manual is already closed.
    if (m_help)
        m_help->close();
}
