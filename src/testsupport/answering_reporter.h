// A reporter that answers every question the same way and keeps what was asked ("title: text"),
// for tests of commands that ask before they act.
#pragma once

#include "core/reporter.h"

#include <QList>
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
    // The icon of each question asked with one, in order.
    bool confirmAs(core::MessageKind icon, const QString& title, const QString& text, bool defaultAnswer) override
    {
        icons << icon;
        return confirm(title, text, defaultAnswer);
    }

    bool answer;
    QStringList asked;
    QList<core::MessageKind> icons;
};

} // namespace qarn::testsupport
