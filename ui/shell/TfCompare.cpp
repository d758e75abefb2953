// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfCompare.h"

#include "base/FileDialogs.h"
#include "base/Prompter.h"
#include "document/AppContext.h"
#include "document/CodeplugDiff.h"
#include "format/DataFile.h"
#include "image/CodecError.h"
#include "link/TfReadRadio.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the same two item roles as in Check Codeplug: each list item carries its difference's
// channel and column.
constexpr int kChannelRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

} // namespace

// Only builds the dialog; a comparison runs when a button is clicked or CompareWithFile is called,
// and each one replaces the list. m_window is called anew for every comparison, so it reads the
// window's cells as they are at that moment.
TfCompare::TfCompare(AppContext& ctx, Prompter& prompter, FileDialogs& dialogs,
                     CodeplugSource window, FieldNames names, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_prompter(prompter), m_dialogs(dialogs),
      m_window(std::move(window)), m_names(std::move(names)) {
    DialogParts::SetUp(this, "fCompare", "Compare");
    QLabel* lead = DialogParts::Label("lCompare", "Compare the codeplug in this window with", this);
    auto* file = new QPushButton("a &Data File...", this);
    file->setObjectName("btnFile");
    auto* radio = new QPushButton("the &Radio...", this);
    radio->setObjectName("btnRadio");
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");
    m_result = new QLabel(this);
    m_result->setObjectName("lResult");
    m_result->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName("lbDifferences");
    m_list->setMinimumSize(480, 240);
    // lDiffers takes the count as %1 and the other side's name as %2. lSame takes that name as %1,
    // and lCannot takes the codec's error. lTheRadio is the name used for the radio side.
    DialogParts::HiddenTexts(this, {{"lSame", "This window and %1 hold the same codeplug."},
                                    {"lDiffers", "Differences from %2: %1 (this window -> %2)"},
                                    {"lTheRadio", "the radio"},
                                    {"lCannot", "Cannot compare: %1."}});

    auto* with = new QHBoxLayout;
    with->addWidget(lead);
    with->addWidget(file);
    with->addWidget(radio);
    with->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(with);
    layout->addWidget(m_result);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    lead->setBuddy(file);
    for (QPushButton* b : {file, radio, close})
        b->setAutoDefault(false);
    DialogParts::EnterCommitsOnly(this);

    connect(file, &QPushButton::clicked, this, &TfCompare::chooseFile);
    connect(radio, &QPushButton::clicked, this, &TfCompare::compareWithRadio);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Only items with a positive channel number emit channelChosen; choosing any other item leaves
    // the table's current cell where it was.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && item->data(kChannelRole).toInt() > 0)
            emit channelChosen(item->data(kChannelRole).toInt(), item->data(kColumnRole).toInt());
    });
    if (m_ctx.all().WindowsTranslated())
        TranslateForm(this, m_ctx.all().AppDir, m_ctx.all().LanguageName, false);
    DialogParts::NameForReader(m_list, windowTitle());
}

// Reads back a message stored above by HiddenTexts under that label.
QString TfCompare::text(const char* label) const {
    return DialogParts::HiddenText(this, label);
}

QString TfCompare::ResultText() const {
    return m_result->text();
}

// The header says the source may throw CodecError; the call goes through Encoded, and the outcome
// is tested as a Result. normalise runs only on a successful read. Either failure shows lCannot
// with the error and returns none, so the caller compares nothing.
std::optional<Codeplug>
TfCompare::windowAs(const std::function<Result<Codeplug>(const Codeplug&)>& normalise) {
    Result<Codeplug> window = Encoded([this] { return m_window(); });
    if (window)
        window = normalise(*window);
    if (!window) {
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, text("lCannot").arg(window.error()),
                              Prompt::kInfo);
        return std::nullopt;
    }
    return *window;
}

// A cancelled file dialog leaves the dialog and its list unchanged.
void TfCompare::chooseFile() {
    if (const std::optional<QString> path = m_dialogs.AskOpenPath(FileKind::DataFile))
        CompareWithFile(*path);
}

// The file is read first; a failed read is prompted with its error before the window's cells are
// read at all. The other side is named by the file's name alone, without its folder.
void TfCompare::CompareWithFile(const QString& path) {
    const auto file = DataFile::Read(path, m_ctx.models(), m_ctx.bands());
    if (!file) {
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, file.error(), Prompt::kInfo);
        return;
    }
    // The window as a file saved from it holds it.
    if (const auto window = windowAs([this](const Codeplug& c) {
            return CodeplugDiff::AsSaved(c, m_ctx.bands(), m_ctx.models());
        }))
        showDifferences(QDir::toNativeSeparators(QFileInfo(path).fileName()), *window,
                        file->codeplug);
}

// The window is made ready before the read session starts, so a window the codec refuses stops
// here and no radio read is attempted.
void TfCompare::compareWithRadio() {
    // The window as a faithful radio gives it back, made before the radio is woken.
    const auto window = windowAs([this](const Codeplug& c) {
        return CodeplugDiff::AsReadBack(c, m_ctx.bands(), m_ctx.models());
    });
    if (!window)
        return;
    // The read runs modally. An empty ReadResult, after a cancelled or failed read, shows nothing
    // and leaves the previous list in place.
    TfReadRadio read(m_ctx, m_prompter, m_dialogs, this);
    read.exec();
    if (read.ReadResult())
        showDifferences(text("lTheRadio"), *window, *read.ReadResult());
}

// Each call clears the list before filling it. For three differences from the radio, the text
// reads "Differences from the radio: 3 (this window -> the radio)". The focus moves to the list
// only when there is something in it to choose.
void TfCompare::showDifferences(const QString& other, const Codeplug& window,
                                const Codeplug& theirs) {
    const auto differences = CodeplugDiff::Compare(window, theirs, m_names);
    m_list->clear();
    m_result->setText(differences.empty() ? text("lSame").arg(other)
                                          : text("lDiffers").arg(differences.size()).arg(other));
    for (const CodeplugDiff::Difference& d : differences) {
        auto* item = new QListWidgetItem(d.Text(), m_list);
        item->setData(kChannelRole, d.channel);
        item->setData(kColumnRole, d.column);
    }
    if (!differences.empty())
        m_list->setFocus();
}
