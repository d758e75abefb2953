// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugCheck.h"

#include "base/Sentences.h"
#include "channels/ChannelStore.h"
#include "image/Codeplug.h"
#include "model/Frequencies.h"

namespace CodeplugCheck {

namespace {

using Use = ServiceRules::Channel::Use;

// Units are turned back into MHz only for display; comparisons stay on the integer units.
QString mhz(long long units) {
    return FormatFrequency(static_cast<double>(units) / kUnitsPerMhz);
}

/** A change a channel needs, and the column of the channel table it is made in. */
struct Change {
    QString text;
    int column = 0;
};

/** A service channel matched by a codeplug channel, and what would make them agree. */
struct Match {
    // Both pointers point into the services vector given to Run, so a Match is valid only while
    // that vector is unchanged.
    const ServiceRules* service = nullptr;
    const ServiceRules::Channel* rule = nullptr;
    std::vector<Change> changes;
};

/** What the channel must change to keep the rule it is matched to on its TX (byTx) or RX. */
std::vector<Change> changesFor(const Sentences& texts, const ServiceRules::Channel& rule,
                               const ChannelValues& c, long long rx, long long tx, bool byTx,
                               const QString& name) {
    using Col = ChannelStore::Column;
    // A receive-only or DSC-only rule gives one change on TX and ends the check: pairing, power
    // and bandwidth are not looked at.
    if (rule.use == Use::Receive)
        return {{texts.Fill(Sentences::CheckReceiveOnly, {name, rule.name}), Col::ColTx}};
    if (rule.use == Use::Dsc)
        return {{texts.Fill(Sentences::CheckDscOnly, {name, rule.name}), Col::ColTx}};
    std::vector<Change> changes;
    // A paired rule fixes RX; the text names both the rule's TX and its RX.
    if (rule.rx && rx != *rule.rx)
        changes.push_back(
            {texts.Fill(Sentences::CheckPaired, {name, rule.name, mhz(rule.tx), mhz(*rule.rx)}),
             Col::ColRx});
    // A simplex rule needs RX equal to TX, and the side the channel did not match on is the one to
    // change. Matched by TX 446.00625 with RX 446.10000, the RX column is flagged; matched by RX,
    // the TX column is.
    if (!rule.rx && rx != tx)
        changes.push_back({texts.Fill(byTx ? Sentences::CheckSimplexRx : Sentences::CheckSimplexTx,
                                      {name, mhz(rule.tx)}),
                           byTx ? Col::ColRx : Col::ColTx});
    // Power and bandwidth are checked independently of the frequency change, so one match can need
    // up to three changes.
    if (rule.lowOnly && c.power == Power::High)
        changes.push_back(
            {texts.Fill(Sentences::CheckPower, {name, rule.watts, rule.name}), Col::ColPower});
    if (rule.narrowOnly && c.bandwidth == Bandwidth::Wide)
        changes.push_back({texts.Fill(Sentences::CheckNarrow, {name}), Col::ColBandwidth});
    return changes;
}

} // namespace

// Every shipped service is used; no single service is picked.
Outcome RunShipped(const Codeplug& codeplug, const QString& appDir, const QString& language,
                   const Sentences& texts) {
    return Run(codeplug, ServiceRules::List(ServiceRules::Folder(appDir)), QString(), language,
               texts);
}

// The pointer points into services and is the first case-insensitive match.
const ServiceRules* FindService(const std::vector<ServiceRules>& services, const QString& name) {
    for (const ServiceRules& s : services)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

Outcome Run(const Codeplug& codeplug, const std::vector<ServiceRules>& services,
            const QString& only, const QString& language, const Sentences& texts) {
    Outcome outcome;
    QStringList licences;
    QStringList lowLimits;
    for (size_t i = 0; i < codeplug.channels.size(); ++i) {
        const std::optional<ChannelValues>& channel = codeplug.channels[i];
        if (!channel || !channel->tx)
            continue; // a channel that does not transmit breaks no rule
        const ChannelValues& c = *channel;
        const int number = static_cast<int>(i) + 1;
        // Both frequencies become integer units, so the equality tests against rule frequencies
        // are exact.
        const long long rx = FrequencyUnits(c.rx);
        const long long tx = FrequencyUnits(*c.tx);
        const auto add = [&](const ServiceRules& service, const QString& change, int column) {
            outcome.findings.push_back(
                {number, column, service.NameIn(language),
                 texts.Fill(Sentences::CheckFinding, {QString::number(number), change})});
        };

        // Forbidden ranges are inclusive and are checked in every service, whatever only says. The
        // first hit gives a finding and later hits are passed over. The channel is then not
        // matched against any service.
        bool forbidden = false;
        for (const ServiceRules& service : services)
            for (const ServiceRules::Forbidden& f : service.forbidden)
                if (tx >= f.from && tx <= f.to && !forbidden) {
                    add(service,
                        texts.Fill(Sentences::CheckForbidden, {mhz(tx), service.NameIn(language)}),
                        ChannelStore::ColTx);
                    forbidden = true;
                }
        if (forbidden)
            continue;

        std::vector<Match> matches;
        for (const ServiceRules& service : services) {
            if (!only.isEmpty() && service.name.compare(only, Qt::CaseInsensitive) != 0)
                continue;
            const QString name = service.NameIn(language);
            for (const ServiceRules::Channel& rule : service.channels) {
                // A rule matches by TX, or else, for a simplex voice rule, by the channel's RX;
                // each rule yields at most one match.
                if (rule.tx == tx)
                    matches.push_back(
                        {&service, &rule, changesFor(texts, rule, c, rx, tx, true, name)});
                else if (rule.tx == rx && !rule.rx && rule.use == Use::Voice)
                    matches.push_back(
                        {&service, &rule, changesFor(texts, rule, c, rx, tx, false, name)});
            }
        }
        if (matches.empty())
            continue; // in no known service
        // The match with the fewest changes wins, and ties keep the earliest, by service order and
        // then rule order. A best match with no changes gives no finding.
        const Match* best = &matches.front();
        for (const Match& m : matches)
            if (m.changes.size() < best->changes.size())
                best = &m;
        for (const Change& change : best->changes)
            add(*best->service, change.text, change.column);
        // Each licence and low-power note is gathered once, in the order it is first needed. The
        // low-power note comes only from channels already set to Low on a low-only rule.
        if (best->service->licence && !licences.contains(best->service->NameIn(language)))
            licences << best->service->NameIn(language);
        if (best->rule->lowOnly && c.power == Power::Low && !lowLimits.contains(best->rule->watts))
            lowLimits << best->rule->watts;
    }
    for (const QString& service : licences)
        outcome.notes << texts.Fill(Sentences::CheckLicence, {service});
    for (const QString& watts : lowLimits)
        outcome.notes << texts.Fill(Sentences::CheckLowDelivers, {watts});
    return outcome;
}

} // namespace CodeplugCheck
