// A reporter that answers every question the same way and keeps what was asked ("title: text"),
// for tests of commands that ask before they act.
#pragma once

#include "core/reporter.h"

#include <QStringList>

namespace qarn::testsupport {

class AnsweringReporter : public core::CollectingReporter {
public:
    explicit AnsweringReporter(bool anAnswer = true) : answer(anAnswer) {}
    bool confirm(const QString& title, const QString& text, bool) override
    {
        asked << title + QStringLiteral(": ") + text;
        return answer;
    }

    bool answer;
    QStringList asked;
};

} // namespace qarn::testsupport
