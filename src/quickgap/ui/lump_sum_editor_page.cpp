#include "quickgap/ui/lump_sum_editor_page.h"

#include "core/clock.h"
#include "core/format.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"
#include "quickgap/ui/qg_editors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

QStringList lumpSumTriggerTexts()
{
    QStringList t;
    for (const auto& info : engine::LumpSumTriggers)
        t << QString::fromLatin1(info.Caption);
    return t;
}

constexpr auto kLumpSum = engine::TRetireClientActType::rcatLumpSum;

} // namespace

TframeBaseCFEClass TframeRetireLumpSum::ClassInfo()
{
    static const TframeBaseCFEClassInfo info = [] {
        TframeBaseCFEClassInfo c;
        c.ClassName = QStringLiteral("TframeRetireLumpSum");
        c.ClassCaption = QStringLiteral("Lump Sum");
        c.ClassPageOrder = 300;
        c.LoadAccounts = [](TdmFedPenData& d, engine::TRetireCalcs& rc) {
            rc.LumpSumActs().Clear();
            d.OtherActs().LoadLumpSumActs(0, rc.LumpSumActs());
        };
        c.GetEditorActs = [](engine::TRetireCalcs& rc) -> std::unique_ptr<TOtherActsListAccess> {
            return std::make_unique<TOtherActsListOf<engine::TLumpSumAct>>(rc.LumpSumActs());
        };
        c.Create = [](QWidget* o, engine::TRetireCalcs& rc, TdmFedPenData& d, TAccountEditorMode m) -> TframeBaseCFE* {
            return new TframeRetireLumpSum(o, rc, d, m);
        };
        return c;
    }();
    return &info;
}

TframeRetireLumpSum::TframeRetireLumpSum(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                         TAccountEditorMode aMode)
    : TframeBaseCFE(aOwner, aRetireCalcs, aPenData, aMode, ClassInfo())
{
    auto* event = new QGroupBox(QStringLiteral("Distribution Event"), EditorsGroup());
    FEventForm = MakeForm(event);
    icbEventType = MakeListEdit(event, QStringLiteral("icbEventType"), lumpSumTriggerTexts());
    FEventForm->addRow(CaptionLabel(QStringLiteral("Event Type"), event), icbEventType);
    dteEventDate = new TQGDateEdit(event, QStringLiteral("dteEventDate"), false, core::EncodeDate(2010, 1, 1),
                                   core::EncodeDate(2099, 12, 31));
    FEventForm->addRow(CaptionLabel(QStringLiteral("Date"), event), dteEventDate);
    lblEventValue = CaptionLabel(QStringLiteral("Client's Age"), event);
    curEventValue = MakeNumberEdit(event, QStringLiteral("curEventValue"), 2, 40, 99, {}, {}, 80);
    FEventForm->addRow(lblEventValue, curEventValue);
    chkMovePreRetireEventToStart = new QCheckBox(
        QStringLiteral("If the Event Occurs Prior to Retirement, Move it to the Start of Retirement"), event);
    chkMovePreRetireEventToStart->setObjectName(QStringLiteral("chkMovePreRetireEventToStart"));
    FEventForm->addRow(chkMovePreRetireEventToStart);
    EditorsLayout()->addWidget(event);

    auto* value = new QGroupBox(QStringLiteral("Distribution Value"), EditorsGroup());
    auto* valueForm = MakeForm(value);
    curCurrentValue = MakeNumberEdit(value, QStringLiteral("curCurrentValue"), 0, 0, 999999999, QStringLiteral("$"), {}, 110);
    valueForm->addRow(CaptionLabel(QStringLiteral("Current Value"), value), curCurrentValue);
    curAnnualIncrease = MakeNumberEdit(value, QStringLiteral("curAnnualIncrease"), 4, -10, 10, {}, QStringLiteral("%"), 90);
    valueForm->addRow(CaptionLabel(QStringLiteral("Annual Increase"), value), curAnnualIncrease);
    EditorsLayout()->addWidget(value);

    auto* calc = new QGroupBox(QStringLiteral("Calculated Values"), EditorsGroup());
    auto* calcForm = MakeForm(calc);
    lliEventDateValue = new QLabel(calc);
    lliEventDateValue->setObjectName(QStringLiteral("lliEventDate"));
    lliEventValueValue = new QLabel(calc);
    lliEventValueValue->setObjectName(QStringLiteral("lliEventValue"));
    calcForm->addRow(CaptionLabel(QStringLiteral("Event Date"), calc), lliEventDateValue);
    calcForm->addRow(CaptionLabel(QStringLiteral("Event Value"), calc), lliEventValueValue);
    EditorsLayout()->addWidget(calc);

    tmrUpdateCalcValues = new QTimer(this);
    tmrUpdateCalcValues->setSingleShot(true);
    tmrUpdateCalcValues->setInterval(50);
    connect(tmrUpdateCalcValues, &QTimer::timeout, this, [this] { UpdateCalcValues(); });

    auto changed = [this] {
        if (FLoading == 0)
            DoChanged();
    };
    connect(icbEventType, &QComboBox::currentIndexChanged, this, changed);
    connect(chkMovePreRetireEventToStart, &QCheckBox::toggled, this, changed);
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{curEventValue, dteEventDate, curCurrentValue, curAnnualIncrease})
        connect(e, &QAbstractSpinBox::editingFinished, this, changed);
    SetNoActVisible(true);
}

QString TframeRetireLumpSum::GetHeaderText() const
{
    return QStringLiteral("\"Lump Sum\" accounts are monies that occur at a certain date and time, such as the sale of a property or "
                          "life insurance.");
}

