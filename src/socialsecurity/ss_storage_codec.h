// The stored form of saved claiming scenarios: one INI section per scenario with its identifier,
// tag name and each person's actions as "type|date|income".
#pragma once

#include "core/mem_ini.h"
#include "socialsecurity/ss_scenario.h"

#include <QString>

#include <memory>

namespace qarn::socialsecurity {

// Dates in the program's fixed m/d/yyyy form and incomes with a "." decimal point, so a text
// reads back the same on any machine.
QString EncodeAction(const TSSAction& aAction);
// Throws EConvertError on a text that is not an action.
std::unique_ptr<TSSAction> DecodeAction(const QString& aText);

QString ScenarioSectionName(int aID);
bool IsScenarioSection(const QString& aSection);
void WriteScenario(core::MemIni& aIni, const TSSScenario& aScenario, bool aIncludeSpouse);
// Reads the section's identifier, tag name and actions into a new scenario (not calculated).
void ReadScenario(const core::MemIni& aIni, const QString& aSection, TSSScenario& aScenario, bool aIncludeSpouse);
// Copies a section with every key from one document into another.
void CopySection(const core::MemIni& aFrom, const QString& aSection, core::MemIni& aTo);

} // namespace qarn::socialsecurity
