// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

/**
 * A label that asks for room for its last glyph: a label is as wide as its
 * text advances, and a glyph drawn beyond that ("To" kerned, italic, the
 * etched text of a disabled label) would be cut where the text's rectangle
 * ends.
 */
class WholeLabel : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    int room() const;
};
