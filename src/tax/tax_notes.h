// The explanation lines of a tax calculation, kept as their formats and values and turned into
// text only when someone reads them: a paycheck calculates its taxes many times for each time
// its explanations are shown.
#pragma once

#include "core/format.h"
#include "core/string_list.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qarn::tax {

class TTaxNotes {
public:
    void Clear()
    {
        lines_.clear();
        args_.clear();
    }
    bool Empty() const { return lines_.empty(); }
    // A line taken as it is.
    void Add(const QString& aLine) { lines_.push_back({aLine, 0, 0, false}); }
    void AddStrings(const core::StringList& aLines)
    {
        for (int i = 0; i < aLines.Count(); ++i)
            Add(aLines.Strings(i));
    }
    // A line of core::Format, formatted when rendered.
    void AddFormat(const QString& aFormat, std::initializer_list<core::FormatArg> aArgs)
    {
        lines_.push_back({aFormat, static_cast<std::uint32_t>(args_.size()), static_cast<std::uint32_t>(aArgs.size()), true});
        args_.insert(args_.end(), aArgs.begin(), aArgs.end());
    }
    // Appends the lines as text to aList and empties this log.
    void RenderInto(core::StringList& aList);

private:
    struct Line {
        QString text;
        std::uint32_t first, count;
        bool formatted;
    };
    std::vector<Line> lines_;
    std::vector<core::FormatArg> args_;
};

} // namespace qarn::tax
