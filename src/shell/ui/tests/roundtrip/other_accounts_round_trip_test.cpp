// Quick Gap's other accounts (retirement investments, known incomes, lump sums) beside another
// window on the same client: an account added, its value typed over, or deleted, Quick Gap's
// question answered Yes, No or Cancel, then the other window saved and closed, the program left
// and started again: the rows stored, and the accounts Quick Gap lists, are what the adviser agreed
// to, and nothing else asks.
#include "program_fixture.h"
#include "quickgap/ui/cash_flow_editor_base.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/quick_gap_window.h"
#include "quickgap/ui/retire_act_list_frame.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/round_trip.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Named, for the test files are built as one.
namespace qarn::shell::other_accounts_trip {

using clients::TCalculateForm;
using quickgap::TfrmQuickGap;
using testsupport::DbBackend;

const QString kAsked = QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?");

struct Kind {
    const char* ClassName;
    const char* Table;
    const char* ValueColumn;
    const char* ValueEditor;
};

const Kind kKinds[] = {{"TframePenCashFlowSavings", "SavingsInfo", "Balance", "curBalance"},
                       {"TframeRetireKnownCashFlows", "KnownIncomeInfo", "PayValue", "curPaymentValue"},
                       {"TframeRetireLumpSum", "CashInfusionInfo", "DistValue", "curCurrentValue"}};

enum class Edit { Add, Change, Delete };

struct AccountTrip {
    const Kind* kind;
    Edit edit;
    int answer;
    const char* other;
    DbBackend backend;
};

const char* editName(Edit aEdit) { return aEdit == Edit::Add ? "Added" : aEdit == Edit::Change ? "Changed" : "Deleted"; }
const char* answerName(int aAnswer) { return aAnswer == core::mrYes ? "Yes" : aAnswer == core::mrNo ? "No" : "Cancel"; }

void PrintTo(const AccountTrip& aTrip, std::ostream* aOut)
{
    *aOut << aTrip.kind->ClassName << " " << editName(aTrip.edit) << ", " << answerName(aTrip.answer) << ", beside " << aTrip.other;
}

// Every kind, edit and answer beside the RMD calculator on the embedded engine; on the server, and
// beside the tax-deferral calculator, each kind and answer once with an added account. (Social
// Security and Paycheck give way to Quick Gap: they are never open beside it.)
std::vector<AccountTrip> trips()
{
    std::vector<AccountTrip> all;
    for (const Kind& k : kKinds)
        for (Edit e : {Edit::Add, Edit::Change, Edit::Delete})
            for (int answer : {core::mrYes, core::mrNo, core::mrCancel}) {
                all.push_back({&k, e, answer, "TfrmRMDCalculator", DbBackend::Embedded});
                if (e == Edit::Add) {
                    all.push_back({&k, e, answer, "TfrmRMDCalculator", DbBackend::Server});
                    all.push_back({&k, e, answer, "TfrmChildTaxDeferral", DbBackend::Embedded});
                }
            }
    return all;
}

std::string tripName(const ::testing::TestParamInfo<AccountTrip>& aInfo)
{
    const AccountTrip& t = aInfo.param;
    return std::string(t.kind->ClassName + 6) + "_" + editName(t.edit) + "_" + answerName(t.answer) + "_" + std::string(t.other + 4) +
           (t.backend == DbBackend::Server ? "_Server" : "_Embedded");
}

class OtherAccountsTrip : public roundtrip::ProgramFixture, public ::testing::WithParamInterface<AccountTrip> {
protected:
    bool onServer() const override { return GetParam().backend == DbBackend::Server; }
    const Kind& kd() const { return *GetParam().kind; }

