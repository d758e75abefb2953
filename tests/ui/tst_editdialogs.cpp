// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "channels/ChannelEditing.h"
#include "channels/ChannelStore.h"
#include "channels/TfBBatchEdit.h"
#include "channels/TfBInfoEdit.h"
#include "channels/TfEmbeddedMessage.h"
#include "channels/TfTestFrequency.h"
#include "model/Frequencies.h"
#include "widgets/FrequencyEdit.h"
#include "widgets/ToneComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using Col = ChannelStore::Column;

// Tests of the batch fill, channel edit, test frequency and embedded message dialogs. Each test
// builds a fresh Codeplug, so no test sees another's channels.
class EditDialogsTest : public QObject {
    Q_OBJECT

    struct Codeplug {
        // Bundles a temporary home, a context built on it, a channel store and a prompter whose
        // Log() records each question it is asked.
        TempHome home;
        // Members are built in declaration order, so home exists before ctx is constructed from
        // its path. Moving ctx above home would hand it a member that is not yet built.
        AppContext ctx{home.path()};
        ChannelStore store;
        ScriptedPrompter prompter;
        Codeplug() {
            // Every test starts from the first model and 16 empty rows, which is why the batch
            // expectations list 16 entries per column.
            ctx.SelectFirstModel();
            store.ResetRows(16);
        }
        // Rows count from 1, so the list holds rows 1 to RowCount, one text per row, with an empty
        // text for an unused channel.
        QStringList column(int col) const {
            QStringList texts;
            for (int row = 1; row <= store.RowCount(); ++row)
                texts << store.CellText(row, col);
            return texts;
        }
    };

