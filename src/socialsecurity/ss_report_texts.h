// The fixed texts of the Social Security window and its reports: the glossary of terms, the
// earnings-test and taxation text, the strategy text and its footer, the disclaimer, and the
// filling of their placeholders.
#pragma once

#include "core/money.h"

#include <QString>

#include <array>

namespace qarn::socialsecurity {

struct TSocialSecurityDef {
    const char* SSWord;
    const char* SSAbbr; // empty when the term has none
    const char* SSDef;
};

constexpr int SSDefinitionCount = 28;
const std::array<TSocialSecurityDef, SSDefinitionCount>& SocialSecurityDefs();
// The note closing the printed definitions (where they come from).
QString SSDefinitionsSourceNote();

// The earnings-test year the texts name (the last year of the yearly table) and its two limits:
// the annual limit before the year of full retirement age, and the limit of that year.
int SSReduceLimitYear();
core::Money SSReduceLimitBeforeFRA();
core::Money SSReduceLimitFRA();

// The earnings-test and taxation text (RTF) with its year and limits filled in.
QString FillSSReduceLimits();
// The strategy text and its footer (RTF) with their placeholders still in place.
QString SSStrategyText();
QString SSTaxationFooterText();
// The disclaimer paragraph of the disclosure page and the reports.
QString SSDisclaimerText();

// Replaces every occurrence of aName (case ignored) in aText.
void ReplacePlaceholder(QString& aText, const QString& aName, const QString& aValue);

} // namespace qarn::socialsecurity
