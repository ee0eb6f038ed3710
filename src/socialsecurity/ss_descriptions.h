// The wordings of a claiming scenario: both persons' actions listed separately, merged in date
// order as sentences with names, and a short one-line form for grids.
#pragma once

#include "socialsecurity/ss_actions.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::socialsecurity {

class ISSDescription {
public:
    virtual ~ISSDescription() = default;
    virtual TSSDescriptionType GetDescriptionType() const = 0;
    virtual QString GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                                   const QString& aSpouseName) const = 0;
};

class TSSDescriptionCSSeparate : public ISSDescription {
public:
    TSSDescriptionType GetDescriptionType() const override { return TSSDescriptionType::ssdtCSSeparate; }
    QString GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                           const QString& aSpouseName) const override;
    static QString GetAgeDescription(int aYears, int aMonths);
    static QString GetActionDescription(const TSSAction& aAction);
    static QString GetActionsDescription(const TSSActions& aActions, const QString& aActionBreak);
};

class TSSDescriptionCSTogether : public ISSDescription {
public:
    TSSDescriptionType GetDescriptionType() const override { return TSSDescriptionType::ssdtCSTogether; }
    QString GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                           const QString& aSpouseName) const override;
    static QString GetTogetherActionDescription(const TSSAction& aAction, const QString& aName);
};

class TSSDescriptionShort : public ISSDescription {
public:
    TSSDescriptionType GetDescriptionType() const override { return TSSDescriptionType::ssdtShort; }
    QString GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                           const QString& aSpouseName) const override;
    static QString GetShortActionDescription(const TSSAction& aAction);
    static QString GetActionsDescription(const TSSActions& aActions);
};

class TSSDescriptions {
public:
    TSSDescriptions();
    const ISSDescription* ByType(TSSDescriptionType aType) const;

private:
    std::vector<std::unique_ptr<ISSDescription>> items_;
};

// The program's one list of wordings.
const TSSDescriptions& SSDescriptions();

QString GetSSDescription(TSSDescriptionType aType, const TSSActions& aClient, const QString& aClientName, const QString& aSpouseName,
                         const TSSActions* aSpouse);

} // namespace qarn::socialsecurity
