// SPDX-License-Identifier: GPL-3.0-or-later
// qx7-sim: a radio on a pseudo-terminal, for trying and testing QX7 without one.

#include "PseudoTerminal.h"
#include "SimulatedRadio.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "document/AppContext.h"
#include "format/DataFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <memory>

namespace {

// Set by the signal handler and polled by the main loop; a volatile sig_atomic_t is the type a
// handler may write.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

// Returns -1 for an option that was not given, which the Faults fields read as off. The given
// counts have already passed countsValid, so toInt meets only valid numbers here.
int intOption(const QCommandLineParser& p, const QCommandLineOption& o) {
    return p.isSet(o) ? p.value(o).toInt() : -1;
}

// Tells a leftover link of an earlier run from anything else: only a link whose target lies under
// the pseudo-terminal directory is replaced.
bool isPseudoTerminal(const QString& device) {
    return device.startsWith(QLatin1String("/dev/pts/"));
}

void fail(const QString& sentence) {
    std::fprintf(stderr, "qx7-sim: %s\n", sentence.toLocal8Bit().constData());
}

/** Whether every count given is a whole number from least up; says which is not. */
bool countsValid(const QCommandLineParser& p,
                 std::initializer_list<std::pair<const QCommandLineOption*, int>> counts) {
    // Options that were not given are skipped. The first bad value prints one message and stops
    // the check; for example --sessions 0 fails because its least is 1.
    for (const auto& [option, least] : counts) {
        if (!p.isSet(*option))
            continue;
        bool ok = false;
        const int n = p.value(*option).toInt(&ok);
        if (!ok || n < least) {
            fail(QStringLiteral("--%1 takes a whole number from %2 up, not \"%3\".")
                     .arg(option->names().first())
                     .arg(least)
                     .arg(MessageText::Quoted(p.value(*option))));
            return false;
        }
    }
    return true;
}

} // namespace

