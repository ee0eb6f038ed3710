// Account calculation messages and the icon chooser of frames.
#include "engine/retire_act_msgs.h"

#include <algorithm>
#include <cstdlib>

namespace qarn::engine {

bool TRetireActMsg::Matches(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg) const
{
    return MsgType == aMsgType && Occurs == aOccurs && ActName.compare(aActName, Qt::CaseInsensitive) == 0 &&
           Msg.compare(aMsg, Qt::CaseInsensitive) == 0;
}

int TRetireActMsgs::IndexOf(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Matches(aMsgType, aOccurs, aActName, aMsg))
            return i;
    return -1;
}

TRetireActMsg& TRetireActMsgs::Add(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg)
{
    const int i = IndexOf(aMsgType, aOccurs, aActName, aMsg);
    if (i >= 0)
        return *items_[i];
    items_.push_back(std::make_unique<TRetireActMsg>(aMsgType, aOccurs, aActName, aMsg));
    return *items_.back();
}

void TRetireActMsgs::Add(const TRetireActMsgs& aMsgs)
{
    if (&aMsgs == this)
        return;
    for (const auto& m : aMsgs.items_)
        Add(m->MsgType, m->Occurs, m->ActName, m->Msg);
}

void TRetireActMsgs::Assign(const TRetireActMsgs& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    Add(aItems);
}

void TRetireActMsgs::Clear(TRetireMessageOccurs aOccurs)
{
    std::erase_if(items_, [aOccurs](const auto& m) { return m->Occurs == aOccurs; });
}

QString TRetireActMsgs::Text() const
{
    QString s;
    for (const auto& m : items_)
        s += m->Msg;
    return s;
}

QStringList TRetireActMsgs::Strings() const
{
    QStringList lines;
    for (const auto& m : items_)
        lines << m->Msg;
    return lines;
}

QString IconNameBySize(int aSize, std::span<const int> aSizes, std::span<const char* const> aNames)
{
    if (aSizes.size() != aNames.size() || aSizes.empty())
        return QString();
    std::size_t best = 0;
    for (std::size_t i = 1; i < aSizes.size(); ++i)
        if (std::abs(aSizes[i] - aSize) < std::abs(aSizes[best] - aSize))
            best = i;
    return QString::fromLatin1(aNames[best]);
}

} // namespace qarn::engine
