// Report notations of a projection account.
#include "engine/retire_act_notations.h"

#include "core/command_line.h"

#include <algorithm>

namespace qarn::engine {

QString TRetireActNotations::AllText() const
{
    QStringList lines;
    for (const Line& l : lines_)
        lines << l.text;
    return lines.join(QStringLiteral("\r\n"));
}

int TRetireActNotations::Add(int aID, const QString& aText)
{
    if (aID < 0 && !core::IsDebugMode())
        return 0;
    Remove(aID);
    lines_.push_back({aID, aText});
    return Count() - 1;
}

void TRetireActNotations::Remove(int aID)
{
    auto it = std::find_if(lines_.begin(), lines_.end(), [aID](const Line& l) { return l.id == aID; });
    if (it != lines_.end())
        lines_.erase(it);
}

void TRetireActNotations::DeleteRange(int aLowID, int aHighID)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (lines_[i].id >= aLowID && lines_[i].id <= aHighID)
            lines_.erase(lines_.begin() + i);
}

} // namespace qarn::engine
