// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfMainFrm.h"

#include "Artwork.h"
#include "MenuTables.h"
#include "RecentMenu.h"
#include "WindowFieldNames.h"
#include "base/Prompter.h"
#include "channels/ChannelTableModel.h"
#include "channels/TfChInfo.h"
#include "channels/TfToneOption.h"
#include "document/AppContext.h"
#include "document/Settings.h"
#include "port/PortNames.h"
#include "settings/PrintData.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/EditorKeys.h"
#include "widgets/Tags.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using namespace MenuTables;

// Sizes in pixels: the top strip's minimum height, the tool panel's minimum width and each tool
// button's minimum width.
constexpr int kTopAreaHeight = 29;
constexpr int kToolPanelWidth = 251;
constexpr int kToolButtonWidth = 25;
// Gives the minimum widths of the status panels by index, one per panel read by buildStatusBar.
// Panel 1 shows the date, 2 the clock and 3 the port, as RefreshStatus fills them.
constexpr int kPanelWidths[] = {50, 80, 120, 180, 200};

/** The channel table's frame: its close box minimises it, the table lives on. */
class ChannelSubWindow : public QMdiSubWindow {
  public:
    using QMdiSubWindow::QMdiSubWindow;

  protected:
    // Closing the channel frame is refused and the frame is minimised instead. m_chWindow and
    // m_chInfo therefore stay valid, and openChannelTable only needs showNormal to bring the table
    // back.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        showMinimized();
    }
};

} // namespace

