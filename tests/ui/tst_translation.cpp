// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "base/IniFile.h"
#include "base/Sentences.h"
#include "translation/FormTranslator.h"
#include "widgets/MessageBoxPrompter.h"
#include "widgets/Tags.h"
#include "workflow/WorkflowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>

namespace {

/**
 * Whether a text holds an English sentence: two words of letters in a row,
 * outside what a user types (sudo ..., qx7-cli and its options) and the places
 * of arguments.
 */
bool holdsEnglish(QString text) {
    text.remove(QRegularExpression(
        QStringLiteral("sudo [^，。；）\\n]*|qx7-cli( [a-z]+)?|--[a-z-]+|%\\d")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}[ -]+[A-Za-z]{2,}")));
}

bool holdsChinese(const QString& text) {
    return text.contains(
        QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]")));
}

/** Every text a window shows: its title, captions, list entries, menus and column headers. */
QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (auto* w : window->findChildren<QLabel*>())
        texts << w->text();
    for (auto* w : window->findChildren<QAbstractButton*>())
        texts << w->text();
    for (auto* w : window->findChildren<QGroupBox*>())
        texts << w->title();
    for (auto* w : window->findChildren<QComboBox*>())
        for (int i = 0; i < w->count() && w->objectName() != "cbLanguage"; ++i) // their own names
            texts << w->itemText(i);
    for (auto* w : window->findChildren<QTabWidget*>())
        for (int i = 0; i < w->count(); ++i)
            texts << w->tabText(i);
    for (auto* w : window->findChildren<QAction*>())
        texts << w->text();
    for (auto* w : window->findChildren<QHeaderView*>())
        if (w->model() && w->isVisible())
            for (int i = 0; i < w->count(); ++i)
                texts << w->model()->headerData(i, w->orientation()).toString();
    return texts;
}

/** The texts of a language that the check found in the other language, with where. */
QStringList foreign(const QString& where, const QStringList& texts, const QString& language) {
    QStringList found;
    for (const QString& t : texts)
        if (!t.startsWith(u'/') && // a path is the user's
            (language == "Chinese" ? holdsEnglish(t) : holdsChinese(t)))
            found << where + ": " + t.left(80);
    return found;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    /** A small window with one component of every kind. */
    struct Form {
        QWidget window;
        QLabel* label1;
        QLabel* label2;
        QPushButton* ok;
        QComboBox* list;
        QComboBox* data;
        QComboBox* tone;
        QCheckBox* check;
        QRadioButton* radio;
        QGroupBox* group;
        QListWidget* lines;
        QListWidget* dataLines;
        QAction* item;
        QAction* tool;

        Form() {
            window.setObjectName("fTest");
            window.setWindowTitle("Built in");
            label1 = make<QLabel>("Label1", "One");
            label2 = make<QLabel>("Label2", "Two");
            ok = make<QPushButton>("btnOk", "&Ok");
            list = new QComboBox(&window);
            list->setObjectName("cbList");
            list->addItems({"A", "B", "C"});
            list->setCurrentIndex(2);
            data = new QComboBox(&window);
            data->setObjectName("cbData");
            data->addItems({"1", "2"});
            Tags::Set(data, Tags::kNeverTranslate);
            tone = new QComboBox(&window);
            tone->setObjectName("cbTone");
            tone->addItems({"None", "67.0"});
            Tags::Set(tone, Tags::kFirstEntryOnly);
            check = make<QCheckBox>("chBox", "Check");
            radio = make<QRadioButton>("rOne", "Radio");
            group = new QGroupBox("Group", &window);
            group->setObjectName("GroupBox1");
            lines = new QListWidget(&window);
            lines->setObjectName("lbSel");
            lines->addItems({"x", "y"});
            dataLines = new QListWidget(&window);
            dataLines->setObjectName("lbValue");
            dataLines->addItems({"01-67.0-XZ"});
            Tags::Set(dataLines, Tags::kNeverTranslate);
            item = new QAction("&New", &window);
            item->setObjectName("N1");
            tool = new QAction("New", &window);
            tool->setObjectName("tbNew");
            tool->setToolTip("New");
            tool->setProperty("toolButton", true);
        }
        template <class W> W* make(const char* name, const char* text) {
            auto* w = new W(QString::fromLatin1(text), &window);
            w->setObjectName(name);
            return w;
        }
    };

  private slots:
    void translatesEveryKindByItsKeys() {
        TempHome home;
        home.write("Test.Ini", "[FTEST]\nfTest.Caption=Translated\nlabel1.caption=\n"
                               "btnOk.Caption=\"  Go  \"\ncbList.0=Aa\ncbList.2=Cc\ncbData.0=X\n"
                               "cbTone.0=Nothing\ncbTone.1=X\nchBox.Caption=Tick\n"
                               "rOne.Caption=Pick\nGroupBox1.Caption=Box\nlbSel.1=Why\n"
                               "lbValue.0=X\nN1.Caption=&Fresh\ntbNew.Caption=Fresh\n"
                               "tbNew.Hint=Start afresh\nN11.Caption=-\n");
        Form f;
        auto* separator = new QAction(&f.window);
        separator->setObjectName("N11");
        separator->setSeparator(true);
        QVERIFY(TranslateForm(&f.window, home.path(), "Test", true));
        QCOMPARE(f.window.windowTitle(), QString("Translated"));
        QCOMPARE(f.label1->text(), QString());      // present and empty: blanked
        QCOMPARE(f.label2->text(), QString("Two")); // missing: kept
        QCOMPARE(f.ok->text(), QString("  Go  "));  // quotes keep the blanks
        QCOMPARE(f.list->itemText(0), QString("Aa"));
        QCOMPARE(f.list->itemText(1), QString("B"));
        QCOMPARE(f.list->currentIndex(), 2); // the selection stays, now translated
        QCOMPARE(f.list->currentText(), QString("Cc"));
        QCOMPARE(f.data->itemText(0), QString("1"));       // -2: never
        QCOMPARE(f.tone->itemText(0), QString("Nothing")); // -3: entry 0 only
        QCOMPARE(f.tone->itemText(1), QString("67.0"));
        QCOMPARE(Tags::Of(f.tone), Tags::kFirstEntryOnly);
        QCOMPARE(f.check->text(), QString("Tick"));
        QCOMPARE(f.radio->text(), QString("Pick"));
        QCOMPARE(f.group->title(), QString("Box"));
        QCOMPARE(f.lines->item(1)->text(), QString("Why"));
        QCOMPARE(f.dataLines->item(0)->text(), QString("01-67.0-XZ"));
        QCOMPARE(f.item->text(), QString("&Fresh"));
        QCOMPARE(f.tool->toolTip(), QString("Start afresh"));
        QCOMPARE(separator->text(), QString()); // "-" marks a separator, shown as a line
    }

    void itemListFlagOffLeavesComboBoxes() {
        TempHome home;
        home.write("Test.Ini", "[fTest]\ncbList.0=Aa\nlbSel.0=Ex\nLabel2.Caption=Deux\n");
        Form f;
        TranslateForm(&f.window, home.path(), "Test", false);
        QCOMPARE(f.list->itemText(0), QString("A"));
        QCOMPARE(f.lines->item(0)->text(), QString("Ex")); // list boxes do not depend on it
        QCOMPARE(f.label2->text(), QString("Deux"));
    }

    void aMissingFileChangesNothingAndGbkFilesWork() {
        TempHome home;
        Form f;
        TranslateForm(&f.window, home.path(), "Absent", true);
        QCOMPARE(f.window.windowTitle(), QString("Built in"));
        QStringEncoder gbk("GBK");
        home.write("Chinese.Ini",
                   QByteArray(gbk.encode(QStringLiteral("[fTest]\nLabel2.Caption=第二\n"))));
        TranslateForm(&f.window, home.path(), "Chinese", true);
        QCOMPARE(f.label2->text(), QStringLiteral("第二"));
    }

    // Every message the programs have speaks one language: the message texts, the
    // workflow's and the sentences of files, lists and ports, in both language files.
    void everyMessageSpeaksItsLanguage() {
        TempHome home(true);
        for (const QString language : {"English", "Chinese"}) {
            TLanguage texts;
            texts.LoadMessageTexts(home.path(), language);
            QStringList all;
            for (const TLanguage::Key& key : TLanguage::Keys())
                all << texts.*key.member;
            const WorkflowTexts workflow = WorkflowTexts::Load(home.path(), language);
            for (int k = 0; k < WorkflowTexts::kKeyCount; ++k)
                all << workflow[static_cast<WorkflowTexts::Key>(k)];
            const Sentences sentences = Sentences::Load(home.path(), language);
            // Each is the language file's own, not a built-in text standing in for it.
            const IniFile ini(home.file(language + ".Ini"));
            const QString missing = QStringLiteral("\x01");
            for (int k = 0; k < Sentences::kKeyCount; ++k) {
                const auto key = static_cast<Sentences::Key>(k);
                all << sentences[key];
                QVERIFY2(ini.value("Sentences", Sentences::NameOf(key), missing) != missing,
                         Sentences::NameOf(key));
            }
            for (int k = 0; k < WorkflowTexts::kKeyCount; ++k) {
                const auto key = static_cast<WorkflowTexts::Key>(k);
                QVERIFY2(ini.value("Workflow", WorkflowTexts::NameOf(key), missing) != missing,
                         WorkflowTexts::NameOf(key));
            }
            const QStringList found = foreign(language, all, language);
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        }
        Sentences::UseForMessages(Sentences());
    }

    // Every window, opened in a language, shows no text of the other one.
    void everyWindowSpeaksItsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void everyWindowSpeaksItsLanguage() {
        QFETCH(QString, language);
        RunningProgram p(true, "[SysInfo]\nCom=COM1\nLanguage_ID=1\nLanguage=English|" +
                                   language.toLatin1() + "\n");
        p.prompter.SetFallback(Prompt::kNo, Prompt::kCancel);
        QStringList found = foreign("main window", textsOf(p.window.get()), language);
        // Channel Edit, Batch Channel Edit, Function Setting, Model Information,
        // Language File Setup, Communication Port, Read From Radio, Write To Radio,
        // Compare, Test Frequency, Embedded Message, New From Plan, Print Preview,
        // Check Codeplug, Print Channel Card.
        for (const int command : {10, 36, 37, 9, 25, 24, 20, 21, 42, 18, 19, 54, 8, 55, 56}) {
            const auto seen = WhenModal([&](QWidget* dialog) {
                found << foreign(dialog->objectName(), textsOf(dialog), language);
                dialog->close();
            });
            p.window->RunCommand(command);
            QX7_TRY_VERIFY(!seen->isEmpty());
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Qt's own texts (file dialogs, shortcut names, a bare message box) speak the
    // windows' language and follow a change of it; the program's message boxes
    // speak the messages' language, whatever the windows speak.
    void theToolkitSpeaksTheWindowsLanguageAndMessageBoxesTheMessages() {
        QCOMPARE(TLanguage::ToolkitLocale("Chinese"), QString("zh_CN"));
        QCOMPARE(TLanguage::ToolkitLocale("English"), QString());
        const auto yesText = [] {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            return box.button(QMessageBox::Yes)->text();
        };
        const auto promptButtons = [](MessageBoxPrompter& prompter) {
            QStringList shown;
            WhenModal([&shown](QWidget* modal) {
                for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                    shown << b->text();
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
            });
            prompter.ShowPrompt("?", "?", Prompt::kYesNo);
            return shown.join('|');
        };
        {
            // The default: English windows, Chinese messages.
            RunningProgram p(true, "[SysInfo]\nLanguage_ID=0\nLanguage=Chinese|English\n");
            QCOMPARE(p.ctx->all().LanguageName, QString("Chinese"));
            QVERIFY(!p.window->Toolkit().Loaded());
            QCOMPARE(yesText(), QString("&Yes"));
            MessageBoxPrompter prompter(&p.ctx->all());
            const QString buttons = promptButtons(prompter);
            QVERIFY2(buttons.contains(QStringLiteral("是")), qPrintable(buttons));
        }
        {
            // English throughout; then 中文 is chosen: the windows opened after it speak it too.
            RunningProgram p(true, "[SysInfo]\nLanguage_ID=1\nLanguage=Chinese|English\n");
            QCOMPARE(yesText(), QString("&Yes"));
            WhenModal([](QWidget* modal) {
                modal->findChild<QComboBox*>("cbLanguage")->setCurrentIndex(0);
                modal->findChild<QPushButton*>("btnOk")->click();
            });
            p.window->RunCommand(25);
            QCOMPARE(p.ctx->all().LanguageName, QString("Chinese"));
            QCOMPARE(p.ctx->all().LanguageIndex, 0);
            QVERIFY(p.window->Toolkit().Loaded());
            QVERIFY2(yesText().contains(QStringLiteral("是")), qPrintable(yesText()));
            QString caption;
            WhenModal([&caption](QWidget* modal) {
                caption = modal->windowTitle();
                modal->close();
            });
            p.window->RunCommand(24); // Communication Port
            QVERIFY2(!caption.contains("Communication"), qPrintable(caption));
        }
        QCOMPARE(yesText(), QString("&Yes")); // nothing is left installed
    }
};

QX7_TEST_MAIN(TranslationTest)
#include "tst_translation.moc"
