// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/FieldNames.h"
#include "settings/PrintData.h"

#include "MainCommands.h"
#include "channels/ChannelStore.h"
#include "channels/RowActions.h"
#include "document/CodeplugDocument.h"
#include "translation/ToolkitTranslation.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class AppContext;
class FileDialogs;
class Prompter;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class RecentMenu;
class QTimer;
class QToolBar;
class TfChInfo;

/**
 * The main window: menus, tool bar, model and band display, status bar, and
 * the channel table as its child window. Every command reaches RunCommand by
 * the Tag of its menu item or tool button.
 */
class TfMainFrm : public QMainWindow {
    Q_OBJECT

  public:
    TfMainFrm(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs, QWidget* parent = nullptr);

    /** The dispatcher: ends editing in the channel table, then runs the command of tag. */
    void RunCommand(int tag);
    /**
     * Opens a data file already named, as File > Open opens the one chosen:
     * a file given at start, or one of File > Recent Files.
     */
    void OpenFile(const QString& path);
    /** Print and Print Preview: fills the print tables in the current language. */
    void PreparePrintData();
    /** How the windows name a codeplug's fields and show their values, in the language in use. */
    FieldNames FieldNamesShown();
    /** Caption, model and band display and status bar from the state and the file name. */
    void RefreshStatus();

    CodeplugDocument& Document() { return m_doc; }
    ChannelStore& Store() { return m_store; }
    TfChInfo* ChannelTable() const { return m_chInfo; }
    /** The channel table's frame in the window area; none before the first showing. */
    QMdiSubWindow* ChannelWindow() const { return m_chWindow; }
    /** Whether the channel table is where the user sees it: shown, and neither it nor this
     * minimised. */
    bool ChannelTableShown() const;
    /** The area of the child windows. */
    QMdiArea* Mdi() const { return m_mdi; }
    /** After a language change: this window, the toolkit's texts and the channel table relabelled.
     */
    void Relabel();
    /** A menu item or tool button by its component name. */
    QAction* Item(const QString& name) const;
    QString StatusText(int panel) const;
    /** True once the first showing has set the window up. */
    bool Shown() const { return m_shown; }
    /** Exit: closes the window, which asks first. */
    void nExitClick(bool checked = false);
    /** Toolbar: the tool buttons shown while checked; the model and band display stays. */
    void nCoolClick(bool checked);
    /** Status bar: shown while checked. */
    void nBarClick(bool checked);

    /** The toolkit's own texts in the language in use. */
    const ToolkitTranslation& Toolkit() const { return m_toolkit; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildTopArea();
    void buildStatusBar();
    void FormShow();
    void openChannelTable();
    PrintData::Sources printSources() const;
    /** After an edit or a command: a step of the history when the codeplug changed. */
    void checkpoint(const QString& name);
    /** The name of the step a command makes: its menu caption. */
    /** "Channel 3 RX Frequency". */
    QString commandName(int tag) const;
    QString cellName(int row, int col) const;
    /** Undo and Redo name their steps, and are enabled when there is one. */
    void updateUndo();
    /** The row commands' menu over the channel table. */
    void rowMenu(const QPoint& pos);
    /** File > Recent Files, from the settings' list. */
    /** After a command: the file open in the window, saved, heads the recent files. */
    void rememberFile();

    AppContext& m_ctx;
    Prompter& m_prompter;
    FileDialogs& m_dialogs;
    ChannelStore m_store;
    CodeplugDocument m_doc;
    RowActions m_rowActions;
    MainCommands m_commands;
    QMdiArea* m_mdi = nullptr;
    TfChInfo* m_chInfo = nullptr;
    QMdiSubWindow* m_chWindow = nullptr;
    QWidget* m_toolPanel = nullptr;
    QLabel* m_stModel = nullptr;
    QLabel* m_stFreq = nullptr;
    QLabel* m_lCom = nullptr;
    QLabel* m_lMode = nullptr;
    std::array<QLabel*, 5> m_panels{};
    QTimer* m_clock = nullptr;
    RecentMenu* m_recent = nullptr;
    ToolkitTranslation m_toolkit;
    bool m_shown = false;
};
