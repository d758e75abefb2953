// SPDX-License-Identifier: GPL-3.0-or-later
// The read, write and port dialogs against qx7-sim on a pseudo-terminal, the
// only serial port of a system laid out for the test: /dev/ttyUSB0, COM101.

#include "CodeplugBuilder.h"
#include "FaultCases.h"
#include "SimulatedRadio.h"
#include "SimulatorProcess.h"
#include "UiFixture.h"
#include "base/Sentences.h"
#include "channels/ChannelEditing.h"
#include "channels/TfChInfo.h"
#include "document/CodeplugDiff.h"
#include "format/DataFile.h"
#include "image/MemoryMap.h"
#include "link/SessionDialog.h"
#include "link/TfReadRadio.h"
#include "link/TfSetPort.h"
#include "link/TfWriteRadio.h"
#include "port/PortNames.h"
#include "port/RadioPort.h"
#include "port/SessionDriver.h"
#include "shell/TfCompare.h"
#include "shell/TfMainFrm.h"
#include "workflow/BackupFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Col = ChannelStore::Column;

namespace {

/**
 * qx7-sim with the given options behind the one serial port of a system of its
 * own. Its link goes when the simulator does: a dialog that opens the port
 * again after a cut line never reaches another test's simulator.
 */
class Simulator {
  public:
    explicit Simulator(const QStringList& args)
        : m_process(QStringLiteral(QX7_SIM), args + QStringList{"--link", m_system.SerialPort()}) {}
    /** The file of the port, the simulator's link. */
    const QString& Port() const { return m_process.Port(); }
    const FakeSystem& System() const { return m_system; }

  private:
    FakeSystem m_system;
    SimulatorProcess m_process;
};

/** The port the program reaches the simulator by, and its device. */
const QString kPort = QStringLiteral("COM101");
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

} // namespace

class RadioDialogsTest : public QObject {
    Q_OBJECT

    struct Program {
        /** safe: the write dialog backs up and verifies, as it does by default. */
        explicit Program(const Simulator& sim, bool safe = false) {
            const QByteArray choices = safe ? "" : "Backup=0\nVerify=0\n";
            home.write("SysInfo.Ini", "[SysInfo]\nCom=" + kPort.toLatin1() + "\n" + choices);
            ctx = std::make_unique<AppContext>(home.path());
            ctx->all().SystemRoot = sim.System().Root();
            window = std::make_unique<TfMainFrm>(*ctx, prompter, dialogs);
            window->show();
        }
        /** Runs command tag: presses OK in its dialog, closes it once done() holds. */
        void run(int tag, std::function<bool()> done, bool pressOk = true) {
            WhenModal([done, pressOk](QWidget* modal) {
                if (pressOk)
                    modal->findChild<QPushButton*>("btnOk")->click();
                CloseWhen(modal, done);
            });
            window->RunCommand(tag);
        }
        bool asked(const QString& text) const { return !question(text).isEmpty(); }
        /** The first prompt whose text starts with start; empty when none did. */
        QString question(const QString& start) const {
            for (const auto& a : prompter.Log())
                if (a.text.startsWith(start))
                    return a.text;
            return {};
        }
        TempHome home;
        std::unique_ptr<AppContext> ctx;
        ScriptedPrompter prompter;
        ScriptedFileDialogs dialogs;
        std::unique_ptr<TfMainFrm> window;
    };

    /** Closes a dialog once done() holds, looked at as its events go by (or at a hang). */
    static void CloseWhen(QWidget* modal, const std::function<bool()>& done) {
        auto* poll = new QTimer(modal);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(poll, &QTimer::timeout, modal, [modal, done, poll, clock] {
            if (!done() && clock->elapsed() < kHangGuardMs)
                return;
            poll->stop();
            modal->close();
        });
        poll->start(20);
    }

    static QByteArray codeplugFile(const AppContext& ctx) {
        return CodeplugBuilder(ctx)
            .Channel(3, {462.5625, 467.5625, "67.0", "", Power::High, Bandwidth::Wide, YesNo::Yes,
                         YesNo::Yes, YesNo::Yes})
            .Message("QX7 TEST", "")
            .DataFile();
    }

