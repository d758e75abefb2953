// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <span>

/**
 * The texts of one section of a language file, each with its key, its name
 * in the file and its built-in English: what the message and workflow texts
 * are made of.
 */
class TextSection {
  public:
    struct Entry {
        int key;
        const char* name;
        const char* english;
    };

    /** The built-in English texts, by key (keys run from 0, one entry each). */
    static QStringList English(std::span<const Entry> entries);
    /**
     * The texts of section of appDir + languageName + ".Ini", the built-in
     * English where it has none (an empty language name: all built-in).
     */
    static QStringList Load(std::span<const Entry> entries, const QString& section,
                            const QString& appDir, const QString& languageName);
    /** The name in the language file of a key. */
    static const char* NameOf(std::span<const Entry> entries, int key);
};
