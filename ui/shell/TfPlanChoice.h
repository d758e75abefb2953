// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ChannelPlans.h"

#include <QDialog>

#include <optional>
#include <vector>

class AppContext;
class QLabel;
class QListWidget;

/**
 * "New From Plan": the shipped channel plans by name, with the model and band
 * each is for and where it applies; OK chooses the plan shown.
 */
class TfPlanChoice : public QDialog {
    Q_OBJECT

  public:
    explicit TfPlanChoice(const AppContext& ctx, QWidget* parent = nullptr);

    /** The plan chosen with OK; none after Cancel. */
    const std::optional<ChannelPlan>& Chosen() const { return m_chosen; }
    QListWidget* Plans() const { return m_list; }

  private:
    void showPlan(int row);

    std::vector<ChannelPlan> m_plans;
    QListWidget* m_list;
    QLabel* m_about;
    std::optional<ChannelPlan> m_chosen;
};
