// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>

#include <stdexcept>
#include <type_traits>

/** A value that a record cannot hold; the message names the value. */
class CodecError : public std::runtime_error {
  public:
    explicit CodecError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

/**
 * What encode gives, or the codec's refusal as the error: where a caller
 * takes a codeplug through the codec, its refusals become a Result.
 */
template <class Encode> auto Encoded(Encode&& encode) -> Result<std::invoke_result_t<Encode>> {
    try {
        return encode();
    } catch (const CodecError& e) {
        return Result<std::invoke_result_t<Encode>>::Failure(e.message());
    }
}
