// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "Artwork.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString& title, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    // The resources must be registered before QFile can find the qrc paths below.
    Artwork::EnsureResources();
    m_browser = new QTextBrowser(this);
    // Links leave the browser for the system's default handler.
    m_browser->setOpenExternalLinks(true);
    QString path = QStringLiteral(":/help/manual_%1.html").arg(language);
    // A language with no manual of its own gets the English one.
    if (!QFile::exists(path))
        path = QStringLiteral(":/help/manual_English.html");
    // Prefixing "qrc" to ":/help/..." forms the URL "qrc:/help/...", which QTextBrowser loads from
    // the resources.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + path));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 640);
    // It closes as a window of its kind does: Esc, or Ctrl+W.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

QString HelpWindow::Text() const {
    return m_browser->toPlainText();
}
