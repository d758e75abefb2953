// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

/**
 * Where a window whose frame is frame goes so that it leaves keep in sight:
 * where it is when it covers nothing of keep; else beside keep (right, left,
 * below, above, the first that lies whole on screen), moved no further than
 * that; where it is when no side has room.
 */
QPoint StayClear(const QRect& frame, const QRect& keep, const QRect& screen);
