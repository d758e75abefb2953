// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/Codeplug.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <optional>

class AppContext;
class QDialog;
class CodeplugDocument;
class FileDialogs;
class Prompter;
class RowActions;
class TfMainFrm;

/**
 * What each command of the menus and tool bar does, by its Tag (MenuTables):
 * the document command it runs or the dialog it opens, on the main window's
 * codeplug and windows. The main window runs one through TfMainFrm::RunCommand,
 * which ends open editing first and makes the result a step of the history.
 */
class MainCommands {
  public:
    MainCommands(TfMainFrm& window, AppContext& ctx, Prompter& prompter, FileDialogs& dialogs,
                 CodeplugDocument& doc, RowActions& rowActions);

    void Run(int tag);

    /** The manual, when this program showed it: it closes with the main window. */
    void CloseHelp();

  private:
    void print(bool preview);
    void printCard();
    /** The codeplug of the window, or none when the codec refuses it, which is said. */
    std::optional<Codeplug> captured();
    void modelInformation();
    void languageSetup();
    void readFromRadio();
    void writeToRadio();
    void compare();
    void check();
    /** A dialog's choice of a channel's cell: current in the table, the dialog stepped aside. */
    void showCellsFrom(QDialog& dialog, int channel, int column);
    void showHelp();
    void arrange(int tag);
    void tile(Qt::Orientation orientation);
    void runRows(int tag);

    TfMainFrm& m_window;
    AppContext& m_ctx;
    Prompter& m_prompter;
    FileDialogs& m_dialogs;
    CodeplugDocument& m_doc;
    RowActions& m_rowActions;
    QPointer<QWidget> m_help;
    /** The names a channel card gave the knob positions, for the next card. */
    QMap<int, QString> m_cardNames;
};
