#include "quickgap/ga_print_data.h"

namespace qarn::quickgap {

using RT = TGARecordType;

int TGAClientReportRecords::Add(std::unique_ptr<TGAClientReportRecord> aItem)
{
    items_.push_back(std::move(aItem));
    return Count() - 1;
}

TGAClientReportRecord* TGAClientReportRecords::Add()
{
    items_.push_back(std::make_unique<TGAClientReportRecord>(TGapDataGroup::gdgClient, RT::gartData));
    return items_.back().get();
}

TGAClientReportRecord* TGAClientReportRecords::append(TGapDataGroup aGDG, TGARecordType aRT)
{
    auto row = std::make_unique<TGAClientReportRecord>(aGDG, aRT);
    row->Header = Header;
    row->SubHeader = SubHeader;
    items_.push_back(std::move(row));
    return items_.back().get();
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, TGARecordType aRT, const QString& aText)
{
    switch (aRT) {
    case RT::gartHeader: Header = aText; return nullptr;
    case RT::gartSubHeader: SubHeader = aText; return nullptr;
    case RT::gartTertiaryHeader: {
        TGAClientReportRecord* r = append(aGDG, aRT);
        r->TertiaryHeader = aText;
        return r;
    }
    case RT::gartPrompt2DataClms:
    case RT::gartNotation: {
        TGAClientReportRecord* r = append(aGDG, aRT);
        r->Notation = aText;
        return r;
    }
    case RT::gart2TaxData: {
        TGAClientReportRecord* r = append(aGDG, aRT);
        r->Column1 = aText;
        return r;
    }
    default: return nullptr;
    }
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, const QString& aPrompt, const QString& aData)
{
    TGAClientReportRecord* r = append(aGDG, RT::gartData);
    r->Prompt = aPrompt;
    r->Data = aData;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::Add(TGapDataGroup aGDG, const QString& aPrompt, const QString& aData1, const QString& aData2)
{
    TGAClientReportRecord* r = append(aGDG, RT::gartPrompt2DataClms);
    r->Prompt = aPrompt;
    r->Data = aData1;
    r->Data2 = aData2;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::Add3Column(TGapDataGroup aGDG, const QString& aColumn1, const QString& aColumn2,
                                                          const QString& aColumn3)
{
    TGAClientReportRecord* r = append(aGDG, RT::gart3Column);
    r->Column1 = aColumn1;
    r->Column2 = aColumn2;
    r->Column3 = aColumn3;
    r->DrawBottomLine = false;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::Add4Column(TGapDataGroup aGDG, const QString& aColumn1, const QString& aColumn2,
                                                          const QString& aColumn3, const QString& aColumn4)
{
    TGAClientReportRecord* r = append(aGDG, RT::gart4Column);
    r->Column1 = aColumn1;
    r->Column2 = aColumn2;
    r->Data = aColumn3;
    r->Data2 = aColumn4;
    r->DrawBottomLine = false;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::Add5Column(TGapDataGroup aGDG, const QString& aClm1, const QString& aClm2,
                                                          const QString& aClm3, const QString& aClm4, const QString& aClm5)
{
    TGAClientReportRecord* r = append(aGDG, RT::gart5Column);
    r->Column1 = aClm1;
    r->Column2 = aClm2;
    r->Column3 = aClm3;
    r->Data = aClm4;
    r->Data2 = aClm5;
    r->DrawBottomLine = false;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::AddTSPContribData(TGapDataGroup aGDG, const QString& aAccount, const QString& aContrib,
                                                                 const QString& aBalance)
{
    TGAClientReportRecord* r = append(aGDG, RT::gartTSPContribData);
    r->Column1 = aAccount;
    r->Column2 = aContrib;
    r->Column3 = aBalance;
    r->DrawBottomLine = false;
    return r;
}

TGAClientReportRecord* TGAClientReportRecords::AddBudgetItem(const QString& aCategory, const QString& aItem, const QString& aValues,
                                                             const QString& aDetails)
{
    TGAClientReportRecord* r = append(TGapDataGroup::gdgGeneral, RT::gartBudgetItem);
    r->SubHeader = aCategory;
    r->Prompt = aItem;
    r->Data = aValues;
    r->Data2 = aDetails;
    r->Column2 = aCategory;
    return r;
}

void TGAClientReportRecords::Clear()
{
    items_.clear();
    Header.clear();
    SubHeader.clear();
}

TDBOptionGridRecord& TDBOptionGridRecords::Add(core::TClientSpouse aCS, core::DateTime aDate, int aClientAge, int aSpouseAge,
                                               const QString& aOption, double aOptionValue)
{
    TDBOptionGridRecord r;
    r.CS = aCS;
    r.Date = aDate;
    r.ClientAge = aClientAge;
    r.SpouseAge = aSpouseAge;
    r.Option = aOption;
    r.OptionValue = aOptionValue;
    items_.push_back(r);
    return items_.back();
}

TDBOptionToPrint& TDBOptionToPrintList::Add(core::TClientSpouse aCS, bool aIsPrimary, const QString& aName, const QString& aShortName,
                                            const QString& aDescription, const QString& aBothPercent, core::Money aBothValue,
                                            core::Money aInitialCost, core::Money aLifetimeCost, const QString& aClientPercent,
                                            core::Money aClientValue, const QString& aSpousePercent, core::Money aSpouseValue)
{
    TDBOptionToPrint& r = Add();
    r.CS = aCS;
    r.IsPrimary = aIsPrimary;
    r.Name = aName;
    r.ShortName = aShortName;
    r.Description = aDescription;
    r.BothPercent = aBothPercent;
    r.BothValue = aBothValue;
    r.InitialCost = aInitialCost;
    r.LifetimeCost = aLifetimeCost;
    r.ClientPercent = aClientPercent;
    r.ClientValue = aClientValue;
    r.SpousePercent = aSpousePercent;
    r.SpouseValue = aSpouseValue;
    return r;
}

TDBOptionToPrint& TDBOptionToPrintList::Add()
{
    items_.push_back(std::make_unique<TDBOptionToPrint>());
    return *items_.back();
}

TDCData::TDCData(TGapDataGroup aCS, bool aIsHeader, const QString& aHeader, const QString& aPrompt, const QStringList* aValues)
    : IsHeader(aIsHeader), FPrompt(aPrompt), FHeader(aHeader), FCS(aCS)
{
    if (aValues)
        for (int i = 0; i < 3 && i < aValues->size(); ++i)
            FValues[static_cast<std::size_t>(i)] = aValues->at(i);
}

void TDCData::UpdateValueCount()
{
    FValueCount = 0;
    while (FValueCount < 3 && !FValues[static_cast<std::size_t>(FValueCount)].isEmpty())
        ++FValueCount;
}

TDCData& TDCDataList::AddHeader(TGapDataGroup aCS, const QString& aHeader, const QStringList& aValues)
{
    items_.push_back(std::make_unique<TDCData>(aCS, true, aHeader, QString(), &aValues));
    return *items_.back();
}

TDCData& TDCDataList::Add(TGapDataGroup aCS, const QString& aPrompt, const QStringList& aValues)
{
    items_.push_back(std::make_unique<TDCData>(aCS, false, QString(), aPrompt, &aValues));
    return *items_.back();
}

TDCData& TDCDataList::Add()
{
    items_.push_back(std::make_unique<TDCData>(TGapDataGroup::gdgClient, false, QString(), QString(), nullptr));
    return *items_.back();
}

void TDCDataList::UpdateValueCounts()
{
    for (auto& row : items_)
        row->UpdateValueCount();
}

TDBPostCalcDetail& TDBPostCalcDetails::Add(core::TClientSpouse aCS, const QString& aCaption, const QString& aValue)
{
    items_.emplace_back(aCS, aCaption, aValue);
    return items_.back();
}

void TGAPrintData::Clear()
{
    FPersonInfo.Clear();
    FDBOptionGrid.Clear();
    FDBPrimaryOption.Clear();
    FDBOptions.Clear();
    FDCData.Clear();
    FDBPostCalcDetails.Clear();
}

} // namespace qarn::quickgap
