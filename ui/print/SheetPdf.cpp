// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPdf.h"

#include "CardSheet.h"
#include "Ics205Sheet.h"
#include "base/SafeFile.h"
#include "document/ChannelCard.h"
#include "document/Ics205Plan.h"
#include "format/DataFile.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

// At this resolution a millimetre is 1200 / 25.4 ≈ 47.24 dots. That is the dotsPerMm Paint derives
// from the writer's logical resolution.
constexpr int kPdfResolution = 1200; // dots per inch, as a high-resolution printer
// Only the communications plan is inset. The cards use the whole page, so their cut marks can
// reach into the margin.
constexpr double kPlanMarginMm = 10;
constexpr double kMmPerInch = 25.4;

} // namespace

SheetTable SheetPdf::Make(Kind kind, const Codeplug& codeplug, const QMap<int, QString>& names,
                          const Sentences& texts) {
    const QDate today = DataFile::SaveTime().date();
    return kind == Kind::Ics205 ? Ics205Plan::Of(codeplug, names, today, texts)
                                : ChannelCard::Of(codeplug, names, today, texts);
}

// The test ignores case: "plan.PDF" is kept, "plan" becomes "plan.pdf", and "plan.pdf.txt" becomes
// "plan.pdf.txt.pdf".
QString SheetPdf::WithSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
               ? path
               : path + QStringLiteral(".pdf");
}

void SheetPdf::Paint(const SheetTable& sheet, Kind kind, QPagedPaintDevice* device) {
    // The whole page is ours: the cards' cut marks go in the margin.
    device->setPageOrientation(kind == Kind::Ics205 ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
    // The orientation is set before the margins are cleared and before the page rectangle is read
    // below. That way the rectangle is the whole sheet, turned for the plan.
    device->setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    QPainter painter(device);
    // Dots per millimetre from the device's logical resolution: at 1200 dpi, 1200 / 25.4 ≈ 47.24.
    const double dotsPerMm = device->logicalDpiX() / kMmPerInch;
    const QRectF page = device->pageLayout().fullRectPixels(device->logicalDpiX());
    if (kind == Kind::Card) {
        CardSheet::PaintPage(painter, page, dotsPerMm, sheet);
    } else {
        // Ten millimetres at 47.24 dots per millimetre is about 472 dots, taken from each side of
        // the plan's page.
        const double margin = kPlanMarginMm * dotsPerMm;
        Ics205Sheet::PaintPage(painter, page.adjusted(margin, margin, -margin, -margin), dotsPerMm,
                               sheet);
    }
}

Result<void> SheetPdf::Write(const SheetTable& sheet, Kind kind, const QPageSize& paper,
                             const QString& path) {
    // The PDF is built in memory and handed to SafeFile only at the end. Nothing reaches the path
    // while painting is under way.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(paper);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("QX7"));
        writer.setTitle(sheet.title);
        Paint(sheet, kind, &writer);
    }
    return SafeFile::Write(path, pdf.data());
}

// Only the whole name counts: "a4" matches, but " A4" or "A5" gives none.
std::optional<QPageSize> SheetPdf::Paper(const QString& name) {
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::A4);
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

QPageSize SheetPdf::DefaultPaper() {
    // Only the United States imperial system gives Letter. The United Kingdom's imperial system
    // and the metric system give A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}
