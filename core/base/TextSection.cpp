// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSection.h"

#include "IniFile.h"

// Sizes the list by the entry count and puts each English text at its key, so the keys must run
// 0..n-1 with no gaps; a key at or past the count indexes past the end.
QStringList TextSection::English(std::span<const Entry> entries) {
    QStringList texts(static_cast<qsizetype>(entries.size()));
    for (const Entry& e : entries)
        texts[e.key] = QString::fromUtf8(e.english);
    return texts;
}

QStringList TextSection::Load(std::span<const Entry> entries, const QString& section,
                              const QString& appDir, const QString& languageName) {
    // The list starts as English, so any name that the file's section lacks keeps its built-in
    // text.
    QStringList texts = English(entries);
    if (languageName.isEmpty())
        return texts;
    // The path is the plain concatenation appDir + languageName + ".Ini", with no separator added
    // between the parts.
    const IniFile ini(appDir + languageName + QStringLiteral(".Ini"));
    for (const Entry& e : entries)
        texts[e.key] = ini.value(section, QString::fromLatin1(e.name), texts[e.key]);
    return texts;
}

const char* TextSection::NameOf(std::span<const Entry> entries, int key) {
    for (const Entry& e : entries)
        if (e.key == key)
            return e.name;
    // An unknown key gives an empty string, never a null pointer.
    return "";
}
