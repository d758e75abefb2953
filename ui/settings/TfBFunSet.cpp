// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfBFunSet.h"

#include "document/AppContext.h"
#include "model/SettingTexts.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/Tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

/** The property that marks an extra entry holding a stored value the list lacks. */
constexpr int kRawValue = Qt::UserRole + 1;

/** The settings shown by one kind of control, in the dialog's order. */
std::vector<const SettingText*> settingsOf(SettingText::Kind kind) {
    // Each pointer refers to an entry of SettingTexts(). The order of SettingTexts() is kept, and
    // that order is the dialog's.
    std::vector<const SettingText*> found;
    for (const SettingText& s : SettingTexts())
        if (s.kind == kind)
            found.push_back(&s);
    return found;
}

// Zero means no tag. EachItem lists get none, so every entry is translated as usual.
int tagOf(SettingText::Translation translation) {
    switch (translation) {
    case SettingText::NoItem:
        return Tags::kNeverTranslate;
    case SettingText::FirstItemOnly:
        return Tags::kFirstEntryOnly;
    case SettingText::EachItem:
        break;
    }
    return 0;
}

// The caption of the setting that the member pointer names, read as Latin-1.
QString captionOf(int TFun::*field) {
    return QString::fromLatin1(SettingTextOf(field).caption);
}

} // namespace

