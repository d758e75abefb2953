// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceRules.h"

#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "model/Frequencies.h"

#include <QDir>

#include <algorithm>

namespace {

std::optional<long long> units(const QString& text) {
    // A positive frequency in MHz is turned into record units; text that is missing, does not
    // parse, or is zero or negative gives none.
    const std::optional<double> mhz = ParseFrequency(text);
    if (!mhz || *mhz <= 0)
        return std::nullopt;
    return FrequencyUnits(*mhz);
}

bool yes(const QString& value) {
    // Only "yes" in any letter case is true; every other value, including empty, is false.
    return value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ServiceRules::NameIn(const QString& language) const {
    // The Chinese name is used only for the exact language "Chinese" and only when the file gives
    // one.
    return language == QLatin1String("Chinese") && !nameChinese.isEmpty() ? nameChinese : name;
}

QString ServiceRules::AboutIn(const QString& language) const {
    return language == QLatin1String("Chinese") && !aboutChinese.isEmpty() ? aboutChinese : about;
}

Result<ServiceRules> ServiceRules::Parse(const QByteArray& text, const QString& path) {
    ServiceRules rules;
    rules.file = path;
    const QStringList lines = QString::fromUtf8(text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A refusal names the file and the 1-based line number.
        const auto refused = [&](const QString& why) {
            return Result<ServiceRules>::Failure(
                Say(Sentences::RulesLine, {MessageText::Path(path), QString::number(i + 1), why}));
        };
        // Each line is a key, then a value after its first space. A line without a space is all
        // key, with an empty value.
        const qsizetype space = line.indexOf(' ');
        const QString key = line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();
        // For single-valued keys a repeated key overwrites the earlier value; forbid and channel
        // lines append.
        if (key == QLatin1String("service"))
            rules.name = value;
        else if (key == QLatin1String("service.Chinese"))
            rules.nameChinese = value;
        else if (key == QLatin1String("source"))
            rules.source = value;
        else if (key == QLatin1String("checked"))
            rules.checked = value;
        else if (key == QLatin1String("licence"))
            rules.licence = yes(value);
        else if (key == QLatin1String("about"))
            rules.about = value;
        else if (key == QLatin1String("about.Chinese"))
            rules.aboutChinese = value;
        else if (key == QLatin1String("forbid")) {
            const QStringList parts = value.split(' ', Qt::SkipEmptyParts);
            const auto from = units(parts.value(0));
            const auto to = units(parts.value(1));
            // A one-frequency range (from equal to to) is accepted; only missing, invalid or
            // reversed bounds are refused.
            if (!from || !to || *to < *from)
                return refused(Say(Sentences::RulesRange));
            // The words after the two bounds become the reason, joined by single spaces.
            rules.forbidden.push_back({*from, *to, parts.mid(2).join(' ')});
        } else if (key == QLatin1String("channel")) {
            // The format is a name, a TX frequency, then field=value words in any order; a later
            // word for the same field overwrites an earlier one.
            const QStringList parts = value.split(' ', Qt::SkipEmptyParts);
            Channel c;
            c.name = parts.value(0);
            const auto tx = units(parts.value(1));
            if (c.name.isEmpty() || !tx)
                return refused(Say(Sentences::RulesChannel));
            c.tx = *tx;
            for (const QString& part : parts.mid(2)) {
                // The value is everything after the first '='; a word without '=' has an empty
                // value and is refused unless its field matches.
                const QString field = part.section('=', 0, 0);
                const QString setting = part.section('=', 1);
                if (field == QLatin1String("rx")) {
                    c.rx = units(setting);
                    if (!c.rx)
                        return refused(Say(Sentences::RulesChannel));
                } else if (field == QLatin1String("watts")) {
                    c.watts = setting;
                } else if (field == QLatin1String("power") &&
                           (setting == QLatin1String("low") || setting == QLatin1String("high"))) {
                    c.lowOnly = setting == QLatin1String("low");
                } else if (field == QLatin1String("bandwidth") &&
                           (setting == QLatin1String("narrow") ||
                            setting == QLatin1String("wide"))) {
                    c.narrowOnly = setting == QLatin1String("narrow");
                } else if (field == QLatin1String("use")) {
                    // The index into this list is cast to Use, so the list order must stay Voice,
                    // Receive, Dsc, RepeaterInput.
                    static const QStringList uses{"voice", "receive", "dsc", "repeater-input"};
                    const qsizetype use = uses.indexOf(setting);
                    if (use < 0)
                        return refused(Say(Sentences::RulesWord, {MessageText::Quoted(part)}));
                    c.use = static_cast<Channel::Use>(use);
                } else {
                    return refused(Say(Sentences::RulesWord, {MessageText::Quoted(part)}));
                }
            }
            rules.channels.push_back(c);
        } else {
            return refused(Say(Sentences::RulesWord, {MessageText::Quoted(key)}));
        }
    }
    // The required keys are checked only after every line, so a bad line is reported before a
    // missing service, source or checked entry.
    if (rules.name.isEmpty() || rules.source.isEmpty() || rules.checked.isEmpty())
        return Result<ServiceRules>::Failure(
            Say(Sentences::RulesSource, {MessageText::Path(path)}));
    return rules;
}

std::vector<ServiceRules> ServiceRules::List(const QString& folder) {
    std::vector<ServiceRules> services;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.rules")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const Result<QByteArray> text = SafeFile::Read(path, SafeFile::kTextLimit);
        if (!text)
            continue;
        if (Result<ServiceRules> rules = Parse(*text, path))
            services.push_back(std::move(*rules));
    }
    return services;
}

QString ServiceRules::Folder(const QString& appDir) {
    return QDir(appDir).filePath(QStringLiteral("services"));
}
