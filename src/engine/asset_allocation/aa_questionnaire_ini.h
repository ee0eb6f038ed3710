// The parts of the questionnaire INI text that the database's configuration text shares with
// the questionnaire file: the score grid and the risk profiles.
#pragma once

#include "engine/asset_allocation/aa_ini_reader.h"
#include "engine/asset_allocation/aa_risk_profiles.h"

namespace qarn::engine::asset_allocation {

// Shapes the grid to the bands of section "Portfolio" and fills its cells.
void ReadScoreGrid(const TAAIniReader& aIni, TPortfolioGridData& aGrid);
void WriteScoreGrid(core::MemIni& aIni, const TPortfolioGridData& aGrid);
// Clears the profiles and reads them when "HasRiskProfile" is on; the cells refer to the
// portfolios of the profiles' list, so those must be loaded first.
void ReadRiskProfiles(const TAAIniReader& aIni, TAARiskProfiles& aProfiles);
void WriteRiskProfiles(core::MemIni& aIni, TAARiskProfiles& aProfiles);

} // namespace qarn::engine::asset_allocation
