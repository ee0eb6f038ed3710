// The warnings and errors a calculation finds in its input, collected for display to the
// adviser.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::core {

enum class TBadDataType { bdtWarning, bdtError };

class TBadDataMsg {
public:
    TBadDataMsg(int aID, TBadDataType aMsgType, const QString& aDescription) : FDescription(aDescription), FMsgType(aMsgType), FID(aID) {}

    // A number the caller assigns; 0 when none.
    int ID() const { return FID; }
    TBadDataType MsgType() const { return FMsgType; }
    const QString& Description() const { return FDescription; }

private:
    QString FDescription;
    TBadDataType FMsgType;
    int FID;
};

class TBadDataMsgs {
public:
    // Appends the message and returns its index.
    int Add(std::unique_ptr<TBadDataMsg> AItem);
    // A new message with ID 0.
    TBadDataMsg& Add(TBadDataType aMsgType, const QString& aDescription);
    TBadDataMsg& Add(int aID, TBadDataType aMsgType, const QString& aDescription);

    int Count() const { return static_cast<int>(FItems.size()); }
    TBadDataMsg& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
    void Delete(int aIndex);
    void Clear() { FItems.clear(); }
    // Whether any message is of the type (an error stops a calculation, warnings do not).
    bool HasType(TBadDataType aMsgType) const;

private:
    std::vector<std::unique_ptr<TBadDataMsg>> FItems;
};

} // namespace qarn::core
