// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeSystem.h"
#include "QtTestMain.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedPrompter.h"
#include "TestUtil.h"
#include "Waits.h"
#include "channels/ChannelEditing.h"
#include "document/AppContext.h"
#include "shell/TfMainFrm.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

/** QTRY_VERIFY and QTRY_COMPARE that wait for their event until a hang is certain (kHangGuard). */
#define QX7_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kHangGuardMs)
#define QX7_TRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kHangGuardMs)

/** A temporary application directory, optionally with the shipped language files. */
class TempHome {
  public:
    explicit TempHome(bool withLanguageFiles = false) {
        if (withLanguageFiles)
            for (const char* name : {"English.Ini", "Chinese.Ini"})
                QFile::copy(QStringLiteral(QX7_LANG_DIR "/") + name, m_dir.filePath(name));
    }
    QString path() const { return m_dir.path() + '/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        WriteFileBytes(m_dir.filePath(name), bytes);
    }

  private:
    QTemporaryDir m_dir;
};

/**
 * Runs action on the next modal dialog that opens (the command under test
 * blocks in exec() until the action closes it). Returns a flag that tells
 * whether it ran.
 */
inline std::shared_ptr<QString> WhenModal(std::function<void(QWidget*)> action) {
    auto seen = std::make_shared<QString>();
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        *seen = modal->objectName().isEmpty() ? QString("?") : modal->objectName();
        action(modal);
    });
    timer->start();
    return seen;
}

/**
 * A started program in a temporary directory, its main window shown, looking
 * at a system of its own: one without a serial port, unless the test makes one
 * there before (system.SerialPort()).
 */
struct RunningProgram {
    explicit RunningProgram(bool languageFiles = false, const QByteArray& settings = {})
        : home(languageFiles) {
        if (!settings.isEmpty())
            home.write("SysInfo.Ini", settings);
        // The recent files of this program alone.
        qputenv("XDG_STATE_HOME", QFile::encodeName(home.file("state")));
        ctx = std::make_unique<AppContext>(home.path());
        ctx->all().SystemRoot = system.Root();
        window = std::make_unique<TfMainFrm>(*ctx, prompter, dialogs);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get(), kHangGuardMs);
    }
    ~RunningProgram() {
        if (window && window->isVisible()) {
            prompter.Enqueue(Prompt::kYes);
            prompter.Enqueue(Prompt::kNo);
            window->close();
        }
    }
    void addChannel(int row, const char* rx) {
        ChannelEditing::CommitCellText(ctx->channels(), window->Store(), prompter, row,
                                       ChannelStore::ColRx, rx);
    }
    TempHome home;
    FakeSystem system;
    std::unique_ptr<AppContext> ctx;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TfMainFrm> window;
    bool exposed = false;
};
