// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user meet: every control named, the
// channel table's cells with their column captions, a tab order that reaches
// every control and ends at the dialog's buttons.
#include "UiFixture.h"
#include "channels/ChannelTableModel.h"
#include "channels/TfChInfo.h"
#include "channels/TfToneOption.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// The controls the Tab key may reach, as a keyboard user sees them.
bool tabStop(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
        w->focusProxy())
        return false;
    // The parts of a composite control (a spin box's or a combo box's edit) are the control.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return false;
    return true;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
}

// The controls without an accessible name.
QStringList unnamed(QWidget* window) {
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!tabStop(w, window))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            found << describe(w);
    }
    return found;
}

// The tab stops in the order Tab visits them, from the first.
QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    QWidget* w = window;
    for (int guard = 0; guard < 500; ++guard) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
        if (tabStop(w, window) && !chain.contains(w))
            chain << w;
    }
    return chain;
}

// Every control is reached, and the dialog's push buttons come after every other control.
QString tabOrderProblem(QWidget* window) {
    const QList<QWidget*> chain = tabChain(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (tabStop(w, window) && !chain.contains(w))
            return describe(w) + " is never reached by Tab";
    bool buttons = false;
    for (QWidget* w : chain) {
        const bool button = qobject_cast<QPushButton*>(w) &&
                            (w->objectName() == "btnOk" || w->objectName() == "btnCancel");
        if (buttons && !button)
            return describe(w) + " comes after the OK and Cancel buttons";
        buttons = buttons || button;
    }
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDialogNamesItsControlsAndTabsInOrder_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("language");
        const struct {
            const char* name;
            int tag;
        } commands[] = {
            {"Channel Edit", 10},     {"Batch Channel Edit", 36},  {"Function Setting", 37},
            {"Model Information", 9}, {"Language File Setup", 25}, {"Communication Port", 24},
            {"Read From Radio", 20},  {"Write To Radio", 21},      {"Compare", 42},
            {"Test Frequency", 18},   {"Embedded Message", 19},    {"New From Plan", 54},
            {"Check Codeplug", 55},   {"Print Channel Card", 56}};
        for (const auto& c : commands)
            for (const char* language : {"English", "Chinese"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, language)))
                    << c.tag << language;
    }
    // The program looks at a system without a serial port: the port dialog's list is empty and
    // has its name from its label all the same; the read and write dialogs meet no port.
    void everyDialogNamesItsControlsAndTabsInOrder() {
        QFETCH(int, command);
        QFETCH(QString, language);
        RunningProgram p(true, "[SysInfo]\nCom=COM1\nLanguage_ID=1\nLanguage=English|" +
                                   language.toLatin1() + "\n");
        p.prompter.SetFallback(Prompt::kNo, Prompt::kCancel);
        QStringList missing;
        QString order;
        const auto seen = WhenModal([&](QWidget* dialog) {
            missing = unnamed(dialog);
            order = tabOrderProblem(dialog);
            dialog->close();
        });
        p.window->RunCommand(command);
        QX7_TRY_VERIFY(!seen->isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable("without a name: " + missing.join(", ")));
        QVERIFY2(order.isEmpty(), qPrintable(order));
    }

    void theMainWindowAndTheTonePickerNameTheirControls() {
        RunningProgram p(true);
        QVERIFY2(unnamed(p.window.get()).isEmpty(),
                 qPrintable("without a name: " + unnamed(p.window.get()).join(", ")));
        TfToneOption picker(*p.ctx);
        picker.show();
        QVERIFY2(unnamed(&picker).isEmpty(),
                 qPrintable("without a name: " + unnamed(&picker).join(", ")));
    }

    // The tone picker's cells keep dark text on their light colours in a dark palette.
    void theTonePickerStaysReadableInADarkPalette() {
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        TempHome home;
        AppContext ctx(home.path());
        TfToneOption picker(ctx);
        picker.show();
        const auto lightness = [](const QColor& c) { return c.toHsl().lightness(); };
        for (int page = 0; page < 3; ++page) {
            QTableWidget* grid = picker.Page(page);
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QTableWidgetItem* item = grid->item(r, c);
                    const QColor text = item->foreground().style() == Qt::NoBrush
                                            ? grid->palette().color(QPalette::Text)
                                            : item->foreground().color();
                    const QColor back = item->background().style() == Qt::NoBrush
                                            ? grid->palette().color(QPalette::Base)
                                            : item->background().color();
                    QVERIFY2(std::abs(lightness(text) - lightness(back)) > 100,
                             qPrintable(QString("%1 on page %2").arg(item->text()).arg(page)));
                }
        }
        QApplication::setPalette(before);
    }

    // A screen reader reads a cell with its column caption.
    void theChannelTableTellsItsCellsAndCaptions() {
        RunningProgram p(true);
        p.addChannel(3, "438.5");
        QTableView* grid = p.window->ChannelTable()->Grid();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table);
        QVERIFY(!table->text(QAccessible::Name).isEmpty());
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 10);
        QCOMPARE(cells->rowCount(), 16);
        QCOMPARE(cells->columnDescription(1), QString("RX Frequency"));
        QAccessibleInterface* rx = cells->cellAt(2, 1);
        QVERIFY(rx);
        QCOMPARE(rx->text(QAccessible::Name), QString("438.50000"));
        QCOMPARE(rx->tableCellInterface()->columnIndex(), 1); // read with columnDescription(1)
    }

    // View > Channel Information brings the channel table back from the
    // keyboard, minimised or hidden behind another window.
    void theChannelWindowComesBackFromTheKeyboard() {
        RunningProgram p(true);
        auto* frame = qobject_cast<QMdiSubWindow*>(p.window->ChannelTable()->parentWidget());
        QVERIFY(frame);
        frame->showMinimized();
        QVERIFY(frame->isMinimized());
        QAction* show = p.window->Item("ChannelWindow");
        QVERIFY(show && show->isVisible());
        show->trigger();
        QVERIFY(!frame->isMinimized());
        QCOMPARE(QApplication::focusWidget(), p.window->ChannelTable()->Grid());
    }
};

QX7_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
