// SPDX-License-Identifier: GPL-3.0-or-later
#include "StayClear.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kGap = 8; // room between the window and what it leaves in sight

/** v moved as little as possible to bring [v, v + size) inside [low, high). */
int within(int v, int size, int low, int high) {
    return std::max(low, std::min(v, high - size));
}

} // namespace

QPoint StayClear(const QRect& frame, const QRect& keep, const QRect& screen) {
    if (!frame.intersects(keep))
        return frame.topLeft();
    const int x = within(frame.x(), frame.width(), screen.left(), screen.right() + 1);
    const int y = within(frame.y(), frame.height(), screen.top(), screen.bottom() + 1);
    const std::array<QPoint, 4> sides{{
        {keep.right() + 1 + kGap, y},
        {keep.left() - kGap - frame.width(), y},
        {x, keep.bottom() + 1 + kGap},
        {x, keep.top() - kGap - frame.height()},
    }};
    for (const QPoint& at : sides) {
        const QRect there(at, frame.size());
        if (screen.contains(there) && !there.intersects(keep))
            return at;
    }
    return frame.topLeft();
}