// Builds the menus, the top strip and the status bar here. Translation, model selection and the
// channel table wait for the first show in FormShow. The clock rewrites panel 2 every second, so
// buildStatusBar must run before it starts.
TfMainFrm::TfMainFrm(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_ctx(ctx), m_prompter(prompter), m_dialogs(dialogs),
      m_doc(ctx, m_store, prompter, &dialogs), m_rowActions(ctx, m_store, prompter, m_doc),
      m_commands(*this, ctx, prompter, dialogs, m_doc, m_rowActions) {
    setObjectName("fMainFrm");
    setWindowTitle(ctx.all().AppTitle);
    setWindowIcon(Artwork::AppIcon());
    m_doc.SetRefreshStatus([this] { RefreshStatus(); });
    // m_toolkit is loaded with the windows' language, and Relabel loads it again when that
    // language changes.
    m_toolkit.Load(ctx.all().WindowLanguage()); // the windows' language; message boxes their own
    // The keys that edit text are a text field's while it has the focus.
    qApp->installEventFilter(new EditorKeys(this));
    buildMenus();
    buildTopArea();
    buildStatusBar();
    m_clock = new QTimer(this);
    m_clock->setObjectName("Timer");
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, [this] {
        m_panels[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    m_clock->start();
}

void TfMainFrm::buildMenus() {
    // Each table entry becomes a QAction parented to this window, which lets Item() and
    // commandName() find it later by name or by Tag.
    for (const Menu& m : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(m.name);
        menu->menuAction()->setVisible(m.visible);
        for (const MenuItem& item : m.items) {
            QAction* action = item.caption ? new QAction(QString::fromLatin1(item.caption), this)
                                           : new QAction(this);
            action->setObjectName(item.name);
            action->setSeparator(item.caption == nullptr);
            action->setVisible(item.visible);
            Tags::Set(action, item.tag);
            if (item.shortcut)
                action->setShortcuts(
                    QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            menu->addAction(action);
            if (item.handler) {
                // An entry with a handler of its own: Exit and the two check marks.
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                const auto handler = item.handler;
                connect(action, item.checked ? &QAction::toggled : &QAction::triggered, this,
                        [this, handler](bool on) { (this->*handler)(on); });
            } else if (item.tag != kNoTag) {
                // The Tag is read from the action when it fires, so a Tag changed later on that
                // action is the one that runs.
                connect(action, &QAction::triggered, this,
                        [this, action] { RunCommand(Tags::Of(action)); });
            }
        }
    }
    // File > Recent Files, after Open.
    m_recent = new RecentMenu(m_ctx.all(), this);
    connect(m_recent, &RecentMenu::chosen, this, &TfMainFrm::OpenFile);
    // Inserting before S2 (Save) places Recent Files between Open and Save.
    findChild<QMenu*>("nFile")->insertMenu(Item("S2"), m_recent);
}

// Any cell being typed in is ended before the open. A failed open drops the path from the recent
// list only if the file is gone. rememberFile then records whatever file is loaded now, if it is
// named and saved.
void TfMainFrm::OpenFile(const QString& path) {
    if (m_chInfo)
        m_chInfo->EndEditing();
    if (!m_doc.OpenFile(path))
        m_recent->ForgetIfGone(path);
    rememberFile();
    updateUndo();
    RefreshStatus();
}

void TfMainFrm::rememberFile() {
    // Only a named file without unsaved changes is remembered, so an untitled codeplug, or one
    // just changed, is never added to the list.
    if (!m_doc.FileName().isEmpty() && !m_doc.Unsaved())
        m_recent->Remember(m_doc.FileName());
}

void TfMainFrm::nExitClick(bool) {
    close(); // FormCloseQuery decides
}

// Hides only the tool panel; the model and band labels beside it stay visible.
void TfMainFrm::nCoolClick(bool checked) {
    m_toolPanel->setVisible(checked); // the model and band display stays
}

void TfMainFrm::nBarClick(bool checked) {
    statusBar()->setVisible(checked);
}

void TfMainFrm::buildTopArea() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QWidget(central);
    top->setObjectName("Panel4");
    top->setMinimumHeight(kTopAreaHeight);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(2, 0, 2, 0);
    m_toolPanel = new QWidget(top);
    m_toolPanel->setObjectName("pBar");
    m_toolPanel->setMinimumWidth(kToolPanelWidth);
    auto* toolLayout = new QHBoxLayout(m_toolPanel);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(m_toolPanel);
    toolBar->setObjectName("tbar");
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A nullptr hint becomes a separator with no connection. Every other button gets its artwork
    // image, its hint as tool tip, and a connection to RunCommand through its Tag.
    for (const ToolButton& b : ToolButtons()) {
        QAction* action =
            b.hint ? new QAction(Artwork::ToolImage(b.image), QString(), this) : new QAction(this);
        action->setObjectName(b.name);
        action->setProperty("toolButton", true);
        action->setSeparator(b.hint == nullptr);
        Tags::Set(action, b.tag);
        if (b.hint) {
            action->setToolTip(QString::fromLatin1(b.hint));
            connect(action, &QAction::triggered, this,
                    [this, action] { RunCommand(Tags::Of(action)); });
        }
        toolBar->addAction(action);
        // The button widget exists only after addAction, and separators are skipped, so only real
        // buttons get the minimum width.
        if (QWidget* button = toolBar->widgetForAction(action); button && b.hint)
            button->setMinimumWidth(kToolButtonWidth);
    }
    toolLayout->addWidget(toolBar);
    row->addWidget(m_toolPanel);

    auto* display = new QWidget(top);
    display->setObjectName("Panel5");
    auto* displayRow = new QHBoxLayout(display);
    displayRow->setContentsMargins(8, 0, 0, 0);
    m_lMode = new QLabel("Model Type: ", display);
    m_lMode->setObjectName("lMode");
    m_stModel = new QLabel(display);
    m_stModel->setObjectName("stModel");
    auto* label4 = new QLabel("Frequency: ", display);
    label4->setObjectName("Label4");
    m_stFreq = new QLabel(display);
    m_stFreq->setObjectName("stFreq");
    m_lCom = new QLabel("Port: ", display);
    m_lCom->setObjectName("lCom");
    m_lCom->hide();
    // What stands for a value that is not there, when two codeplugs are compared.
    auto* empty = new QLabel("(empty)", display);
    empty->setObjectName("lEmpty");
    empty->hide();
    // The captions of Undo and Redo with the name of their step.
    DialogParts::HiddenTexts(
        this, {{"lUndo", "&Undo %1"}, {"lRedo", "&Redo %1"}, {"lMoveRows", "Move Channels"}});
    // The words of the windows' language that name a channel and a switch's state.
    DialogParts::HiddenTexts(this, {{"lChannel", "Channel"}, {"lOn", "On"}, {"lOff", "Off"}});
    // The print preview's own command.
    DialogParts::HiddenTexts(this, {{"lSavePdf", "Save as PDF"}});
    // lCom is added to the layout while hidden, so it takes no space. RefreshStatus still uses its
    // text as the caption of the port panel.
    for (QWidget* w : std::initializer_list<QWidget*>{m_lMode, m_stModel, label4, m_stFreq, m_lCom})
        displayRow->addWidget(w);
    displayRow->addStretch();
    row->addWidget(display, 1);
    column->addWidget(top);

    m_mdi = new QMdiArea(central);
    column->addWidget(m_mdi, 1);
    setCentralWidget(central);
}

void TfMainFrm::buildStatusBar() {
    statusBar()->setObjectName("MainBar");
    // Every panel except the last gets stretch 0 and keeps its minimum width; the last gets
    // stretch 1 and takes whatever width remains.
    for (size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setMinimumWidth(kPanelWidths[i]);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(m_panels[i], i + 1 == m_panels.size() ? 1 : 0);
    }
}

// Finds a QAction child by object name. The names come from the MenuTables entries, so a caller's
// name must match one of them.
QAction* TfMainFrm::Item(const QString& name) const {
    return findChild<QAction*>(name);
}

QString TfMainFrm::StatusText(int panel) const {
    // at() throws std::out_of_range for a panel outside the array.
    return m_panels.at(static_cast<size_t>(panel))->text();
}

void TfMainFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // m_shown makes FormShow run only on the first show, not again when the window is restored or
    // shown anew.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfMainFrm::FormShow() {
    TALL& all = m_ctx.all();
    m_mdi->setBackground(QBrush(Artwork::Background()));
    // These settings override the visibility given in the menu table.
    Item("T1")->setVisible(all.TestOnline);
    Item("nLanguage")->setVisible(all.LanguageChoice);
    m_ctx.SelectFirstModel();
    // The stored port name is replaced by whatever PortNames picks as the starting port from it.
    all.PortName = PortNames(all).StartingPort(all.PortName);
    m_doc.SetFileName(QString());
    if (all.WindowsTranslated())
        TranslateForm(this, all.AppDir, all.LanguageName, true);
    setWindowTitle(all.AppTitle);
    m_lMode->show();
    m_lCom->hide();
    Item("N4")->setVisible(true);
    Item("N9")->setVisible(true);
    RefreshStatus();
    // The channel table is opened before ResetHistory, so the history starts from the table as it
    // was first shown, with nothing to undo.
    openChannelTable();
    m_doc.ResetHistory();
    updateUndo();
    RefreshStatus(); // the caption: nothing to save
}

// The table and its frame are created once, on first use; every later call only shows the frame
// normally again.
void TfMainFrm::openChannelTable() {
    if (!m_chInfo) {
        m_chInfo = new TfChInfo(m_ctx, m_store, m_prompter);
        m_chInfo->PickTone = [this] { return TfToneOption::PickTone(m_ctx, this); };
        connect(m_chInfo, &TfChInfo::committed, this, [this](int row, int col) {
            m_doc.Touch(); // a cell given a value is a change, even its own value
            // The step is named after the cell through cellName.
            checkpoint(cellName(row, col));
        });
        connect(m_chInfo, &TfChInfo::contextMenuWanted, this, &TfMainFrm::rowMenu);
        connect(m_chInfo, &TfChInfo::rowsDropped, this,
                [this](const std::vector<int>& rows, int before) {
                    m_rowActions.Drop(*m_chInfo, rows, before);
                    // A drag of rows is one step of the history, named with the windows' "Move
                    // Channels" text.
                    checkpoint(DialogParts::HiddenText(this, "lMoveRows"));
                });
        m_chWindow = new ChannelSubWindow;
        m_chWindow->setWidget(m_chInfo);
        // Together with ChannelSubWindow's closeEvent, this keeps the frame and the table alive
        // for the whole run.
        m_chWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        // The frame's own menu must not take the menus' keys (Ctrl+W is Write To Radio).
        if (QMenu* frameMenu = m_chWindow->systemMenu())
            for (QAction* action : frameMenu->actions())
                action->setShortcuts({});
        m_mdi->addSubWindow(m_chWindow);
        connect(m_chInfo, &TfChInfo::heightWanted, this, [this](int height) {
            // The frame follows the table's wish but never becomes shorter than 200 px.
            m_chWindow->resize(m_chWindow->width(), std::max(height, 200));
        });
        m_chInfo->FormShow();
        m_chWindow->setWindowTitle(m_chInfo->windowTitle());
        // The frame opens 521 px high. With fewer than 18 channels, ChannelCount * 30 stays under
        // 521 and the frame is made shorter; 10 channels give 10 * 30 + 40 = 340 px.
        m_chWindow->resize(m_chInfo->TableWidth(), 521);
        if (m_ctx.all().ChannelCount * 30 < 521)
            m_chWindow->resize(m_chInfo->TableWidth(), m_ctx.all().ChannelCount * 30 + 40);
    }
    m_chWindow->showNormal();
}

// Panels 0 and 4 are cleared, 1 and 2 get the current date and time, and 3 gets the port. The
// title reads, for example, "Title [a.dat]*" for a named file with unsaved changes, and just
// "Title" when no file is named and nothing is unsaved.
void TfMainFrm::RefreshStatus() {
    const TALL& all = m_ctx.all();
    m_panels[0]->clear();
    m_panels[1]->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    m_panels[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    m_panels[4]->clear();
    m_stModel->setText(all.ModelName);
    m_stFreq->setText(all.BandText);
    // The port panel joins lCom's caption, which is translated even though the label itself is
    // hidden, with the port name.
    m_panels[3]->setText(m_lCom->text() + all.PortName);
    // A "*" while there are unsaved changes.
    setWindowTitle((m_doc.FileName().isEmpty()
                        ? all.AppTitle
                        : QStringLiteral("%1 [%2]").arg(all.AppTitle, m_doc.FileName())) +
                   (m_doc.Unsaved() ? QStringLiteral("*") : QString()));
}

bool TfMainFrm::ChannelTableShown() const {
    // True only while the table exists, its frame is visible and not minimised, and the main
    // window itself is not minimised.
    return m_chInfo && m_chWindow && m_chWindow->isVisible() && !m_chWindow->isMinimized() &&
           !isMinimized();
}

// The edit in progress is ended first, so the command sees the typed value. Every command except
// Undo and Redo then ends in a history step named by its menu caption through commandName. The
// Undo and Redo captions and the status are refreshed after every command.
void TfMainFrm::RunCommand(int tag) {
    if (m_chInfo)
        m_chInfo->EndEditing();
    m_commands.Run(tag);
    // Whatever the command changed is one step of the history, named after it.
    if (tag != kUndo && tag != kRedo)
        m_doc.Checkpoint(commandName(tag));
    // Only Open, Save and Save As can change the file's name or make it saved, so only they update
    // the recent list.
    if (tag == kOpen || tag == kSave || tag == kSaveAs)
        rememberFile();
    updateUndo();
    RefreshStatus();
}

void TfMainFrm::checkpoint(const QString& name) {
    m_doc.Checkpoint(name);
    updateUndo();
    RefreshStatus();
}

// Returns the caption of the first QAction with that Tag and non-empty text. Tool-bar actions are
// created with empty text, so only menu entries can match. An unknown Tag gives an empty name.
QString TfMainFrm::commandName(int tag) const {
    for (const QAction* action : findChildren<QAction*>())
        if (Tags::Of(action) == tag && !action->text().isEmpty())
            return DialogParts::PlainCaption(action->text());
    return {};
}

// col counts from 1, while the header sections count from 0. For row 5, the name reads "Channel 5
// " followed by that column's header, in the windows' language.
QString TfMainFrm::cellName(int row, int col) const {
    const QString column =
        m_chInfo->Model()->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (row == 0)
        return column; // a value set in several rows at once
    // In the windows' language, as the menu that shows it.
    return QStringLiteral("%1 %2 %3")
        .arg(DialogParts::HiddenText(this, "lChannel"))
        .arg(row)
        .arg(column);
}

// The context menu reuses the Edit menu's own actions, so their enabled state and shortcuts are
// shared with it. An empty name stands for a separator. exec blocks until the menu closes.
void TfMainFrm::rowMenu(const QPoint& pos) {
    QMenu menu(this);
    for (const char* name : {"CutRows", "CopyRows", "PasteRows", "DeleteRows", "InsertRow", "",
                             "MoveUp", "MoveDown", "", "SortRx"}) {
        if (*name)
            menu.addAction(Item(QString::fromLatin1(name)));
        else
            menu.addSeparator();
    }
    menu.exec(pos);
}

// The Undo and Redo captions are built from the hidden lUndo and lRedo texts. With no step name,
// "&Undo %1" becomes "&Undo " and is trimmed to "&Undo".
void TfMainFrm::updateUndo() {
    const CodeplugHistory& history = m_doc.History();
    const auto show = [this](const char* action, const char* label, const QString& name,
                             bool enabled) {
        QAction* item = Item(QString::fromLatin1(action));
        item->setText(DialogParts::HiddenText(this, label).arg(name).trimmed());
        item->setEnabled(enabled);
    };
    show("Undo", "lUndo", history.UndoName(), history.CanUndo());
    show("Redo", "lRedo", history.RedoName(), history.CanRedo());
}

// Exactly one title is added per column, up to ChannelStore::kColumns; before the table exists,
// each title is empty.
PrintData::Sources TfMainFrm::printSources() const {
    PrintData::Sources sources;
    sources.modelCaption = m_lMode->text();
    sources.bandCaption = findChild<QLabel*>("Label4")->text();
    sources.bandText = m_stFreq->text();
    for (int c = 0; c < ChannelStore::kColumns; ++c)
        sources.titles
            << (m_chInfo
                    ? m_chInfo->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()
                    : QString());
    return sources;
}

void TfMainFrm::PreparePrintData() {
    PrintData::Prepare(m_ctx, m_store, printSources());
}

// The four words are passed in a fixed order: the empty marker, the word for a channel, then On
// and Off.
FieldNames TfMainFrm::FieldNamesShown() {
    return WindowFieldNames(
        m_ctx, m_store, printSources(),
        {DialogParts::HiddenText(this, "lEmpty"), DialogParts::HiddenText(this, "lChannel"),
         DialogParts::HiddenText(this, "lOn"), DialogParts::HiddenText(this, "lOff")});
}

// Reloads the windows' language and translates the form again. The channel frame's title is a copy
// of the table's title, so it is set again after RelabelCells.
void TfMainFrm::Relabel() {
    const TALL& all = m_ctx.all();
    m_toolkit.Load(all.WindowLanguage());
    TranslateForm(this, all.AppDir, all.LanguageName, true);
    RefreshStatus();
    if (m_chInfo) {
        m_chInfo->RelabelCells();
        m_chWindow->setWindowTitle(m_chInfo->windowTitle());
    }
}

// The settings are written only once the close is accepted. A failed write is reported but does
// not stop the close, and help is closed last.
void TfMainFrm::closeEvent(QCloseEvent* event) {
    if (m_chInfo)
        m_chInfo->EndEditing(); // what is being typed belongs to the codeplug asked about
    // FormCloseQuery: only No, or a save that failed, keeps the program running.
    if (!m_doc.ConfirmExit()) {
        event->ignore();
        return;
    }
    // FormClose: the settings of this run are kept.
    if (const Result<void> written = WriteSettings(m_ctx.all()); !written)
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, written.error(), Prompt::kInfo);
    m_commands.CloseHelp();
    event->accept();
}