    /** Types into a numeric edit and confirms with Enter. */
    static void enter(QLineEdit* edit, const QString& text) {
        // Select all followed by Backspace empties the field first, so the typed text replaces the
        // old value instead of being added to it. An empty text leaves the field cleared.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Builds an expected column. For example, stepped(450, 0.025, 3) gives 450, 450.025 and 450.05
    // in formatted form, and a negative step counts down.
    static QStringList stepped(double start, double step, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << FormatFrequency(start + step * i);
        return out;
    }

  private slots:
    void batchRuns_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("rxColumn");
        // step is the cbJg index. Going by the row names and later comments, 0 is 25 kHz, 1 is
        // 12.5 kHz and 2 is 6.25 kHz.
        QTest::addColumn<QStringList>("txColumn");
        QTest::newRow("25.0 ASC") << "450"
                                  << "450" << 0 << false << stepped(450, 0.025, 16)
                                  << stepped(450, 0.025, 16);
        QTest::newRow("25.0 DESC")
            << "450"
            << "450" << 0 << true << stepped(450, -0.025, 16) << stepped(450, -0.025, 16);
        // With TX at 0, the TX column starts at 300, the model's lower limit, while RX starts at
        // 450. Both columns use the 12.5 kHz step.
        QTest::newRow("TX left at 0 starts at the model's lower limit")
            << "450"
            << "0" << 1 << false << stepped(450, 0.0125, 16) << stepped(300, 0.0125, 16);
    }
    void batchRuns() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, step);
        QFETCH(bool, descending);
        QFETCH(QStringList, rxColumn);
        QFETCH(QStringList, txColumn);
        Codeplug c;
        TfBBatchEdit dialog(c.ctx, c.store, c.prompter);
        dialog.findChild<FrequencyEdit*>("eReceive")->SetText(rx);
        dialog.findChild<FrequencyEdit*>("eSend")->SetText(tx);
        dialog.findChild<QComboBox*>("cbJg")->setCurrentIndex(step);
        dialog.findChild<QRadioButton*>(descending ? "rdesc" : "rasc")->setChecked(true);
        // Ok fills all 16 rows with the two runs at once.
        dialog.Ok();
        QCOMPARE(c.column(Col::ColRx), rxColumn);
        QCOMPARE(c.column(Col::ColTx), txColumn);
        // Filled channels take default settings, checked here on channel 16.
        QCOMPARE(c.store.CellText(16, Col::ColDecode), QString("None"));
        QCOMPARE(c.store.CellText(16, Col::ColPower), QString("High"));
        QCOMPARE(c.store.CellText(16, Col::ColScanAdd), QString("No"));
        QVERIFY(dialog.Filled()); // a change of the codeplug
        QVERIFY(c.prompter.Log().isEmpty());
    }

    void batchStepsAndTheUpperLimit() {
        Codeplug c;
        TfBBatchEdit dialog(c.ctx, c.store, c.prompter);
        auto* rx = dialog.findChild<FrequencyEdit*>("eReceive");
        auto* tx = dialog.findChild<FrequencyEdit*>("eSend");
        auto* step = dialog.findChild<QComboBox*>("cbJg");
        rx->SetText("450");
        tx->SetText("450");
        step->setCurrentIndex(2); // 6.25
        dialog.Ok();
        // Channel 2 is one step up: 450 + 0.00625 = 450.00625.
        QCOMPARE(c.store.CellText(2, Col::ColRx), QString("450.00625"));
        step->setCurrentIndex(1); // 12.5
        // Channel 2 now reads 450 + 0.0125.
        dialog.Ok();              // over the 16 channels in use, without a question
        QCOMPARE(c.store.CellText(2, Col::ColRx), QString("450.01250"));
        QVERIFY(c.prompter.Log().isEmpty());

        c.ctx.all().ModelHigh = 470.0; // a model limit of 470 MHz, as an example
        rx->SetText("469.95");
        tx->SetText("469.95");
        step->setCurrentIndex(0);
        dialog.Ok();
        // From 469.95 in 25 kHz steps, the third channel reaches 470. Every later channel, down to
        // channel 16, stays at the limit instead of going past it.
        QCOMPARE(c.column(Col::ColRx).mid(0, 5),
                 QStringList({"469.95000", "469.97500", "470.00000", "470.00000", "470.00000"}));
        QCOMPARE(c.store.CellText(16, Col::ColRx), QString("470.00000"));
    }

    void batchRangeRules() {
        Codeplug c;
        // Channel 1 gets an RX before the dialog opens, to show that a range fill leaves channels
        // outside the range alone. The log is then cleared, so the counts below see only the
        // dialog's prompts.
        ChannelEditing::CommitCellText(c.ctx.channels(), c.store, c.prompter, 1, Col::ColRx, "455");
        c.prompter.ClearLog();
        TfBBatchEdit dialog(c.ctx, c.store, c.prompter);
        // rOne limits the fill to the From to To range and enables the panel holding those fields.
        dialog.findChild<QRadioButton*>("rOne")->setChecked(true);
        QVERIFY(dialog.findChild<QWidget*>("pPd")->isEnabled());
        auto* from = dialog.findChild<QSpinBox*>("seFrom");
        auto* to = dialog.findChild<QSpinBox*>("seTo");
        dialog.findChild<FrequencyEdit*>("eReceive")->SetText("460");
        dialog.findChild<FrequencyEdit*>("eSend")->SetText("465");
        // From 5 above To 3 is refused with one FChBigT prompt, and nothing is filled.
        from->setValue(5);
        to->setValue(3);
        dialog.Ok();
        QCOMPARE(c.prompter.Log().size(), 1);
        QCOMPARE(c.prompter.Log()[0].text, c.ctx.texts().FChBigT);
        QVERIFY(!dialog.Filled());

        // From 3 to 3 fills channel 3 alone: channel 1 keeps 455, and channels 2 and 4 stay empty.
        from->setValue(3);
        dialog.Ok();
        QCOMPARE(c.column(Col::ColRx).mid(0, 4), QStringList({"455.00000", "", "460.00000", ""}));
        QCOMPARE(c.store.CellText(3, Col::ColTx), QString("465.00000"));
        QVERIFY(c.store.IsEditable(10, Col::ColTx)); // every TX cell, in use or not

        // An RX of 700 lies out of range, so ErrRange is shown under the Caution caption and
        // channel 3 keeps 460.
        dialog.findChild<FrequencyEdit*>("eReceive")->SetText("700");
        dialog.Ok();
        QCOMPARE(c.prompter.Log().last().text, c.ctx.texts().ErrRange);
        QCOMPARE(c.prompter.Log().last().caption, c.ctx.texts().Caution);
        QCOMPARE(c.store.CellText(3, Col::ColRx), QString("460.00000"));
        dialog.findChild<FrequencyEdit*>("eReceive")->SetText("abc");
        const int prompts = static_cast<int>(c.prompter.Log().size());
        dialog.Ok(); // not a number: nothing, no prompt
        QCOMPARE(static_cast<int>(c.prompter.Log().size()), prompts);
    }

    // Typed and left with Tab, a new RX is taken and Tab goes on to the same
    // channel's TX: the other fields open as the RX is typed.
    void channelEditTabsFromANewRxToItsTx() {
        Codeplug c;
        TfBInfoEdit dialog(c.ctx, c.store, c.prompter, 4);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, kHangGuardMs));
        // An empty channel shows empty fields, nothing that reads as a frequency.
        for (QLineEdit* field :
             {static_cast<QLineEdit*>(dialog.Receive()), static_cast<QLineEdit*>(dialog.Send())})
            QVERIFY(field->text().isEmpty() && field->placeholderText().isEmpty());
        dialog.Receive()->setFocus();
        QTest::keyClicks(dialog.Receive(), "460.5");
        // Tab both commits the RX to the store and moves the focus to the same channel's TX.
        QTest::keyClick(dialog.Receive(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Send());
        QCOMPARE(c.store.CellText(4, Col::ColRx), QString("460.50000"));
        QTest::keyClicks(dialog.Send(), "465");
        QTest::keyClick(dialog.Send(), Qt::Key_Tab);
        QCOMPARE(c.store.CellText(4, Col::ColTx), QString("465.00000"));
        // Only channel 4 was created; no other channel gained a row.
        for (int row = 1; row <= c.store.RowCount(); ++row)
            if (row != 4) {
                QVERIFY2(!c.store.IsPresent(row), qPrintable(QString::number(row)));
            }
        // A refused entry changes no channel and closes the fields again.
        dialog.findChild<QSpinBox*>("sexd")->setValue(5);
        dialog.Receive()->setFocus();
        QTest::keyClicks(dialog.Receive(), ".");
        // Typing even a lone dot opens the other fields. Return then refuses it, so the channel
        // stays absent and the panel closes.
        QVERIFY(dialog.MainPanel()->isEnabled());
        QTest::keyClick(dialog.Receive(), Qt::Key_Return);
        QVERIFY(!c.store.IsPresent(5));
        QVERIFY(!dialog.MainPanel()->isEnabled());
    }

    void channelEditOnAnEmptyChannel() {
        Codeplug c;
        TfBInfoEdit dialog(c.ctx, c.store, c.prompter, 4);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
        // An empty channel keeps the main panel disabled until an RX is entered.
        QVERIFY(!dialog.MainPanel()->isEnabled());
        QVERIFY(dialog.Receive()->text().isEmpty());
        QVERIFY(!dialog.Wrote());
        enter(dialog.Receive(), "438.5");
        // A new channel's TX starts equal to its RX.
        QCOMPARE(dialog.Send()->text(), QString("438.50000"));
        QVERIFY(dialog.MainPanel()->isEnabled());
        QStringList row;
        // Columns 2 to 10 of the row hold RX and TX, then the defaults a new channel takes.
        for (int col = 2; col <= 10; ++col)
            row << c.store.CellText(4, col);
        QCOMPARE(row, QStringList({"438.50000", "438.50000", "None", "None", "High", "Wide", "No",
                                   "No", "No"}));
        QVERIFY(dialog.Wrote());              // a change of the codeplug
        QCOMPARE(c.prompter.Log().size(), 1); // outside the band 450 - 470MHz

        auto* decode = dialog.findChild<ToneComboBox*>("cbQT");
        auto* encode = dialog.findChild<ToneComboBox*>("cbDQT");
        encode->lineEdit()->selectAll();
        // Text typed into a tone combo is committed on Return in the form the store keeps: D777N
        // for this input, and 67.0 for the 67 typed below.
        QTest::keyClicks(encode->lineEdit(), "D12");
        QTest::keyClick(encode->lineEdit(), Qt::Key_Return);
        QCOMPARE(c.store.CellText(4, Col::ColEncode), QString("D777N"));
        decode->lineEdit()->selectAll();
        QTest::keyClicks(decode->lineEdit(), "67");
        QTest::keyClick(decode->lineEdit(), Qt::Key_Return);
        QCOMPARE(c.store.CellText(4, Col::ColDecode), QString("67.0"));
        // Each click on chfm flips the busy lockout column.
        dialog.findChild<QCheckBox*>("chfm")->click();
        QCOMPARE(c.store.CellText(4, Col::ColBusyLockout), QString("Yes"));

        // Clearing TX removes it from the row and resets the encode tone to None.
        enter(dialog.Send(), "");
        QCOMPARE(c.store.CellText(4, Col::ColTx), QString());
        QCOMPARE(c.store.CellText(4, Col::ColEncode), QString("None"));
        QVERIFY(!c.store.ReadRow(4)->tx);

        // Clearing RX deletes the channel: the row is no longer present, its TX cell is locked and
        // the panel closes.
        enter(dialog.Receive(), "");
        QVERIFY(!c.store.IsPresent(4));
        QVERIFY(!c.store.IsEditable(4, Col::ColTx));
        QVERIFY(!dialog.MainPanel()->isEnabled());
    }

    // Enter commits the field and nothing else: no fill of every channel, no closing.
    void enterCommitsTheFieldOnly() {
        Codeplug c;
        {
            TfBBatchEdit dialog(c.ctx, c.store, c.prompter);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
            // Enter in each frequency field commits that field only. The dialog stays open and no
            // channel is filled, as the empty RX column shows.
            enter(dialog.findChild<FrequencyEdit*>("eReceive"), "450");
            enter(dialog.findChild<FrequencyEdit*>("eSend"), "455");
            QTest::keyClick(dialog.findChild<ToneComboBox*>("cbQT"), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(c.column(Col::ColRx), QStringList(16, ""));
            // No button is default, so Enter pressed in a field never reaches OK.
            for (QPushButton* b : dialog.findChildren<QPushButton*>())
                QVERIFY(!b->isDefault());
            // A button with the focus is pressed by Enter, as by Space.
            auto* ok = dialog.findChild<QPushButton*>("btnOk");
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            // OK fills channel 16 with 450 + 15 × 0.025 = 450.375.
            QCOMPARE(c.store.CellText(16, Col::ColRx), QString("450.37500"));
            QVERIFY(dialog.isVisible()); // OK fills and stays open
        }
        TfBInfoEdit dialog(c.ctx, c.store, c.prompter, 3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
        // In the channel editor too, Enter commits RX and TX and the dialog stays open.
        enter(dialog.Receive(), "460");
        enter(dialog.Send(), "465");
        QVERIFY(dialog.isVisible());
        QCOMPARE(c.store.CellText(3, Col::ColTx), QString("465.00000"));
    }

    // "&From" and "&To" mark access keys that lead to their fields.
    void batchRangeLabelsLeadToTheirFields() {
        Codeplug c;
        TfBBatchEdit dialog(c.ctx, c.store, c.prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
        dialog.findChild<QRadioButton*>("rOne")->setChecked(true);
        // The buddy ties the From label to its spin box, and Alt+T reaches seTo through the To
        // label in the same way.
        QCOMPARE(dialog.findChild<QLabel*>("Label4")->buddy(),
                 dialog.findChild<QSpinBox*>("seFrom"));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QSpinBox*>("seTo"));
    }

    // A field that does not read as a number never reaches the table.
    void channelEditKeepsTheTableOnAnUnreadableField() {
        Codeplug c;
        ChannelValues v;
        v.rx = 451.0;
        v.tx = 456.0;
        // Channel 2 holds 451 and 456, with its other values left at their ChannelValues defaults,
        // among them a busy lockout that reads Yes.
        c.store.SetChannelRow(2, v);
        TfBInfoEdit dialog(c.ctx, c.store, c.prompter, 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
        // A text with two dots is not a number, so ErrRange is shown and the field returns to the
        // stored 451.
        enter(dialog.Receive(), "1.2.3");
        QCOMPARE(c.prompter.Log().last().text, c.ctx.texts().ErrRange);
        QCOMPARE(dialog.Receive()->text(), QString("451.00000")); // shows what the table holds
        QCOMPARE(c.store.CellText(2, Col::ColBusyLockout), QString("Yes"));
        // The refused RX does not block the other fields: the checkbox still writes busy lockout,
        // and RX stays 451.
        dialog.findChild<QCheckBox*>("chfm")->click(); // the other fields still reach it
        QCOMPARE(c.store.CellText(2, Col::ColRx), QString("451.00000"));
        QCOMPARE(c.store.CellText(2, Col::ColBusyLockout), QString("No"));
        dialog.Send()->setFocus();
        dialog.Send()->selectAll();
        dialog.Send()->insert("nan"); // pasted: the key filter lets no letter be typed
        QTest::keyClick(dialog.Send(), Qt::Key_Return);
        // After the refused TX, the next commit of another field keeps the stored 456, and the
        // field shows it again.
        dialog.findChild<QCheckBox*>("chfm")->click();
        QCOMPARE(c.store.CellText(2, Col::ColTx), QString("456.00000"));
        QCOMPARE(dialog.Send()->text(), QString("456.00000"));
    }

    void channelEditMovesWithoutWriting() {
        Codeplug c;
        ChannelValues v;
        v.rx = 451.0;
        v.tx = 456.0;
        v.decodeTone = "D023I";
        v.bandwidth = Bandwidth::Narrow;
        v.beatShift = YesNo::Yes;
        c.store.SetChannelRow(2, v);
        TfBInfoEdit dialog(c.ctx, c.store, c.prompter, 2);
        QCOMPARE(dialog.Receive()->text(), QString("451.00000"));
        QCOMPARE(dialog.findChild<ToneComboBox*>("cbQT")->currentText(), QString("D023I"));
        // The encode tone reads as none because v set only the decode tone.
        QVERIFY(dialog.findChild<ToneComboBox*>("cbDQT")->IsNone());
        QVERIFY(dialog.findChild<QCheckBox*>("chpppy")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox*>("chsmtj")->isChecked()); // value 0: "Yes"
        QCOMPARE(dialog.findChild<QComboBox*>("cbkz")->currentText(), QString("Narrow"));
        QSpinBox* number = dialog.ChannelBox();
        // Moving to the empty channel 5 disables the panel. Moving back to 2 writes nothing, so
        // Wrote stays false and the decode tone is unchanged.
        number->setValue(5);
        QVERIFY(!dialog.MainPanel()->isEnabled());
        number->setValue(2);
        QVERIFY(!dialog.Wrote());
        QCOMPARE(c.store.CellText(2, Col::ColDecode), QString("D023I"));

        // A typed channel number is rounded and clamped, without an error.
        auto* typing = number->findChild<QLineEdit*>();
        // Typed numbers outside 1 to 16 are clamped, 0 to 1 and 99 to 16, and 3.6 rounds to 4.
        for (auto [typed, shown] : {std::pair{"0", 1}, {"99", 16}, {"3.6", 4}}) {
            typing->selectAll();
            QTest::keyClicks(typing, typed);
            QTest::keyClick(typing, Qt::Key_Return);
            QCOMPARE(number->value(), shown);
        }
        // None of these corrections brings up a prompt.
        QVERIFY(c.prompter.Log().isEmpty());
    }

    void testFrequencyWarnsOnlyAfterAnEdit() {
        Codeplug c;
        {
            TfTestFrequency dialog(c.ctx, c.prompter);
            // Grid items count from 0: row 0, column 1 is the first test channel's RX, and the
            // seventh row starts empty.
            QCOMPARE(dialog.Grid()->item(0, 1)->text(), QString("460.05000"));
            QCOMPARE(dialog.Grid()->item(5, 2)->text(), QString("460.40000"));
            QVERIFY(dialog.Grid()->item(6, 1)->text().isEmpty());
            // OK without an edit raises no warning.
            dialog.findChild<QPushButton*>("btnOk")->click();
            QVERIFY(c.prompter.Log().isEmpty());
        }
        {
            TfTestFrequency dialog(c.ctx, c.prompter);
            // CommitCell counts rows and columns from 1, so (7, 2) lands in grid item (6, 1),
            // which RxFreq[6] backs. The value is kept as typed, not moved onto a step.
            dialog.CommitCell(7, 2, "460.0031");
            QCOMPARE(dialog.Grid()->item(6, 1)->text(), QString("460.00310")); // no raster
            // Cancel after an edit warns once with the mismatch text and writes nothing to the
            // context.
            dialog.findChild<QPushButton*>("btnCancel")->click();
            QCOMPARE(c.prompter.Log().size(), 1);
            QVERIFY(c.prompter.Log()[0].text.startsWith("Test Frequency mismatch."));
            QVERIFY(c.ctx.testFre().RxFreq[6].isEmpty()); // Cancel keeps nothing
        }
        {
            TfTestFrequency dialog(c.ctx, c.prompter);
            // Column 3 is TX, so an empty text clears the first TX, and OK then stores it empty.
            dialog.CommitCell(1, 3, "");
            // 700 is refused with ErrRange, so after OK the second RX reads 470.00000, not 700.
            dialog.CommitCell(2, 2, "700");
            QCOMPARE(c.prompter.Log().last().text, c.ctx.texts().ErrRange);
            dialog.findChild<QPushButton*>("btnOk")->click();
            QVERIFY(c.ctx.testFre().TxFreq[0].isEmpty());
            QCOMPARE(c.ctx.testFre().RxFreq[1], QString("470.00000"));
        }
    }

    void embeddedMessageKeepsPlainCharacters() {
        Codeplug c;
        TfEmbeddedMessage dialog(c.ctx);
        dialog.show();
        QLineEdit* line1 = dialog.Line(1);
        // Letters, digits and spaces pass, while the dash, the dots and the exclamation mark are
        // dropped, one key at a time.
        QTest::keyClicks(line1, "HELLO-1.2! x");
        QCOMPARE(line1->text(), QString("HELLO12 x"));
        // A line holds at most 32 characters, so the last 8 of the 40 keys add nothing.
        QTest::keyClicks(dialog.Line(2), QString(40, 'A'));
        QCOMPARE(dialog.Line(2)->text(), QString(32, 'A'));
        // A paste obeys the same rule: a text with another character is refused whole.
        line1->insert(QStringLiteral("-caf\u00e9"));
        QCOMPARE(line1->text(), QString("HELLO12 x"));
        // A paste made only of allowed characters is taken whole.
        line1->insert(QStringLiteral(" 7"));
        QCOMPARE(line1->text(), QString("HELLO12 x 7"));
        // Two backspaces remove the pasted " 7" again before OK.
        line1->backspace();
        line1->backspace();
        dialog.findChild<QPushButton*>("btnOk")->click();
        // OK writes both lines to the message held in the context.
        QCOMPARE(c.ctx.message().Line1, QString("HELLO12 x"));
        QCOMPARE(c.ctx.message().Line2, QString(32, 'A'));
    }
};

QX7_TEST_MAIN(EditDialogsTest)
#include "tst_editdialogs.moc"
