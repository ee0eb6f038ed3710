#include "plans/store/plan_catalogue.h"

#include "core/clock.h"
#include "core/mem_ini.h"
#include "core/states.h"
#include "core/string_list.h"
#include "plans/store/plan_stream.h"

#include <algorithm>

namespace qarn::plans {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kPlanGroup = QStringLiteral("PlanGroup");

enum : std::uint8_t {
    tagEnd = 0,
    tagPlanID,
    tagPlanName,
    tagPlanType,
    tagOptionsID,
    tagUpdated,
    tagCalcID,
    tagVisible,
    tagCountry,
    tagCategory,
    tagStateID,
    tagCustomForm,
    tagData
};
} // namespace

TPensionPlanAbstract::TPensionPlanAbstract(int aPlanID, const QString& aPlanName, bool aVisible, TPensionPlanCountry aCountry,
                                           TPensionPlanCategory aCategory, int aStateID, TPensionPlanType aType, int aPrimaryID,
                                           int aSecondaryID, int aTertiaryID, const QString& aGroupName)
    : PlanID(aPlanID), PlanName(aPlanName), StateID(aStateID), PlanType(aType), Country(aCountry), Category(aCategory), Visible(aVisible),
      PrimaryGroupID(aPrimaryID), SecondaryGroupID(aSecondaryID), TertiaryGroupID(aTertiaryID), GroupName(aGroupName)
{}

void TPensionPlanAbstract::AssignGroupInfo(const TPensionPlanAbstract& aItem)
{
    PrimaryGroupID = aItem.PrimaryGroupID;
    SecondaryGroupID = aItem.SecondaryGroupID;
    TertiaryGroupID = aItem.TertiaryGroupID;
    GroupName = aItem.GroupName;
}

void TPensionPlanAbstract::ClearGrouping()
{
    PrimaryGroupID = SecondaryGroupID = TertiaryGroupID = 0;
    GroupName.clear();
}

void TPensionPlanAbstract::LoadFromStream(const QByteArray& aStream)
{
    TPlanStreamReader r(aStream);
    while (!r.AtEnd()) {
        switch (r.ReadByte()) {
        case tagPlanID: PlanID = r.ReadInt32(); break;
        case tagPlanName: PlanName = r.ReadString(); break;
        case tagPlanType: PlanType = ClampEnum<TPensionPlanType>(r.ReadInt32(), 3); break;
        case tagOptionsID: OptionsPensionPlanId = r.ReadInt32(); break;
        case tagUpdated: UpdateDateTime = core::DateTime(r.ReadDouble()); break;
        case tagCalcID: PensionCalcPensionPlanId = r.ReadInt32(); break;
        case tagVisible: Visible = r.ReadBool(); break;
        case tagCountry: Country = ClampEnum<TPensionPlanCountry>(r.ReadInt32(), 2); break;
        case tagCategory: Category = ClampEnum<TPensionPlanCategory>(r.ReadInt32(), 5); break;
        case tagStateID: StateID = r.ReadInt32(); break;
        case tagCustomForm: CustomPensionForm = r.ReadBool(); break;
        case tagData: Data = r.ReadString(); break;
        default: return; // tag 0 and any unknown tag end the entry
        }
    }
}

QByteArray TPensionPlanAbstract::SaveToStream() const
{
    TPlanStreamWriter w;
    w.WriteByte(tagPlanID), w.WriteInt32(PlanID);
    w.WriteByte(tagPlanName), w.WriteString(PlanName);
    w.WriteByte(tagPlanType), w.WriteInt32(static_cast<int>(PlanType));
    w.WriteByte(tagOptionsID), w.WriteInt32(OptionsPensionPlanId);
    w.WriteByte(tagUpdated), w.WriteDouble(UpdateDateTime.serial());
    w.WriteByte(tagCalcID), w.WriteInt32(PensionCalcPensionPlanId);
    w.WriteByte(tagVisible), w.WriteBool(Visible);
    w.WriteByte(tagCountry), w.WriteInt32(static_cast<int>(Country));
    w.WriteByte(tagCategory), w.WriteInt32(static_cast<int>(Category));
    w.WriteByte(tagStateID), w.WriteInt32(StateID);
    w.WriteByte(tagCustomForm), w.WriteBool(CustomPensionForm);
    w.WriteByte(tagData), w.WriteString(Data);
    w.WriteByte(tagEnd);
    return w.Data();
}

