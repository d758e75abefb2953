// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfChannelCard.h"

#include "base/FileDialogs.h"
#include "base/Prompter.h"
#include "document/AppContext.h"
#include "format/ChannelNames.h"
#include "model/Frequencies.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum NameColumn { kPosition, kRx, kName };

} // namespace

// The names map is held by reference, so every edit and every loaded list lands in the caller's
// map and outlives the dialog. The codeplug is a copy, fixed for the dialog's life, and the
// sentences are loaded in the windows' language.
TfChannelCard::TfChannelCard(AppContext& ctx, FileDialogs& dialogs, Prompter& prompter,
                             Codeplug codeplug, QMap<int, QString>& names, QString suggestedPdf,
                             QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_dialogs(dialogs), m_prompter(prompter),
      m_codeplug(std::move(codeplug)), m_kept(names), m_suggested(std::move(suggestedPdf)),
      m_texts(Sentences::Load(ctx.all().AppDir, ctx.all().WindowLanguage())) {
    DialogParts::SetUp(this, "fChannelCard", "Print Channel Card");
    auto* kind = new QGroupBox("Print", this);
    kind->setObjectName("gbKind");
    m_card = new QRadioButton("Channel &cards, pocket size, several to a page", kind);
    m_card->setObjectName("rbCard");
    m_plan = new QRadioButton("&Incident radio communications plan (ICS 205)", kind);
    m_plan->setObjectName("rbIcs205");
    // Cards start checked, so Kind() answers Card until the plan is chosen.
    m_card->setChecked(true);
    auto* kinds = new QVBoxLayout(kind);
    kinds->addWidget(m_card);
    kinds->addWidget(m_plan);

    m_paper = DialogParts::FixedList("cbPaper", {"A4", "Letter"}, this);
    // The paper box starts on the default paper: Letter selects index 1, and any other default
    // falls back to A4 at index 0. Paper() maps these same two indexes back to page sizes.
    m_paper->setCurrentIndex(SheetPdf::DefaultPaper().id() == QPageSize::Letter ? 1 : 0);
    auto* form = new QFormLayout;
    form->addRow(DialogParts::Label("lPaper", "&Paper:", this), m_paper);

    auto* namesLabel = DialogParts::Label(
        "lNames", "Channel &names (type them, or load them from a channel list):", this);
    m_names = new QTableWidget(this);
    m_names->setObjectName("sgNames");
    namesLabel->setBuddy(m_names);
    // The card's own headings: position, RX, name.
    const QStringList card = SheetTable::Split(m_texts[Sentences::CardColumns], 3);
    m_names->setColumnCount(3);
    // The second and third headings trade places, so that each heading sits over the column that
    // NameColumn gives it.
    m_names->setHorizontalHeaderLabels({card[0], card[2], card[1]});
    m_names->verticalHeader()->hide();
    m_names->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column, the last one, takes whatever width the position and RX columns leave.
    m_names->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table; the arrows move in it and typing names the channel.
    m_names->setTabKeyNavigation(false);
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    m_names->setMinimumSize(420, 240);
    DialogParts::NameForReader(m_names, DialogParts::PlainCaption(namesLabel->text()));

    auto* load = new QPushButton("&Load Names...", this);
    load->setObjectName("btnLoadNames");
    auto* save = new QPushButton("&Save as PDF...", this);
    save->setObjectName("btnSavePdf");
    auto* print = new QPushButton("P&rint...", this);
    print->setObjectName("btnPrint");
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addLayout(form);
    layout->addWidget(namesLabel);
    layout->addWidget(m_names, 1);
    layout->addLayout(buttons);
    DialogParts::EnterCommitsOnly(this);
    DialogParts::LinkFormLabels(this);
    DialogParts::TabOrder({m_card, m_plan, m_paper, m_names, load, save, print, close});

    connect(load, &QPushButton::clicked, this, &TfChannelCard::LoadNames);
    connect(save, &QPushButton::clicked, this, &TfChannelCard::SavePdf);
    connect(print, &QPushButton::clicked, this, &TfChannelCard::Print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Only an edit in the name column is written back, since the other two columns cannot be
    // edited. showNames blocks this signal while it refills the table.
    connect(m_names, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kName)
            keepNames();
    });
    // Translation runs after every widget exists and before the rows are filled, so it sees the
    // finished form.
    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, false);
    showNames();
    m_card->setFocus();
}

