// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "SafeFile.h"
#include "Sentences.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Removes blanks (ASCII whitespace) from both ends of a line or name, so "Com = 1" compares its
// key as "Com" and its value as "1".
QByteArray trimmed(const QByteArray& b) {
    return b.trimmed();
}

// A line whose first non-blank character is ';' or '#' is a comment, so findKey and keys pass over
// it even when it holds an '='.
bool isComment(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// "[name]" gives name; anything else gives a null array.
QByteArray sectionName(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return {};
    // Only the first ']' closes the name and anything after it is ignored, so "[SysInfo] ; note"
    // still names SysInfo; a line with '[' but no ']' is no section header and stays inside the
    // section above it.
    const int close = t.indexOf(']');
    if (close < 0)
        return {};
    return t.mid(1, close - 1).trimmed();
}

// The whole text is decoded only to learn whether the decoder met an invalid sequence, and the
// decoded text is thrown away; an empty or ASCII-only file passes, so it counts as UTF-8.
bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Drops a partial multi-byte character left at the end by a byte cut.
QByteArray cutToBytes(const QByteArray& value, int max, bool gbk) {
    // A value that already fits is returned as it is; only a longer one is cut at max bytes and
    // then repaired at its end.
    if (value.size() <= max)
        return value;
    QByteArray cut = value.left(max);
    if (!gbk) {
        int i = cut.size();
        int back = 0;
        // Steps back over at most three continuation bytes (10xxxxxx) at the end of the cut,
        // counting them in back, to reach the byte that starts the last character.
        while (i > 0 && (static_cast<unsigned char>(cut[i - 1]) & 0xC0) == 0x80 && back < 3) {
            --i;
            ++back;
        }
        if (i > 0) {
            const auto lead = static_cast<unsigned char>(cut[i - 1]);
            // need is how many continuation bytes that lead byte calls for; when fewer follow, the
            // character was cut and is dropped with its lead. Example: "aé" is 61 C3 A9, and cut
            // to 2 bytes it is 61 C3; back is 0, the lead C3 needs 1, so the cut becomes "a".
            const int need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
            if (need != back)
                cut.truncate(lead >= 0xC0 ? i - 1 : cut.size());
        }
    } else {
        // Count GBK lead bytes from the start: a lone lead byte at the end is dropped.
        int i = 0;
        // The walk starts at the first byte because a GBK trail byte can have the same value as a
        // lead byte, so only counting forward tells which bytes start characters. Example: 41 B0
        // A1 B0 steps 0, 1, 3, and the lone lead at 3 is cut, leaving three bytes.
        while (i < cut.size()) {
            const bool lead = static_cast<unsigned char>(cut[i]) >= 0x81;
            if (lead && i + 1 >= cut.size()) {
                cut.truncate(i);
                break;
            }
            i += lead ? 2 : 1;
        }
    }
    return cut;
}

} // namespace

// The file is read once, here; value, keys and setValue all work on the lines kept in memory, so
// later changes made to the file by others are not seen by this object.
IniFile::IniFile(QString path) : m_path(std::move(path)) {
    load();
}

void IniFile::load() {
    // Settings and texts come from regular files alone: a FIFO or a device
    // would keep the program waiting at start, and is never written over.
    if (const QFileInfo info(m_path); info.exists() && !info.isFile()) {
        m_unreadable = true;
        return;
    }
    // At most SafeFile::kTextLimit bytes are read; a larger file makes Read fail like any other
    // file that is there but cannot be read.
    Result<QByteArray> in = SafeFile::Read(m_path, SafeFile::kTextLimit);
    if (!in) {
        // A file that is there but cannot be read whole is never written over.
        m_unreadable = QFileInfo::exists(m_path);
        return;
    }
    QByteArray all = std::move(in.value());
    // The byte order mark is kept apart so that the first line matches as a section name, and
    // setValue writes it back in front of the text.
    if (all.startsWith("\xEF\xBB\xBF")) {
        m_bom = all.left(3);
        all.remove(0, 3);
    }
    m_gbk = !isValidUtf8(all);
    // One CRLF anywhere makes every line end in CRLF when the file is written again, because the
    // lines are rejoined with m_eol after their '\r' is chopped below.
    m_eol = all.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    m_trailingEol = all.isEmpty() || all.endsWith('\n');
    m_lines = all.split('\n');
    // Splitting "[S]\nk=v\n" gives "[S]", "k=v" and an empty last piece; that piece comes from the
    // final line ending and is dropped. An empty file ends with no lines at all.
    if (m_trailingEol && !m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QByteArray& line : m_lines)
        if (line.endsWith('\r'))
            line.chop(1);
}

