// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "base/IniFile.h"
#include "channels/ChannelEditing.h"
#include "channels/ChannelTableModel.h"
#include "channels/TfChInfo.h"
#include "document/RecentFiles.h"
#include "shell/HelpWindow.h"
#include "shell/MenuTables.h"
#include "shell/TfCheck.h"
#include "shell/TfMainFrm.h"
#include "widgets/Tags.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using Col = ChannelStore::Column;

// Qt Test case class: each private slot runs as one test, and a slot ending in _data fills the
// rows that QFETCH reads in the slot of the same name without the suffix. Each test builds its own
// RunningProgram p and works through p.window, so one test's window is never reused by another.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A program just started shows its window with a plain caption and an unchanged document. It
    // loads model code 8524 with its labels, and puts the date and the port in status panels 1 and
    // 3. Its store holds 16 rows and the channel table is showing.
    void firstShowingSetsEverythingUp() {
        RunningProgram p;
        TfMainFrm& w = *p.window;
        QVERIFY(w.Shown());
        QCOMPARE(w.windowTitle(), QString("QX7"));
        QVERIFY(!p.window->Document().Unsaved());
        // The model code and the two labels checked next go together: modelInformationApplies
        // switches to 7524 and gets QX7(VHF) and 150 - 174MHz instead.
        QCOMPARE(p.ctx->all().ModelCode, QString("8524"));
        QCOMPARE(w.findChild<QLabel*>("stModel")->text(), QString("QX7(UHF)"));
        QCOMPARE(w.findChild<QLabel*>("stFreq")->text(), QString("450 - 470MHz"));
        QCOMPARE(w.StatusText(3), "Port: " + p.ctx->all().PortName);
        QCOMPARE(w.StatusText(1), QDate::currentDate().toString("yyyy/MM/dd"));
        QVERIFY(p.ctx->all().PortName == p.ctx->all().PortName.toUpper());
        // Store rows count from 1, as CellText(16, ...) in the plan test shows, so rows 1 to 16
        // are the whole of a new codeplug.
        QCOMPARE(w.Store().RowCount(), 16);
        QVERIFY(w.ChannelTable()->isVisible());
    }

    // One row per action object name, with the tag, visibility and shortcut text it must carry. An
    // empty shortcut string means no key, since an empty QKeySequence prints as "". Tag 0 is
    // shared by several rows, so tags are not unique.
    void menuItemsCarryTheirTags_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("shortcut");
        const struct {
            const char* item;
            int tag;
            bool visible;
            const char* shortcut;
        } rows[] = {
            {"N1", 1, true, "Ctrl+N"},
            {"O1", 2, true, "Ctrl+O"},
            {"S2", 3, true, "Ctrl+S"},
            {"A1", 4, true, "Ctrl+A"},
            {"P2", 7, true, "Ctrl+P"},
            {"V2", 8, true, "Ctrl+V"},
            {"nExit", 0, true, "Ctrl+X"},
            {"E1", 10, true, "F11"},
            {"E2", 36, true, "F10"},
            {"E12", 37, true, ""},
            {"D5", 0, false, ""},
            {"E10", 18, false, ""},
            {"E11", 19, false, ""},
            {"R1", 20, true, "Ctrl+R"},
            {"W2", 21, true, "Ctrl+W"},
            {"T1", 22, false, ""},
            {"N4", 9, true, ""},
            {"C2", 24, true, ""},
            {"nLanguage", 25, true, ""},
            {"T4", 0, false, ""},
            {"N8", 0, false, ""},
            {"nCool", 27, true, ""},
            {"nBar", 28, true, ""},
            {"nC", 29, false, ""},
            {"nCloseAll", 33, false, ""},
            {"nHelpTopics", 34, true, ""},
            {"nAbout", 35, true, ""},
            {"tbNew", 1, true, ""},
            {"tbOpen", 2, true, ""},
            {"tbSave", 3, true, ""},
            {"ToolButton3", 10, true, ""},
            {"tbPrint", 7, true, ""},
            {"tbRead", 20, true, ""},
            {"tbWrite", 21, true, ""},
            {"tbHelp", 34, true, ""},
            {"ImportCsv", 40, true, ""},
            {"ExportCsv", 41, true, ""},
            {"Compare", 42, true, ""},
            {"Undo", 43, true, "Ctrl+Z"},
            {"Redo", 44, true, "Ctrl+Shift+Z"},
            {"CutRows", 45, true, "Shift+Del"},
            {"CopyRows", 46, true, "Ctrl+C"},
            {"PasteRows", 47, true, "Shift+Ins"},
            {"DeleteRows", 48, true, "Del"},
            {"InsertRow", 49, true, "Ins"},
            {"MoveUp", 50, true, "Ctrl+Up"},
            {"MoveDown", 51, true, "Ctrl+Down"},
            {"SortRx", 52, true, ""},
        };
        // The item name doubles as the row's label, so a failing row names the action at fault.
        for (const auto& r : rows)
            QTest::newRow(r.item) << r.item << r.tag << r.visible << r.shortcut;
    }
    // Each row starts a fresh program, finds the action by name with Item and reads its tag
    // through Tags::Of. The tag numbers matter elsewhere: RunCommand(43) in a later test acts as
    // the Undo item, whose tag here is 43.
    void menuItemsCarryTheirTags() {
        QFETCH(QString, item);
        QFETCH(int, tag);
        QFETCH(bool, visible);
        QFETCH(QString, shortcut);
        RunningProgram p;
        QAction* action = p.window->Item(item);
        QVERIFY(action);
        QCOMPARE(Tags::Of(action), tag);
        QCOMPARE(action->isVisible(), visible);
        QCOMPARE(action->shortcut().toString(), shortcut);
        // The menu named nWindow keeps its own entry hidden in a fresh program. This is checked
        // again in every row, not just once.
        QVERIFY(!p.window->findChild<QMenu*>("nWindow")->menuAction()->isVisible());
    }

    // Every shortcut of the menus works wherever the focus is in the main window.
    void shortcutsWorkFromTheGrid_data() {
        // Each of the 18 items below gets two rows, grid focused and editor focused, so 36 rows in
        // all. The dialog flag marks commands that open a modal window, which must be closed for
        // the key handling to return.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<bool>("opensDialog");
        const struct {
            const char* item;
            bool dialog;
        } rows[] = {{"N1", false},        {"O1", false},        {"S2", false},
                    {"A1", false},        {"P2", true},         {"V2", true},
                    {"nExit", false},     {"E1", true},         {"E2", true},
                    {"R1", true},         {"W2", true},         {"CutRows", false},
                    {"CopyRows", false},  {"PasteRows", false}, {"DeleteRows", false},
                    {"InsertRow", false}, {"MoveUp", false},    {"MoveDown", false}};
        for (const auto& r : rows)
            for (bool inEditor : {false, true})
                QTest::newRow(qPrintable(QString(r.item) + (inEditor ? " in an editor" : "")))
                    << r.item << inEditor << r.dialog;
    }
    void shortcutsWorkFromTheGrid() {
        QFETCH(QString, item);
        QFETCH(bool, inEditor);
        QFETCH(bool, opensDialog);
        RunningProgram p;
        // ResetHistory after adding the channel makes the document count as unchanged, as
        // keysOfAnOpenEditorGoToIt checks with Unsaved.
        p.addChannel(2, "460");
        p.window->Document().ResetHistory();
        TfChInfo* table = p.window->ChannelTable();
        QWidget* focus = table->Grid();
        // Selecting the power cell opens its editor, the combo box named cbfsgl, and the shortcut
        // is then sent to that editor instead of the grid.
        if (inEditor) {
            table->SelectCell(2, ChannelStore::ColPower);
            focus = p.window->findChild<QComboBox*>("cbfsgl");
        }
        focus->setFocus();
        // Without this check a row could pass while the key went to some other widget, proving
        // nothing about the grid or the editor.
        QCOMPARE(QApplication::focusWidget(), focus);
        QAction* action = p.window->Item(item);
        QSignalSpy triggered(action, &QAction::triggered);
        std::shared_ptr<QString> seen;
        // WhenModal's string ends up holding the object name of the modal widget it handled, as
        // the dialog-name comparisons elsewhere show. It stays empty until a modal has appeared.
        if (opensDialog)
            seen = WhenModal([](QWidget* modal) { modal->close(); });
        p.prompter.SetFallback(Prompt::kNo, Prompt::kCancel); // Exit: No, the program stays
        QTest::keySequence(focus, action->shortcut());
        // Exactly one trigger is expected. A key bound to two actions makes Qt report it as
        // ambiguous and trigger neither.
        QX7_TRY_COMPARE(triggered.count(), 1);
        if (seen)
            QX7_TRY_VERIFY(!seen->isEmpty());
        // The window must still be up after every row: the Exit row is answered No by the fallback
        // above.
        QVERIFY(p.window->isVisible());
    }

    // No key is given to two commands anywhere in the main window, the channel
    // table's frame included, so that none is ambiguous.
    void noKeyIsTakenTwice() {
        RunningProgram p;
        // The map goes from a key's text to the first action that claimed it. A second claimant
        // fails the test with both names in the message.
        QMap<QString, QString> owner;
        for (const QAction* action : p.window->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                // Actions without an object name, such as those a frame may add, are named by
                // their text so the message still says which ones clash.
                const QString name =
                    action->objectName().isEmpty() ? action->text() : action->objectName();
                QVERIFY2(!owner.contains(key.toString()),
                         qPrintable(key.toString() + " is " + owner.value(key.toString()) +
                                    " and " + name));
                owner.insert(key.toString(), name);
            }
        }
        // Both keys of the copy and paste commands must be among those found, so the test cannot
        // pass on an empty search.
        QVERIFY(owner.contains("Ctrl+C") && owner.contains("Shift+Ins"));
    }

    // While a cell's editor has the focus, the keys that edit text edit it: no
    // command of the window runs (Ins inserting a channel under the one being
    // typed, Ctrl+A saving as, Ctrl+X leaving the program), and the typed
    // channel is what the editor gives once it closes.
    void keysOfAnOpenEditorGoToIt_data() {
        // Each key is tried in two editors: the RX cell opens a QLineEdit, and the tone cell opens
        // a combo box whose line edit takes the text. That gives 9 keys × 2 columns = 18 rows.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("column");
        for (const char* key : {"Ins", "Del", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ctrl+A",
                                "Ctrl+C", "Ctrl+V", "Ctrl+X"}) {
            QTest::newRow(qPrintable(QString("RX, ") + key)) << key << int(Col::ColRx);
            QTest::newRow(qPrintable(QString("tone, ") + key)) << key << int(Col::ColDecode);
        }
    }
    void keysOfAnOpenEditorGoToIt() {
        QFETCH(QString, key);
        QFETCH(int, column);
        RunningProgram p;
        // Row 3 is a neighbour of the edited row 2. A row command that slipped through (Ins, Del,
        // Shift+Del) would move or clear its 461.
        p.addChannel(2, "460");
        p.addChannel(3, "461");
        p.window->Document().ResetHistory();
        p.window->Document().ResetHistory();
        TfChInfo* table = p.window->ChannelTable();
        table->SelectCell(2, column);
        // After SelectCell the cell's open editor holds the focus, so that widget is the one the
        // key is sent to.
        QWidget* editor = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(editor); // the RX cell's
        if (auto* tones = qobject_cast<QComboBox*>(editor))
            line = tones->lineEdit(); // the tone list's own line
        QVERIFY(line);
        QList<QSignalSpy*> spies;
        // QCOMPARE returns from the test on failure, so the guard frees the spies on that path as
        // well as at the normal end.
        auto spiesGone = qScopeGuard([&spies] { qDeleteAll(spies); });
        // A spy on every action in the window means any command reached by the key shows up as a
        // count above zero.
        for (QAction* action : p.window->findChildren<QAction*>())
            spies << new QSignalSpy(action, &QAction::triggered);
        // The clipboard is given a known value so the paste keys have text to insert and the copy
        // keys have something to replace.
        QGuiApplication::clipboard()->setText("469.5");

        QTest::keySequence(editor, QKeySequence(key));
        QCOMPARE(QApplication::focusWidget(), editor);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        // "461" typed in as a channel reads back with five decimals. An unchanged row 3 shows no
        // row was inserted, deleted or moved.
        QCOMPARE(p.window->Store().CellText(3, Col::ColRx), QString("461.00000"));
        // The editor is still open, so nothing has been committed and the document stays
        // unchanged.
        QVERIFY(!p.window->Document().Unsaved());
        if (key == "Ctrl+V" || key == "Shift+Ins")
            QVERIFY(line->text().contains("469.5"));
        // With all the text selected, Ctrl+C and Ctrl+Ins copy the whole line to the clipboard.
        // Ctrl+A only selects, so the clipboard keeps the 469.5 set above. This tells a text key
        // from the save command on the same key.
        if (key == "Ctrl+A" || key == "Ctrl+C" || key == "Ctrl+Ins") {
            line->selectAll();
            QTest::keySequence(editor, QKeySequence(key));
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     key == "Ctrl+A" ? QString("469.5") : line->text());
        }
    }

    // Ins while an RX is being typed: the typed channel stays where it was typed.
    void insTypedInAFrequencyInsertsNoChannel() {
        RunningProgram p;
        p.addChannel(3, "461");
        TfChInfo* table = p.window->ChannelTable();
        table->SelectCell(2, Col::ColRx);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // "460.5" is typed into row 2's RX editor, then Ins and Return. Row 2 must get 460.50000
        // and row 3 keep 461.00000.
        QTest::keyClicks(editor, "460.5");
        QTest::keyClick(editor, Qt::Key_Insert);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits a Return through a queued call
        QCOMPARE(p.window->Store().CellText(2, Col::ColRx), QString("460.50000"));
        QCOMPARE(p.window->Store().CellText(3, Col::ColRx), QString("461.00000"));
        // If Ins had inserted a channel, 461 would have been pushed down into this empty row 4.
        QCOMPARE(p.window->Store().CellText(4, Col::ColRx), QString());
    }

    // With the channel table minimised or closed, the row keys change nothing;
    // shown again, they act on it.
    void rowKeysActOnlyOnAShownTable() {
        RunningProgram p;
        TfMainFrm& w = *p.window;
        // Rows 1 to 3 get 451, 452 and 453, so any move, insert or delete among them shows in the
        // RX checks below.
        for (int row : {1, 2, 3})
            p.addChannel(row, qPrintable(QString::number(450 + row)));
        w.Document().ResetHistory();
        TfChInfo* table = w.ChannelTable();
        table->SelectRows({2});
        // The channel table lives in an MDI sub-window, and it is that frame that gets minimised
        // and then closed.
        auto* frame = qobject_cast<QMdiSubWindow*>(table->parentWidget());
        QVERIFY(frame);
        const auto rx = [&w](int row) { return w.Store().CellText(row, Col::ColRx); };
        // The first pass minimises the frame and the second closes it. The same keys are sent to
        // the main window each time.
        for (bool closed : {false, true}) {
            if (closed)
                frame->close();
            else
                frame->showMinimized();
            w.activateWindow();
            // Waiting for activation makes sure the keys reach the main window rather than no
            // window at all. kHangGuardMs bounds the wait.
            QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
            for (const char* key : {"Del", "Ctrl+Down", "Ins", "Shift+Del"})
                QTest::keySequence(&w, QKeySequence(key));
            QCOMPARE(rx(1), QString("451.00000"));
            QCOMPARE(rx(2), QString("452.00000"));
            QCOMPARE(rx(3), QString("453.00000"));
            // A disabled Undo also shows that no step was recorded, not merely that one was
            // undone.
            QVERIFY(!w.Item("Undo")->isEnabled());
        }
        // The command shows the table again. Row 2 is selected anew and Del from the grid now
        // empties it.
        w.RunCommand(MenuTables::kChannelWindow);
        table->SelectRows({2});
        QTest::keySequence(table->Grid(), QKeySequence("Del"));
        QCOMPARE(rx(2), QString());
    }

    // Move Up from the table's context menu, and Ctrl+Z takes it back; the
    // clipboard keys copy rows as CSV and paste them further down; a value
    // picked with several rows selected goes to each, as one step; rows
    // dragged by their numbers go where they are dropped.
    void rowCommandsFromTheMenuTheKeysAndADrop() {
        RunningProgram p;
        TfMainFrm& w = *p.window;
        TfChInfo* table = w.ChannelTable();
        QTableView* grid = table->Grid();
        for (int row : {1, 2, 3})
            p.addChannel(row, qPrintable(QString::number(450 + row)));
        // The channels added before New are dropped with it, as eachFileCommandReachesItsOperation
        // shows. The same three are added again, then the history is reset.
        w.RunCommand(1); // New...
        p.window->Document().ResetHistory();
        for (int row : {1, 2, 3})
            p.addChannel(row, qPrintable(QString::number(450 + row)));
        w.Document().ResetHistory();
        const auto rx = [&w](int row) { return w.Store().CellText(row, Col::ColRx); };

        // The context menu on row 3, Move Up chosen from it with the keyboard.
        table->ShowChannel(3, Col::ColChannel);
        // View rows count from 0 and store rows from 1, so view row 2 is store row 3.
        const QPoint at = grid->visualRect(grid->model()->index(2, 0)).center();
        // The context menu handler blocks in the popup's own event loop. This zero-time timer
        // fires inside that loop, makes Move Up the active entry and presses Return on it.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                if (a->objectName() == "MoveUp")
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Emitting the signal stands in for a right-click. It returns only after the timer above
        // has chosen from the menu.
        emit grid->customContextMenuRequested(at);
        // Moving row 3 up swaps it with row 2: 453 goes to row 2, 452 to row 3, and the selection
        // follows to row 2.
        QCOMPARE(rx(2), QString("453.00000"));
        QCOMPARE(rx(3), QString("452.00000"));
        QCOMPARE(table->SelectedRows(), (std::vector<int>{2}));
        QCOMPARE(w.Item("Undo")->text(), QString("&Undo Move Up"));
        // The offscreen platform gives the activation back to no window once a popup closes.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
        grid->setFocus();
        QTest::keySequence(grid, QKeySequence("Ctrl+Z"));
        QCOMPARE(rx(2), QString("452.00000"));
        QCOMPARE(rx(3), QString("453.00000"));
        // The history was reset just before the move, so undoing the move restores the unchanged
        // state.
        QVERIFY(!p.window->Document().Unsaved());

        // Rows 1 and 2 copied with Ctrl+C and pasted with Shift+Ins at row 10.
        table->SelectRows({1, 2});
        grid->setFocus();
        QTest::keySequence(grid, QKeySequence("Ctrl+C"));
        // The copied rows go to the clipboard as CSV text that begins with this header line.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Location,Name,Frequency"));
        table->SelectRows({10});
        QTest::keySequence(grid, QKeySequence("Shift+Ins"));
        // Pasting at row 10 writes the copied rows 1 and 2 to rows 10 and 11 and selects them.
        QCOMPARE(rx(10), QString("451.00000"));
        QCOMPARE(rx(11), QString("452.00000"));
        QCOMPARE(table->SelectedRows(), (std::vector<int>{10, 11}));
        QCOMPARE(w.Item("Undo")->text(), QString("&Undo Paste Channels"));

        // Low picked for rows 1 to 3 at once, and one undo.
        table->SelectRows({1, 2, 3});
        table->ShowChannel(1, Col::ColPower);
        // View columns count from 0 while the Column values count from 1, hence ColPower - 1 for
        // view rows 0 to 2. The check test's column() + 1 == ColBandwidth relies on the same
        // offset.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(0, Col::ColPower - 1),
                                                      grid->model()->index(2, Col::ColPower - 1)),
                                       QItemSelectionModel::ClearAndSelect);
        auto* power = w.findChild<QComboBox*>("cbfsgl");
        QVERIFY(power->isVisible());
        power->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as if index 0,
        // Low, were picked.
        emit power->activated(0);
        for (int row : {1, 2, 3})
            QCOMPARE(w.Store().CellText(row, Col::ColPower), QString("Low"));
        // Row 10, a pasted copy outside the selection, keeps High, so only the three selected rows
        // were changed.
        QCOMPARE(w.Store().CellText(10, Col::ColPower), QString("High"));
        QCOMPARE(w.Item("Undo")->text(), QString("&Undo TX Power"));
        // 43 is the Undo item's tag, and one undo brings all three rows back to High, showing they
        // were changed as one step.
        w.RunCommand(43);
        for (int row : {1, 2, 3})
            QCOMPARE(w.Store().CellText(row, Col::ColPower), QString("High"));

        // Row 1 dragged by its number and dropped on the upper half of row 5.
        QMimeData* rows = grid->model()->mimeData({grid->model()->index(0, 0)});
        const QRect five = grid->visualRect(grid->model()->index(4, 0));
        QVERIFY(table->DropRows(rows, QPoint(five.center().x(), five.top() + 2)));
        QCOMPARE(rx(1), QString("452.00000"));
        QCOMPARE(rx(4), QString("451.00000"));
        QCOMPARE(table->SelectedRows(), (std::vector<int>{4}));
        QCOMPARE(w.Item("Undo")->text(), QString("&Undo Move Channels"));
        // QAbstractItemModel::mimeData returns a new object to its caller, freed here once the
        // drop has been checked.
        delete rows;
    }

    // New From Plan, from the keyboard: the plan's model, band and channels, unsaved.
    void newFromAPlanWithTheKeyboard() {
        RunningProgram p;
        QDir().mkpath(p.home.file("plans"));
        // The plan file is copied into the program's home plans folder so the plan list has an
        // entry to pick.
        QFile::copy(QStringLiteral(QX7_PLANS_DIR "/PMR446.csv"), p.home.file("plans/PMR446.csv"));
        // Only the PMR446 plan is copied, so it is the current entry. Return on the list takes it,
        // and its band text differs from the 450 - 470MHz of the starting model.
        const auto seen = WhenModal([](QWidget* dialog) {
            // A failed check leaves no dialog open to hold the test up.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->close();
            });
            auto* list = dialog->findChild<QListWidget*>("lbPlanList");
            QVERIFY(list);
            QX7_TRY_VERIFY(list->hasFocus()); // once the dialog is active, on a loaded machine too
            QCOMPARE(list->currentItem()->text(), QString("PMR446"));
            QVERIFY(dialog->findChild<QLabel*>("lAbout")->text().startsWith(
                "For model 8524, band 440 - 480MHz.\nLicence-free 446 MHz"));
            QTest::keyClick(list, Qt::Key_Return);
        });
        p.window->RunCommand(54);
        // The test waits until the plan dialog has been seen before checking what it loaded.
        QX7_TRY_VERIFY(!seen->isEmpty());
        QCOMPARE(p.ctx->all().BandText, QString("440 - 480MHz"));
        QCOMPARE(p.window->Store().CellText(1, Col::ColRx), QString("446.00625"));
        QCOMPARE(p.window->Store().CellText(16, Col::ColRx), QString("446.19375"));
        QCOMPARE(p.window->Store().CellText(1, Col::ColPower), QString("Low"));
        // Loading a plan leaves the document unsaved with a "*" caption, yet Undo stays disabled:
        // the plan begins a new history instead of being a step in one.
        QVERIFY(p.window->Document().Unsaved());
        QCOMPARE(p.window->windowTitle(), QString("QX7*"));
        QVERIFY(!p.window->Item("Undo")->isEnabled());

        // The plan's names are the channel card's.
        auto first = std::make_shared<QString>();
        WhenModal([first](QWidget* card) {
            *first = card->findChild<QTableWidget*>("sgNames")->item(0, 2)->text();
            card->close();
        });
        p.window->RunCommand(56);
        QCOMPARE(*first, QString("PMR 1"));
    }

    // A file opened or saved heads File > Recent Files, which opens it again; a
    // file that is gone leaves the list when it is chosen.
    void recentFilesOpenAgain() {
        RunningProgram p;
        TfMainFrm& w = *p.window;
        auto* recent = w.findChild<QMenu*>("RecentFiles");
        // An empty list leaves the Recent Files submenu disabled.
        QVERIFY(recent && !recent->isEnabled());
        p.addChannel(1, "460");
        p.dialogs.saves.enqueue(p.home.file("one.dat"));
        w.RunCommand(4); // Save As
        p.addChannel(2, "461");
        p.dialogs.saves.enqueue(p.home.file("two.dat"));
        w.RunCommand(4);
        QCOMPARE(recent->actions().size(), 2);
        // The latest save heads the list. Its text is an accelerator number plus the bare file
        // name, and its tooltip holds the full path.
        QCOMPARE(recent->actions()[0]->text(), QString("&1 two.dat"));
        QCOMPARE(recent->actions()[1]->toolTip(), p.home.file("one.dat"));

        recent->actions()[1]->trigger();
        QCOMPARE(w.Document().FileName(), p.home.file("one.dat"));
        // Row 2 is empty because 461 was added only after one.dat was written, so the opened file
        // replaced the store.
        QCOMPARE(w.Store().CellText(2, Col::ColRx), QString());
        QCOMPARE(recent->actions()[0]->text(), QString("&1 one.dat"));
        // Kept in a file of their own, not in the settings.
        QCOMPARE(RecentFiles::Read().value(0), p.home.file("one.dat"));
        // The recent list is read back through RecentFiles::Read, and the settings file must not
        // contain the name.
        QVERIFY(!ReadFileBytes(p.ctx->all().SettingsFile).contains("one.dat"));

        QFile::remove(p.home.file("two.dat"));
        // After reopening one.dat, two.dat is second in the list.
        recent->actions()[1]->trigger(); // reported as unreadable, then dropped
        QCOMPARE(recent->actions().size(), 1);
        // The failed open leaves the document on one.dat and the list with only that entry.
        QCOMPARE(w.Document().FileName(), p.home.file("one.dat"));
    }

    // A typed cell and a command are steps named in the Edit menu; the keys undo
    // and redo them from the grid, and the caption's "*" follows.
    void undoAndRedoFromTheKeyboard() {
        RunningProgram p;
        TfMainFrm& w = *p.window;
        QTableView* grid = w.ChannelTable()->Grid();
        QAction* undo = w.Item("Undo");
        QAction* redo = w.Item("Redo");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Undo"));
        // Redo's second key is Ctrl+Y; its first is Ctrl+Shift+Z, as the menu table above lists.
        QCOMPARE(redo->shortcuts().value(1).toString(), QString("Ctrl+Y"));

        w.ChannelTable()->SelectCell(2, Col::ColRx);
        // indexWidget also returns a delegate's open editor, so this finds the line edit that
        // SelectCell opened on row 2.
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "455");
        QTest::keyClick(editor, Qt::Key_Return);
        QX7_TRY_COMPARE(w.Store().CellText(2, Col::ColRx), QString("455.00000"));
        const QString name = QStringLiteral("Channel 2 RX Frequency");
        // A typed cell's step is named by channel number and column caption.
        QX7_TRY_COMPARE(undo->text(), "&Undo " + name);
        QCOMPARE(w.windowTitle(), QString("QX7*"));

        // Import CSV: a command's step, named by its menu item.
        TempHome files;
        // The CSV gives location 5 one frequency, which lands in row 5's RX as 462.56250.
        files.write("list.csv", "Location,Frequency\n5,462.5625\n");
        p.dialogs.opens.enqueue(files.file("list.csv"));
        p.prompter.SetFallback(Prompt::kNo, Prompt::kCancel); // no save first
        w.RunCommand(40);
        QCOMPARE(w.Store().CellText(5, Col::ColRx), QString("462.56250"));
        QCOMPARE(undo->text(), QString("&Undo Import CSV"));

        grid->setFocus();
        // The first undo takes back only the import. The typed 455 stays, and the import becomes
        // the step Redo names.
        QTest::keySequence(grid, QKeySequence("Ctrl+Z"));
        QCOMPARE(w.Store().CellText(5, Col::ColRx), QString());
        QCOMPARE(w.Store().CellText(2, Col::ColRx), QString("455.00000"));
        QCOMPARE(redo->text(), QString("&Redo Import CSV"));
        QTest::keySequence(grid, QKeySequence("Ctrl+Z"));
        QCOMPARE(w.Store().CellText(2, Col::ColRx), QString());
        // With both steps undone the history is back at its start, so the document is unchanged
        // and the caption loses its "*".
        QVERIFY(!p.window->Document().Unsaved());
        QCOMPARE(w.windowTitle(), QString("QX7"));
        QVERIFY(!undo->isEnabled());
        QTest::keySequence(grid, QKeySequence("Ctrl+Y"));
        QCOMPARE(w.Store().CellText(2, Col::ColRx), QString("455.00000"));
        QTest::keySequence(grid, QKeySequence("Ctrl+Shift+Z"));
        QCOMPARE(w.Store().CellText(5, Col::ColRx), QString("462.56250"));
        // Redoing both steps empties the redo list and brings the "*" back.
        QVERIFY(!redo->isEnabled());
        QCOMPARE(w.windowTitle(), QString("QX7*"));
    }

    void eachFileCommandReachesItsOperation() {
        RunningProgram p;
        p.addChannel(1, "460");
        p.prompter.ClearLog();
        // The one queued No answers the save question that New asks about the added channel. The
        // log then holds just that prompt, and the channel is discarded.
        p.prompter.Enqueue(Prompt::kNo);
        p.window->Item("tbNew")->trigger();
        QCOMPARE(p.prompter.Log().size(), 1); // SaveProgram
        QVERIFY(!p.window->Store().IsPresent(1));
        QVERIFY(!p.window->Document().Unsaved());

        p.window->Item("O1")->trigger();
        // Nothing is queued for Open, so each open dialog is just counted. The menu item and the
        // tool button both reach it.
        QCOMPARE(p.dialogs.openAsked, 1);
        p.window->Item("tbOpen")->trigger();
        QCOMPARE(p.dialogs.openAsked, 2);

        p.dialogs.saves.enqueue(p.home.file("a.dat"));
        p.window->Item("S2")->trigger();
        // Once saved under a name, the caption carries the full path in brackets.
        QCOMPARE(p.window->windowTitle(), "QX7 [" + p.home.file("a.dat") + "]");
        p.window->Item("tbSave")->trigger(); // known name: no dialog
        QCOMPARE(p.dialogs.saveAsked, 1);
        p.window->Item("A1")->trigger(); // Save As, cancelled
        QCOMPARE(p.dialogs.saveAsked, 2);
        QCOMPARE(p.window->windowTitle(), QString("QX7"));

        // The CSV entries follow Save As, and reach the grid through the file.
        const QList<QAction*> file = p.window->findChild<QMenu*>("nFile")->actions();
        // The ImportCsv and ExportCsv actions must sit right after Save As in the File menu's
        // action list.
        const int saveAs = file.indexOf(p.window->Item("A1"));
        QCOMPARE(file.value(saveAs + 1), p.window->Item("ImportCsv"));
        QCOMPARE(file.value(saveAs + 2), p.window->Item("ExportCsv"));
        p.addChannel(1, "460");
        p.dialogs.saves.enqueue(p.home.file("plan.csv"));
        p.window->Item("ExportCsv")->trigger();
        // The exported file uses CRLF line ends and six decimals, and the channel with no name
        // leaves an empty field after location 1.
        QVERIFY(ReadFileBytes(p.home.file("plan.csv")).contains("\r\n1,,460.000000,"));
        p.window->Item("tbNew")->trigger();
        QVERIFY(!p.window->Store().IsPresent(1));
        p.dialogs.opens.enqueue(p.home.file("plan.csv"));
        p.window->Item("ImportCsv")->trigger();
        QVERIFY(p.window->Store().IsPresent(1));
        // Importing the CSV into a new document brings channel 1 back through the file, shown with
        // five decimals in the grid.
        QCOMPARE(p.window->Store().CellText(1, ChannelStore::ColRx), QString("460.00000"));
    }

    void modalCommandsOpenTheirDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        // Each row pairs an action's object name with the object name of the modal window it
        // opens. Both E1 and ToolButton3 open fBInfoEdit, and hidden items still open theirs when
        // triggered.
        QTest::newRow("Model Information") << "N4"
                                           << "fModel";
        QTest::newRow("Language File Setup") << "nLanguage"
                                             << "fSetLanguage";
        QTest::newRow("About") << "nAbout"
                               << "fFrmAbout";
        QTest::newRow("Channel Edit") << "E1"
                                      << "fBInfoEdit";
        QTest::newRow("Channel Edit button") << "ToolButton3"
                                             << "fBInfoEdit";
        QTest::newRow("Batch Channel Edit") << "E2"
                                            << "fBBatchEdit";
        QTest::newRow("Test Frequency (hidden item)") << "E10"
                                                      << "fTestFrequency";
        QTest::newRow("Embedded Message (hidden item)") << "E11"
                                                        << "fEmbeddedMessage";
        QTest::newRow("Communication Port") << "C2"
                                            << "fSetPort";
        QTest::newRow("Read From Radio") << "tbRead"
                                         << "fReadRadio";
    }
    void modalCommandsOpenTheirDialogs() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        RunningProgram p;
        // Every modal is closed without OK, and the model code must stay as it was.
        auto seen = WhenModal([](QWidget* modal) { modal->close(); });
        p.window->Item(item)->trigger();
        QCOMPARE(*seen, dialog);
        QCOMPARE(p.ctx->all().ModelCode, QString("8524")); // closing is Cancel
    }

    void helpOpensOneManualWindow() {
        RunningProgram p;
        p.window->Item("tbHelp")->trigger();
        // Both the tool button and the menu item ask for the manual. Only one visible top-level
        // window with its title may result.
        p.window->Item("nHelpTopics")->trigger();
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "HQ_Help") {
                ++windows;
                // The check on the text confirms the manual's content was loaded into the window,
                // not just that one opened.
                QVERIFY(qobject_cast<HelpWindow*>(w)->Text().contains("dialout"));
            }
        QCOMPARE(windows, 1);
    }

    // The manual closes with Esc and with Ctrl+W, wherever its focus is.
    void helpClosesFromTheKeyboard_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence("Ctrl+W");
    }
    void helpClosesFromTheKeyboard() {
        QFETCH(QKeySequence, key);
        // The QPointer becomes null once the window is deleted, so the last check tells a deleted
        // window from one that was merely hidden.
        QPointer<HelpWindow> help = new HelpWindow("HQ_Help", "English");
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        help->activateWindow();
        QX7_TRY_VERIFY(QApplication::activeWindow() == help);
        // The key goes to whichever widget inside the manual has the focus, or to the window
        // itself when none does.
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : help.data(),
                           key);
        QX7_TRY_VERIFY(help.isNull()); // closed and deleted
    }

    void exitPrompts_data() {
        QTest::addColumn<bool>("changed");
        // Answers are queued in the order the prompts come. The first prompt is always the exit
        // question, which the test compares against ExitProgram.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("saveDialogs");
        QTest::newRow("unchanged, No stays") << false << QList<int>{Prompt::kNo} << false << 1 << 0;
        QTest::newRow("unchanged, Yes ends") << false << QList<int>{Prompt::kYes} << true << 1 << 0;
        QTest::newRow("changed, Yes then No")
            << true << QList<int>{Prompt::kYes, Prompt::kNo} << true << 2 << 0;
        // The second Yes asks for a file name. With no name queued the dialog is cancelled, yet
        // the program still ends, with one save dialog counted.
        QTest::newRow("changed, Yes then Yes, dialog cancelled")
            << true << QList<int>{Prompt::kYes, Prompt::kYes} << true << 2 << 1;
    }
    void exitPrompts() {
        QFETCH(bool, changed);
        QFETCH(QList<int>, answers);
        QFETCH(bool, closed);
        QFETCH(int, prompts);
        QFETCH(int, saveDialogs);
        RunningProgram p;
        if (changed)
            p.addChannel(2, "455");
        p.prompter.ClearLog();
        for (int a : answers)
            p.prompter.Enqueue(a);
        p.window->Item("nExit")->trigger();
        QCOMPARE(p.window->isVisible(), !closed);
        QCOMPARE(p.prompter.Log().size(), prompts);
        QCOMPARE(p.prompter.Log()[0].text, p.ctx->texts().ExitProgram);
        QCOMPARE(p.dialogs.saveAsked, saveDialogs);
        // The settings are written at an orderly exit, and only then.
        const IniFile ini(p.home.file("SysInfo.Ini"));
        // The Com key exists only if the settings were written, so it appears exactly in the rows
        // where the program closed.
        QCOMPARE(ini.value("SysInfo", "Com", "none") != "none", closed);
    }

    void toolBarAndStatusBarToggle() {
        RunningProgram p;
        // nCool hides the bar named pBar while Panel5 stays visible. A second trigger shows pBar
        // again, so the item toggles it.
        p.window->Item("nCool")->trigger();
        QVERIFY(p.window->findChild<QWidget*>("pBar")->isHidden());
        QVERIFY(p.window->findChild<QWidget*>("Panel5")->isVisible());
        p.window->Item("nBar")->trigger();
        QVERIFY(p.window->statusBar()->isHidden());
        p.window->Item("nCool")->trigger();
        QVERIFY(!p.window->findChild<QWidget*>("pBar")->isHidden());
    }

    // OK in Function Setting counts as a change even when nothing was altered;
    // Cancel does not. Undo and a save leave nothing to save again.
    void functionSettingOkIsAChange() {
        RunningProgram p;
        const auto runFunctionSetting = [&p](const char* button) {
            // Clicking the named button inside the modal either accepts or cancels the dialog. 37
            // is the tag of item E12, and the dialog it opens must be fBFunSet.
            auto seen = WhenModal(
                [button](QWidget* modal) { modal->findChild<QPushButton*>(button)->click(); });
            p.window->RunCommand(37);
            QCOMPARE(*seen, QString("fBFunSet"));
        };
        runFunctionSetting("btnCancel");
        QVERIFY(!p.window->Document().Unsaved());
        QCOMPARE(p.window->windowTitle(), QString("QX7"));
        runFunctionSetting("btnOk");
        QVERIFY(p.window->Document().Unsaved());
        QCOMPARE(p.window->windowTitle(), QString("QX7*"));
        // The document has no file name yet, so Save asks for one and a name is queued for it.
        p.dialogs.saves.enqueue(p.home.file("same.dat"));
        p.window->RunCommand(3); // Save
        QVERIFY(!p.window->Document().Unsaved());
        QVERIFY(!p.window->windowTitle().endsWith('*'));
    }

    // Program > Check Codeplug lists each change with the notes; choosing one
    // makes its cell current. A codeplug that keeps the rules says so.
    void checkCodeplugGoesToTheCellToChange() {
        RunningProgram p;
        QDir().mkpath(p.home.file("services"));
        // Both rules files are copied into the home services folder for the check to read.
        for (const char* rules : {"PMR446.rules", "Distress.rules"})
            QVERIFY(QFile::copy(QStringLiteral(QX7_SERVICES_DIR "/") + rules,
                                p.home.file(QStringLiteral("services/") + rules)));
        QStringList findings;
        QString result, notes;
        const auto runCheck = [&] {
            // Each run starts with an empty findings list and then records the list's entries, the
            // result text and the notes. When there is more than one finding, the second is made
            // current before the dialog closes.
            findings.clear();
            auto seen = WhenModal([&](QWidget* modal) {
                auto* check = qobject_cast<TfCheck*>(modal);
                for (int i = 0; i < check->Findings()->count(); ++i)
                    findings << check->Findings()->item(i)->text();
                result = check->ResultText();
                notes = check->NotesText();
                if (check->Findings()->count() > 1)
                    check->Findings()->setCurrentRow(1);
                check->close();
            });
            p.window->RunCommand(55);
            QCOMPARE(*seen, QString("fCheck"));
        };
        runCheck();
        // A new codeplug with no channels in use gives no findings, only the text saying the rules
        // are kept.
        QCOMPARE(result, QString("The codeplug keeps the rules of the radio services its "
                                 "channels use."));
        QVERIFY(findings.isEmpty());

        p.addChannel(4, "446.00625"); // High and Wide, as a new channel is
        p.window->Store().SetCellText(4, Col::ColTx, "446.00625");
        runCheck();
        QCOMPARE(findings,
                 QStringList({"Channel 4: PMR446 allows 0.5 W on channel 1: set TX Power to Low",
                              "Channel 4: PMR446 allows narrow only: set W/N to Narrow"}));
        QCOMPARE(result, QString("2 changes keep the rules of the radio services; choose one to "
                                 "go to its cell:"));
        QVERIFY(notes.isEmpty());
        // Choosing the second finding, W/N, made row 4's bandwidth cell current. Adding 1 turns
        // the view's 0-based row and column into store row 4 and the Column value.
        const QModelIndex current = p.window->ChannelTable()->Grid()->currentIndex();
        QCOMPARE(current.row() + 1, 4);
        QCOMPARE(current.column() + 1, int(Col::ColBandwidth));
    }

    void modelInformationApplies() {
        RunningProgram p;
        p.addChannel(1, "460");
        // Scan is set to 1 so that the reset to 0 after the model change can be seen.
        p.ctx->fun().Scan = 1;
        p.window->Document().ResetHistory(); // as saved: nothing to ask
        auto seen = WhenModal([](QWidget* modal) {
            modal->findChild<QComboBox*>("cbCopmut")->setCurrentIndex(1);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        // 9 is the tag of N4, the item that opens fModel. Index 1 in cbCopmut with OK switches to
        // model 7524, clears the channels and resets Scan, with no prompt since the document
        // counts as saved.
        p.window->RunCommand(9);
        QCOMPARE(*seen, QString("fModel"));
        QCOMPARE(p.ctx->all().ModelCode, QString("7524"));
        QCOMPARE(p.ctx->all().BandText, QString("150 - 174MHz"));
        QVERIFY(!p.window->Store().IsPresent(1));
        QCOMPARE(p.ctx->fun().Scan, 0);
        QVERIFY(!p.window->Document().Unsaved());
        QVERIFY(p.prompter.Log().isEmpty());
        QCOMPARE(p.window->findChild<QLabel*>("stModel")->text(), QString("QX7(VHF)"));
    }

    void modelInformationWithChangesAsksFirst() {
        RunningProgram p;
        p.addChannel(1, "460");
        p.prompter.ClearLog();
        // ClearData No: nothing changes.
        p.prompter.Enqueue(Prompt::kNo);
        // The test shows the dialog's OK leads to the ClearData question. The queued No leaves the
        // model and the channel as they were.
        WhenModal([](QWidget* modal) {
            modal->findChild<QComboBox*>("cbCopmut")->setCurrentIndex(1);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        p.window->RunCommand(9);
        QCOMPARE(p.ctx->all().ModelCode, QString("8524"));
        QVERIFY(p.window->Store().IsPresent(1));
        QCOMPARE(p.prompter.Log().size(), 1);
        QCOMPARE(p.prompter.Log()[0].text, p.ctx->texts().ClearData);

        // ClearData Yes, SaveProgram Yes: the old codeplug is saved whole, with its old model.
        p.prompter.Enqueue(Prompt::kYes);
        p.prompter.Enqueue(Prompt::kYes);
        p.dialogs.saves.enqueue(p.home.file("old.dat"));
        WhenModal([](QWidget* modal) {
            modal->findChild<QComboBox*>("cbCopmut")->setCurrentIndex(1);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        p.window->RunCommand(9);
        // The log was not cleared after the first attempt, so 3 is that ClearData plus this
        // attempt's ClearData and SaveProgram.
        QCOMPARE(p.prompter.Log().size(), 3); // ClearData, SaveProgram: asked once
        const QByteArray saved = ReadFileBytes(p.home.file("old.dat"));
        // The saved file carries the old model code 8524 at bytes 1 to 4, so it was written before
        // the switch.
        QCOMPARE(saved.mid(1, 4), QByteArray("8524"));
        QCOMPARE(saved.mid(16, 4), QByteArray::fromHex("00000046"));
        QCOMPARE(p.ctx->all().ModelCode, QString("7524"));
        QVERIFY(!p.window->Store().IsPresent(1));
        QVERIFY(!p.window->Document().Unsaved());
        // After the switch the document is new: unchanged and with no file name.
        QCOMPARE(p.window->Document().FileName(), QString());
    }

    void languageSwitchAtRunTime() {
        // The settings text makes English current and lists two languages, so the language dialog
        // has a second entry at index 0.
        RunningProgram p(true, "[SysInfo]\nLanguage_ID=1\nLanguage=Chinese|English\n"
                               "English=Chinese|English\nChinese=中文|英文\n");
        QCOMPARE(p.ctx->all().LanguageName, QString("English"));
        QCOMPARE(p.ctx->texts().Confirmation, QString("Confirmation"));
        // A language file whose column list lays the RX column out otherwise:
        // the captions change, the widths and alignment stay.
        QFile chinese(p.home.file("Chinese.Ini"));
        QVERIFY(chinese.open(QIODevice::ReadOnly));
        QByteArray text = chinese.readAll();
        chinese.close();
        // The edited language file is written before the switch so the switch reads it. Column 1's
        // width and the alignment of view cell (2, 1) are recorded beforehand, and both must be
        // unchanged afterwards.
        text.replace("BColText.11=90", "BColText.11=300").replace("BColText.21=3", "BColText.21=1");
        p.home.write("Chinese.Ini", text);
        QTableView* grid = p.window->ChannelTable()->Grid();
        const int rxWidth = grid->columnWidth(1);
        const QVariant rxAlignment =
            grid->model()->data(grid->model()->index(2, 1), Qt::TextAlignmentRole);
        p.addChannel(3, "460");
        // CellValue gives a cell's stored value and CellText its shown text. After the switch the
        // texts change language while these values must stay equal.
        const QStringList values = {p.window->Store().CellValue(3, Col::ColPower),
                                    p.window->Store().CellValue(3, Col::ColScanAdd)};
        WhenModal([](QWidget* modal) {
            modal->findChild<QComboBox*>("cbLanguage")->setCurrentIndex(0);
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        // 25 is the tag of nLanguage. Index 0 in cbLanguage with OK switches to the first listed
        // language, changing menu texts, the port panel's label and the column captions.
        p.window->RunCommand(25);
        QCOMPARE(p.ctx->all().LanguageIndex, 0);
        QCOMPARE(p.ctx->all().LanguageName, QString("Chinese"));
        QCOMPARE(p.ctx->texts().Confirmation, QStringLiteral("提示"));
        QCOMPARE(p.window->Item("N1")->text(), QStringLiteral("新建(&N)"));
        QCOMPARE(p.window->StatusText(3), QStringLiteral("端口：") + p.ctx->all().PortName);
        const ChannelStore& s = p.window->Store();
        QCOMPARE(s.CellText(3, Col::ColDecode), QStringLiteral("无"));
        QCOMPARE(s.CellText(3, Col::ColPower), QStringLiteral("高"));
        QCOMPARE(s.CellText(3, Col::ColScanAdd), QStringLiteral("否"));
        QCOMPARE((QStringList{s.CellValue(3, Col::ColPower), s.CellValue(3, Col::ColScanAdd)}),
                 values);
        // The tone cell's shown text changed language, but the row's stored decode tone is still
        // empty.
        QVERIFY(!s.ReadRow(3)->decodeTone.size()); // still no tone
        QCOMPARE(p.window->ChannelTable()
                     ->Model()
                     ->headerData(1, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("接收频率"));
        QCOMPARE(grid->columnWidth(1), rxWidth);
        QCOMPARE(grid->model()->data(grid->model()->index(2, 1), Qt::TextAlignmentRole),
                 rxAlignment);
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output included below must come
// after it.
QX7_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