void TfChannelCard::showNames() {
    // Without the blocker, setItem would raise itemChanged while a row is only partly filled.
    // keepNames would then read that row's empty cells, which hold no items yet.
    const QSignalBlocker quiet(m_names);
    m_names->setRowCount(0);
    for (size_t i = 0; i < m_codeplug.channels.size(); ++i) {
        const std::optional<ChannelValues>& c = m_codeplug.channels[i];
        // An empty slot gets no row, but positions still count from the slot index. If slots 0 and
        // 2 hold channels, the rows show positions 1 and 3.
        if (!c)
            continue;
        const int position = static_cast<int>(i) + 1;
        const int row = m_names->rowCount();
        m_names->insertRow(row);
        const auto fixed = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            // Leaving out ItemIsEditable keeps the position and the RX frequency from being typed
            // over.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        m_names->setItem(row, kPosition, fixed(QString::number(position)));
        m_names->setItem(row, kRx, fixed(FormatFrequency(c->rx)));
        // A position with no kept name gets an empty cell, because value() returns an empty string
        // for a missing key.
        m_names->setItem(row, kName, new QTableWidgetItem(m_kept.value(position)));
    }
    m_names->resizeColumnsToContents();
    // The cursor starts on the first name, so typing names the first channel at once.
    if (m_names->rowCount() > 0)
        m_names->setCurrentCell(0, kName);
}

// Each row's position is read back from the text of its position cell. A name that is empty once
// tidied removes that position from the map, so the map holds only named positions. A kept name
// for a position that has no row is left as it is.
void TfChannelCard::keepNames() {
    for (int row = 0; row < m_names->rowCount(); ++row) {
        const int position = m_names->item(row, kPosition)->text().toInt();
        const QString name = ChannelNames::Tidy(m_names->item(row, kName)->text());
        if (name.isEmpty())
            m_kept.remove(position);
        else
            m_kept[position] = name;
    }
}

// The sheet is built from the kind selected now, the dialog's copy of the codeplug and the kept
// names.
SheetTable TfChannelCard::Sheet() const {
    return SheetPdf::Make(Kind(), m_codeplug, m_kept, m_texts);
}

SheetPdf::Kind TfChannelCard::Kind() const {
    return m_plan->isChecked() ? SheetPdf::Kind::Ics205 : SheetPdf::Kind::Card;
}

QPageSize TfChannelCard::Paper() const {
    return QPageSize(m_paper->currentIndex() == 1 ? QPageSize::Letter : QPageSize::A4);
}

// Cancelling the file dialog changes nothing. A file that cannot be read is reported and leaves
// both the names and the table as they were.
void TfChannelCard::LoadNames() {
    const std::optional<QString> path = m_dialogs.AskOpenPath(FileKind::Csv);
    if (!path)
        return;
    const Result<QMap<int, QString>> names = ChannelNames::ReadFile(*path);
    if (!names)
        return report(names.error());
    // The loaded list replaces every kept name, and through the reference it also replaces the
    // caller's names. Positions that the file lacks lose their names.
    m_kept = *names;
    showNames();
}

void TfChannelCard::SavePdf() {
    // The map is brought level with the table before the sheet is built. Names are kept even when
    // the save is then cancelled.
    keepNames();
    const std::optional<QString> path = m_dialogs.AskSavePath(FileKind::Pdf, m_suggested);
    if (!path)
        return;
    // The path gets its suffix through WithSuffix before writing. A failed write is reported and
    // the dialog stays open.
    if (const Result<void> written =
            SheetPdf::Write(Sheet(), Kind(), Paper(), SheetPdf::WithSuffix(*path));
        !written)
        report(written.error());
}

void TfChannelCard::Print() {
    keepNames();
    // The page size is preset from the paper box, but the print dialog may still change it.
    // Painting happens only when that dialog is accepted.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(Paper());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog");
    if (dialog.exec() == QDialog::Accepted)
        SheetPdf::Paint(Sheet(), Kind(), &printer);
}

// Errors appear as an information prompt titled with the Confirmation text.
void TfChannelCard::report(const QString& error) {
    m_prompter.ShowPrompt(m_ctx.texts().Confirmation, error, Prompt::kInfo);
}
