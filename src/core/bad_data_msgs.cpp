#include "core/bad_data_msgs.h"

#include <stdexcept>

namespace qarn::core {

int TBadDataMsgs::Add(std::unique_ptr<TBadDataMsg> AItem)
{
    if (!AItem)
        throw std::invalid_argument("TBadDataMsgs::Add: no message");
    FItems.push_back(std::move(AItem));
    return Count() - 1;
}

TBadDataMsg& TBadDataMsgs::Add(TBadDataType aMsgType, const QString& aDescription) { return Add(0, aMsgType, aDescription); }

TBadDataMsg& TBadDataMsgs::Add(int aID, TBadDataType aMsgType, const QString& aDescription)
{
    FItems.push_back(std::make_unique<TBadDataMsg>(aID, aMsgType, aDescription));
    return *FItems.back();
}

void TBadDataMsgs::Delete(int aIndex)
{
    if (aIndex < 0 || aIndex >= Count())
        throw std::out_of_range("TBadDataMsgs: list index out of range");
    FItems.erase(FItems.begin() + aIndex);
}

bool TBadDataMsgs::HasType(TBadDataType aMsgType) const
{
    for (const auto& item : FItems)
        if (item->MsgType() == aMsgType)
            return true;
    return false;
}

} // namespace qarn::core
