// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "channels/ChannelTableModel.h"
#include "channels/TfChInfo.h"
#include "channels/TfToneOption.h"
#include "model/Selection.h"
#include "settings/TfModel.h"
#include "settings/TfSetLanguage.h"
#include "shell/TfFrmAbout.h"
#include "widgets/StayClear.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

// Each private slot runs as one Qt Test case. A slot ending in _data fills a table, and the slot
// of the same name runs once per row, reading the columns back with QFETCH.
class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // A window steps aside from what it must leave in sight, as little as it can,
    // and only where it covers it and the screen has room.
    void aWindowStepsAsideFromACell_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QPoint>("expected");
        // The expected points imply a gap of 8 pixels between window and cell. This cell spans x
        // 300 to 379, so a frame moved to its right starts at 380 + 8 = 388 and keeps its y of
        // 150.
        const QRect cell(300, 200, 80, 20);
        QTest::newRow("covers nothing: stays")
            << QRect(500, 300, 200, 100) << cell << QPoint(500, 300);
        QTest::newRow("covers it: to its right")
            << QRect(250, 150, 200, 100) << cell << QPoint(388, 150);
        // Moving right would put the 600-wide frame at 788, which runs past the 1024-wide screen,
        // so it goes left instead: 700 - 8 - 600 = 92.
        QTest::newRow("no room right: to its left")
            << QRect(250, 150, 600, 100) << QRect(700, 200, 80, 20) << QPoint(92, 150);
        // A 1000-wide frame fits on neither side of a cell spanning x 100 to 999, so it drops
        // below. The cell ends at y 169, so the frame starts at 170 + 8 = 178.
        QTest::newRow("no room beside: below")
            << QRect(0, 100, 1000, 200) << QRect(100, 150, 900, 20) << QPoint(0, 178);
        // Below would need y 408 plus a height of 700, and above would need y 300 - 8 - 700. Both
        // fall off the 768-high screen, so the frame keeps its place even though it covers the
        // cell.
        QTest::newRow("no room anywhere: stays")
            << QRect(0, 0, 1000, 700) << QRect(0, 300, 1024, 100) << QPoint(0, 0);
    }
    void aWindowStepsAsideFromACell() {
        QFETCH(QRect, frame);
        QFETCH(QRect, cell);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1024, 768);
        const QPoint at = StayClear(frame, cell, screen);
        QCOMPARE(at, expected);
        // The overlap and screen checks hold only for a window that moved. A frame that stays may
        // still cover the cell, as in the no-room row.
        if (at != frame.topLeft()) {
            QVERIFY(!QRect(at, frame.size()).intersects(cell));
            QVERIFY(screen.contains(QRect(at, frame.size())));
        }
    }

    void tonePickerChoosesOnlyValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("result");
        // An empty result with closes false means the cell was refused and the picker stays open.
        // A blank value cell instead closes the picker with an empty result.
        QTest::addColumn<bool>("closes");
        QTest::newRow("CTCSS value") << 0 << 0 << 1 << "67.0" << true;
        QTest::newRow("CTCSS index") << 0 << 0 << 0 << "" << false;
        QTest::newRow("CTCSS letters") << 0 << 0 << 2 << "" << false;
        QTest::newRow("only in the picker") << 0 << 5 << 13 << "254.1" << true;
        QTest::newRow("blank value cell") << 0 << 8 << 13 << "" << true;
        QTest::newRow("DCS-N first") << 1 << 0 << 1 << "D023N" << true;
        QTest::newRow("DCS-I first") << 2 << 0 << 1 << "D023I" << true;
        QTest::newRow("DCS-N 525") << 1 << 8 << 11 << "D525N" << true;
        QTest::newRow("DCS index") << 2 << 0 << 0 << "" << false;
        QTest::newRow("DCS blank code") << 2 << 10 << 15 << "" << true;
    }
    void tonePickerChoosesOnlyValues() {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, result);
        QFETCH(bool, closes);
        TempHome home;
        AppContext ctx(home.path());
        TfToneOption picker(ctx);
        picker.show();
        // Before any radio click only the CTCSS page shows, so the DCS-N page must be hidden.
        QVERIFY(!picker.Page(1)->isVisibleTo(&picker));
        // Each row names page 0, 1 or 2, and that same number indexes these button names and the
        // group titles below.
        const char* radios[] = {"rCTCSS", "rDCSN", "rDCSI"};
        picker.findChild<QRadioButton*>(radios[page])->click();
        QVERIFY(picker.Page(page)->isVisibleTo(&picker));
        QCOMPARE(picker.findChild<QGroupBox*>("gbList")->title(),
                 QString(QStringList{"CTCSS", "DCS-N", "DCS-I"}[page]));
        // ChooseCell acts as a choice of the cell at that row and column of the page's grid.
        // Result then holds the value text, or stays empty for an index or letter cell.
        picker.ChooseCell(picker.Page(page), row, column);
        QCOMPARE(picker.Result(), result);
        QCOMPARE(picker.isVisible(), !closes);
    }

    void tonePickerWithTheKeyboardAlone() {
        TempHome home;
        AppContext ctx(home.path());
        {
            TfToneOption picker(ctx);
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker, kHangGuardMs));
            QCOMPARE(QApplication::focusWidget(), picker.Page(0)); // on the first value
            // Down moves from 67.0 to the second row, whose value is 69.3. Left then leaves the
            // value column for that row's index.
            QTest::keyClick(picker.Page(0), Qt::Key_Down);
            QTest::keyClick(picker.Page(0), Qt::Key_Left); // an index: Enter does nothing
            QTest::keyClick(picker.Page(0), Qt::Key_Return);
            QVERIFY(picker.isVisible());
            // Right returns to the value column of the same row, so Return picks 69.3 and closes
            // the picker.
            QTest::keyClick(picker.Page(0), Qt::Key_Right);
            QTest::keyClick(picker.Page(0), Qt::Key_Return);
            QCOMPARE(picker.Result(), QString("69.3"));
            QVERIFY(!picker.isVisible());
        }
        // A second picker, built after the first is gone, checks the radio buttons: arrow keys
        // move the checked button from CTCSS to DCS-N to DCS-I.
        TfToneOption picker(ctx);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, kHangGuardMs));
        auto* ctcss = picker.findChild<QRadioButton*>("rCTCSS");
        ctcss->setFocus();
        QTest::keyClick(ctcss, Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(picker.findChild<QRadioButton*>("rDCSI")->isChecked());
        QVERIFY(picker.Page(2)->isVisibleTo(&picker));
        // Tab leaves the radio group for the grid of the page now shown. That grid's current cell
        // is its first value, D023I.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picker.Page(2));
        QTest::keyClick(picker.Page(2), Qt::Key_Return);
        QCOMPARE(picker.Result(), QString("D023I"));
    }

    // Sizes given in pixels are minimums: at a 14-point font every text is shown whole.
    void textsShowWholeAtAnyFont_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("default font") << 0;
        QTest::newRow("14-point font") << 14;
    }
    void textsShowWholeAtAnyFont() {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        QFont font = before;
        if (points > 0)
            font.setPointSize(points);
        QApplication::setFont(font);
        // QVERIFY and QCOMPARE return from the test on failure, so the guard restores the
        // application font on every path, not only at the end.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        // A text fits when its advance leaves 4 pixels of the column free. For example, in a
        // 60-pixel column the text may be at most 56 pixels wide.
        const auto fits = [](const QFont& f, const QString& text, int width) {
            return QFontMetrics(f).horizontalAdvance(text) <= width - 4;
        };
        TempHome home;
        AppContext ctx(home.path());
        ctx.SelectFirstModel();

        TfToneOption picker(ctx);
        for (int page = 0; page < 3; ++page) {
            QTableWidget* grid = picker.Page(page);
            for (int r = 0; r < grid->rowCount(); ++r) {
                QVERIFY(grid->rowHeight(r) >= QFontMetrics(grid->font()).height());
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QTableWidgetItem* item = grid->item(r, c);
                    // An item's font may set only some attributes. resolve fills the rest from the
                    // grid's font, so the text is measured in the font the cell really draws with.
                    QVERIFY2(fits(item->font().resolve(grid->font()), item->text(),
                                  grid->columnWidth(c)),
                             qPrintable(item->text()));
                }
            }
        }

        ChannelStore store;
        ScriptedPrompter prompter;
        TfChInfo table(ctx, store, prompter);
        table.FormShow();
        // A channel with both a CTCSS and a DCS tone and narrow bandwidth fills every column with
        // text, and each text is measured against its column.
        ChannelValues c;
        c.rx = 438.5;
        c.tx = 438.5;
        c.decodeTone = "100.0";
        c.encodeTone = "D023N";
        c.bandwidth = Bandwidth::Narrow;
        store.SetChannelRow(16, c);
        QTableView* grid = table.Grid();
        const QFont headerFont = grid->horizontalHeader()->font();
        for (int col = 0; col < ChannelStore::kColumns; ++col) {
            const QString caption =
                table.Model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(fits(headerFont, caption, grid->columnWidth(col)), qPrintable(caption));
            // Store columns count from 1 while view columns count from 0, so view column col shows
            // store column col + 1. In the same way, store row 16 is view row 15 below.
            const QString text = store.CellText(16, col + 1);
            QVERIFY2(fits(grid->font(), text, grid->columnWidth(col)), qPrintable(text));
        }
        QVERIFY(grid->rowHeight(15) >= QFontMetrics(grid->font()).height());
        QVERIFY(grid->horizontalHeader()->height() >= QFontMetrics(headerFont).height());

        TfFrmAbout box(ctx);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, kHangGuardMs));
        QCOMPARE(box.Memo()->verticalScrollBar()->value(), 0); // opens on its first line
        QVERIFY(box.Memo()->height() >= 4 * box.Memo()->fontMetrics().lineSpacing());
    }

    void modelDialogShowsModelsAndBands() {
        TempHome home;
        AppContext ctx(home.path());
        ctx.SelectFirstModel();
        {
            TfModel dialog(ctx);
            QCOMPARE(dialog.ModelName(), QString("QX7(UHF)"));
            QCOMPARE(dialog.BandText(), QString("450 - 470MHz"));
            // Choosing the second model refills the band list, here with four bands, and selects
            // 150 - 174MHz.
            dialog.ModelBox()->setCurrentIndex(1);
            QCOMPARE(dialog.BandBox()->count(), 4);
            QCOMPARE(dialog.BandText(), QString("150 - 174MHz"));
        }
        // The stored band text matches none of the model's bands, yet the dialog still opens on
        // one of them.
        SelectBand(ctx.all(), " 27 -  72MHz"); // as after an unknown band code
        TfModel dialog(ctx);
        QCOMPARE(dialog.BandText(), QString("350 - 370MHz"));
    }

    void languageDialogChangesOnlyOnAnotherChoice() {
        TempHome home;
        // Language names come from a bar-separated list. The trailing bar leaves an empty last
        // part, which the dialog does not list.
        home.write("SysInfo.Ini", "[SysInfo]\nLanguage=Chinese|English|\nChinese=中文|英文\n");
        home.write("Chinese.Ini", "[fSetLanguage]\nLanguage.1=Klingon\n");
        AppContext ctx(home.path());
        {
            TfSetLanguage dialog(ctx);
            QCOMPARE(dialog.LanguageBox()->count(), 2); // a bar at the end adds no entry
            QCOMPARE(dialog.LanguageBox()->currentIndex(), 0);
            // Pressing OK on the choice already in effect reports no change.
            dialog.findChild<QPushButton*>("btnOk")->click();
            QVERIFY(!dialog.LanguageChanged());
        }
        TfSetLanguage dialog(ctx);
        dialog.LanguageBox()->setCurrentIndex(1);
        dialog.findChild<QPushButton*>("btnOk")->click();
        QVERIFY(dialog.LanguageChanged());
        // A different choice is written back to the shared context as both an index and a name.
        QCOMPARE(ctx.all().LanguageIndex, 1);
        QCOMPARE(ctx.all().LanguageName, QString("English"));
    }

    void aboutBoxIsAlwaysTranslated() {
        TempHome home;
        home.write("Chinese.Ini",
                   "[fFrmAbout]\nfFrmAbout.Caption=Ignored\nLabel1.Caption=Line one\n"
                   "Label5.Caption=Seven\nLabel6.Caption=Eight\n"
                   "Label7.Caption=Nine\n");
        AppContext ctx(home.path()); // index 0: the about box is translated all the same
        TfFrmAbout box(ctx);
        // The caption given in the translation is not used: the title stays QX7.
        QCOMPARE(box.windowTitle(), QString("QX7"));
        QCOMPARE(box.findChild<QLabel*>("Label1")->text(), QString("Line one"));
        // Label2 has no entry in the file, so it keeps its own text.
        QCOMPARE(box.findChild<QLabel*>("Label2")->text(), QString("2"));
        // The memo holds Label5 and Label6, then a blank line, then Label7.
        QCOMPARE(box.Memo()->toPlainText().split('\n'),
                 QStringList({"Seven", "Eight", "", "Nine"}));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, kHangGuardMs));
        QTest::mouseClick(box.findChild<QLabel*>("ImApp"), Qt::LeftButton);
        QTest::mouseClick(box.Memo()->viewport(), Qt::LeftButton);
        QVERIFY(box.isVisible()); // the icon and the memo do nothing
        // Only a click on Label2 closes the box.
        QTest::mouseClick(box.findChild<QLabel*>("Label2"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }
};

QX7_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
