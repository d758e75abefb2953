// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedFileDialogs.h"

namespace {

// An empty queue gives nullopt, which callers see as a cancelled dialog; otherwise the paths come
// out in the order they were queued.
std::optional<QString> next(QQueue<QString>& queue) {
    if (queue.isEmpty())
        return std::nullopt;
    return queue.dequeue();
}

} // namespace

std::optional<QString> ScriptedFileDialogs::AskSavePath(FileKind kind, const QString& suggested) {
    // The count and the last kind are updated even when the dialog ends up cancelled.
    ++saveAsked;
    lastKind = kind;
    lastSuggested = suggested;
    return next(saves);
}

std::optional<QString> ScriptedFileDialogs::AskOpenPath(FileKind kind) {
    ++openAsked;
    lastKind = kind;
    return next(opens);
}