    // Closed as the adviser closes it, its question answered as given.
    void close(TCalculateForm* aForm, int aAnswer)
    {
        answer = aAnswer;
        auto* sub = qobject_cast<QMdiSubWindow*>(aForm->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->close();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        answer = core::mrNo;
    }
    TCalculateForm* shown(const std::string& aProgram)
    {
        for (TCalculateForm* f : window->GetCalculatorForms(false))
            if (f->Class()->ClassName.toStdString() == aProgram)
                return f;
        return nullptr;
    }
    // Quick Gap opened on its "Other Accounts" tab.
    TfrmQuickGap* openGap()
    {
        auto* gap = dynamic_cast<TfrmQuickGap*>(open("TfrmQuickGap"));
        if (!gap)
            return nullptr;
        gap->MainTabs()->setCurrentIndex(1);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return gap;
    }
    quickgap::TActTypeControls& kindOf(TfrmQuickGap& aGap)
    {
        quickgap::TActTypeControls* k = aGap.OtherActs().KindByClassName(QString::fromLatin1(kd().ClassName));
        EXPECT_NE(k, nullptr);
        return *k;
    }
    // The account's value typed over in its page, as the adviser types it (select all, type, Tab).
    void typeValue(TfrmQuickGap& aGap, int aValue)
    {
        quickgap::TframeBaseCFE* page = kindOf(aGap).Editor;
        ASSERT_NE(page, nullptr);
        auto* e = page->findChild<QDoubleSpinBox*>(QString::fromLatin1(kd().ValueEditor));
        ASSERT_NE(e, nullptr) << kd().ValueEditor;
        ASSERT_TRUE(e->isVisible());
        testsupport::EnterValue(e, QString::number(aValue));
        ASSERT_EQ(static_cast<int>(e->value()), aValue);
    }
    void addAccount(TfrmQuickGap& aGap, int aValue)
    {
        kindOf(aGap).List->AddButton()->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        typeValue(aGap, aValue);
    }
    // The values of the client's rows of the kind, in ascending order.
    QString storedValues()
    {
        return testsupport::QueryText(window->DBAccess(), QStringLiteral("select list(v, '|') from (select cast(%1 as integer) v from %2 "
                                                                         "where Client_ID = %3 order by 1)")
                                                              .arg(QLatin1String(kd().ValueColumn), QLatin1String(kd().Table))
                                                              .arg(clients::dmMaster().ClientID()));
    }
};

TEST_P(OtherAccountsTrip, WhatIsStoredAndListedIsWhatTheAdviserAgreedTo)
{
    const AccountTrip& trip = GetParam();
    // The account a former save left, for a change or a deletion.
    if (trip.edit != Edit::Add) {
        TfrmQuickGap* gap = openGap();
        ASSERT_NE(gap, nullptr);
        ASSERT_NO_FATAL_FAILURE(addAccount(*gap, 1000));
        close(gap, core::mrYes);
        ASSERT_EQ(storedValues().toStdString(), "1000");
    }
    const QString before = storedValues();
    ASSERT_NE(open(trip.other), nullptr);
    TfrmQuickGap* gap = openGap();
    ASSERT_NE(gap, nullptr);
    const QString title = gap->windowTitle();
    quickgap::TActTypeControls& k = kindOf(*gap);
    QString typed;
    switch (trip.edit) {
    case Edit::Add:
        ASSERT_NO_FATAL_FAILURE(addAccount(*gap, 20000));
        typed = QStringLiteral("20000");
        break;
    case Edit::Change:
        ASSERT_EQ(k.List->Grid()->count(), 1);
        k.List->Grid()->setCurrentRow(0);
        gap->OtherActs().CheckActiveEditor(gap->OtherActs().GetListEditor(k));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(typeValue(*gap, 20000));
        typed = QStringLiteral("20000");
        break;
    case Edit::Delete:
        gap->OtherActs().AskDeleteAccount = [](const QString&) { return true; };
        k.List->Grid()->setCurrentRow(0);
        k.List->DeleteButton()->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(k.List->Grid()->count(), 0);
        break;
    }
    const int listedTyped = k.List->Grid()->count();
    EXPECT_EQ(storedValues(), before) << "nothing is stored before the adviser agrees";
    told.clear();
    close(gap, trip.answer);
    EXPECT_EQ(told.join('\n').toStdString(), kAsked.arg(title).toStdString());
    if (trip.answer == core::mrCancel) {
        // Still open with its change, which the other window has nothing to ask about; declined now.
        gap = dynamic_cast<TfrmQuickGap*>(shown("TfrmQuickGap"));
        ASSERT_NE(gap, nullptr);
        EXPECT_EQ(kindOf(*gap).List->Grid()->count(), listedTyped);
        EXPECT_EQ(storedValues(), before);
        told.clear();
        EXPECT_EQ(window->CheckForChangesToSave(shown(trip.other)), core::mrOk);
        EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
        close(gap, core::mrNo);
    }
    const QString expected = trip.answer == core::mrYes ? (trip.edit == Edit::Delete ? QString() : typed) : before;
    EXPECT_EQ(storedValues().toStdString(), expected.toStdString());
    TCalculateForm* other = shown(trip.other);
    ASSERT_NE(other, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(other->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->mdiArea()->setActiveSubWindow(sub);
    ASSERT_TRUE(window->SaveClientData(true));
    EXPECT_EQ(storedValues().toStdString(), expected.toStdString()) << "saved in the window beside it";
    told.clear();
    close(other, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    restart();
    EXPECT_EQ(storedValues().toStdString(), expected.toStdString()) << "after a restart";
    gap = openGap();
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(kindOf(*gap).List->Grid()->count(), expected.isEmpty() ? 0 : 1) << "listed after a restart";
    told.clear();
    close(gap, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Accounts, OtherAccountsTrip, ::testing::ValuesIn(trips()), tripName);

} // namespace qarn::shell::other_accounts_trip
