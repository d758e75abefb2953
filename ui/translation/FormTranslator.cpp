// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTranslator.h"

#include "base/IniFile.h"
#include "widgets/Tags.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

namespace {

// A Reader binds one section of the language file; when the key is missing it returns the current
// text.
class Reader {
  public:
    Reader(const IniFile& ini, QString section) : m_ini(ini), m_section(std::move(section)) {}
    QString operator()(const QString& key, const QString& current) const {
        return m_ini.value(m_section, key, current);
    }

  private:
    const IniFile& m_ini;
    QString m_section;
};

void translateCombo(QComboBox* combo, const QString& name, const Reader& read) {
    const int selected = combo->currentIndex();
    // With the first-entry-only tag, only entry 0 is translated; min keeps an empty combo at zero
    // entries.
    const bool firstOnly = Tags::Of(combo) == Tags::kFirstEntryOnly;
    const int count = firstOnly ? std::min(1, combo->count()) : combo->count();
    // Signals are blocked, so the rewriting and the restored selection reach no handler of the
    // form.
    const QSignalBlocker block(combo);
    for (int i = 0; i < count; ++i)
        combo->setItemText(i, read(name + '.' + QString::number(i), combo->itemText(i)));
    combo->setCurrentIndex(selected);
}

} // namespace

bool TranslateForm(QWidget* window, const QString& appDir, const QString& language,
                   bool itemLists) {
    // appDir is joined without a separator, so it must already end with one: appDir "/opt/app/"
    // and language "Deutsch" read "/opt/app/Deutsch.Ini".
    const IniFile ini(appDir + language + QStringLiteral(".Ini"));
    const QString section = window->objectName();
    const Reader read(ini, section);
    // The window's own caption is keyed as "<section>.Caption" inside that same section, for
    // example "fPlanChoice.Caption".
    window->setWindowTitle(read(section + QStringLiteral(".Caption"), window->windowTitle()));

    // findChildren searches the whole tree, actions included; unnamed objects and Qt's internal
    // "qt_" objects are skipped.
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString caption = name + QStringLiteral(".Caption");
        const int tag = Tags::Of(object);
        if (auto* label = qobject_cast<QLabel*>(object)) {
            label->setText(read(caption, label->text()));
        } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            menu->setTitle(read(caption, menu->title()));
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            // A separator's caption is "-", the mark of a separator, not a text to show.
            if (!action->isSeparator())
                action->setText(read(caption, action->text()));
            // A hint is read, under the key "<name>.Hint", only for an action marked as a tool
            // button.
            if (action->property("toolButton").toBool())
                action->setToolTip(read(name + QStringLiteral(".Hint"), action->toolTip()));
        } else if (auto* button = qobject_cast<QPushButton*>(object)) {
            button->setText(read(caption, button->text()));
        } else if (auto* table = qobject_cast<QTableView*>(object)) {
            QAbstractItemModel* model = table->model();
            if (tag == Tags::kNeverTranslate || !model)
                continue;
            // Grid title keys count from 1: "grid.1" is the title of column 0.
            for (int c = 1; c <= model->columnCount(); ++c)
                model->setHeaderData(c - 1, Qt::Horizontal,
                                     read(name + '.' + QString::number(c),
                                          model->headerData(c - 1, Qt::Horizontal).toString()));
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            // A combo box is left alone when itemLists is off or when its tag is -2.
            if (itemLists && tag != Tags::kNeverTranslate)
                translateCombo(combo, name, read);
        } else if (auto* check = qobject_cast<QCheckBox*>(object)) {
            check->setText(read(caption, check->text()));
        } else if (auto* radio = qobject_cast<QRadioButton*>(object)) {
            radio->setText(read(caption, radio->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            group->setTitle(read(caption, group->title()));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
            // A tab's text is keyed by its page's object name, not the tab widget's; tabs whose
            // page has no name keep their text.
            for (int i = 0; i < tabs->count(); ++i)
                if (QWidget* page = tabs->widget(i); !page->objectName().isEmpty())
                    tabs->setTabText(
                        i, read(page->objectName() + QStringLiteral(".Caption"), tabs->tabText(i)));
        } else if (auto* list = qobject_cast<QListWidget*>(object)) {
            if (tag == Tags::kNeverTranslate)
                continue;
            // List box entries are keyed from 0, unlike grid titles: "list.0" is the first entry.
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(
                    read(name + '.' + QString::number(i), list->item(i)->text()));
        }
    }
    // The result is true in every case.
    return true;
}
