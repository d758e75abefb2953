// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrictJson.h"

#include "base/MessageText.h"
#include "base/Sentences.h"

#include <QSet>

#include <vector>

namespace {

/** Reads the string that starts at json[at] (a quote), decoding its escapes; at moves past it. */
QString readString(const QByteArray& json, qsizetype& at) {
    QString text;
    // run marks where the current stretch of unescaped bytes starts. Each stretch is copied into
    // text as UTF-8 in one piece, once an escape or the closing quote ends it.
    qsizetype run = ++at;
    while (at < json.size() && json[at] != '"') {
        if (json[at] != '\\') {
            ++at;
            continue;
        }
        text += QString::fromUtf8(json.mid(run, at - run));
        // A backslash that is the last byte of json gives e as '\0'.
        const char e = at + 1 < json.size() ? json[at + 1] : '\0';
        if (e == 'u') {
            text += QChar(json.mid(at + 2, 4).toUShort(nullptr, 16));
            at += 6;
        } else {
            static const QByteArray from = "bfnrt";
            static const char to[] = "\b\f\n\r\t";
            // b, f, n, r and t become their control characters. Any other escaped character, such
            // as a quote, a backslash or a slash, stands for itself.
            const qsizetype i = from.indexOf(e);
            text += QChar(i >= 0 ? to[i] : e);
            at += 2;
        }
        run = at;
    }
    text += QString::fromUtf8(json.mid(run, at - run));
    ++at; // the closing quote
    return text;
}

} // namespace

namespace StrictJson {

// Strings are consumed whole by readString, so braces, brackets and commas inside them are never
// counted. A string counts as a key only while the innermost container is an object that expects a
// key. The next comma at that level sets expectKey again, which keeps string values from being
// taken as keys.
QString DuplicateKey(const QByteArray& json) {
    struct Level {
        bool object;
        QString path;
        QSet<QString> keys;
        QString key; // the member being read
        int index = 0;
        bool expectKey = true;
    };
    std::vector<Level> stack;
    for (qsizetype at = 0; at < json.size();) {
        const char c = json[at];
        if (c == '"') {
            QString text = readString(json, at);
            if (!stack.empty() && stack.back().object && stack.back().expectKey) {
                Level& level = stack.back();
                if (level.keys.contains(text))
                    return Say(Sentences::JsonKeyTwice, {level.path, MessageText::Quoted(text)});
                level.keys.insert(text);
                level.key = text;
                level.expectKey = false;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            // The outermost container is named "codeplug". A member of that top object is named by
            // its key alone, and deeper levels add ".key" or "[index]". In
            // {"channels":[{},{"rx":1,"rx":2}]}, the second element's path is "channels[1]", so
            // that is the path the message names.
            QString path = QStringLiteral("codeplug");
            if (!stack.empty()) {
                const Level& parent = stack.back();
                path = parent.object
                           ? (stack.size() == 1 ? parent.key : parent.path + '.' + parent.key)
                           : QStringLiteral("%1[%2]").arg(parent.path).arg(parent.index);
            }
            stack.push_back({c == '{', path, {}, {}, 0, c == '{'});
        } else if ((c == '}' || c == ']') && !stack.empty()) {
            stack.pop_back();
        } else if (c == ',' && !stack.empty()) {
            if (stack.back().object)
                stack.back().expectKey = true;
            else
                ++stack.back().index;
        }
        ++at;
    }
    return {};
}

} // namespace StrictJson