// decode and encode both follow m_gbk, which only load sets, so every name and value read or
// written uses the encoding the file had when it was read.
QString IniFile::decode(const QByteArray& bytes) const {
    if (!m_gbk)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

QByteArray IniFile::encode(const QString& text) const {
    if (!m_gbk)
        return text.toUtf8();
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

// The first section from the top with a matching name is used; a later section with the same name
// is never read or written.
int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        const QByteArray name = sectionName(m_lines[i]);
        if (!name.isNull() && decode(name).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Returns the index of the next section header, or the line count. Every line in between belongs
// to the section, blank lines and comments included.
int IniFile::sectionEnd(int sectionLine) const {
    int i = sectionLine + 1;
    while (i < m_lines.size() && sectionName(m_lines[i]).isNull())
        ++i;
    return i;
}

// The key is the trimmed text before the first '='. When a key appears twice in a section, the
// first one is read and written.
int IniFile::findKey(int sectionLine, const QString& key) const {
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const QByteArray& line = m_lines[i];
        if (isComment(line))
            continue;
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (decode(trimmed(line.left(eq))).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& def) const {
    const int s = findSection(section);
    if (s < 0)
        return def;
    const int k = findKey(s, key);
    if (k < 0)
        return def;
    const QByteArray& line = m_lines[k];
    // Everything after the first '=' is the value, so "a=b=c" gives "b=c".
    QByteArray v = trimmed(line.mid(line.indexOf('=') + 1));
    // Only a matching pair is removed: "\"x\"" gives x, while "'x\"" and a lone quotation mark are
    // kept as they are.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // The value is cut after its quotation marks are removed and before it is decoded, so
    // cutToBytes can keep the cut on a character boundary of the file's encoding.
    return decode(cutToBytes(v, kMaxValueBytes, m_gbk));
}

// Comment lines are skipped, and a key given twice is listed twice.
QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    const int s = findSection(section);
    if (s < 0)
        return result;
    const int end = sectionEnd(s);
    for (int i = s + 1; i < end; ++i) {
        const QByteArray& line = m_lines[i];
        const int eq = line.indexOf('=');
        if (!isComment(line) && eq >= 0)
            result.append(decode(trimmed(line.left(eq))));
    }
    return result;
}

// The change is made on a copy of the lines; m_lines and m_trailingEol are updated only after the
// write succeeds, so after a failure the object still matches the file on disk.
Result<void> IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    QList<QByteArray> lines = m_lines;
    const QByteArray entry = encode(key) + '=' + encode(value);
    const int s = findSection(section);
    // A changed key keeps its spelling, but blanks around its '=' are lost: "Com = 1" becomes
    // "Com=2". A new entry is written as key=value with no blanks.
    bool endsWithNewLine = m_trailingEol;
    if (s < 0) {
        // A missing section goes at the end of the file. If the old last line had no line ending,
        // it gets one now, because every line but the last gets m_eol.
        lines.append('[' + encode(section) + ']');
        lines.append(entry);
        endsWithNewLine = true;
    } else if (const int k = findKey(s, key); k >= 0) {
        // The key keeps its spelling in the file; only its value changes.
        lines[k] = lines[k].left(lines[k].indexOf('=')).trimmed() + '=' + encode(value);
    } else {
        // After the section's last non-blank line, so a blank separator stays below it.
        int at = sectionEnd(s);
        while (at > s + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        // An entry added as the very last line of the file makes the file end with a line ending.
        if (at == lines.size())
            endsWithNewLine = true;
        lines.insert(at, entry);
    }

    // The text is built from the BOM, the lines joined by m_eol, and a final ending only when
    // endsWithNewLine is set.
    QByteArray text = m_bom;
    for (int i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || endsWithNewLine)
            text += m_eol;
    }
    // A temporary file renamed over the old one, and only over a regular file.
    if (m_unreadable || !SafeFile::Write(m_path, text))
        return Result<void>::Failure(Say(Sentences::SettingsUnwritable, {m_path}));
    // Reached only when the file was readable and SafeFile::Write succeeded; a file that could not
    // be read whole is refused before anything is written, so it is never replaced by the partial
    // lines held here.
    m_lines = lines;
    m_trailingEol = endsWithNewLine;
    return Result<void>::Ok();
}
