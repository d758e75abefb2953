// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// One row per file kind: the filter shown in the dialog, the default suffix without its dot, and
// the component names of the save and open dialogs.
struct Kind {
    const char* filter;
    const char* suffix;
    const char* saveName; // the dialogs' component names
    const char* openName;
};

// DataFile, and any value the switch does not list, falls through to the .dat entry.
Kind kindOf(FileKind kind) {
    switch (kind) {
    case FileKind::Csv:
        return {"CSV File(*.csv)", "csv", "sdExportCsv", "odImportCsv"};
    case FileKind::Pdf:
        return {"PDF (*.pdf)", "pdf", "sdPdf", "odPdf"};
    case FileKind::Log:
        return {"Session log (*.log)", "log", "sdLog", "odLog"};
    case FileKind::DataFile:
        break;
    }
    return {"Data File(*.dat)", "dat", "sdSave", "odOpen"};
}

} // namespace

// The caption and start directory are left empty. The default suffix is added to a typed name that
// has none, and a non-empty suggested name is preselected. Cancel or an empty selection gives
// nullopt; otherwise the first selected file is returned.
std::optional<QString> QtFileDialogs::AskSavePath(FileKind kind, const QString& suggested) {
    const Kind k = kindOf(kind);
    QFileDialog dialog(m_parent, QString(), QString(), QString::fromLatin1(k.filter));
    dialog.setObjectName(k.saveName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(k.suffix));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtFileDialogs::AskOpenPath(FileKind kind) {
    const Kind k = kindOf(kind);
    QFileDialog dialog(m_parent, QString(), QString(), QString::fromLatin1(k.filter));
    dialog.setObjectName(k.openName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile allows choosing exactly one file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
