// The Paycheck window tests' client database: a married client (New York withholding) whose
// employer file has a 403(b) by percent, a 457(b) in dollars and Section 125, and the helpers
// that type the Current paycheck and read the comparison rows.
#pragma once

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "paycheck/ui/paycheck_comparison_frame.h"
#include "paycheck/ui/paycheck_data_frame.h"
#include "paycheck/ui/paycheck_window.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "settings/register_settings_classes.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace windowtest {

using IT = TPaycheckIllustrationType;
using C = TPaycheckCalcColumn;

inline QString money(Money v) { return core::Format(QStringLiteral("%m"), {v}); }
// The state tax row's caption: a state still on an earlier year's table names that year.
inline QString stateTaxCaption(const QString& aState, int aTableId)
{
    const QString older = tax::OlderTableNote(tax::TaxTables().GetTaxTableByID(aTableId)->DefaultYear());
    return aState + QStringLiteral(" Withholding") + (older.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(older));
}

class PaycheckWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }
    void SetUp() override
    {
        settings::Config()->LoadFromStream(nullptr);
        core::setReporter(&reporter);
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        clients::SetEmployerStoreDatabase(access.get());
        master = std::make_unique<clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        // The sample client's person rows carry no retirement month, which the client store cannot
        // save once a date of birth is set; a client made by the new-client dialog has one.
        master->LoadFile(1);
        testsupport::Exec(*access, QStringLiteral("update PersonInfo set RetireAge = 65, RetireMonth = 6"));
        master->LoadFile(master->ClientID());
        // One employer file: biweekly, New York withholding, a 403(b) by percent, a 457(b) in
        // dollars, Section 125 and every other group shown.
        clients::TdmEmployer& store = clients::dmEmployer();
        store.EnsureFirstEmployer();
        employerID = store.DefaultEmployerID();
        clients::TEmployer e;
        store.LoadEmployer(employerID, e);
        e.EmployerName = QStringLiteral("Springfield Schools");
        e.EditorMode = clients::TEmployerEditorMode::eemAdvanced;
        e.SetPayPerYear(26);
        e.SetWithholdingTable(core::TWithholdingTable::wtBiWeekly);
        e.SetStateTaxTableID(113);
        e.SetPensionContribMethod(core::TContribMethod::cmNone);
        e.TSA().SetFundTypeID(0);
        e.TSA().SetPreTaxContribMethod(core::TEEContribMethod::ecmPercent);
        e.Four57().SetFundTypeID(1);
        e.Four57().SetPreTaxContribMethod(core::TEEContribMethod::ecmDollar);
        e.SetStateCalcAfter125(true);
        e.SetStateCalcAfterTSA(true);
        e.SetStateCalcAfter457(true);
        e.HiddenFields().FieldsCfg.Clear();
        store.SaveEmployer(e);
        settings::TPaySetup& s = PaySetup();
        s.InitialCheckCount = 3;
        s.InitialCalc = settings::TProposed1Options::pp1Proposed1;
        s.FedPre2020W4Option = settings::TPaycheckFedPre2020W4::pfpwPrompt;
    }
    void TearDown() override
    {
        settings::TPaySetup& s = PaySetup(); // the program's settings object outlives the test
        s.InitialCheckCount = 1;
        s.InitialCalc = settings::TProposed1Options::pp1MaxContrib;
        master.reset();
        clients::SetEmployerStoreDatabase(nullptr);
        access.reset();
        core::setReporter(nullptr);
    }
    // Types into an editor and leaves it.
    static void type(QDoubleSpinBox* e, double v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }
    // A married client earning 3,000 a paycheck with 5 % to the 403(b), 100 to the 457(b) and 150
    // of Section 125.
    void enterCurrentPaycheck(TfrmPayCalc& w)
    {
        TframePaycheckData* in = w.InputFrame();
        in->EmployerBox()->setCurrentIndex(in->EmployerBox()->findData(employerID));
        emit in->EmployerBox()->activated(in->EmployerBox()->currentIndex());
        in->DOBEdit()->setDate(QDate(1980, 6, 1));
        emit in->DOBEdit()->editingFinished();
        in->Pre2020Box()->setChecked(false);
        emit in->Pre2020Box()->clicked(false);
        in->FedStatusBox()->setCurrentText(QStringLiteral("Married"));
        emit in->FedStatusBox()->activated(in->FedStatusBox()->currentIndex());
        type(in->IncomeEdit(), 3000);
        type(in->TSAEdit(), 5);
        type(in->Four57Edit(), 100);
        type(in->Sec125Edit(), 150);
    }
    // The employer file saved again in the employer editor with another change, as the main
    // window tells the open windows.
    void saveAnotherChangeOfTheEmployerFile(TfrmPayCalc& w)
    {
        clients::TEmployer e;
        clients::dmEmployer().LoadEmployer(employerID, e);
        e.Contact().City = QStringLiteral("Shelbyville");
        clients::dmEmployer().SaveEmployer(e);
        w.EmployerFileChanged(employerID);
    }
    TPaycheck& pay(TfrmPayCalc& w, IT t) { return w.PayCalc().Paycheck(TClientSpouse::csClient, t); }
    QDoubleSpinBox* editor(TfrmPayCalc& w, const char* key, C c)
    {
        return static_cast<QDoubleSpinBox*>(w.ComparisonFrame()->Row(QString::fromLatin1(key))->Editors[static_cast<size_t>(c)]);
    }
    QString label(TfrmPayCalc& w, const char* key, C c)
    {
        return w.ComparisonFrame()->Row(QString::fromLatin1(key))->Labels[static_cast<size_t>(c)]->text();
    }

    core::CollectingReporter reporter;
    core::FixedClock clock = testsupport::ClockAt(2026, 3, 2);
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
    int employerID = 0;
};

} // namespace windowtest
} // namespace qarn::paycheck::ui
