// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServiceRules.h"
#include "base/Sentences.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Codeplug;

/**
 * A codeplug checked against the rules of the radio services whose
 * frequencies its channels use. Each channel that transmits is matched
 * against the service channels on its TX frequency (or, on a simplex
 * service, its RX frequency); where a service channel allows it as it is,
 * there is nothing to say, else the match that needs the fewest changes gives
 * one finding per change. A channel in no known service gets no finding;
 * frequencies no one may transmit on are found whatever the service. Findings
 * are warnings: nothing refuses a write for them.
 */
namespace CodeplugCheck {

struct Finding {
    int channel = 0;
    /** The column of the channel table that the change is made in (ChannelStore::Column). */
    int column = 0;
    /** The service whose rule it is, in the messages' language. */
    QString service;
    /** "Channel 3: PMR446 allows narrow only: set W/N to Narrow." */
    QString text;
};

struct Outcome {
    std::vector<Finding> findings;
    /** What the user must know besides: a licence a service needs, what Low delivers. */
    QStringList notes;
};

/**
 * The findings for codeplug under services; with only set, the channels are
 * matched against the service of that name alone (any case). The texts are
 * worded from texts (by default the messages'), and language names the rule
 * files' own (a service's name).
 */
Outcome Run(const Codeplug& codeplug, const std::vector<ServiceRules>& services,
            const QString& only = {}, const QString& language = {},
            const Sentences& texts = Sentences::Messages());

/** Run under the rules shipped beside the programs in appDir (ServiceRules::Folder). */
Outcome RunShipped(const Codeplug& codeplug, const QString& appDir, const QString& language = {},
                   const Sentences& texts = Sentences::Messages());

/** The service of that name (any case), or none. */
const ServiceRules* FindService(const std::vector<ServiceRules>& services, const QString& name);

} // namespace CodeplugCheck
