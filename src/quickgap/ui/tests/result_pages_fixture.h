// The Quick Gap window on a real client database for the tests of the result pages that chart
// and print the retirement years, the general overview and the accounts' accumulation: a
// household with a defined-contribution plan and a spouse, the page made as its tab would make it,
// and the report generated as the Print command does.
#pragma once

#include "clients/client_data_store.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/quick_gap_window.h"
#include "reports/report_functions.h"
#include "settings/register_settings_classes.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/window/client_file.h"
#include "testsupport/window/window_report_pdf.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::quickgap {

class ResultPagesFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        settings::registerSettingsClasses();
        RegisterQuickGapWindow();
        // The report templates call the report functions (shortened header names).
        reports::RegisterReportFunctions();
    }
    void SetUp() override
    {
        master.UpdatePensionPlanList();
        if (master.PersonID(TClientSpouse::csClient) <= 0)
            master.AddPerson(TClientSpouse::csClient);
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The window on the fixture's client, shown and calculated once.
    std::unique_ptr<TfrmQuickGap> openLoaded()
    {
        auto w = std::make_unique<TfrmQuickGap>(master);
        bool show = false;
        w->LoadClient(show);
        w->resize(1400, 900);
        w->show();
        QElapsedTimer t;
        t.start();
        while (!w->LastCalcPage() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return w;
    }
    // With aWithPlan false, a single client on Social Security alone (no plan, no account).
    std::unique_ptr<TfrmQuickGap> openHousehold(bool aWithSpouse, bool aWithPlan = true)
    {
        auto w = openLoaded();
        TframeQGClientData& frame = w->DataEntry();
        TQGPersonDataFields& client = frame.Person(TClientSpouse::csClient);
        setDate(client, "dteDOB", core::EncodeDate(1968, 4, 12));
        setNumber(client, "spnPaychecksPerYear", 12);
        setNumber(client, "curPaycheckIncome", 7500);
        setNumber(client, "spnRetireAge", 64);
        if (!aWithPlan)
            return w;
        pickPlan(client, 427);
        setNumber(client, "curDCPreTaxActBalance", 240000);
        if (aWithSpouse) {
            frame.SetIncludeSpouse(true);
            frame.ShowPerson(TClientSpouse::csSpouse);
            TQGPersonDataFields& spouse = frame.Person(TClientSpouse::csSpouse);
            setDate(spouse, "dteDOB", core::EncodeDate(1971, 9, 3));
            setNumber(spouse, "curPaycheckIncome", 4100);
            setNumber(spouse, "spnRetireAge", 66);
            frame.ShowPerson(TClientSpouse::csClient);
        }
        EXPECT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
        return w;
    }
    // A new client's household: dates of birth only, no plan and no account balance, so nothing
    // accumulates; with a spouse the two retire on different dates.
    std::unique_ptr<TfrmQuickGap> openBareHousehold(bool aWithSpouse)
    {
        auto w = openLoaded();
        TframeQGClientData& frame = w->DataEntry();
        setDate(frame.Person(TClientSpouse::csClient), "dteDOB", core::EncodeDate(1970, 5, 15));
        if (aWithSpouse) {
            frame.SetIncludeSpouse(true);
            frame.ShowPerson(TClientSpouse::csSpouse);
            setDate(frame.Person(TClientSpouse::csSpouse), "dteDOB", core::EncodeDate(1972, 8, 20));
            frame.ShowPerson(TClientSpouse::csClient);
        }
        return w;
    }
    // The client in the sample California teachers' plan with an entered plan date, the spouse
    // saving in a 401(k): a defined-benefit income with a long plan name, and an account that
    // accumulates until retirement.
    std::unique_ptr<TfrmQuickGap> openTeacherHousehold()
    {
        auto w = openLoaded();
        TframeQGClientData& frame = w->DataEntry();
        TQGPersonDataFields& client = frame.Person(TClientSpouse::csClient);
        setDate(client, "dteDOB", core::EncodeDate(1966, 3, 15));
        setNumber(client, "spnPaychecksPerYear", 12);
        setNumber(client, "curPaycheckIncome", 3500);
        setNumber(client, "curAvgRaise", 2);
        setNumber(client, "spnRetireAge", 65);
        pickPlan(client, 156);
        setDate(client, "dteDOE", core::EncodeDate(1995, 8, 15));
        frame.SetIncludeSpouse(true);
        frame.ShowPerson(TClientSpouse::csSpouse);
        TQGPersonDataFields& spouse = frame.Person(TClientSpouse::csSpouse);
        setDate(spouse, "dteDOB", core::EncodeDate(1968, 4, 12));
        setNumber(spouse, "curPaycheckIncome", 4100);
        setNumber(spouse, "spnRetireAge", 64);
        pickPlan(spouse, 427);
        setNumber(spouse, "curDCPreTaxActBalance", 240000);
        frame.ShowPerson(TClientSpouse::csClient);
        EXPECT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
        return w;
    }
    // A person's date of birth typed into the data entry (the client shown again afterwards).
    static void setBirthDate(TfrmQuickGap& w, TClientSpouse aCS, core::DateTime aDOB)
    {
        TframeQGClientData& frame = w.DataEntry();
        frame.ShowPerson(aCS);
        setDate(frame.Person(aCS), "dteDOB", aDOB);
        frame.ShowPerson(TClientSpouse::csClient);
    }
    template <class Page> Page* pageOf(TfrmQuickGap& w)
    {
        auto* page = dynamic_cast<Page*>(w.CreateCalcPage(Page::ClassInfo()));
        EXPECT_NE(page, nullptr);
        if (page) {
            page->resize(1100, 760);
            page->show();
            page->UpdateDisplay(false);
            settle();
        }
        return page;
    }
    // The left button pressed over the middle of bar aIndex of set aSet (stacked on the sets
    // before it) and released there, as the adviser clicks it; what follows each event runs.
    static void clickBar(QChartView& aView, QAbstractBarSeries& aSeries, int aSet, int aIndex)
    {
        QChart* chart = aView.chart();
        const QList<QBarSet*> sets = aSeries.barSets();
        double base = 0;
        for (int s = 0; s < aSet; ++s)
            base += sets[s]->at(aIndex);
        const QPointF inChart = chart->mapToPosition(QPointF(aIndex, base + sets[aSet]->at(aIndex) / 2), &aSeries);
        QWidget* viewport = aView.viewport();
        const QPointF at = aView.mapFromScene(chart->mapToScene(inChart)); // in the viewport
        const QPointF global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        settle();
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
        settle();
    }
    // QARN_LOOK_DIR names a folder for a look at pages and reports.
    static void look(QWidget& aWidget, const QString& aName)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            settle();
            aWidget.grab().save(dir + QLatin1Char('/') + aName);
        }
    }
    static void keep(const QByteArray& aPdf, const QString& aName)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            QFile out(dir + QLatin1Char('/') + aName);
            if (out.open(QIODevice::WriteOnly))
                out.write(aPdf);
        }
    }

    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);

    static void setNumber(TQGPersonDataFields& p, const char* aBase, double v)
    {
        QWidget* e = p.Editor(QString::fromLatin1(aBase));
        ASSERT_NE(e, nullptr) << aBase;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(v);
        else if (auto* s = qobject_cast<QSpinBox*>(e))
            s->setValue(static_cast<int>(v));
        emit static_cast<QAbstractSpinBox*>(e)->editingFinished();
    }

private:
    static void setDate(TQGPersonDataFields& p, const char* aBase, core::DateTime d)
    {
        auto* e = static_cast<TQGDateEdit*>(p.Editor(QString::fromLatin1(aBase)));
        ASSERT_NE(e, nullptr) << aBase;
        e->SetValue(d);
        emit e->editingFinished();
    }
    static void pickPlan(TQGPersonDataFields& p, int aPlanID)
    {
        auto* combo = p.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->findData(aPlanID), 0) << aPlanID;
        combo->setCurrentIndex(combo->findData(aPlanID));
    }
};

} // namespace qarn::quickgap
