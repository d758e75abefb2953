// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>

#include <functional>
#include <memory>

class FileDialogs;
class PrintTables;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

/**
 * The printout: a report made only from the two print tables, the header
 * row as a title block, then each group with its item rows.
 */
class PrintReport {
  public:
    /**
     * The report; for a device, each channel's heading on the page of its
     * first row when it is printed there.
     */
    static std::unique_ptr<QTextDocument> Build(const PrintTables& tables,
                                                QPagedPaintDevice* device = nullptr);
    /**
     * Writes the report as PDF, never leaving a half-written file; a failure
     * names the file.
     */
    static Result<void> WritePdf(const PrintTables& tables, const QString& path);

    /** Where "Save as PDF" in the preview asks for a file and reports a failure. */
    struct PdfTarget {
        FileDialogs& dialogs;
        /** The name the save dialog offers. */
        QString suggested;
        /** The caption of the preview's command. */
        QString caption;
        std::function<void(const QString& error)> report;
    };
    /** The preview window, from which the report can be printed or saved as PDF. */
    static void Preview(const PrintTables& tables, QWidget* parent, const PdfTarget& pdf);
    /** The platform's print dialog, then the report on the chosen printer (or PDF file). */
    static void Print(const PrintTables& tables, QWidget* parent);

  private:
    static void render(const PrintTables& tables, QPrinter* printer);
};
