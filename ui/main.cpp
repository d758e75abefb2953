// SPDX-License-Identifier: GPL-3.0-or-later
// qx7: the window program.

#include "base/IniFile.h"
#include "base/MessageText.h"
#include "document/AppContext.h"
#include "document/Settings.h"
#include "shell/Artwork.h"
#include "shell/TfMainFrm.h"
#include "widgets/MessageBoxPrompter.h"
#include "widgets/QtFileDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

// Only the environment is checked: any one of these variables being non-empty counts as a display,
// even if the display itself cannot be reached.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString optionValue(int argc, char** argv, const char* option) {
    // The bound i + 1 < argc means an option given last, with no value after it, gives empty. The
    // first match wins; for example, "--home /opt/qx7" gives "/opt/qx7".
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], option) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// This reads the VmRSS line of /proc/self/status; for example, "VmRSS:    51234 kB" gives 51234.
// The result is -1 when the file cannot be opened or has no such line.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Only exact matches count, and anywhere among the arguments, so an option's value spelled like an
// option also matches.
bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], option) == 0)
            return true;
    return false;
}

// The data file among the arguments Qt left: the first that is no option or option value.
QString fileArgument(const QStringList& arguments) {
    // Index 0 is the program name. The word after --home is skipped as its value; for example,
    // "qx7 --home dir a.dat" gives a.dat.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--home"))
            ++i;
        else if (!arguments[i].startsWith(u'-'))
            return arguments[i];
    }
    return {};
}

// Where the program found its files: what an installation can be checked by.
int printVersion(int argc, char** argv) {
    // A QCoreApplication is enough here, so --version works with no display.
    QCoreApplication app(argc, argv);
    const AppContext ctx(ResolveAppDir(optionValue(argc, argv, "--home")));
    const TALL& all = ctx.all();
    QStringList languages;
    // The language names come from the settings' bar-separated Language list, "Chinese|English" by
    // default. Only those whose Name.Ini file exists in AppDir are listed.
    for (const QString& name :
         SplitBarList(IniFile(SettingsReadPath(all))
                          .value(kSettingsSection, "Language", QStringLiteral("Chinese|English"))))
        if (QFileInfo::exists(all.AppDir + name + QStringLiteral(".Ini")))
            languages << all.AppDir + name + QStringLiteral(".Ini");
    std::printf("qx7 %s\nfiles: %s\nsettings: %s\nlanguage files: %s\n", QX7_VERSION,
                qPrintable(all.AppDir), qPrintable(all.SettingsFile),
                qPrintable(languages.isEmpty() ? QStringLiteral("none") : languages.join(", ")));
    // The serial port root is printed only when it is not the file-system root.
    if (all.SystemRoot != QLatin1String("/"))
        std::printf("serial ports looked at under: %s\n", qPrintable(all.SystemRoot));
    return 0;
}

int printUsage() {
    std::printf("qx7 %s: the QX7 programming tool for UHF and VHF handheld radios\n\n"
                "Usage: qx7 [--home DIR] [FILE.dat]\n\n"
                "Opens FILE.dat when it is given.\n"
                "  --home DIR  the folder of SysInfo.Ini and the language files (or QX7_HOME)\n"
                "  --version   print the version and where the program finds its files\n"
                "  --help      print this text\n"
                "qx7-cli does the same from the command line: run qx7-cli help.\n",
                QX7_VERSION);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Help comes before any other check, so it prints even with arguments that would be refused
    // below.
    if (hasOption(argc, argv, "--help") || hasOption(argc, argv, "-h"))
        return printUsage();
    // An argument not KeptExactly ends the program with code 1 before Qt sees any argument.
    for (int i = 1; i < argc; ++i)
        if (!MessageText::KeptExactly(argv[i])) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(MessageText::NotKeptExactly(QStringLiteral("qx7"), argv[i])));
            return 1;
        }
    if (const QString home = optionValue(argc, argv, "--home");
        !home.isEmpty() && !QFileInfo(home).isDir()) {
        std::fprintf(stderr,
                     "qx7: --home %s is not a folder; name the folder of SysInfo.Ini and "
                     "the language files.\n",
                     qPrintable(MessageText::Path(home)));
        return 1;
    }
    // --version is answered before the display check, so it needs no desktop.
    if (hasOption(argc, argv, "--version"))
        return printVersion(argc, argv);
    if (!hasDisplay()) {
        std::fprintf(stderr, "qx7 needs a desktop display: start it on your desktop, or without "
                             "one as \"xvfb-run build/bin/qx7\", or use build/bin/qx7-cli.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX7"));
    QApplication::setWindowIcon(Artwork::AppIcon());

    // The context is built after QApplication exists, and from the same --home value that was
    // checked above.
    AppContext ctx(ResolveAppDir(optionValue(argc, argv, "--home")));
    MessageBoxPrompter prompter(&ctx.all());
    QtFileDialogs dialogs;
    TfMainFrm window(ctx, prompter, dialogs);
    // The prompter and the file dialogs get their parent only once the window exists.
    prompter.SetParent(&window);
    dialogs.SetParent(&window);
    // The size is set before maximising, so un-maximising the window gives 920 by 680.
    window.resize(920, 680); // the size it keeps where nothing maximises it
    window.showMaximized();

    // A data file given to the program (qx7 FILE.dat, or the desktop's "open with") is opened
    // once the window stands, as File > Open would.
    const QString file = fileArgument(QApplication::arguments());
    if (!file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file] { window.OpenFile(file); });

    // The start-up benchmark asks for the time to a shown window and the memory held then.
    if (qEnvironmentVariableIsSet("QX7_STARTUP_PROBE")) {
        // The probe prints the time since main began and the resident memory, then ends the event
        // loop with code 0 on its first turn.
        QTimer::singleShot(0, &window, [&] {
            std::printf("shown %lld ms, resident %ld kB\n",
                        static_cast<long long>(sinceStart.elapsed()), residentKilobytes());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }
    return QApplication::exec();
}
