// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelPlans.h"

#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "format/CodeplugCsv.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace ChannelPlans {

namespace {

// A plan needs a file that SafeFile can read within its text limit, plus both model and band
// notes; otherwise there is none. Notes are split at their first colon, so a value may hold more
// colons. A note without a colon is ignored, and a repeated key keeps its last value. The
// language's about note replaces the plain one wherever it stands in the file. A plan without a
// name note takes the file name without its last suffix, so "uhf.plan.csv" gives "uhf.plan".
std::optional<ChannelPlan> readPlan(const QString& file, const QString& language) {
    const Result<QByteArray> bytes = SafeFile::Read(file, SafeFile::kTextLimit);
    if (!bytes)
        return std::nullopt;
    ChannelPlan plan;
    plan.file = file;
    QString about; // in the language asked for
    // "# key: value" before the header.
    for (const QString& note : CodeplugCsv::Notes(*bytes)) {
        const qsizetype colon = note.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = note.left(colon).trimmed().toLower();
        const QString value = note.mid(colon + 1).trimmed();
        if (key == QLatin1String("name"))
            plan.name = value;
        else if (key == QLatin1String("model"))
            plan.modelCode = value;
        else if (key == QLatin1String("band"))
            plan.band = value;
        else if (key == QLatin1String("about"))
            plan.about = value;
        else if (key == QLatin1String("service"))
            plan.service = value;
        else if (!language.isEmpty() && key == QLatin1String("about.") + language.toLower())
            about = value;
    }
    if (!about.isEmpty())
        plan.about = about;
    if (plan.name.isEmpty())
        plan.name = QFileInfo(file).completeBaseName();
    if (plan.modelCode.isEmpty() || plan.band.isEmpty())
        return std::nullopt;
    return plan;
}

} // namespace

// The path is built without checking that the folder exists.
QString Folder(const QString& appDir) {
    return QDir(appDir).filePath(QStringLiteral("plans"));
}

// Only regular files matching *.csv are read, and unreadable or incomplete ones drop out without a
// message. Sorting ignores case, and std::sort keeps no particular order among equal names.
std::vector<ChannelPlan> List(const QString& folder, const QString& language) {
    std::vector<ChannelPlan> plans;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        if (auto plan = readPlan(dir.filePath(file), language))
            plans.push_back(*plan);
    std::sort(plans.begin(), plans.end(), [](const ChannelPlan& a, const ChannelPlan& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return plans;
}

// Plans are listed without a language, and the first name that matches in sorted order wins. The
// failure lists the names found, or names the folder when it holds no plan.
Result<ChannelPlan> Find(const QString& folder, const QString& name) {
    QStringList names;
    for (const ChannelPlan& plan : List(folder)) {
        if (plan.name.compare(name, Qt::CaseInsensitive) == 0)
            return plan;
        names << plan.name;
    }
    return Result<ChannelPlan>::Failure(
        names.isEmpty() ? Say(Sentences::PlanMissingNone,
                              {MessageText::Quoted(name), MessageText::Path(folder)})
                        : Say(Sentences::PlanMissing,
                              {MessageText::Quoted(name), names.join(QLatin1String(", "))}));
}

} // namespace ChannelPlans
