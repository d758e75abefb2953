// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/CodeplugCsv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Prompter;
class TLanguage;
class TMacType;

/**
 * How a channel list (a file, the clipboard) becomes channels of a model:
 * what is done with lines that give no channel and lines beyond the last
 * channel, and with a list whose numbers the radio does not have, each asked
 * about or reported in the messages' language.
 */
class ChannelListImport {
  public:
    enum class InvalidLines {
        Ask,    // lists them in one question (CsvSkip); the rest is imported on Yes
        Skip,   // reports each as skipped and imports the rest
        Refuse, // reports each and imports nothing
    };
    struct Outcome {
        bool imported = false;
        int invalid = 0;   // lines that give no channel
        int misplaced = 0; // channels whose Location the model does not have
        QStringList warnings;
    };
    struct Source {
        QString action; // what is done, in words: "import list.csv", "paste the clipboard"
        QString source; // the file, "the clipboard"
    };

    ChannelListImport(const TLanguage& texts, Prompter& prompter);

    /**
     * The channels csv gives for model, each in its Location's row, moved by
     * shift rows, or from placeFrom on in the list's order; none after the
     * prompt or report that says why. A list whose Locations the model lacks
     * is offered in its order when asking.
     */
    std::optional<CodeplugCsv::Parsed> Read(const QByteArray& csv, const TMacType& model,
                                            const Source& from, InvalidLines invalidLines,
                                            std::optional<int> placeFrom, Outcome& result,
                                            int shift = 0);

  private:
    void report(const QString& message);

    const TLanguage& m_texts;
    Prompter& m_prompter;
};
