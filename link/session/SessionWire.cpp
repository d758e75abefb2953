// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionWire.h"

namespace SessionWire {

QByteArray Bytes(std::initializer_list<std::uint8_t> list) {
    QByteArray b;
    for (std::uint8_t v : list)
        b.append(static_cast<char>(v));
    return b;
}

// An address goes on the line as two bytes, high first: 0x1A30 gives 0x1A, then 0x30; bits above
// the sixteenth are dropped.
std::uint8_t High(int address) {
    return static_cast<std::uint8_t>((address >> 8) & 0xFF);
}
std::uint8_t Low(int address) {
    return static_cast<std::uint8_t>(address & 0xFF);
}

} // namespace SessionWire
