// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "document/PrintTables.h"
#include "settings/PageBreaks.h"
#include "settings/PrintReport.h"
#include "settings/TfBFunSet.h"
#include "settings/TfChannelCard.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>

// Each private slot is run by Qt Test as one case, and each `_data` slot supplies the rows for the
// slot of the same name. Every case builds its own TempHome with an AppContext, or its own
// RunningProgram, so no settings or codeplug carry over between cases.
class PrintingTest : public QObject {
    Q_OBJECT

    static int pdfPages(const QByteArray& pdf) {
        // Only "/Type /Page" followed by a newline, carriage return or space is counted. The
        // page-tree node "/Type /Pages" therefore never adds to the count, whichever line ending
        // the writer uses.
        return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                                pdf.count("/Type /Page "));
    }

  private slots:
    // Each row pairs a control's object name with the text it must show on a fresh codeplug. The
    // control name is also the row name, so a failure names the control.
    void functionSettingShowsTheDefaults_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const char* rows[][2] = {
            {"cbSQvelch", "5"}, {"cbMonikey", "Monmome"}, {"cbTxTimeout", "180"},
            {"cxScan", "Off"},  {"cxWaveof", "On"},       {"cbVoice", "Chinese"},
            {"cxAlt", "Off"},   {"cxFM", "Turn on"},      {"seVoxLevel", "5"},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1];
    }
    // Besides its own control, every row rechecks the same check boxes. Panel1 is expected
    // disabled because chVoxFun starts unchecked.
    void functionSettingShowsTheDefaults() {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        TempHome home;
        AppContext ctx(home.path());
        TfBFunSet dialog(ctx);
        // Shown takes a C string. The temporary QByteArray from toLatin1 lives until the end of
        // the full expression, so the pointer stays valid for the call.
        QCOMPARE(dialog.Shown(control.toLatin1().constData()), shown);
        QVERIFY(!dialog.Check("chVoxFun")->isChecked());
        QVERIFY(!dialog.findChild<QWidget*>("Panel1")->isEnabled());
        QVERIFY(!dialog.Check("chVoxInhibit")->isChecked());
        for (const char* box : {"cbBattSave", "cbBeepTone", "cbVolhigh", "cbVolLow"})
            QVERIFY(dialog.Check(box)->isChecked());
    }

    void functionSettingStoresOnOkOnly() {
        TempHome home;
        AppContext ctx(home.path());
        ctx.fun().VoxGainLevel = 0;
        ctx.fun().VoxInhibitOnReceive = 1;
        {
            TfBFunSet dialog(ctx);
            QCOMPARE(dialog.Shown("seVoxLevel"), QString("1")); // stored 0 shows as 1
            dialog.findChild<QSpinBox*>("seVoxLevel")->setValue(3);
            dialog.findChild<QComboBox*>("cxScan")->setCurrentIndex(1);
            // Cancel must reject, and the spin box and scan edits made above must not reach
            // ctx.fun().
            dialog.findChild<QPushButton*>("btnCancel")->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected)); // no change of the codeplug
        }
        QCOMPARE(ctx.fun().VoxGainLevel, 0);
        QCOMPARE(ctx.fun().Scan, 0);
        {
            TfBFunSet dialog(ctx);
            // chVoxFun is clicked twice, so VOX ends off while Panel1 still holds the edited
            // level. OK stores that level anyway, and VoxFunction stays 0.
            dialog.Check("chVoxFun")->click();
            QVERIFY(dialog.findChild<QWidget*>("Panel1")->isEnabled());
            dialog.findChild<QSpinBox*>("seVoxLevel")->setValue(3);
            dialog.Check("chVoxFun")->click(); // greyed out again, values kept
            QVERIFY(!dialog.findChild<QWidget*>("Panel1")->isEnabled());
            QCOMPARE(dialog.Shown("seVoxLevel"), QString("3"));
            dialog.findChild<QPushButton*>("btnOk")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted)); // a change of the codeplug
        }
        // The spin box shows one more than the stored value. Stored 0 showed as 1, and the 3 set
        // above is stored as 2.
        QCOMPARE(ctx.fun().VoxGainLevel, 2);
        QCOMPARE(ctx.fun().VoxInhibitOnReceive, 1);
        QCOMPARE(ctx.fun().VoxFunction, 0);

        // A third dialog closed with OK and no edits must leave the TFun equal to this copy,
        // compared with TFun's equality operator.
        const TFun before = ctx.fun();
        TfBFunSet dialog(ctx);
        dialog.findChild<QPushButton*>("btnOk")->click(); // no change: still counts as one
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ctx.fun(), before);
    }

    void valuesBeyondTheListsSurvive() {
        TempHome home;
        AppContext ctx(home.path());
        // These values are outside the dialog's lists or ranges. The combo boxes show them as raw
        // numbers, and an OK without edits must store all four back as they were.
        ctx.fun().SideKey = 4;    // admitted by the range check, missing from the list
        ctx.fun().TxTimeOut = 77; // from a data file, unchecked
        ctx.fun().BatterySave = 2;
        ctx.fun().VoxGainLevel = 9;
        {
            TfBFunSet dialog(ctx);
            QCOMPARE(dialog.Shown("cbMonikey"), QString("4"));
            QCOMPARE(dialog.Shown("cbTxTimeout"), QString("77"));
            dialog.findChild<QPushButton*>("btnOk")->click();
        }
        QCOMPARE(ctx.fun().SideKey, 4);
        QCOMPARE(ctx.fun().TxTimeOut, 77);
        QCOMPARE(ctx.fun().BatterySave, 2);
        QCOMPARE(ctx.fun().VoxGainLevel, 9);
        // Only the controls touched here change. Choosing index 2 stores SideKey 2, and one click
        // of cbBattSave stores BatterySave 1.
        TfBFunSet dialog(ctx);
        dialog.findChild<QComboBox*>("cbMonikey")->setCurrentIndex(2);
        dialog.Check("cbBattSave")->click();
        dialog.findChild<QPushButton*>("btnOk")->click();
        QCOMPARE(ctx.fun().SideKey, 2);
        QCOMPARE(ctx.fun().BatterySave, 1);
    }

    void printTablesFollowTheChannelTable() {
        RunningProgram p;
        // Channels are added as 9 and then 2, yet channel 2's rows come first, so the item rows
        // follow channel number, not the order of entry.
        p.addChannel(9, "455");
        p.addChannel(2, "460");
        p.window->PreparePrintData();
        const PrintTables& t = p.ctx->printTables();
        QCOMPARE(t.Header().size(), 1);
        QCOMPARE(t.Header()[0].Title, QString("QX7"));
        QCOMPARE(t.Header()[0].AField, QString("Model Type: "));
        QCOMPARE(t.Header()[0].AValue, QString("QX7(UHF)"));
        QCOMPARE(t.Header()[0].CValue, QString("450 - 470MHz"));
        QVERIFY(!t.Header()[0].DFiled);
        const auto& items = t.Items();
        // The count is 15 Function Setting rows, 1 heading row for the channel section, and 6 rows
        // per channel. Indices 0–14 are settings, 15 is the heading, 16–21 are channel 2 and 22–27
        // are channel 9.
        QCOMPARE(items.size(), 15 + 1 + 2 * 6);
        QCOMPARE(items[0].TypeID, 9);
        QCOMPARE(items[0].TypeName, QString("Function Setting"));
        QCOMPARE(items[0].AField, QString("Battery Save"));
        QCOMPARE(items[0].AValue, QStringLiteral("已启动"));
        QCOMPARE(items[4].AField, QString("Squelch level"));
        QCOMPARE(items[4].AValue, QString("5"));
        QCOMPARE(items[12].AValue, QStringLiteral("已关闭")); // VOX Function
        QCOMPARE(items[13].AValue, QString("5"));
        QCOMPARE(items[15].TypeID, 8);
        QCOMPARE(items[15].TypeName, QStringLiteral("信道信息"));
        QVERIFY(items[15].AField.isEmpty());
        QCOMPARE(items[16].AField, QString("Channel No.2"));
        QCOMPARE(items[17].AField, QString("RX Frequency"));
        // The typed "460" is printed with five decimals.
        QCOMPARE(items[17].AValue, QString("460.00000"));
        QCOMPARE(items[17].BField, QString("TX Frequency"));
        QCOMPARE(items[19].AValue, QString("High"));
        QCOMPARE(items[22].AField, QString("Channel No.9"));
        QCOMPARE(items.last().AField, QString("Busy Lockout"));

        p.window->Store().ClearChannel(9);
        // A second preparation rebuilds rather than appends. With channel 9 cleared, the count
        // drops to 15 + 1 + 6 = 22 and there is still one header.
        p.window->PreparePrintData(); // replaces the first preparation
        QCOMPARE(p.ctx->printTables().Items().size(), 15 + 1 + 6);
        QCOMPARE(p.ctx->printTables().Header().size(), 1);
    }

    // Fit measures width with each Chinese character counting 2 and ASCII counting 1. Sixty
    // characters at width 100 keep 50. "a" plus nine Chinese characters uses 1 + 18 = 19, and a
    // tenth would reach 21 > 20, so 10 characters remain.
    void longTextsAreCutToTheColumnWidth() {
        const QString chinese = QString(60, QChar(0x4FE1)); // 信, two bytes each
        QCOMPARE(PrintTables::Fit(chinese, 100).size(), 50);
        QCOMPARE(PrintTables::Fit("a" + chinese, 20), "a" + QString(9, QChar(0x4FE1)));
        QCOMPARE(PrintTables::Fit("short", 20), QString("short"));
        PrintTables t;
        PrintTables::ItemRow row;
        row.TypeName = chinese;
        row.AField = QString(150, 'x');
        // AppendItem fits each column to its own width. TypeName's Chinese text drops to 10
        // characters (20 units), and AField drops to 100 ASCII characters.
        t.AppendItem(row);
        QCOMPARE(t.Items()[0].TypeName.size(), 10);
        QCOMPARE(t.Items()[0].AField.size(), 100);
    }

    void theReportIsAPdfOfTheTables() {
        RunningProgram p;
        p.window->PreparePrintData();
        QVERIFY(PrintReport::WritePdf(p.ctx->printTables(), p.home.file("empty.pdf")));
        for (int row = 1; row <= 16; ++row)
            p.addChannel(row, "460");
        p.window->PreparePrintData();
        QVERIFY(PrintReport::WritePdf(p.ctx->printTables(), p.home.file("full.pdf")));
        const QByteArray empty = ReadFileBytes(p.home.file("empty.pdf"));
        const QByteArray full = ReadFileBytes(p.home.file("full.pdf"));
        QVERIFY(empty.startsWith("%PDF"));
        QVERIFY(pdfPages(empty) >= 1);
        QVERIFY(pdfPages(full) > pdfPages(empty)); // sixteen channels take more pages
        // Sixteen channels are bounded above at 16 pages so that a layout giving a page per row,
        // or more, still fails.
        QVERIFY(pdfPages(full) <= 16);
        // The pages written are the pages of the report.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        auto doc = PrintReport::Build(p.ctx->printTables());
        // The document is sized to the A4 printer's page in points before its text is read,
        // matching how the report is laid out for printing.
        doc->setPageSize(printer.pageRect(QPrinter::Point).size());
        QVERIFY(doc->toPlainText().contains("Channel No.16"));
        QVERIFY(doc->toPlainText().contains(QStringLiteral("信道信息")));
    }

    // On pages of any height, no channel's heading stands alone at a page's foot:
    // its table starts on the next page instead. The same report unguarded
    // leaves some alone on these pages, so the check has something to find.
    void aChannelsHeadingStaysWithItsRows() {
        RunningProgram p;
        for (int row = 1; row <= 16; ++row)
            p.addChannel(row, "460");
        p.window->PreparePrintData();
        const PrintTables& tables = p.ctx->printTables();
        int lonelyUnguarded = 0;
        // The page is 148 mm wide at 15 heights from 90 to 160 mm, so headings fall at many
        // different points of the page's foot.
        for (int height = 90; height <= 160; height += 5) {
            // The PDF goes to an in-memory buffer; only the writer's page geometry is needed for
            // the layout.
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            QPdfWriter writer(&pdf);
            writer.setPageSize(QPageSize(QSizeF(148, height), QPageSize::Millimeter));
            const auto guarded = PrintReport::Build(tables, &writer);
            const auto laidOut = PageBreaks::LaidOut(*guarded, &writer);
            QCOMPARE(PageBreaks::HeadedTables(*laidOut).size(), 16);
            QVERIFY2(PageBreaks::LonelyHeadings(*laidOut).isEmpty(),
                     qPrintable(QString("page height %1 mm").arg(height)));
            lonelyUnguarded += PageBreaks::LonelyHeadings(
                                   *PageBreaks::LaidOut(*PrintReport::Build(tables), &writer))
                                   .size();
            // Every channel is still there, in order.
            QVERIFY(laidOut->toPlainText().indexOf("Channel No.16") >
                    laidOut->toPlainText().indexOf("Channel No.1"));
        }
        // A non-zero unguarded total proves these heights can strand a heading, so the empty
        // guarded lists above are meaningful.
        QVERIFY(lonelyUnguarded > 0);
    }

    // "Save as PDF" offers a name from the data file and says when the file cannot be written.
    void savingAsPdfReportsAFailure() {
        RunningProgram p;
        p.window->Document().SetFileName(p.home.file("plan.dat"));
        const QString refused = p.home.file("no such folder/plan.pdf");
        // The queued names are used one per save, in order. The first is in a missing folder and
        // fails; the second, "plan", must gain the .pdf suffix.
        p.dialogs.saves.enqueue(refused);
        p.dialogs.saves.enqueue(p.home.file("plan"));
        WhenModal([](QWidget* modal) {
            QAction* save = modal->findChild<QAction*>("SavePdf");
            save->trigger(); // refused
            save->trigger(); // written, with the suffix added
            modal->close();
        });
        p.window->Item("V2")->trigger();
        QCOMPARE(p.dialogs.lastKind, FileKind::Pdf);
        // The suggested name is the data file's name with a pdf suffix.
        QCOMPARE(p.dialogs.lastSuggested, p.home.file("plan.pdf"));
        // Only the refused save prompts. Its text starts with the path and a colon, followed by
        // the error.
        QCOMPARE(p.prompter.Log().size(), 1);
        QVERIFY(p.prompter.Log()[0].text.startsWith("Cannot write " + refused + ": "));
        QVERIFY(ReadFileBytes(p.home.file("plan.pdf")).startsWith("%PDF"));

        const Result<void> written = PrintReport::WritePdf(p.ctx->printTables(), refused);
        QVERIFY(!written);
        QVERIFY(written.error().contains(refused));
        // Without a data file the name is the program's.
        p.window->Document().SetFileName(QString());
        // With no file name set, the suggestion falls back to "QX7.pdf".
        QCOMPARE(p.window->Document().SuggestedName("pdf"), QString("QX7.pdf"));
    }

    // File > Print Channel Card: names loaded from a list and typed in, the
    // incident plan saved as PDF, and the names there again the next time.
    void theChannelCardTakesNamesAndSavesThePlan() {
        RunningProgram p;
        p.addChannel(1, "460");
        p.addChannel(3, "461");
        // The list names channels 3 and 9. Channel 9 is not in use, so only the row of channel 3,
        // which is table row 1, receives "Gate".
        p.home.write("club.csv", "Location,Name\r\n3,Gate\r\n9,Nowhere\r\n");
        p.dialogs.opens.enqueue(p.home.file("club.csv"));
        p.dialogs.saves.enqueue(p.home.file("incident"));
        WhenModal([](QWidget* modal) {
            // A failed check leaves no dialog open to hold the test up.
            const auto close = qScopeGuard([modal] {
                if (modal->isVisible())
                    modal->close();
            });
            auto* names = modal->findChild<QTableWidget*>("sgNames");
            QCOMPARE(names->rowCount(), 2); // the channels in use
            modal->findChild<QPushButton*>("btnLoadNames")->click();
            QCOMPARE(names->item(1, 2)->text(), QString("Gate"));
            // Typed into the first channel's name, as a user would.
            names->setFocus();
            // The TRY macro is retried until the dialog is active and focus has actually moved.
            QX7_TRY_VERIFY(names->hasFocus()); // once the dialog is active, on a loaded machine too
            names->setCurrentCell(0, 2);
            QTest::keyClick(names, Qt::Key_F2);
            QWidget* editor = nullptr;
            // F2 opens the cell editor asynchronously, so the test waits until a widget inside the
            // table holds focus before typing into it.
            QX7_TRY_VERIFY((editor = QApplication::focusWidget()) && names->isAncestorOf(editor));
            QTest::keyClicks(editor, "Calling");
            QTest::keyClick(editor, Qt::Key_Return);
            QX7_TRY_COMPARE(names->item(0, 2)->text(),
                            QString("Calling")); // committed after the key
            modal->findChild<QRadioButton*>("rbIcs205")->click();
            modal->findChild<QPushButton*>("btnSavePdf")->click();
        });
        p.window->Item("PrintCard")->trigger();
        QCOMPARE(p.dialogs.lastKind, FileKind::Pdf);
        QVERIFY(p.prompter.Log().isEmpty());
        QProcess text;
        // pdftotext with -layout keeps each table row on one line. simplified() then collapses the
        // column padding, so the regular expressions can use single spaces.
        text.start("pdftotext", {"-layout", p.home.file("incident.pdf"), "-"});
        QVERIFY(text.waitForFinished(kHangGuardMs));
        const QString plan = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(plan.contains("INCIDENT RADIO COMMUNICATIONS PLAN (ICS 205)"), qPrintable(plan));
        QVERIFY2(plan.contains(QRegularExpression("1 Calling 460.00000 W 460.00000 W A")),
                 qPrintable(plan));
        QVERIFY(plan.contains(QRegularExpression("3 Gate 461.00000")));

        // Shared ownership lets the lambda stored by WhenModal hold the result past this scope's
        // copies; the second opening must show the name typed before.
        auto kept = std::make_shared<QString>();
        WhenModal([kept](QWidget* modal) {
            *kept = modal->findChild<QTableWidget*>("sgNames")->item(0, 2)->text();
            modal->close();
        });
        p.window->Item("PrintCard")->trigger();
        QCOMPARE(*kept, QString("Calling"));
    }

    void previewCommandOpensThePreview() {
        RunningProgram p;
        auto seen = WhenModal([](QWidget* modal) { modal->close(); });
        p.window->Item("V2")->trigger();
        QCOMPARE(*seen, QString("PrintPreview"));
        // With no channels, the preview's tables hold the 15 Function Setting rows plus the
        // channel section's heading row.
        QCOMPARE(p.ctx->printTables().Items().size(), 16);
    }
};

// The moc output included below supplies the meta-object code that Q_OBJECT needs for a class
// declared in a .cpp file.
QX7_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