void TPensionPlanAbstract::LoadFromData(bool)
{
    core::MemIni ini;
    ini.SetText(Data);
    PlanName = ini.ReadString(kMain, QStringLiteral("PlanName"), QString());
    StateID = ini.ReadInteger(kMain, QStringLiteral("StateID"), 0);
    PlanType = ClampEnum<TPensionPlanType>(ini.ReadInteger(kMain, QStringLiteral("PlanType"), 0), 3);
    Country = ClampEnum<TPensionPlanCountry>(ini.ReadInteger(kMain, QStringLiteral("PlanCountry"), 0), 2);
    Category = ClampEnum<TPensionPlanCategory>(ini.ReadInteger(kMain, QStringLiteral("PlanCategory"), 0), 5);
    Visible = ini.ReadBool(kMain, QStringLiteral("Visible"), Visible);
    UpdateDateTime = ini.ReadDateTime(kMain, QStringLiteral("UpdatedDateTime"), core::Clock::now());
    CustomPensionForm = ini.ReadBool(QStringLiteral("CustomPensionForm"), QStringLiteral("Active"), false);
    OptionsPensionPlanId = ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("RedirectID"), 0);
    PensionCalcPensionPlanId = ini.ReadInteger(QStringLiteral("CustomCalcs"), QStringLiteral("RedirectID"), 0);
    TerminologyPlanID = ini.ReadInteger(QStringLiteral("DBTerminology"), QStringLiteral("RedirectID"), 0);
    PrimaryGroupID = ini.ReadInteger(kPlanGroup, QStringLiteral("PrimaryID"), 0);
    if (PrimaryGroupID > 0) {
        SecondaryGroupID = ini.ReadInteger(kPlanGroup, QStringLiteral("SecondaryID"), 0);
        TertiaryGroupID = ini.ReadInteger(kPlanGroup, QStringLiteral("TertiaryID"), 0);
        GroupName = ini.ReadString(kPlanGroup, QStringLiteral("Name"), QString());
    }
}

void TPensionPlanAbstract::writeIdentity(core::MemIni& aIF, core::DateTime aUpdated) const
{
    aIF.WriteInteger(kMain, QStringLiteral("FileBasedID"), PlanID);
    aIF.WriteString(kMain, QStringLiteral("PlanName"), PlanName);
    aIF.WriteInteger(kMain, QStringLiteral("StateID"), StateID);
    aIF.WriteInteger(kMain, QStringLiteral("PlanType"), static_cast<int>(PlanType));
    aIF.WriteInteger(kMain, QStringLiteral("PlanCountry"), static_cast<int>(Country));
    aIF.WriteInteger(kMain, QStringLiteral("PlanCategory"), static_cast<int>(Category));
    aIF.WriteBool(kMain, QStringLiteral("Visible"), Visible);
    aIF.WriteDateTime(kMain, QStringLiteral("UpdatedDateTime"), aUpdated);
    aIF.WriteInteger(kPlanGroup, QStringLiteral("PrimaryID"), PrimaryGroupID);
    if (PrimaryGroupID > 0) {
        aIF.WriteInteger(kPlanGroup, QStringLiteral("SecondaryID"), SecondaryGroupID);
        aIF.WriteInteger(kPlanGroup, QStringLiteral("TertiaryID"), TertiaryGroupID);
        aIF.WriteString(kPlanGroup, QStringLiteral("Name"), GroupName);
    }
}

void TPensionPlanAbstract::SaveToData()
{
    core::MemIni ini;
    ini.SetText(Data);
    UpdateDateTime = core::Clock::now();
    writeIdentity(ini, UpdateDateTime);
    Data = ini.GetText();
}

