// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/**
 * What the toolkit's JSON parser lets pass and a codeplug file must not hold,
 * looked for in the text itself.
 */
namespace StrictJson {

/**
 * The first key given twice in one object of a valid JSON text, as a message
 * naming where ("channels[2]: the key \"rx\" is given twice"), or empty. The
 * parser keeps only the last of them.
 */
QString DuplicateKey(const QByteArray& json);

} // namespace StrictJson