// Every option is checked before anything is opened, and a bad value exits with status 2. The
// radio and the line are built next, then chunks are relayed between them until a signal, the
// session limit or a hang-up with no replug left.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Answers like a QX7 radio on a pseudo-terminal. Prints the device path of the program's "
        "side as the first line; give that path (or a COM name mapped to it in SysInfo.Ini) to "
        "QX7 as the port.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption model("model", "Model code the radio reports (default 8524).", "CODE",
                                   "8524");
    const QCommandLineOption image("image", "Start from the codeplug of a data file.", "FILE.dat");
    const QCommandLineOption dump("dump", "Write the 0x400-byte image here after each session.",
                                  "FILE");
    const QCommandLineOption link("link", "Make a symbolic link to the device here.", "PATH");
    const QCommandLineOption pace("pace", "Pace every byte at 9600 baud, 11 bits a byte.");
    const QCommandLineOption once("once", "Exit after the first session.");
    const QCommandLineOption sessions(
        "sessions",
        "Exit after N sessions (a radio of a row: 3 for a backup, a write and a verify).", "N");
    const QCommandLineOption silent("silent-after", "Stop answering after N data commands.", "N");
    const QCommandLineOption wrongAck(
        "wrong-ack-after", "Answer acknowledgements with 0x15 after N data commands.", "N");
    const QCommandLineOption hangup(
        "hangup-after", "Close the line, as an unplugged cable, after N data commands.", "N");
    const QCommandLineOption extra("extra-bytes", "Send N more bytes with every answer.", "N");
    const QCommandLineOption stray("stray-byte", "Send a stray byte before the handshake's 0x06.");
    const QCommandLineOption silentAt(
        "silent-at", "Answer nothing from this step on: handshake or identity.", "STEP");
    const QCommandLineOption hangupAt(
        "hangup-at", "Close the line when this step is reached: handshake, identity or end.",
        "STEP");
    const QCommandLineOption replug(
        "replug", "After closing the line, plug in again once: a new pseudo-terminal at the "
                  "--link path, its device printed as a further line.");
    const QCommandLineOption identity("identity", "Report these eight characters as the identity.",
                                      "TEXT");
    const QCommandLineOption storeWrongly(
        "store-wrongly",
        "Store the byte at this image address (0x... or decimal) with its lowest bit flipped "
        "whenever a write gives it, and acknowledge the block all the same.",
        "ADDRESS");
    const QCommandLineOption log("log",
                                 "Write every byte received (\"<\") and sent (\">\") as hex "
                                 "lines to FILE.",
                                 "FILE");
    parser.addOptions({model, image, dump, link, pace, once, sessions, silent, wrongAck, hangup,
                       extra, stray, silentAt, hangupAt, identity, replug, storeWrongly, log});
    // process() itself ends the program for --help, --version or an unknown option.
    parser.process(app);
    if (!countsValid(parser,
                     {{&sessions, 1}, {&silent, 0}, {&wrongAck, 0}, {&hangup, 0}, {&extra, 0}}))
        return 2;
    // The length is checked on the Latin-1 bytes the radio will send.
    if (parser.isSet(identity) && parser.value(identity).toLatin1().size() != 8) {
        fail(QStringLiteral("--identity takes eight characters, not \"%1\".")
                 .arg(MessageText::Quoted(parser.value(identity))));
        return 2;
    }

    SimulatedRadio::Faults faults;
    faults.silentAfter = intOption(parser, silent);
    faults.wrongAckAfter = intOption(parser, wrongAck);
    faults.hangupAfter = intOption(parser, hangup);
    // max turns the -1 of an absent option into no extra bytes.
    faults.extraBytes = std::max(0, intOption(parser, extra));
    faults.strayByte = parser.isSet(stray);
    // This is empty when the option is absent, and an empty identity lets the radio report its
    // own.
    faults.identity = parser.value(identity).toLatin1();
    if (parser.isSet(storeWrongly)) {
        bool ok = false;
        // Base 0 accepts a 0x prefix as hex and plain digits as decimal; 0x3FF is 1023, the last
        // valid address.
        faults.storeWronglyAt = parser.value(storeWrongly).toInt(&ok, 0);
        if (!ok || faults.storeWronglyAt < 0 ||
            faults.storeWronglyAt >= SimulatedRadio::kImageSize) {
            fail(QStringLiteral("--store-wrongly takes an image address from 0 to 0x3FF, not "
                                "\"%1\".")
                     .arg(MessageText::Quoted(parser.value(storeWrongly))));
            return 2;
        }
    }
    // Both step options go through one check. An absent option gives an empty value and leaves its
    // stage at None, and "end" is accepted for --hangup-at only.
    for (const auto& [option, stage] :
         {std::pair{&silentAt, &faults.silentAt}, std::pair{&hangupAt, &faults.hangupAt}}) {
        const QString step = parser.value(*option);
        if (step.isEmpty())
            continue;
        const bool atEnd = option == &hangupAt && step == "end";
        if (step != "handshake" && step != "identity" && !atEnd) {
            fail(QStringLiteral("--%1 takes handshake, identity%2, not \"%3\".")
                     .arg(option->names().first(), option == &hangupAt ? " or end" : "",
                          MessageText::Quoted(step)));
            return 2;
        }
        *stage = atEnd                 ? SimulatedRadio::Stage::End
                 : step == "handshake" ? SimulatedRadio::Stage::Handshake
                                       : SimulatedRadio::Stage::Identity;
    }
    // The radio is built only once every fault has been validated.
    SimulatedRadio radio(parser.value(model), faults);

    if (parser.isSet(image)) {
        // No more than a kilobyte is ever needed: an endless device is read no further.
        const Result<QByteArray> in =
            SafeFile::Read(parser.value(image), SimulatedRadio::kImageSize, true);
        if (!in) {
            fail(in.error());
            return 2;
        }
        // The models known in the application directory decide which data files ImageFromDataFile
        // accepts.
        AppContext ctx(ResolveAppDir());
        const Result<QByteArray> loaded = SimulatedRadio::ImageFromDataFile(*in, ctx.models());
        if (!loaded) {
            fail(loaded.error());
            return 2;
        }
        radio.Image() = *loaded;
    }

    // The line is held by pointer so that a replug can replace it, since PseudoTerminal cannot be
    // copied.
    auto line = std::make_unique<PseudoTerminal>();
    if (!line->IsOpen()) {
        fail(QStringLiteral("cannot open a pseudo-terminal: %1.").arg(line->Error()));
        return 1;
    }
    line->SetPacing(parser.isSet(pace));
    // The link goes only where nothing is, or where a link to a pseudo-terminal
    // lies (one an earlier simulator left); anything else is the user's.
    QString linked; // the device the link names while it is ours
    const auto makeLink = [&] {
        if (!parser.isSet(link))
            return true;
        const QString at = parser.value(link);
        const QFileInfo there(at);
        // A link into the pseudo-terminal directory counts as an earlier run's link and is
        // replaced.
        if (there.isSymLink() && isPseudoTerminal(there.symLinkTarget())) {
            QFile::remove(at);
        } else if (there.exists() || there.isSymLink()) {
            fail(QStringLiteral("%1 is already there and is no link of a simulator; remove it or "
                                "give --link another path.")
                     .arg(MessageText::Path(at)));
            return false;
        }
        if (QFile device(line->SlavePath()); !device.link(at)) {
            fail(QStringLiteral("cannot make the link %1: %2.")
                     .arg(MessageText::Path(at), device.errorString()));
            return false;
        }
        // The device is recorded only once the link exists, so removeLink never deletes a link
        // this run did not make.
        linked = line->SlavePath();
        return true;
    };
    // Only the link it made, still naming its device, is removed.
    const auto removeLink = [&] {
        if (linked.isEmpty())
            return;
        const QFileInfo there(parser.value(link));
        // A link that now names something else is left alone.
        if (there.isSymLink() && there.symLinkTarget() == linked)
            QFile::remove(parser.value(link));
        linked.clear();
    };
    if (!makeLink())
        return 2;
    // The device path is written first and flushed, so a caller reading the pipe gets it before
    // any session starts.
    std::printf("%s\n", line->SlavePath().toLocal8Bit().constData());
    std::fflush(stdout);

    // With no --log the name is empty and the file is never opened, so logBytes writes nothing.
    QFile byteLog(parser.value(log));
    if (parser.isSet(log) && !byteLog.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QStringLiteral("cannot write the log %1: %2.")
                 .arg(MessageText::Path(byteLog.fileName()), byteLog.errorString()));
        return 2;
    }
    // Each entry is the direction mark and then the bytes in uppercase hex. Each is flushed at
    // once, so the log holds every entry written so far even if the process is killed.
    const auto logBytes = [&byteLog](char direction, const QByteArray& bytes) {
        if (!byteLog.isOpen() || bytes.isEmpty())
            return;
        byteLog.write(direction + (' ' + bytes.toHex(' ').toUpper()) + '\n');
        byteLog.flush();
    };

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    bool replugs = parser.isSet(replug);
    // --once takes precedence over --sessions. Without either, lastSession is -1, the count never
    // equals it, and only a signal or a hang-up ends the loop.
    const int lastSession = parser.isSet(once) ? 1 : intOption(parser, sessions);
    int sessionsEnded = 0;
    while (!g_stop) {
        // The 200 ms timeout lets the loop see g_stop between reads.
        const QByteArray in = line->Read(200);
        if (in.isEmpty())
            continue;
        logBytes('<', in);
        const SimulatedRadio::Reply reply = radio.Receive(in);
        // On a hang-up the reply is dropped unsent, and the line is closed instead.
        if (!reply.hangup) {
            line->Write(reply.bytes);
            logBytes('>', reply.bytes);
        }
        // The dump is written at each E, before a hang-up at End closes the line, so the image is
        // saved in both cases.
        if (reply.sessionEnded && parser.isSet(dump)) {
            if (const Result<void> written = SafeFile::Write(parser.value(dump), radio.Image());
                !written)
                fail(written.error());
        }
        if (reply.hangup) {
            line->HangUp();
            // exchange clears the flag, so only the first hang-up replugs; a second one ends the
            // loop.
            if (!std::exchange(replugs, false))
                break;
            // The cable is plugged in again: a new device, which the link names.
            removeLink();
            line = std::make_unique<PseudoTerminal>();
            line->SetPacing(parser.isSet(pace));
            // Replug clears the hang-up faults, so the new line is not dropped again by the same
            // rule.
            radio.Replug();
            if (!line->IsOpen() || !makeLink())
                break;
            std::printf("%s\n", line->SlavePath().toLocal8Bit().constData());
            std::fflush(stdout);
            // A session cut short by a hang-up never reaches the session count below.
            continue;
        }
        if (reply.sessionEnded && ++sessionsEnded == lastSession)
            break;
    }
    // Every way out of the loop ends here and removes the link if this run made it.
    removeLink();
    return 0;
}
