// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogParts.h"

#include "WholeLabel.h"

#include <QFormLayout>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

/** Takes every Enter that reaches the dialog; a focused button is pressed by it. */
class EnterFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Non-key events go to the base filter, and keys other than Return and Enter pass on. Enter is
    // always consumed, so it never reaches a default button or the dialog's accept.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The focused button must belong to the watched dialog; otherwise Enter is swallowed
        // without a click.
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            button && button->window() == watched)
            button->click();
        return true;
    }
};

} // namespace

namespace DialogParts {

void SetUp(QDialog* dialog, const char* name, const char* caption) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(QString::fromLatin1(caption));
    // Setting the flags replaces every earlier flag, so the title bar has only the close box.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowCloseButtonHint);
}

QComboBox* FixedList(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QLabel* Label(const char* name, const char* text, QWidget* parent) {
    auto* label = new WholeLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    return label;
}

// Each label is a child of parent, so it lives as long as parent and HiddenText can find it. It is
// hidden at once and never shown.
void HiddenTexts(QWidget* parent, std::initializer_list<Text> texts) {
    for (const Text& t : texts) {
        auto* hidden = new QLabel(QString::fromLatin1(t.english), parent);
        hidden->setObjectName(t.name);
        hidden->hide();
    }
}

// findChild searches all descendants by object name; no match gives an empty string.
QString HiddenText(const QWidget* parent, const char* name) {
    const auto* hidden = parent->findChild<QLabel*>(QString::fromLatin1(name));
    return hidden ? hidden->text() : QString();
}

// ok must point to writable storage. Only Cancel is connected here; what Ok does is left to the
// caller. Being the default, Ok is pressed by Enter.
QHBoxLayout* OkCancel(QDialog* dialog, QPushButton** ok) {
    *ok = new QPushButton("&Ok", dialog);
    (*ok)->setObjectName("btnOk");
    (*ok)->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", dialog);
    cancel->setObjectName("btnCancel");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(*ok);
    row->addWidget(cancel);
    return row;
}

// Only buttons that exist now lose default and autoDefault; a button made later keeps its own. The
// filter is the dialog's child and is deleted with it.
void EnterCommitsOnly(QDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    dialog->installEventFilter(new EnterFilter(dialog));
}

// Rows whose label is not a QLabel, or already has a buddy, or has no field are skipped.
void LinkFormLabels(QWidget* window) {
    for (QFormLayout* form : window->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            auto* text = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
            if (!text || text->buddy() || !field)
                continue;
            QWidget* target = field->widget();
            // A field of several controls is led to by its first.
            for (int i = 0; !target && field->layout() && i < field->layout()->count(); ++i)
                target = field->layout()->itemAt(i)->widget();
            // A field whose layout holds no widget at its top level leaves the label without a
            // buddy.
            if (target)
                text->setBuddy(target);
        }
    }
}

// Each control is chained to the one before it; a list of fewer than two sets nothing.
void TabOrder(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

// Tracing "导入 CSV(&I)...": "(&I)" is removed, then every "&", then the trailing "...", giving "导入
// CSV" after trimming.
QString PlainCaption(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    caption.remove(u'&');
    caption.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\u2026)$")));
    return caption.trimmed();
}

// A name of "Channels" with n = 2 gives "Channels 2"; an n of zero or less gives "Channels".
void NameForReader(QWidget* control, const QString& name, int n) {
    const QString text = PlainCaption(name);
    control->setAccessibleName(n > 0 ? QStringLiteral("%1 %2").arg(text).arg(n) : text);
}

} // namespace DialogParts
