// Names every projection-engine unit shares: the runtime's money and date types and the plan
// vocabulary's enumerations, so that engine code reads in the vocabulary's own terms.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary.h"
#include "plans/vocabulary/vocabulary_enums.h"

namespace qarn::engine {

using core::DateTime;
using core::Money;
using core::TClientSpouse;
using plans::TAddSavingsFreq;
using plans::TAnnuitySurvivorReduceMethod;
using plans::TLifeExpectMethod;
using plans::TPreRetireRaiseMethod;
using plans::TRetireAccountRequestType;
using plans::TRetireAccountType;
using plans::TRetireActDepMethod;
using plans::TRetireHandleExcessIncome;
using plans::TRetirePayoutAssetAlloc;
using plans::TRetirePayoutMethod;
using plans::TRetirePayoutTimeHorizons;
using plans::TRetireYOSMethod;
using plans::TSavingsActDepIncMethod;
using plans::TSavingsActIncLimiitMethod;
using plans::TSavingsDistStartMethods;
using plans::TTSPActNameType;

// The retirement status of a date: bit 0 the client is retired, bit 1 the spouse.
using TRetireStatus = unsigned char;
inline constexpr TRetireStatus RetireStatusBit(TClientSpouse aCS) { return aCS == TClientSpouse::csClient ? 1 : 2; }

// 1/365 and 1/366: a day's share of an ordinary and of a leap year.
inline constexpr double RECIPROCAL_365 = 1.0 / 365.0;
inline constexpr double RECIPROCAL_366 = 1.0 / 366.0;

} // namespace qarn::engine