  private slots:
    void init() {
        // The backups and the log of the safe writes go to this test's own folder.
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_data->filePath("state")));
    }

    // Faults end with their prompt, no session or timer left running, the port
    // free at once after the dialog closes, and after a failed read the
    // codeplug in memory as it was.
    // The whole fault table runs against the write workflow and the session on a
    // virtual line; here a few cases show the dialogs end as they do.
    void faultsLeaveNothingRunning_data() {
        QTest::addColumn<int>("row");
        const QList<QByteArray> smoke{"read_silent_at_identity", "read_cut_during_channels",
                                      "write_wrong_ack", "write_other_model"};
        for (int i = 0; i < static_cast<int>(std::size(kFaults)); ++i)
            if (smoke.contains(kFaults[i].name))
                QTest::newRow(kFaults[i].name) << i;
    }
    void faultsLeaveNothingRunning() {
        QFETCH(int, row);
        const Fault& f = kFaults[row];
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        QStringList sim{"--image", files.file("radio.dat")};
        for (const char* a : f.sim)
            sim << QString::fromLatin1(a);
        Simulator radio(sim);
        Program p(radio);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 5,
                                       Col::ColRx, "455");
        const Codeplug before = p.window->Document().Capture();
        const QString text = KeyText(p.ctx->texts(), f.message);
        bool activeAtPrompt = true;
        WhenModal([&](QWidget* modal) {
            modal->findChild<QPushButton*>("btnOk")->click();
            CloseWhen(modal, [&, modal] {
                if (!p.asked(text))
                    return false;
                activeAtPrompt = qobject_cast<SessionDialog*>(modal)->SessionActive();
                return true;
            });
        });
        p.window->RunCommand(f.read ? 20 : 21);

        QStringList shown;
        for (const auto& a : p.prompter.Log())
            shown << a.text;
        QVERIFY2(p.asked(text), qPrintable("shown instead: " + shown.join(" | ")));
        for (const auto& a : p.prompter.Log())
            if (a.text == text)
                QCOMPARE(a.kind, f.kind);
        QVERIFY2(!activeAtPrompt, "a session or timer still ran after the failure");
        // Unless the radio hung up and took the line along, the port is free at once.
        if (!f.cut()) {
            RadioPort port;
            QVERIFY(port.OpenFor(kPort, PortNames(p.ctx->all()), false, WorkflowTexts()));
        }
        const Codeplug after = p.window->Document().Capture();
        QVERIFY(after.channels == before.channels);
        QVERIFY(after.fun == before.fun);
        QCOMPARE(after.message.Line1, before.message.Line1);
        QCOMPARE(after.modelCode, before.modelCode);
        QCOMPARE(after.bandText, before.bandText);
    }

    void aReadFillsTheGridAndSetsChanged() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat")});
        Program p(sim);
        p.window->Document().SetFileName("/tmp/old.dat");
        p.run(20, [&p] { return p.asked(p.ctx->texts().ReadOk); });
        QVERIFY(p.asked(p.ctx->texts().ReadOk));
        const ChannelStore& s = p.window->Store();
        QCOMPARE(s.CellText(3, Col::ColRx), QString("462.56250"));
        QCOMPARE(s.CellText(3, Col::ColDecode), QString("67.0"));
        QVERIFY(p.window->Document().Unsaved());
        QCOMPARE(p.ctx->message().Line1, QString("QX7 TEST"));
        QCOMPARE(p.window->Document().FileName(), QString());
        QCOMPARE(p.window->windowTitle(), QString("QX7*")); // unsaved changes
    }

    void aCablePluggedInAgainIsReadByTheRestart() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat"), "--hangup-after", "3", "--replug"});
        Program p(sim);
        p.run(20, [&p] { return p.asked(p.ctx->texts().ReadOk); });
        QVERIFY(p.asked(p.ctx->texts().ReadOk));
        QVERIFY(!p.asked(p.ctx->texts().ComError));
        QVERIFY(!p.asked(p.ctx->texts().LPortError));
        QCOMPARE(p.window->Store().CellText(3, Col::ColRx), QString("462.56250"));
    }

    void aWriteMatchesTheSavedFileRecordForRecord() {
        TempHome files;
        Simulator sim({"--dump", files.file("dump.bin")});
        Program p(sim);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 1,
                                       Col::ColRx, "455");
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 16,
                                       Col::ColRx, "469.99375");
        p.ctx->message().Line2 = "HELLO";
        p.window->Document().SetFileName(files.file("saved.dat"));
        QVERIFY(p.window->Document().SaveDataFile());
        p.run(21, [&p] { return p.asked(p.ctx->texts().WriteOk); });
        QVERIFY(p.asked(p.ctx->texts().WriteOk));
        QVERIFY(!p.window->Document().Unsaved()); // a write leaves it alone
        QCOMPARE(ReadFileBytes(files.file("dump.bin")),
                 *SimulatedRadio::ImageFromDataFile(ReadFileBytes(files.file("saved.dat")),
                                                    p.ctx->models()));
    }

    // The rules of radio services the codeplug breaks are asked about once,
    // before the first session; No, the default, writes nothing.
    void aCodeplugThatBreaksARuleIsWrittenOnlyAfterYes() {
        TempHome files;
        Simulator sim({"--dump", files.file("dump.bin"), "--log", files.file("radio.log")});
        Program p(sim);
        QDir().mkpath(p.home.file("services"));
        QVERIFY(QFile::copy(QStringLiteral(QX7_SERVICES_DIR "/PMR446.rules"),
                            p.home.file("services/PMR446.rules")));
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 2,
                                       Col::ColRx, "446.00625"); // High and Wide
        const QString question = Say(Sentences::CheckWriteAnyway, {"2"});
        p.prompter.ClearLog();
        p.prompter.Enqueue(Prompt::kNo);
        p.run(21, [&p, question] { return p.asked(question); });
        QCOMPARE(p.prompter.Log().size(), 1);
        QCOMPARE(p.prompter.Log()[0].kind, int(Prompt::kYesNoDefaultNo));
        QCOMPARE(p.prompter.Log()[0].details,
                 QString("Channel 2: PMR446 allows 0.5 W on channel 1: set TX Power to Low\n"
                         "Channel 2: PMR446 allows narrow only: set W/N to Narrow"));
        QVERIFY(!QFileInfo::exists(files.file("radio.log")) ||
                !ReadFileBytes(files.file("radio.log")).contains("PROGRAM"));

        p.prompter.ClearLog();
        p.prompter.Enqueue(Prompt::kYes);
        p.run(21, [&p] { return p.asked(p.ctx->texts().WriteOk); });
        QVERIFY(p.asked(question)); // asked again for the new write, once
        QVERIFY(p.asked(p.ctx->texts().WriteOk));
        QVERIFY(ReadFileBytes(files.file("dump.bin")).size() > 0);
    }

    void theOtherModelIsWrittenOnlyAfterYes() {
        TempHome files;
        Simulator sim({"--model", "7524", "--dump", files.file("dump.bin"), "--log",
                       files.file("radio.log")});
        Program p(sim);
        p.prompter.Enqueue(Prompt::kNo);
        p.run(21, [&p] { return p.asked(p.ctx->texts().Modforce); });
        p.prompter.ClearLog();
        p.prompter.Enqueue(Prompt::kYes);
        p.run(21, [&p] { return p.asked(p.ctx->texts().WriteOk); });
        QVERIFY(p.asked(p.ctx->texts().WriteOk));
        QCOMPARE(ReadFileBytes(files.file("dump.bin")).mid(0x3D3, 4), QByteArray("4258"));
        // After No nothing was written: the radio met the first block only after the second
        // handshake (it has answered every block, so its log holds them all).
        const QByteArray received = LoggedBytes(ReadFileBytes(files.file("radio.log")), '<');
        const qsizetype second = received.indexOf("PROGRAM", received.indexOf("PROGRAM") + 1);
        QVERIFY(second > 0);
        QCOMPARE(received.indexOf(QByteArray("\x57\x00\x00\x08", 4)),
                 received.indexOf(QByteArray("\x57\x00\x00\x08", 4), second));
    }

    void aSilentRadioLeavesTheCodeplugAlone() {
        Simulator sim({"--silent-after", "10"});
        Program p(sim);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 2,
                                       Col::ColRx, "460");
        p.window->Document().ResetHistory();
        p.prompter.ClearLog();
        p.prompter.Enqueue(Prompt::kRetry);
        p.prompter.Enqueue(Prompt::kCancel);
        int questions = 0;
        p.run(20, [&] {
            questions = 0;
            for (const auto& a : p.prompter.Log())
                questions += a.kind == Prompt::kRetryCancel ? 1 : 0;
            return questions == 2;
        });
        QCOMPARE(questions, 2);
        QVERIFY(!p.asked(p.ctx->texts().ReadOk));
        QCOMPARE(p.window->Store().CellText(2, Col::ColRx), QString("460.00000"));
        QVERIFY(!p.window->Document().Unsaved());
        QCOMPARE(p.ctx->all().ModelCode, QString("8524"));
    }

    void aPortThatDoesNotExist() {
        Simulator sim({});
        Program p(sim);
        p.ctx->all().PortName = "COM250"; // /dev/ttyACM49: the system has none
        p.run(
            20, [&p] { return p.asked(p.ctx->texts().LPortError); }, false);
        QVERIFY(p.asked(p.ctx->texts().LPortError));
        // The write dialog closes itself 300 ms after the failed opening.
        p.prompter.ClearLog();
        QElapsedTimer clock;
        clock.start();
        p.window->RunCommand(21);
        QVERIFY(p.asked(p.ctx->texts().LPortError));
        QVERIFY(clock.elapsed() >= 300);
    }

    void portDialogStoresTheComName() {
        Simulator sim({});
        Program p(sim);
        TfSetPort dialog(*p.ctx, p.prompter);
        QComboBox* box = dialog.PortBox();
        QCOMPARE(box->count(), 1); // the system's only port
        QCOMPARE(box->itemText(0), kPort + "    " + kDevice);
        QCOMPARE(box->currentData().toString(), kPort);
        // Diagnose... tells what stands in a cable's way on the system looked at.
        dialog.findChild<QPushButton*>("btnDiagnose")->click();
        QCOMPARE(p.prompter.Log().size(), 1);
        QCOMPARE(p.prompter.Log()[0].caption, QString("Diagnose"));
        QVERIFY2(p.prompter.Log()[0].text.startsWith("USB serial ports:\n  " + kPort + "  " +
                                                     kDevice + "\n"),
                 qPrintable(p.prompter.Log()[0].text));
        dialog.findChild<QPushButton*>("btnOk")->click();
        QCOMPARE(p.ctx->all().PortName, kPort);
        // A cable another program holds is shown with who holds it, and cannot be
        // chosen, even when it is the port of the settings.
        sim.System().SerialPort("ttyUSB1");
        sim.System().Write("/dev/ttyUSB1", "");
        sim.System().Process(812, "minicom", "/dev/ttyUSB1");
        p.ctx->all().PortName = "COM102";
        TfSetPort again(*p.ctx, p.prompter);
        QComboBox* ports = again.PortBox();
        QCOMPARE(ports->count(), 2);
        QCOMPARE(ports->itemText(1),
                 QString("COM102    /dev/ttyUSB1    (in use by minicom (pid 812))"));
        QVERIFY(!(ports->model()->flags(ports->model()->index(1, 0)) & Qt::ItemIsEnabled));
        QCOMPARE(ports->currentData().toString(), kPort);
        QTest::keyClick(ports, Qt::Key_Down);
        QCOMPARE(ports->currentData().toString(), kPort);
        again.findChild<QPushButton*>("btnOk")->click();
        QCOMPARE(p.ctx->all().PortName, kPort);
        // Cancel changes nothing; the status bar is refreshed all the same.
        p.ctx->all().PortName = "COM3";
        WhenModal([](QWidget* modal) { modal->findChild<QPushButton*>("btnCancel")->click(); });
        p.window->RunCommand(24);
        QCOMPARE(p.ctx->all().PortName, QString("COM3"));
        QCOMPARE(p.window->StatusText(3), QString("Port: COM3"));
    }

    // By default a write backs the radio up, writes, reads it back and says so;
    // the backup is the radio's earlier codeplug and the log holds the three sessions.
    void aSafeWriteKeepsTheRadiosCodeplugAndVerifies() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat"), "--dump", files.file("dump.bin")});
        Program p(sim, true);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 5,
                                       Col::ColRx, "451.125");
        p.window->Document().SetFileName(files.file("saved.dat"));
        QVERIFY(p.window->Document().SaveDataFile());
        const QString verified = "The radio on COM101 was written and verified.";
        QString backup;
        p.dialogs.saves.enqueue(files.file("session.log"));
        p.run(21, [&] {
            if (!p.asked(verified))
                return false;
            auto* write = qobject_cast<TfWriteRadio*>(QApplication::activeModalWidget());
            backup = write->BackupFile();
            write->findChild<QPushButton*>("btnSaveLog")->click();
            return true;
        });
        QVERIFY2(p.asked(verified), qPrintable(p.prompter.Log().value(0).text));
        QVERIFY(!p.asked(p.ctx->texts().WriteOk)); // the end is told once
        QVERIFY(backup.startsWith(m_data->filePath("qx7/backups/8524_")));
        // The radio's codeplug as it was, in a data file of its own time.
        const auto kept = DataFile::Read(backup, p.ctx->models(), p.ctx->bands());
        QVERIFY(kept);
        const auto earlier =
            DataFile::Read(files.file("radio.dat"), p.ctx->models(), p.ctx->bands());
        QVERIFY(CodeplugDiff::Compare(earlier->codeplug, kept->codeplug, FieldNames::English())
                    .empty());
        QCOMPARE(kept->codeplug.channels[2]->rx, 462.5625); // channel 3
        QCOMPARE(ReadFileBytes(files.file("dump.bin")),
                 *SimulatedRadio::ImageFromDataFile(ReadFileBytes(files.file("saved.dat")),
                                                    p.ctx->models()));
        const QString text = QString::fromUtf8(ReadFileBytes(files.file("session.log")));
        const qsizetype first = text.indexOf(": the backup ==");
        const qsizetype second = text.indexOf("== write session");
        const qsizetype third = text.indexOf(": the verify ==");
        QVERIFY2(first >= 0 && first < second && second < third, qPrintable(text.left(300)));
    }

    // At the first start the windows speak English and the messages Chinese: the
    // write dialog's own line says the end in English, its message box in Chinese.
    void theWriteDialogSpeaksTheWindowsAndItsMessagesTheMessages() {
        Simulator sim({});
        Program p(sim, true);
        for (const char* name : {"English.Ini", "Chinese.Ini"})
            QVERIFY(QFile::copy(QStringLiteral(QX7_LANG_DIR "/") + name, p.home.file(name)));
        p.ctx->texts().LoadMessageTexts(p.home.path(), p.ctx->all().LanguageName);
        QCOMPARE(p.ctx->all().LanguageName, QString("Chinese"));
        QVERIFY(!p.ctx->all().WindowsTranslated());
        const QString verified = QStringLiteral("COM101 上的对讲机已写入并校验无误。");
        QString status;
        p.run(21, [&] {
            if (!p.asked(verified))
                return false;
            status = QApplication::activeModalWidget()->findChild<QLabel*>("lStatus")->text();
            return true;
        });
        QVERIFY2(p.asked(verified), qPrintable(p.prompter.Log().value(0).text));
        QCOMPARE(status, QString("Radio 1: verified."));
        Sentences::UseForMessages(Sentences());
    }

    // A row of radios: after the first is written and verified, Enter on "Write
    // the Next Radio" writes the next with the same steps; each goes into the log.
    void aRowOfRadiosFromTheWriteDialog() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat")});
        Program p(sim, true);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 5,
                                       Col::ColRx, "451.125");
        const QString verified = "The radio on COM101 was written and verified.";
        const auto count = [&p, &verified] {
            return std::count_if(p.prompter.Log().begin(), p.prompter.Log().end(),
                                 [&](const auto& a) { return a.text.startsWith(verified); });
        };
        int radios = 0;
        QString shown;
        p.run(21, [&] {
            auto* write = qobject_cast<TfWriteRadio*>(QApplication::activeModalWidget());
            auto* next = write->findChild<QPushButton*>("btnNext");
            if (count() == 1 && !write->Busy() && write->Radios() == 1) {
                if (!next->isVisible() || !next->isDefault() || !next->hasFocus())
                    return false; // not yet offered: looked at again
                QTest::keyClick(next, Qt::Key_Return);
            }
            radios = write->Radios();
            shown = write->findChild<QLabel*>("lCount")->text();
            return count() == 2 && radios == 2;
        });
        QCOMPARE(count(), 2);
        QCOMPARE(radios, 2);
        QCOMPARE(shown, QString("2 written, 0 failed, 2 in all."));
        const QStringList log =
            QString::fromUtf8(ReadFileBytes(m_data->filePath("qx7/programmed.csv"))).split("\r\n");
        QCOMPARE(log.size(), 4); // the header, two radios and the end of the last line
        QCOMPARE(log[0], QString("Time,Port,Model,Identity,Backup,Result"));
        for (int i : {1, 2}) {
            QVERIFY2(log[i].contains("," + kPort + " (" + kDevice + "),8524,P8524V10,"),
                     qPrintable(log[i]));
            QVERIFY2(log[i].endsWith(",verified"), qPrintable(log[i]));
            QVERIFY(log[i].contains(m_data->filePath("qx7/backups/8524_")));
        }
        QVERIFY(log[1].section(',', 4, 4) != log[2].section(',', 4, 4)); // a backup each
    }

    // A row of units: "Number the units" opens the unit's fields, which hold
    // still while the row runs; each radio's line 2 carries its unit, the log
    // names it, and a row begun afterwards would go on from the next unit.
    void aRowOfUnitsFromTheWriteDialog() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat"), "--dump", files.file("dump.bin")});
        Program p(sim, true);
        const QString verified = "The radio on COM101 was written and verified.";
        const auto count = [&p, &verified] {
            return std::count_if(p.prompter.Log().begin(), p.prompter.Log().end(),
                                 [&](const auto& a) { return a.text.startsWith(verified); });
        };
        bool started = false;
        bool closedBefore = false;
        bool openAfter = false;
        bool stillDuringRow = false;
        QString shown;
        int firstAfter = 0;
        p.run(
            21,
            [&] {
                auto* write = qobject_cast<TfWriteRadio*>(QApplication::activeModalWidget());
                auto* text = write->findChild<QLineEdit*>("edUnit");
                auto* first = write->findChild<QSpinBox*>("seFirstUnit");
                if (!started) {
                    started = true;
                    closedBefore = !text->isEnabled() && !first->isEnabled();
                    QTest::keyClick(write->findChild<QCheckBox*>("cbUnit"), Qt::Key_Space);
                    openAfter = text->isEnabled() && first->isEnabled();
                    text->setText("UNIT {n:02}");
                    first->setValue(5);
                    write->OkButton()->click();
                    return false;
                }
                stillDuringRow = stillDuringRow || (write->Busy() && !text->isEnabled());
                if (count() == 1 && !write->Busy() && write->Radios() == 1) {
                    auto* next = write->findChild<QPushButton*>("btnNext");
                    if (!next->isVisible() || !next->hasFocus())
                        return false;
                    QTest::keyClick(next, Qt::Key_Return);
                }
                shown = write->findChild<QLabel*>("lStatus")->text();
                firstAfter = first->value();
                return count() == 2 && write->Radios() == 2 && !write->Busy();
            },
            false);
        QVERIFY(closedBefore);
        QVERIFY(openAfter);
        QVERIFY(stillDuringRow);
        QCOMPARE(count(), 2);
        QCOMPARE(shown, QString("Radio 2, unit \"UNIT 06\": verified."));
        QCOMPARE(firstAfter, 7);
        const QStringList log =
            QString::fromUtf8(ReadFileBytes(m_data->filePath("qx7/programmed.csv"))).split("\r\n");
        QCOMPARE(log.size(), 4);
        QCOMPARE(log[0], QString("Time,Port,Model,Identity,Backup,Result,Unit"));
        QVERIFY2(log[1].endsWith(",verified,UNIT 05"), qPrintable(log[1]));
        QVERIFY2(log[2].endsWith(",verified,UNIT 06"), qPrintable(log[2]));
        const int line2 = MemoryMap::ForModel(*p.ctx->models().FindByCode("8524"))
                              .Find(RecordKind::Message, 2)
                              .radioAddress;
        QCOMPARE(ReadFileBytes(files.file("dump.bin")).mid(line2, 8), QByteArray("UNIT 06\xFF"));
    }

    // A radio that stores a block wrongly fails the verify, naming the channel and
    // the field; Yes writes again, No leaves it.
    void aRadioThatStoresWronglyIsNamedAndOffersToWriteAgain() {
        const int address =
            MemoryMap::ForModel(*AppContext(m_data->path()).models().FindByCode("8524"))
                .Find(RecordKind::Channel, 3)
                .radioAddress;
        Simulator sim({"--store-wrongly", QString::number(address)});
        Program p(sim, true);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 3,
                                       Col::ColRx, "438.5");
        const QString mismatch = "After the write the radio on COM101 holds something else";
        p.prompter.Enqueue(Prompt::kYes); // write again
        p.prompter.Enqueue(Prompt::kNo);
        int asked = 0;
        p.run(21, [&] {
            asked = 0;
            for (const auto& a : p.prompter.Log())
                asked += a.text.startsWith(mismatch) ? 1 : 0;
            return asked == 2;
        });
        QCOMPARE(asked, 2);
        const QString question = p.question(mismatch);
        QVERIFY2(question.contains(QStringLiteral("Channel 3 RX Frequency: 438.50000 -> 438.5")),
                 qPrintable(question));
        QVERIFY(question.endsWith("Write it again?"));
        QVERIFY(!p.asked("The radio on COM101 was written and verified."));
    }

    // Esc during the write asks before it stops; stopped, the dialog says what the
    // radio may hold, and the radio is logged first.
    void escapeDuringTheWriteAsksAndTellsWhatTheRadioHolds() {
        Simulator sim({"--pace"}); // at the line's own speed: the write takes a while
        Program p(sim);
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 3,
                                       Col::ColRx, "438.5");
        p.prompter.Enqueue(Prompt::kNo);  // do not stop
        p.prompter.Enqueue(Prompt::kYes); // stop
        bool stillOpen = false;
        WhenModal([&](QWidget* modal) {
            auto* write = qobject_cast<TfWriteRadio*>(modal);
            write->findChild<QPushButton*>("btnOk")->click();
            auto* poll = new QTimer(modal);
            QObject::connect(poll, &QTimer::timeout, modal, [&, write, poll] {
                if (!write->Busy() || write->CurrentStep() != TfWriteRadio::Step::Write ||
                    write->Progress()->value() < 3)
                    return; // into the channels
                poll->stop();
                QTest::keyClick(write, Qt::Key_Escape); // No: the write goes on
                stillOpen = write->isVisible() && write->Busy();
                QTest::keyClick(write, Qt::Key_Escape); // Yes: stopped
            });
            poll->start(5);
        });
        p.window->RunCommand(21);
        QVERIFY(stillOpen);
        QVERIFY(p.asked("Stop the write?"));
        const QString told = p.question("The write did not end:");
        QVERIFY2(told.contains("was stopped during channel"), qPrintable(told));
        QVERIFY(told.contains("the radio may hold part of the new codeplug; write it again"));
        const QString log =
            QString::fromUtf8(ReadFileBytes(m_data->filePath("qx7/programmed.csv")));
        QVERIFY2(log.contains(",stopped: the write left part in the radio"), qPrintable(log));
    }

    // A dialog that goes while its session runs ends the session first: nothing is
    // left to reach a session that has gone.
    void aDialogThatGoesWhileItsSessionRunsEndsItFirst() {
        Simulator sim({"--pace"});
        Program p(sim);
        for (int command : {20, 21}) {
            std::unique_ptr<SessionDialog> dialog;
            if (command == 20)
                dialog = std::make_unique<TfReadRadio>(*p.ctx, p.prompter, p.dialogs);
            else
                dialog = std::make_unique<TfWriteRadio>(
                    *p.ctx, p.prompter, p.dialogs,
                    [&p] { return p.window->Document().RadioRecords(); }, FieldNames::English());
            dialog->show();
            dialog->OkButton()->click();
            QX7_TRY_VERIFY(dialog->Progress()->value() > 2);
            QVERIFY(dialog->SessionActive());
            dialog.reset(); // at once, in the middle of the session
        }
        // The port is free again.
        RadioPort port;
        QVERIFY(port.OpenFor(kPort, PortNames(p.ctx->all()), false, WorkflowTexts()));
    }

    // The two choices are remembered in SysInfo.Ini; with both off the write is
    // the plain write, which tells its own end.
    void theChoicesAreRemembered() {
        Simulator sim({});
        Program p(sim, true);
        p.run(
            21,
            [] {
                auto* modal = QApplication::activeModalWidget();
                modal->findChild<QCheckBox*>("cbBackup")->click();
                modal->findChild<QCheckBox*>("cbVerify")->click();
                return true;
            },
            false);
        QVERIFY(!p.ctx->all().WriteBackup);
        QVERIFY(!p.ctx->all().WriteVerify);
        // In a file of their own: the settings file keeps its described keys only.
        const QString ini = QString::fromUtf8(ReadFileBytes(p.home.file("Choices.ini")));
        QVERIFY2(ini.contains("Backup=0") && ini.contains("Verify=0"), qPrintable(ini));
        QVERIFY(!ReadFileBytes(p.home.file("SysInfo.Ini")).contains("Backup"));
        p.run(21, [&p] { return p.asked(p.ctx->texts().WriteOk); });
        QVERIFY(p.asked(p.ctx->texts().WriteOk));
    }

    // Open Folder makes the backups' folder and, with no program to show it (as
    // here, where no desktop runs), says where it is.
    void openFolderSaysWhereTheBackupsAreWithoutALauncher() {
        Simulator sim({});
        Program p(sim, true);
        p.run(
            21,
            [] {
                QApplication::activeModalWidget()->findChild<QPushButton*>("btnBackups")->click();
                return true;
            },
            false);
        const QString folder = BackupFiles::DefaultFolder();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(folder.startsWith(m_data->path()));
        const QString told = p.question("No program to show folders was found");
        QVERIFY2(told.endsWith("the backups are in " + folder + "."), qPrintable(told));
    }

    // Compare lists the fields in which the window differs from a file and from
    // the radio; choosing a channel's difference makes its cell current.
    void compareWithAFileAndWithTheRadio() {
        TempHome files;
        files.write("radio.dat", codeplugFile(AppContext(files.path())));
        Simulator sim({"--image", files.file("radio.dat")});
        Program p(sim);
        QVERIFY(p.window->Document().OpenDataFile(files.file("radio.dat")));
        ChannelEditing::CommitCellText(p.ctx->channels(), p.window->Store(), p.prompter, 3,
                                       Col::ColRx, "462.6");
        const QString line = QStringLiteral("Channel 3 RX Frequency: 462.60000 -> 462.56250");
        QStringList fromFile, fromRadio;
        QString result;
        bool shownClear = false;
        p.dialogs.opens.enqueue(files.file("radio.dat"));
        WhenModal([&](QWidget* modal) {
            auto* compare = qobject_cast<TfCompare*>(modal);
            compare->findChild<QPushButton*>("btnFile")->click();
            for (int i = 0; i < compare->Differences()->count(); ++i)
                fromFile << compare->Differences()->item(i)->text();
            result = compare->ResultText();
            compare->Differences()->setCurrentRow(0);
            // The cell made current is not under the dialog.
            QTableView* grid = p.window->ChannelTable()->Grid();
            const QRect cell = grid->visualRect(grid->currentIndex());
            shownClear = !compare->frameGeometry().intersects(
                QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
            // The radio: its read dialog over this one, closed once the read is done.
            WhenModal([&p](QWidget* read) {
                read->findChild<QPushButton*>("btnOk")->click();
                CloseWhen(read, [&p] { return p.asked(p.ctx->texts().ReadOk); });
            });
            compare->findChild<QPushButton*>("btnRadio")->click();
            for (int i = 0; i < compare->Differences()->count(); ++i)
                fromRadio << compare->Differences()->item(i)->text();
            compare->close();
        });
        p.window->RunCommand(42);
        QCOMPARE(fromFile, QStringList{line});
        QCOMPARE(result, QString("Differences from radio.dat: 1 (this window -> radio.dat)"));
        QCOMPARE(fromRadio, QStringList{line});
        QVERIFY(shownClear);
        const QModelIndex current = p.window->ChannelTable()->Grid()->currentIndex();
        QCOMPARE(current.row() + 1, 3);
        QCOMPARE(current.column() + 1, int(Col::ColRx));
        // The window's codeplug was not touched.
        QCOMPARE(p.window->Store().CellText(3, Col::ColRx), QString("462.60000"));
    }

  private:
    std::unique_ptr<QTemporaryDir> m_data;
};

QX7_TEST_MAIN(RadioDialogsTest)
#include "tst_radiodialogs.moc"
#include "workflow/WorkflowTexts.h"
