// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTables.h"

#include <QStringEncoder>

namespace {

// Column widths in GBK bytes, the numbers noted beside the row fields in the header: 20 for a
// title or type name, 100 for wide text, 30 for narrow text.
constexpr int kTitle = 20;
constexpr int kWide = 100;
constexpr int kNarrow = 30;
constexpr int kTypeName = 20;

// The byte length of text once encoded as GBK, where an ASCII character takes one byte and a
// Chinese character takes two.
int gbkBytes(const QString& text) {
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(text);
    return static_cast<int>(bytes.size());
}

} // namespace

QString PrintTables::Fit(const QString& text, int width) {
    // Text that already fits is returned unchanged, so only longer text pays for the per-character
    // encoding below.
    if (gbkBytes(text) <= width)
        return text;
    QString cut;
    int used = 0;
    // Whole characters only (a surrogate pair stays together).
    for (int i = 0; i < text.size(); ++i) {
        // A high surrogate is taken together with the next character. Example: width 5 and three
        // Chinese characters give 2 + 2 bytes, and the third would make 6, so two characters are
        // kept.
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const int bytes = gbkBytes(character);
        if (used + bytes > width)
            break;
        cut += character;
        used += bytes;
        // Skips the low surrogate that was already taken with its pair.
        i += length - 1;
    }
    return cut;
}

void PrintTables::Clear() {
    m_items.clear();
    m_header.clear();
}

void PrintTables::AppendHeader(HeaderRow row) {
    row.Title = Fit(row.Title, kTitle);
    row.AField = Fit(row.AField, kWide);
    row.AValue = Fit(row.AValue, kWide);
    row.BField = Fit(row.BField, kWide);
    row.BValue = Fit(row.BValue, kWide);
    row.CField = Fit(row.CField, kNarrow);
    row.CValue = Fit(row.CValue, kNarrow);
    // The D fields are cut only when set; unset ones stay empty optionals.
    if (row.DFiled)
        row.DFiled = Fit(*row.DFiled, kNarrow);
    if (row.DValue)
        row.DValue = Fit(*row.DValue, kNarrow);
    m_header.append(row);
}

void PrintTables::AppendItem(ItemRow row) {
    // TypeID is kept as given; only the texts are cut to their widths.
    row.TypeName = Fit(row.TypeName, kTypeName);
    row.AField = Fit(row.AField, kWide);
    row.AValue = Fit(row.AValue, kWide);
    row.BField = Fit(row.BField, kWide);
    row.BValue = Fit(row.BValue, kWide);
    m_items.append(row);
}
