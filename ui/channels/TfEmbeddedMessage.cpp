// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfEmbeddedMessage.h"

#include "document/AppContext.h"
#include "model/TEnMsg.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/KeyFilter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Yields the character when typable and nothing otherwise, for the key filter on both lines.
std::optional<QChar> messageKey(QChar c) {
    return TEnMsg::Typable(c) ? std::optional<QChar>(c) : std::nullopt;
}

/** Pasted text obeys the same rule as typed keys. */
class MessageValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Invalid refuses the whole edit, so a paste with one untypable character or too many
    // characters is rejected rather than trimmed; an empty line is Acceptable.
    State validate(QString& input, int&) const override {
        const bool typable = std::all_of(input.begin(), input.end(), &TEnMsg::Typable);
        return typable && input.size() <= TEnMsg::kLineLength ? Acceptable : Invalid;
    }
};

} // namespace

TfEmbeddedMessage::TfEmbeddedMessage(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx) {
    DialogParts::SetUp(this, "fEmbeddedMessage", "Embedded Message");
    auto* layout = new QVBoxLayout(this);
    // Both message lines are built the same way through pointers to the members, then given their
    // own names below.
    for (QLineEdit** edit : {&m_edEMA, &m_edEMB}) {
        *edit = new QLineEdit(this);
        (*edit)->setMaxLength(TEnMsg::kLineLength);
        (*edit)->installEventFilter(new KeyFilter(&messageKey, *edit));
        (*edit)->setValidator(new MessageValidator(*edit));
        (*edit)->setMinimumWidth(300);
        layout->addWidget(*edit);
    }
    m_edEMA->setObjectName("edEMA");
    m_edEMB->setObjectName("edEMB");
    QPushButton* ok = nullptr;
    layout->addLayout(DialogParts::OkCancel(this, &ok));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &TfEmbeddedMessage::ok);

    if (ctx.all().WindowsTranslated())
        TranslateForm(this, ctx.all().AppDir, ctx.all().LanguageName, true);
    // Named for screen readers after translation, so each name takes the translated title, with 1
    // and 2 telling the lines apart.
    DialogParts::NameForReader(m_edEMA, windowTitle(), 1);
    DialogParts::NameForReader(m_edEMB, windowTitle(), 2);
    m_edEMA->setText(ctx.message().Line1);
    m_edEMB->setText(ctx.message().Line2);
}

// Only OK stores both lines; Cancel leaves the message as it was.
void TfEmbeddedMessage::ok() {
    // The message alone does not make the codeplug count as changed.
    m_ctx.message().Line1 = m_edEMA->text();
    m_ctx.message().Line2 = m_edEMB->text();
    accept();
}
