// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand, once.
static void initResources() {
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this wrapper sits above
    // namespace Artwork.
    Q_INIT_RESOURCE(qx7);
}

namespace Artwork {

void EnsureResources() {
    // A function-local static runs its initialiser once, even when several threads call at the
    // same time, so any number of calls registers the resources once.
    static const bool done = [] {
        initResources();
        return true;
    }();
    (void)done;
}

namespace {

// The SVG is drawn scaled to fill the whole pixmap. The transparent fill lets uncovered areas show
// through, and the painter ends when the function returns.
QPixmap render(const QString& path, QSize size) {
    EnsureResources();
    QSvgRenderer renderer(path);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon icon(const QString& path) {
    QIcon result;
    // An icon is given one pixmap at each of the four sizes, so Qt can pick the nearest one
    // instead of scaling a single image.
    for (int side : {16, 24, 32, 48})
        result.addPixmap(render(path, QSize(side, side)));
    return result;
}

} // namespace

QIcon ToolImage(int index) {
    static const char* const names[] = {"new",   "open", "print", "save", "radio",
                                        "write", "help", "read",  "edit"};
    // The names table has nine entries, so any index outside 0 to 8 gives an empty icon.
    if (index < 0 || index > 8)
        return {};
    return icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(names[index])));
}

QPixmap Background() {
    return render(QStringLiteral(":/background.svg"), QSize(200, 150));
}

QIcon AppIcon() {
    return icon(QStringLiteral(":/qx7.svg"));
}

} // namespace Artwork
