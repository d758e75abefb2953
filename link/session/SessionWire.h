// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

/**
 * The bytes a session and a radio say on the line: the wake-up, the
 * acknowledgement, the commands of the transfer and "E", and the lengths of
 * the radio's answers.
 */
namespace SessionWire {

constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kReadCommand = 0x52;        // "R"
constexpr std::uint8_t kWriteCommand = 0x57;       // "W"
constexpr std::uint8_t kWriteOptionCommand = 0x59; // "Y"
constexpr std::uint8_t kEndCommand = 0x45;         // "E"
constexpr std::uint8_t kBlockLength = 0x08;
constexpr char kWakeWord[] = "PROGRAM";
constexpr int kWakeWordLength = static_cast<int>(sizeof(kWakeWord)) - 1;
constexpr int kIdentityLength = 8;
constexpr int kReadAnswerLength = 12; // four bytes not examined, then the data

/** The bytes given, in order. */
QByteArray Bytes(std::initializer_list<std::uint8_t> list);
/** The high and the low byte of a radio address. */
std::uint8_t High(int address);
std::uint8_t Low(int address);

} // namespace SessionWire
