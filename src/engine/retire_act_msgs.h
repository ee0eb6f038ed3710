// The informational, warning and error messages an account produces while it is calculated,
// kept without duplicates for display beside the results and in reports.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace qarn::engine {

enum class TRetireMsgType { rmtInfo, rmtWarning, rmtError };
enum class TRetireMessageOccurs { rmoNA, rmoPreRetire, rmoInRetire };

// Icon resources of the three message types, in TRetireMsgType order.
inline constexpr const char* RetireMsgTypeIconNames[3] = {"INFO_16", "WARNING_16", "ERROR_16"};

class TRetireActMsg {
public:
    TRetireActMsg(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg)
        : MsgType(aMsgType), Occurs(aOccurs), ActName(aActName), Msg(aMsg)
    {}
    bool Matches(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg) const;

    TRetireMsgType MsgType;
    TRetireMessageOccurs Occurs;
    QString ActName;
    QString Msg;
};

class TRetireActMsgs {
public:
    // The matching message already listed, or a new one appended.
    TRetireActMsg& Add(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg);
    void Add(const TRetireActMsgs& aMsgs);
    int IndexOf(TRetireMsgType aMsgType, TRetireMessageOccurs aOccurs, const QString& aActName, const QString& aMsg) const;
    void Assign(const TRetireActMsgs& aItems);
    void Clear() { items_.clear(); }
    void Clear(TRetireMessageOccurs aOccurs);
    int Count() const { return static_cast<int>(items_.size()); }
    const TRetireActMsg& Items(int i) const { return *items_.at(i); }
    QString Text() const;
    QStringList Strings() const;

private:
    std::vector<std::unique_ptr<TRetireActMsg>> items_;
};

// The name whose size is nearest to aSize (the first on a tie); empty when the lists differ in length.
QString IconNameBySize(int aSize, std::span<const int> aSizes, std::span<const char* const> aNames);

} // namespace qarn::engine
