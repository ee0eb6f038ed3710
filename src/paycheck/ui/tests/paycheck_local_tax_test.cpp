// A local tax the employer file asks the client for, in the Paycheck window: the value typed is
// what the field shows, what the paychecks compute, what prints and what is stored, also after
// the employer file was changed and saved while the window was open.
#include "clients/employer_store.h"
#include "paycheck/paycheck_print.h"
#include "support/paycheck_window_fixture.h"
#include "testsupport/db/test_databases.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

class PaycheckLocalTaxTest : public PaycheckWindowTest {
protected:
    void SetUp() override
    {
        PaycheckWindowTest::SetUp();
        clients::TEmployer e;
        clients::dmEmployer().LoadEmployer(employerID, e);
        clients::TEmployerLocalTax* city = e.LocalTaxes().Add();
        city->SetTaxName(QStringLiteral("City Tax"));
        city->SetTaxMethod(core::TLocalTaxMethod::ltmPercentOfGross);
        city->SetValue(1.5);
        city->SetPromptUser(true);
        clients::dmEmployer().SaveEmployer(e);
    }
    // The field of the tax, found by its caption.
    static QDoubleSpinBox* cityTaxField(TfrmPayCalc& w)
    {
        for (QLabel* l : w.InputFrame()->findChildren<QLabel*>())
            if (l->text() == QLatin1String("City Tax"))
                return qobject_cast<QDoubleSpinBox*>(l->buddy());
        return nullptr;
    }
    // What the printed inputs say of the tax.
    static QStringList printed(TfrmPayCalc& w)
    {
        QStringList lines;
        if (!w.PreparePrint())
            return {QStringLiteral("not printed")};
        for (int i = 0; i < w.PrintData()->Prompts().Count(); ++i)
            if (const reports::TQARNReportPrompt* line = w.PrintData()->Prompts().Items(i);
                line->IndentedPrompt.contains(QLatin1String("City Tax")))
                lines << line->IndentedPrompt.trimmed() + QLatin1Char('=') + line->Value;
        return lines;
    }
};

TEST_F(PaycheckLocalTaxTest, TheTypedValueIsComputedPrintedAndStoredAfterTheEmployerFileChanged)
{
    {
        TfrmPayCalc w(*master);
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        type(w.InputFrame()->IncomeEdit(), 5000);
        QDoubleSpinBox* field = cityTaxField(w);
        ASSERT_NE(field, nullptr);
        EXPECT_DOUBLE_EQ(field->value(), 1.5);
        type(field, 2);
        EXPECT_EQ(pay(w, IT::pitCurrent).LocalTaxes().GetTaxTotal(), Money::fromUnits(100));

        saveAnotherChangeOfTheEmployerFile(w);
        field = cityTaxField(w);
        ASSERT_NE(field, nullptr);
        EXPECT_DOUBLE_EQ(field->value(), 2);
        for (IT t : {IT::pitCurrent, IT::pitProposed1, IT::pitProposed2})
            EXPECT_EQ(pay(w, t).LocalTaxes().GetTaxTotal(), Money::fromUnits(100)) << static_cast<int>(t);
        EXPECT_EQ(label(w, "Local:City Tax", C::pcsCurrent), money(Money::fromUnits(100)));
        EXPECT_EQ(printed(w).join('\n').toStdString(), "City Tax=2%");

        clients::SaveClientFile(*access, [&] {
            w.BeforeSave();
            master->SaveData();
        });
        w.ClearDataChangeFlag();
    }
    master->LoadFile(master->ClientID());
    TfrmPayCalc again(*master);
    bool show = false;
    again.LoadClient(show);
    QDoubleSpinBox* field = cityTaxField(again);
    ASSERT_NE(field, nullptr);
    EXPECT_DOUBLE_EQ(field->value(), 2);
    EXPECT_EQ(pay(again, IT::pitCurrent).LocalTaxes().GetTaxTotal(), Money::fromUnits(100));
}

} // namespace
} // namespace qarn::paycheck::ui
