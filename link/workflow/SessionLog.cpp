// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionLog.h"

#include "base/MessageText.h"

#include <memory>

namespace {

// Bytes per log line. Sent and Received split their bytes into chunks of this size, and Bytes pads
// its hex column to fit this many.
constexpr int kBytesPerLine = 16;

// Gives the word used in "no %1 within %2 ms". Only Try and Head reach that text, as "answer" and
// "handshake".
QString timerName(SessionTimer timer) {
    switch (timer) {
    case SessionTimer::Pause:
        return QStringLiteral("pause");
    case SessionTimer::Try:
        return QStringLiteral("answer");
    case SessionTimer::Head:
        return QStringLiteral("handshake");
    case SessionTimer::ReTime:
        return QStringLiteral("restart");
    }
    return {};
}

// An information prompt is logged as OK whatever answer came back. An answer outside the five
// listed is logged as its number.
QString answerName(Prompt::Kind kind, Prompt::Result answer) {
    if (kind == Prompt::kInfo)
        return QStringLiteral("OK");
    switch (answer) {
    case Prompt::kOk:
        return QStringLiteral("OK");
    case Prompt::kCancel:
        return QStringLiteral("Cancel");
    case Prompt::kRetry:
        return QStringLiteral("Retry");
    case Prompt::kYes:
        return QStringLiteral("Yes");
    case Prompt::kNo:
        return QStringLiteral("No");
    }
    return QString::number(answer);
}

QString outcomeName(SessionOutcome outcome) {
    switch (outcome) {
    case SessionOutcome::Completed:
        return QStringLiteral("completed");
    case SessionOutcome::Failed:
        return QStringLiteral("failed");
    case SessionOutcome::Refused:
        return QStringLiteral("refused");
    case SessionOutcome::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

} // namespace

// The hex column is padded on the right to 47 characters (3 × 16 − 1), so the character column
// lines up even for a short last chunk. Bytes outside 0x20..0x7E show as '.'. For example, 02 50
// 52 gives "02 50 52", spaces, then "  .PR".
QString SessionLog::Bytes(const QByteArray& bytes) {
    QString hex;
    QString chars;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.isEmpty())
            hex += ' ';
        hex += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        chars += byte >= 0x20 && byte < 0x7F ? QChar(byte) : QChar('.');
    }
    return QStringLiteral("%1  %2").arg(hex, -3 * kBytesPerLine + 1).arg(chars);
}

SessionLog::SessionLog()
    : m_now([clock = std::make_shared<QElapsedTimer>()] {
          if (!clock->isValid())
              clock->start();
          return clock->elapsed();
      }) {}

SessionLog::SessionLog(std::function<qint64()> now) : m_now(std::move(now)) {}

// Builds the program and version, the ISO date, the command line only when one is given, and the
// port. The lines are joined with line feeds, ending in one, and encoded as UTF-8.
QByteArray SessionLog::Heading(const QString& program, const QDateTime& when,
                               const QStringList& command, const QString& port) {
    QStringList lines{QStringLiteral("%1 %2").arg(program, QLatin1String(QX7_VERSION)),
                      QStringLiteral("date     ") + when.toString(Qt::ISODate)};
    if (!command.isEmpty()) {
        QStringList shown;
        for (const QString& word : command)
            shown << MessageText::Path(word); // whole, its control characters escaped
        lines << QStringLiteral("command  ") + shown.join(u' ');
    }
    lines << QStringLiteral("port     ") + port;
    return (lines.join(u'\n') + u'\n').toUtf8();
}

void SessionLog::Begin(const QString& title) {
    // Records the start, so add reports milliseconds from this Begin. Before any Begin, m_start is
    // -1 and every line shows 0 ms.
    m_start = m_now();
    m_lines << QStringLiteral("== %1 ==").arg(title);
}

void SessionLog::add(const QString& what, const QString& detail) {
    // Each line is the milliseconds right-justified to 7 places, the word padded to 9, then the
    // detail. Trailing spaces are cut, so a line with no detail ends at its word.
    const qint64 ms = m_start >= 0 ? m_now() - m_start : 0;
    // One arg() for all three, so that a % in a prompt's text is never taken for a place.
    QString line = QStringLiteral("%1 ms  %2 %3")
                       .arg(QString::number(ms).rightJustified(7), what.leftJustified(9), detail);
    while (line.endsWith(' '))
        line.chop(1);
    m_lines << line;
}

void SessionLog::Note(const QString& what) {
    add(QStringLiteral("note"), what);
}

void SessionLog::Sent(const QByteArray& bytes) {
    // Forty bytes give three "sent" lines, of 16, 16 and 8 bytes.
    for (qsizetype i = 0; i < bytes.size(); i += kBytesPerLine)
        add(QStringLiteral("sent"), Bytes(bytes.mid(i, kBytesPerLine)));
}

void SessionLog::Received(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); i += kBytesPerLine)
        add(QStringLiteral("received"), Bytes(bytes.mid(i, kBytesPerLine)));
}

void SessionLog::Flushed() {
    add(QStringLiteral("flush"), QStringLiteral("bytes received and not yet sent are dropped"));
}

void SessionLog::TimerStarted(SessionTimer timer, int ms) {
    // Remembers each timer's last duration, indexed by its enum value, so TimerFired can report
    // it. Only Pause and ReTime are logged when they start.
    m_started[static_cast<int>(timer)] = ms;
    if (timer == SessionTimer::Pause)
        add(QStringLiteral("pause"), QStringLiteral("%1 ms").arg(ms));
    else if (timer == SessionTimer::ReTime)
        add(QStringLiteral("restart"), QStringLiteral("in %1 ms").arg(ms));
}

void SessionLog::TimerFired(SessionTimer timer) {
    // Only answer and handshake time-outs are logged. A pause or restart timer firing adds
    // nothing.
    if (timer == SessionTimer::Try || timer == SessionTimer::Head)
        add(QStringLiteral("time-out"), QStringLiteral("no %1 within %2 ms")
                                            .arg(timerName(timer))
                                            .arg(m_started[static_cast<int>(timer)]));
}

void SessionLog::LineError(const QString& why) {
    add(QStringLiteral("line"), QStringLiteral("error: %1").arg(MessageText::Quoted(why, 200)));
}

void SessionLog::Prompted(const QString& text, Prompt::Kind kind, Prompt::Result answer) {
    add(QStringLiteral("prompt"),
        QStringLiteral("\"%1\" -> %2")
            .arg(MessageText::Quoted(text, 200), answerName(kind, answer)));
}

void SessionLog::Ended(SessionOutcome outcome) {
    add(QStringLiteral("end"), outcomeName(outcome));
}

// Each line is encoded as UTF-8 and followed by a line feed. An empty log gives an empty array.
QByteArray SessionLog::Text() const {
    QByteArray text;
    for (const QString& line : m_lines)
        text += line.toUtf8() + '\n';
    return text;
}
