// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/** How messages show what the user or a file gave. */
namespace MessageText {

/** Characters of an input a message quotes at the most. */
constexpr int kQuoteLimit = 40;

/**
 * Input as a message quotes it: control characters and terminal escapes
 * shown escaped ("\n", "\x1B"), never raw, and cut to limit characters with
 * "…" after them.
 */
QString Quoted(const QString& input, int limit = kQuoteLimit);

/** A file's path as a message names it: whole, its control characters escaped. */
QString Path(const QString& path);

/** A count of bytes in words: "1 byte", "992 bytes". */
QString Bytes(qint64 count);

/**
 * Whether a name given as bytes (an argument of a program) is the same name
 * once taken as text: a name that is no UTF-8 would become another one, and
 * two such names one file.
 */
bool KeptExactly(const QByteArray& name);
/** Bytes as a message shows them: printable ASCII as it is, any other byte as "\xE9". */
QString RawBytes(const QByteArray& bytes);
/**
 * The sentence refusing an argument that is not KeptExactly, naming the
 * program: "qx7-cli: the name "r\xE9.dat" is not UTF-8 ...".
 */
QString NotKeptExactly(const QString& program, const QByteArray& name);

/** Lines a message lists at the most; the rest are counted. */
constexpr int kListLimit = 20;

/**
 * The first kListLimit lines, and when there are more, more (a text with %1
 * for how many) as a last line: a list of any length fits a screen.
 */
QStringList Listed(const QStringList& lines, const QString& more);

/**
 * text with %1, %2 ... replaced by the arguments in one pass, by their
 * numbers: a text may use %2 without %1, and a % inside an argument is never
 * taken for a place.
 */
QString Fill(const QString& text, const QStringList& args);

} // namespace MessageText