engine::TLumpSumAct* TframeRetireLumpSum::ShownAccount() const
{
    return dynamic_cast<engine::TLumpSumAct*>(Accounts().FindByID(FAccountID));
}

void TframeRetireLumpSum::LoadAccount(int aAccountID)
{
    assignActToControls(dynamic_cast<engine::TLumpSumAct*>(Accounts().FindByID(aAccountID)));
    UpdateControls();
}

void TframeRetireLumpSum::assignActToControls(engine::TLumpSumAct* aAct)
{
    ++FLoading;
    if (aAct) {
        FAccountID = aAct->ActID();
        edtActName->setText(aAct->Name());
        SetListValue(icbEventType, aAct->Trigger());
        switch (aAct->Trigger()) {
        case 1:
            curEventValue->setValue(0);
            dteEventDate->SetValue(core::DateTime(aAct->TriggerValue()));
            break;
        case 0:
        case 2:
            // The range of the trigger first, so that the value is not clamped to the other one.
            curEventValue->setRange(engine::LumpSumTriggers[aAct->Trigger()].Min, engine::LumpSumTriggers[aAct->Trigger()].Max);
            curEventValue->setValue(aAct->TriggerValue());
            dteEventDate->SetValue(core::Clock::today());
            break;
        default: break;
        }
        chkMovePreRetireEventToStart->setChecked(aAct->MovePreRetireEventToStart());
        curAnnualIncrease->setValue(aAct->Growth());
        curCurrentValue->setValue(aAct->DistValue().toDouble());
    } else {
        FAccountID = 0;
        edtActName->clear();
        icbEventType->setCurrentIndex(0);
        curEventValue->setValue(curEventValue->minimum());
        dteEventDate->SetValue(core::Clock::today());
        chkMovePreRetireEventToStart->setChecked(false);
        curAnnualIncrease->setValue(0);
        curCurrentValue->setValue(0);
    }
    --FLoading;
}

void TframeRetireLumpSum::assignControlsToAct(engine::TLumpSumAct& aAct)
{
    SetAccountName(aAct, edtActName->text());
    const int trigger = ListValue(icbEventType);
    aAct.SetTrigger(trigger);
    if (trigger == 0 || trigger == 2)
        aAct.SetTriggerValue(curEventValue->value());
    else if (trigger == 1)
        aAct.SetTriggerValue(std::trunc(dteEventDate->Value().serial()));
    aAct.SetMovePreRetireEventToStart(chkMovePreRetireEventToStart->isChecked());
    aAct.SetGrowth(curAnnualIncrease->value());
    aAct.SetDistValue(core::Money::fromDouble(curCurrentValue->value()));
}

void TframeRetireLumpSum::SaveChanges()
{
    engine::TLumpSumAct* act = ShownAccount();
    if (!act)
        return;
    assignControlsToAct(*act);
    FPenData.OtherActsEdits().Changed(kLumpSum, act->ActID(), FPenData.OtherActs().LumpSumRow(*act));
    DoUpdateActFooters();
}

void TframeRetireLumpSum::AddAccount()
{
    // The row is written when the client is saved.
    const QString name = GetNewAccountName();
    engine::TLumpSumAct& act = FRetireCalcs.LumpSumActs().AddAct(FPenData.OtherActs().NewActKey(kLumpSum));
    act.SetName(name);
    const int id = act.ActID();
    FPenData.OtherActsEdits().Added(kLumpSum, id, FPenData.OtherActs().LumpSumRow(act));
    DoAccountListChanged(id);
    FocusedActNameEditor();
}

void TframeRetireLumpSum::DeleteAccount(int aActID)
{
    FPenData.OtherActsEdits().Deleted(kLumpSum, aActID);
    FRetireCalcs.LumpSumActs().RemoveByID(aActID);
    if (aActID == FAccountID)
        assignActToControls(nullptr);
    DoAccountListChanged(0);
}

void TframeRetireLumpSum::UpdateControls()
{
    if (!FAllowUpdating)
        return;
    engine::TLumpSumAct* act = ShownAccount();
    SetNoActVisible(act == nullptr);
    if (!act)
        return;
    ++FLoading;
    const int trigger = ListValue(icbEventType);
    FEventForm->setRowVisible(dteEventDate, trigger == 1);
    const bool byValue = trigger == 0 || trigger == 2;
    FEventForm->setRowVisible(curEventValue, byValue);
    if (byValue) {
        lblEventValue->setText(icbEventType->currentText());
        const auto& info = engine::LumpSumTriggers[trigger];
        // A value of the other event is moved to this event's nearer bound.
        curEventValue->setRange(info.Min, info.Max);
    }
    chkMovePreRetireEventToStart->setEnabled(trigger == 0 || trigger == 1);
    --FLoading;
    tmrUpdateCalcValues->start();
}

void TframeRetireLumpSum::UpdateCalcValues()
{
    engine::TLumpSumAct* act = ShownAccount();
    if (!act)
        return;
    act->Invalidate();
    lliEventDateValue->setText(core::FormatDateTime(QStringLiteral("mmmm, yyyy"), act->DistStartDate()));
    lliEventValueValue->setText(core::Format(QStringLiteral("%.0m"), {act->Value()}));
    ShowAccountMessages(act);
}

QString TframeRetireLumpSum::CalculatedDateText() const { return lliEventDateValue->text(); }
QString TframeRetireLumpSum::CalculatedValueText() const { return lliEventValueValue->text(); }
bool TframeRetireLumpSum::EventValueShown() const { return FEventForm->isRowVisible(curEventValue); }
bool TframeRetireLumpSum::EventDateShown() const { return FEventForm->isRowVisible(dteEventDate); }
QString TframeRetireLumpSum::EventValueCaption() const { return lblEventValue->text(); }

} // namespace qarn::quickgap
