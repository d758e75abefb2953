// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AppContext;
class Prompter;
class QComboBox;

/**
 * "Communication Port": the serial port of the sessions, by its COM name,
 * each shown with its device, the USB adapter behind it and whether it can be
 * opened; "Diagnose..." tells what stops a cable.
 */
class TfSetPort : public QDialog {
    Q_OBJECT

  public:
    TfSetPort(AppContext& ctx, Prompter& prompter, QWidget* parent = nullptr);
    QComboBox* PortBox() const { return m_box; }
    /** "Diagnose...": what stops a programming cable here, and the fix for each problem. */
    void Diagnose();

  private:
    void ok();

    AppContext& m_ctx;
    Prompter& m_prompter;
    QComboBox* m_box;
};
