// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QString>

#include <vector>

/**
 * A shipped channel plan: a CSV channel list in the common layout whose "#"
 * lines before the header say what it is ("# name: PMR446"), the model and
 * band it is for, and where it applies.
 */
struct ChannelPlan {
    QString name;
    QString modelCode;
    QString band;
    /**
     * Where the plan applies, and that the user must check the local rules:
     * "# about.LANGUAGE:" in the language asked for, else "# about:".
     */
    QString about;
    /** The radio service whose rules the plan keeps ("# service:"); empty for none. */
    QString service;
    QString file;
};

/** The channel plans shipped in the plans folder beside the programs. */
namespace ChannelPlans {

/** The plans folder of an application directory. */
QString Folder(const QString& appDir);
/**
 * The plans of a folder, by name, described in language (a language file's
 * name) where a plan has it; a file that names no model or band is left out.
 */
std::vector<ChannelPlan> List(const QString& folder, const QString& language = {});
/** The plan of this name, in any case; a failure names what there is. */
Result<ChannelPlan> Find(const QString& folder, const QString& name);

} // namespace ChannelPlans
