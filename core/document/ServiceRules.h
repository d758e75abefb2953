// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/**
 * The rules of a radio service (PMR446, FRS, marine VHF ...) as a shipped
 * rule file gives them: its channels with the power, bandwidth and use each
 * allows, and frequencies no one may transmit on. Frequencies are counted in
 * 10 Hz units, as the records hold them.
 */
struct ServiceRules {
    struct Channel {
        enum class Use {
            Voice,         // transmits and receives (simplex unless rx is given)
            Receive,       // for receiving only
            Dsc,           // digital selective calling only, no voice
            RepeaterInput, // transmits to a repeater that answers on rx
        };
        QString name;
        long long tx = 0;
        /** The receive frequency of a duplex channel or a repeater's output; none: simplex. */
        std::optional<long long> rx;
        /** The power limit as the regulation states it, in watts; empty where it states none. */
        QString watts;
        bool lowOnly = false;
        bool narrowOnly = false;
        Use use = Use::Voice;
    };
    struct Forbidden {
        long long from = 0;
        long long to = 0;
        QString reason;
    };

    QString name;
    QString nameChinese;
    QString source;
    QString checked;
    bool licence = false;
    QString about;
    QString aboutChinese;
    std::vector<Channel> channels;
    std::vector<Forbidden> forbidden;
    QString file;

    /** The name in the language asked for ("Chinese"), else the name. */
    QString NameIn(const QString& language) const;
    /** What the service is, in the language asked for, else in English. */
    QString AboutIn(const QString& language) const;

    /** The rules a rule file gives; a failure names the file and the line. */
    static Result<ServiceRules> Parse(const QByteArray& text, const QString& path);
    /** The rule files ("*.rules") of a folder, by name; those that cannot be read are left out. */
    static std::vector<ServiceRules> List(const QString& folder);
    /** The folder of the shipped rule files beside the programs. */
    static QString Folder(const QString& appDir);
};
