// Transaction records between projection accounts.
#include "engine/retire_act_tx.h"

#include "core/clock.h"

namespace qarn::engine {

std::unique_ptr<TRetireActBaseTxAction> TRetireActBaseTxAction::CreateCopy() const
{
    auto copy = std::make_unique<TRetireActBaseTxAction>(TxType, TxDate, FirstAct, SecondAct);
    copy->Assign(*this);
    return copy;
}

QString TRetireActBaseTxAction::Text(int aIndex) const
{
    const int i = aIndex == 1 ? 1 : 0;
    return UseAltText ? AltTexts[i] : Texts[i];
}

void TRetireActBaseTxAction::Assign(const TRetireActBaseTxAction& aAction)
{
    TxType = aAction.TxType;
    TxDate = aAction.TxDate;
    FirstAct = aAction.FirstAct;
    SecondAct = aAction.SecondAct;
    Amount = aAction.Amount;
    UseAltText = aAction.UseAltText;
    for (int i = 0; i < 2; ++i) {
        Texts[i] = aAction.Texts[i];
        AltTexts[i] = aAction.AltTexts[i];
    }
}

std::unique_ptr<TRetireActBaseTxAction> TRetireActTxDeposit::CreateCopy() const
{
    auto copy = std::make_unique<TRetireActTxDeposit>(TxType, TxDate, FirstAct, SecondAct);
    copy->Assign(*this);
    return copy;
}

void TRetireActTxDeposit::Assign(const TRetireActBaseTxAction& aAction)
{
    TRetireActBaseTxAction::Assign(aAction);
    if (auto* d = dynamic_cast<const TRetireActTxDeposit*>(&aAction))
        DepositValue = d->DepositValue;
}

DateTime TRetireActTxRequestDef::MinDate() { return core::EncodeDate(core::YearOf(core::Clock::today()) - 1, 12, 31); }

} // namespace qarn::engine