void TPensionPlanAbstract::SaveToINIFile(core::MemIni& aIF) const
{
    aIF.SetText(Data);
    writeIdentity(aIF, core::Clock::now());
}

// --- the list ---

int TPensionPlanAbstracts::Add(std::unique_ptr<TPensionPlanAbstract> aItem)
{
    items_.push_back(std::move(aItem));
    return Count() - 1;
}

TPensionPlanAbstract* TPensionPlanAbstracts::Add(int aPlanID, const QString& aPlanName, bool aVisible, TPensionPlanCountry aCountry,
                                                 TPensionPlanCategory aCategory, int aStateID, TPensionPlanType aType, int aPrimaryID,
                                                 int aSecondaryID, int aTertiaryID, const QString& aGroupName)
{
    items_.push_back(std::make_unique<TPensionPlanAbstract>(aPlanID, aPlanName, aVisible, aCountry, aCategory, aStateID, aType, aPrimaryID,
                                                            aSecondaryID, aTertiaryID, aGroupName));
    return items_.back().get();
}

TPensionPlanAbstract* TPensionPlanAbstracts::Add()
{
    items_.push_back(std::make_unique<TPensionPlanAbstract>());
    return items_.back().get();
}

void TPensionPlanAbstracts::Assign(const TPensionPlanAbstracts& aPlans)
{
    if (&aPlans == this)
        return;
    Clear();
    for (const auto& p : aPlans.items_)
        items_.push_back(std::make_unique<TPensionPlanAbstract>(*p));
}

int TPensionPlanAbstracts::IndexOfID(int aID) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i]->PlanID == aID)
            return i;
    return -1;
}

TPensionPlanAbstract* TPensionPlanAbstracts::ByID(int aID) const
{
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : items_[i].get();
}

bool TPensionPlanAbstracts::DeleteByID(int aPlanID)
{
    const int i = IndexOfID(aPlanID);
    if (i < 0)
        return false;
    items_.erase(items_.begin() + i);
    return true;
}

bool TPensionPlanAbstracts::IDExists(int aID) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& p) { return p->PlanID == aID; });
}

void TPensionPlanAbstracts::PlansByStateID(int aID, core::StringList& aPlans) const
{
    for (const auto& p : items_)
        if (p->StateID == aID)
            aPlans.AddObject(p->PlanName, PlanIdObject(p->PlanID));
}

QString TPensionPlanAbstracts::GetCommaText(bool aIncludeIDs) const
{
    QStringList parts;
    for (const auto& p : items_)
        parts << (aIncludeIDs ? QStringLiteral("%1 [%2]").arg(p->PlanName).arg(p->PlanID) : p->PlanName);
    return parts.join(QStringLiteral(", "));
}

QString TPensionPlanAbstracts::GetText(bool aIncludeIds) const
{
    QStringList parts;
    for (const auto& p : items_)
        parts << (aIncludeIds ? QStringLiteral("%1 [%2]").arg(p->PlanName).arg(p->PlanID) : p->PlanName);
    return parts.join(QLatin1Char('\r'));
}

int TPensionPlanAbstracts::GetNextPlanID() const
{
    int highest = 100000000;
    for (const auto& p : items_)
        highest = std::max(highest, p->PlanID);
    return highest + 1;
}

