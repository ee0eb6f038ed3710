// The Roth conversion calculator's stored inputs: the INI text of the client's one
// RothConversionInfo row, read into and written from the input values.
#pragma once

#include <QByteArray>
#include <QString>

namespace qarn::core {
class MemIni;
}
namespace qarn::db {
class TDBAccess;
}

namespace qarn::calculators::roth_conversion {

// The inputs the row keeps, with the defaults of a client without one. The tax table's default
// is the one the window offers first; the AGI's increase defaults to the agent's annual raise.
struct TRothConversionInputs {
    double ActValue = 100000;
    double NonDeduct = 0;
    int GrowthYears = 30;
    double RothBonus = 0;
    int Method = 0; // single year, number of years, annual amount
    int NumYears = 1;
    double AnnualAmount = 0;
    double IRARate = 7;
    double RothRate = 7;
    double NonQualifiedRate = 5;
    int PayTaxWithDist = 0; // non-qualified account, IRA account distribution
    bool NoPenalty = false;
    bool KnownAGI = true;
    int FedTaxTableID = 0;
    double TierCOLA = 0;
    double AGI = 100000; // whole dollars when stored
    double AGI_COLA = 3;
    int StateTaxBracket = 0;
    int ConversionBracket = 25;
    int PayoutTaxRate = 25;

    // Missing or unreadable keys keep the defaults given in aDefaults.
    void Load(const core::MemIni& aIni, const TRothConversionInputs& aDefaults);
    void Save(core::MemIni& aIni) const;
};

class TRothConversionData {
public:
    // aClientID answers the active client's id.
    TRothConversionData(db::TDBAccess& aAccess, int aClientID) : FAccess(aAccess), FClientID(aClientID) {}
    void SetClientID(int aClientID) { FClientID = aClientID; }
    // The client's stored INI text; empty when the client has no row.
    QByteArray LoadData();
    // Replaces the client's rows with one holding the text.
    void SaveData(const QByteArray& aStream);

private:
    db::TDBAccess& FAccess;
    int FClientID;
};

} // namespace qarn::calculators::roth_conversion
