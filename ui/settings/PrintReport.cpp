// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintReport.h"

#include "PageBreaks.h"

#include "base/FileDialogs.h"
#include "base/SafeFile.h"
#include "document/PrintTables.h"
#include "print/SheetPdf.h"

#include <QAction>
#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>

namespace {

constexpr int kPdfResolution = 1200; // dots per inch, as a high-resolution printer

// Label cells are grey. The text is escaped, so a "<" or "&" in a name prints as it is.
QString cell(const QString& text, bool label) {
    return QStringLiteral("<td%1>%2</td>")
        .arg(label ? QStringLiteral(" style=\"color:#333;\"") : QString(), text.toHtmlEscaped());
}

} // namespace

std::unique_ptr<QTextDocument> PrintReport::Build(const PrintTables& tables,
                                                  QPagedPaintDevice* device) {
    // Each header row becomes its own title and caption line, so two header rows give two title
    // blocks.
    QString html = QStringLiteral("<html><body style=\"font-size:10pt;\">");
    for (const PrintTables::HeaderRow& h : tables.Header()) {
        html +=
            QStringLiteral("<h1>%1</h1><p>%2 <b>%3</b>&nbsp;&nbsp;&nbsp;&nbsp;%4 <b>%5</b></p>")
                .arg(h.Title.toHtmlEscaped(), h.AField.toHtmlEscaped(), h.AValue.toHtmlEscaped(),
                     h.CField.toHtmlEscaped(), h.CValue.toHtmlEscaped());
    }
    const QString table =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\" width=\"100%\">");
    QString group;
    // Without this flag, a first item whose TypeName is empty would match the empty group and get
    // no heading.
    bool started = false; // a group's title is out
    bool open = false;    // a table is open
    for (const PrintTables::ItemRow& item : tables.Items()) {
        // A change of TypeName closes any open table and prints the new group's title. For
        // example, going from the function rows to the channel rows gives a second heading.
        if (item.TypeName != group || !started) {
            if (open)
                html += QStringLiteral("</table>");
            open = false;
            group = item.TypeName;
            html += QStringLiteral("<h2>%1</h2>").arg(group.toHtmlEscaped());
            started = true;
        }
        // An empty row such as PrintData's channel group row only starts a group. Its title is
        // already out above.
        const bool groupRow = item.AField.isEmpty() && item.AValue.isEmpty() &&
                              item.BField.isEmpty() && item.BValue.isEmpty();
        if (groupRow)
            continue;
        // A channel's heading fills only AField, as in "title + channel number". The TypeID test
        // keeps a function row with an empty value from being taken for one.
        const bool heading =
            item.AValue.isEmpty() && item.BField.isEmpty() && item.TypeID == PrintTables::kChannels;
        // A channel is a table of its own, so that its heading stays with its rows.
        if (heading || !open) {
            if (open)
                html += QStringLiteral("</table>");
            html += table;
            open = true;
        }
        if (heading) {
            html += QStringLiteral("<tr><td colspan=\"4\" style=\"background:#e8eef5;\"><b>%1</b>"
                                   "</td></tr>")
                        .arg(item.AField.toHtmlEscaped());
            continue;
        }
        html += QStringLiteral("<tr>") + cell(item.AField, true) + cell(item.AValue, false) +
                cell(item.BField, true) + cell(item.BValue, false) + QStringLiteral("</tr>");
    }
    if (open)
        html += QStringLiteral("</table>");
    html += QStringLiteral("</body></html>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    // Without a device the document is returned as built. With one, it is laid out on that
    // device's pages and any table whose heading would end a page is set to start on the next.
    if (device)
        PageBreaks::KeepHeadingsWithRows(*doc, device);
    return doc;
}

void PrintReport::render(const PrintTables& tables, QPrinter* printer) {
    // The document is rebuilt for each printer, so the page breaks are worked out for that
    // printer's page size and margins.
    Build(tables, printer)->print(printer);
}

Result<void> PrintReport::WritePdf(const PrintTables& tables, const QString& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // The report is always A4 here, whatever paper the system's locale would choose.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(kPdfResolution);
        // The page breaks are worked out on the writer itself before it prints. The writer's scope
        // then closes before the buffer is read.
        Build(tables, &writer)->print(&writer);
    }
    return SafeFile::Write(path, pdf.data());
}

void PrintReport::Preview(const PrintTables& tables, QWidget* parent, const PdfTarget& pdf) {
    QPrintPreviewDialog preview(parent);
    preview.setObjectName("PrintPreview");
    // The preview emits this each time it needs its pages redrawn, and every emission rebuilds the
    // report. Capturing tables by reference holds only because exec below blocks until the window
    // closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&tables](QPrinter* printer) { render(tables, printer); });
    // The command goes on the first tool bar found. If the dialog has none, there is no "Save as
    // PDF".
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        QAction* save = toolBar->addAction(pdf.caption);
        save->setObjectName("SavePdf");
        QObject::connect(save, &QAction::triggered, &preview, [&tables, &pdf] {
            const auto path = pdf.dialogs.AskSavePath(FileKind::Pdf, pdf.suggested);
            // A cancelled save dialog gives no path and nothing is written.
            if (!path)
                return;
            // The suffix is added before writing. A failure is reported only when a report
            // function was given; otherwise it passes silently.
            if (const Result<void> written = WritePdf(tables, SheetPdf::WithSuffix(*path));
                !written && pdf.report)
                pdf.report(written.error());
        });
    }
    preview.exec();
}

void PrintReport::Print(const PrintTables& tables, QWidget* parent) {
    // Printing is reached only through an accepted dialog. If the dialog is cancelled, nothing is
    // built or printed.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    if (dialog.exec() == QDialog::Accepted)
        render(tables, &printer);
}