void TPensionPlanAbstracts::sortBy(const std::function<bool(const TPensionPlanAbstract&, const TPensionPlanAbstract&)>& less)
{
    std::stable_sort(items_.begin(), items_.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
}

void TPensionPlanAbstracts::SortByName()
{
    sortBy([](const auto& a, const auto& b) { return a.PlanName.compare(b.PlanName, Qt::CaseInsensitive) < 0; });
}

void TPensionPlanAbstracts::SortByID()
{
    sortBy([](const auto& a, const auto& b) { return a.PlanID < b.PlanID; });
}

void TPensionPlanAbstracts::SortByState()
{
    sortBy([](const auto& a, const auto& b) {
        const int s = core::StateNameByID(a.StateID).compare(core::StateNameByID(b.StateID), Qt::CaseInsensitive);
        if (s != 0)
            return s < 0;
        return a.PlanName.compare(b.PlanName, Qt::CaseInsensitive) < 0;
    });
}

// --- groups and states ---

TPensionPlanGroup::TPensionPlanGroup(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID, const QString& aName,
                                     const QString& aSubLevelCaption)
    : ItemType(aItemType), PensionGroupID(aPensionGroupID), StateID(aStateID), ParentGroupID(aParentGroupID), Name(aName),
      SubLevelCaption(aSubLevelCaption)
{}

void TPensionPlanGroup::LoadFromStream(const QByteArray& aStream)
{
    TPlanStreamReader r(aStream);
    while (!r.AtEnd()) {
        switch (r.ReadByte()) {
        case 1: PensionGroupID = r.ReadInt32(); break;
        case 2: StateID = r.ReadInt32(); break;
        case 3: Name = r.ReadString(); break;
        case 4: SubLevelCaption = r.ReadString(); break;
        case 5: ParentGroupID = r.ReadInt32(); break;
        default: return;
        }
    }
}

QByteArray TPensionPlanGroup::SaveToStream() const
{
    TPlanStreamWriter w;
    w.WriteByte(1), w.WriteInt32(PensionGroupID);
    w.WriteByte(2), w.WriteInt32(StateID);
    w.WriteByte(3), w.WriteString(Name);
    w.WriteByte(4), w.WriteString(SubLevelCaption);
    w.WriteByte(5), w.WriteInt32(ParentGroupID);
    w.WriteByte(0);
    return w.Data();
}

bool TPensionPlanGroup::IsChildrGroup(int aStateID, int aParentGroupID) const
{
    const bool state = StateID == aStateID || (StateID <= 0 && aStateID <= 0);
    const bool parent = ParentGroupID == aParentGroupID || (ParentGroupID <= 0 && aParentGroupID <= 0);
    return state && parent;
}

TPensionPlanGroup* TPensionPlanGroups::Add(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID,
                                           const QString& aName, const QString& aDescrip)
{
    return Append(std::make_unique<TPensionPlanGroup>(aItemType, aPensionGroupID, aStateID, aParentGroupID, aName, aDescrip));
}

TPensionPlanGroup* TPensionPlanGroups::Append(std::unique_ptr<TPensionPlanGroup> aGroup)
{
    items_.push_back(std::move(aGroup));
    return items_.back().get();
}

TPensionPlanGroup* TPensionPlanGroups::GetByID(int aPensionGroupID) const
{
    for (const auto& g : items_)
        if (g->PensionGroupID == aPensionGroupID)
            return g.get();
    return nullptr;
}

void TPensionPlanGroups::GetChildren(int aPensionGroupID, int aStateID, core::StringList& aNames) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i]->IsChildrGroup(aStateID, aPensionGroupID))
            aNames.AddObject(items_[i]->Name, PlanIdObject(items_[i]->PensionGroupID));
}

void TStateItem::LoadFromStream(const QByteArray& aStream)
{
    TPlanStreamReader r(aStream);
    while (!r.AtEnd()) {
        switch (r.ReadByte()) {
        case 1: StateId = r.ReadInt32(); break;
        case 2: Name = r.ReadString(); break;
        case 3: SubGroupCaption = r.ReadString(); break;
        default: return;
        }
    }
}

QByteArray TStateItem::SaveToStream() const
{
    TPlanStreamWriter w;
    w.WriteByte(1), w.WriteInt32(StateId);
    w.WriteByte(2), w.WriteString(Name);
    w.WriteByte(3), w.WriteString(SubGroupCaption);
    w.WriteByte(0);
    return w.Data();
}

TStateItem* TStateItems::Append(std::unique_ptr<TStateItem> aItem)
{
    items_.push_back(std::move(aItem));
    return items_.back().get();
}

} // namespace qarn::plans