// The lists go on the left, the VOX group and the other check boxes on the right. Prepare comes
// last because it finds every control by name.
TfBFunSet::TfBFunSet(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {
    DialogParts::SetUp(this, "fBFunSet", "Function Setting");

    auto* left = new QFormLayout;
    left->setLabelAlignment(Qt::AlignRight);
    for (const SettingText* l : settingsOf(SettingText::List)) {
        QLabel* label = DialogParts::Label(l->label, l->caption, this);
        QComboBox* box = DialogParts::FixedList(l->control, l->items, this);
        // A list is tagged only when its entries are translated differently from the default:
        // never, or first entry only.
        if (const int tag = tagOf(l->translation); tag != 0)
            Tags::Set(box, tag);
        left->addRow(label, box);
    }

    auto* vox = new QGroupBox("VOX", this);
    vox->setObjectName("GroupBox2");
    auto* voxLayout = new QVBoxLayout(vox);
    // The VOX check box sits outside m_voxPanel, so it stays enabled while it switches the panel.
    auto* voxFun = new QCheckBox(captionOf(&TFun::VoxFunction), vox);
    voxFun->setObjectName("chVoxFun");
    voxLayout->addWidget(voxFun);
    m_voxPanel = new QWidget(vox);
    m_voxPanel->setObjectName("Panel1");
    auto* panelLayout = new QFormLayout(m_voxPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    const SettingText& gain = SettingTextOf(&TFun::VoxGainLevel);
    QLabel* gainLabel = DialogParts::Label(gain.label, gain.caption, m_voxPanel);
    m_gain = new QSpinBox(m_voxPanel);
    m_gain->setObjectName(gain.control);
    // The box shows the stored levels 0 to 4 as 1 to 5. Prepare adds one and ok subtracts it.
    m_gain->setRange(1, 5);
    panelLayout->addRow(gainLabel, m_gain);
    auto* inhibit = new QCheckBox(captionOf(&TFun::VoxInhibitOnReceive), m_voxPanel);
    inhibit->setObjectName("chVoxInhibit");
    panelLayout->addRow(inhibit);
    voxLayout->addWidget(m_voxPanel);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::StyledPanel);
    auto* bevelLayout = new QVBoxLayout(bevel);
    for (const SettingText* f : settingsOf(SettingText::Flag)) {
        // This search covers the VOX group, which is already built. A flag shown there is skipped,
        // so no control is created twice.
        if (findChild<QCheckBox*>(f->control))
            continue; // one of the VOX group's
        auto* box = new QCheckBox(QString::fromLatin1(f->caption), bevel);
        box->setObjectName(f->control);
        bevelLayout->addWidget(box);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(vox);
    right->addWidget(bevel);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    QPushButton* ok = nullptr;
    QHBoxLayout* buttons = DialogParts::OkCancel(this, &ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &TfBFunSet::ok);
    connect(voxFun, &QCheckBox::clicked, this, &TfBFunSet::voxClicked);
    for (const SettingText* f : settingsOf(SettingText::Flag)) {
        QCheckBox* box = findChild<QCheckBox*>(f->control);
        // The clicked signal comes only from the user, not from setChecked, so "touched" records a
        // real change. ok uses it to decide whether an unshowable stored value is overwritten.
        connect(box, &QCheckBox::clicked, box, [box] { box->setProperty("touched", true); });
    }
    // valueChanged fires on setValue as well, which is why Prepare blocks the signals while
    // loading the gain.
    connect(m_gain, &QSpinBox::valueChanged, m_gain,
            [this] { m_gain->setProperty("touched", true); });
    Prepare();
}

void TfBFunSet::Prepare() {
    const TALL& all = m_ctx.all();
    if (all.WindowsTranslated())
        TranslateForm(this, all.AppDir, all.LanguageName, true);
    DialogParts::LinkFormLabels(this);
    const TFun& fun = m_ctx.fun();
    for (const SettingText* l : settingsOf(SettingText::List)) {
        QComboBox* box = findChild<QComboBox*>(l->control);
        // An extra entry left by an earlier load is removed first. For example, a 3-item list with
        // an added "7" has 4 entries and loses the last.
        while (box->count() > static_cast<int>(l->items.size()))
            box->removeItem(box->count() - 1); // an extra entry of an earlier loading
        const int value = fun.*l->field;
        if (value >= 0 && value < static_cast<int>(l->items.size())) {
            box->setCurrentIndex(value);
            continue;
        }
        // A value the list lacks is shown as its number, and kept.
        box->addItem(QString::number(value));
        box->setItemData(box->count() - 1, value, kRawValue);
        box->setCurrentIndex(box->count() - 1);
    }
    for (const SettingText* f : settingsOf(SettingText::Flag))
        findChild<QCheckBox*>(f->control)->setChecked(fun.*f->field == 1);
    m_storedGain = fun.VoxGainLevel;
    // The blocker lasts to the end of Prepare, so loading the gain does not mark it touched.
    const QSignalBlocker block(m_gain);
    // A stored 0 to 4 shows as 1 to 5. Anything else is clamped by the range: a stored 7 would
    // become 8, which shows as 5.
    m_gain->setValue(fun.VoxGainLevel + 1);
    // The panel's state follows the stored VOX flag on every load.
    m_voxPanel->setEnabled(findChild<QCheckBox*>("chVoxFun")->isChecked());
}

void TfBFunSet::voxClicked() {
    // Disabling keeps the gain level and the inhibit setting; OK stores them all the same.
    m_voxPanel->setEnabled(findChild<QCheckBox*>("chVoxFun")->isChecked());
}

void TfBFunSet::ok() {
    TFun& fun = m_ctx.fun();
    for (const SettingText* l : settingsOf(SettingText::List)) {
        const QComboBox* box = findChild<QComboBox*>(l->control);
        // Only the extra entry carries kRawValue. Any other entry stores its index.
        const QVariant raw = box->currentData(kRawValue);
        fun.*l->field = raw.isValid() ? raw.toInt() : box->currentIndex();
    }
    for (const SettingText* f : settingsOf(SettingText::Flag)) {
        const QCheckBox* box = findChild<QCheckBox*>(f->control);
        // A flag is left as stored only when the user never clicked it and the value is neither 0
        // nor 1. For example, a stored 2 stays 2 unless touched, and then becomes 0 or 1.
        const bool kept =
            !box->property("touched").toBool() && fun.*f->field != 0 && fun.*f->field != 1;
        if (!kept)
            fun.*f->field = box->isChecked() ? 1 : 0;
    }
    // The gain is written when its stored value was showable (0 to 4) or the user changed it. A
    // stored 7 left alone stays 7.
    const bool gainShown = m_storedGain >= 0 && m_storedGain <= 4;
    if (gainShown || m_gain->property("touched").toBool())
        fun.VoxGainLevel = m_gain->value() - 1;
    accept();
}

// Combo boxes are searched first, then spin boxes. Any other name gives an empty string.
QString TfBFunSet::Shown(const char* name) const {
    if (const auto* box = findChild<QComboBox*>(name))
        return box->currentText();
    if (const auto* spin = findChild<QSpinBox*>(name))
        return QString::number(spin->value());
    return {};
}

QCheckBox* TfBFunSet::Check(const char* name) const {
    return findChild<QCheckBox*>(name);
}

// The count is capped at the box's entries: asking for 10 from a 4-entry box gives 4. A missing
// box gives an empty list.
QStringList TfBFunSet::Items(const char* name, int count) const {
    QStringList items;
    if (const auto* box = findChild<QComboBox*>(name))
        for (int i = 0; i < std::min(count, box->count()); ++i)
            items << box->itemText(i);
    return items;
}

QString TfBFunSet::Caption(const char* name) const {
    const auto* label = findChild<QLabel*>(name);
    // An unknown name gives an empty caption.
    return label ? label->text() : QString();
}
