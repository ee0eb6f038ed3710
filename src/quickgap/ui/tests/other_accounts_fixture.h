// The Quick Gap window on a real client database for the tests of its "Other Accounts" tab:
// opening it, waiting for queued work, adding accounts of a kind, typing into editors the way a
// user does, reading the database and saving a look at a widget.
#pragma once

#include "clients/client_data_store.h"
#include "quickgap/ui/cash_flow_editor_base.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/quick_gap_window.h"
#include "quickgap/ui/retire_act_list_frame.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::quickgap {

class OtherAccountsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        settings::registerSettingsClasses();
        RegisterQuickGapWindow();
    }
    void SetUp() override
    {
        master.UpdatePensionPlanList();
        if (master.PersonID(TClientSpouse::csClient) <= 0)
            master.AddPerson(TClientSpouse::csClient);
    }
    static void settle(int aMs = 30)
    {
        QElapsedTimer t;
        t.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (t.elapsed() < aMs);
    }
    // Edits reach the account from a short timer: on a loaded machine a fixed pause can end
    // before it fires, so wait for the outcome itself (for at most aMaxMs).
    template <class Done> static bool settleUntil(Done aDone, int aMaxMs = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!aDone()) {
            if (t.elapsed() > aMaxMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    std::unique_ptr<TfrmQuickGap> open(int aWidth = 1500, int aHeight = 950)
    {
        auto w = std::make_unique<TfrmQuickGap>(master);
        bool show = false;
        w->LoadClient(show);
        w->resize(aWidth, aHeight);
        w->show();
        settle();
        return w;
    }
    static void toAccounts(TfrmQuickGap& w)
    {
        w.MainTabs()->setCurrentIndex(1);
        settle();
    }
    static TActTypeControls& kind(TfrmQuickGap& w, const char* aClassName)
    {
        TActTypeControls* k = w.OtherActs().KindByClassName(QString::fromLatin1(aClassName));
        EXPECT_NE(k, nullptr) << aClassName;
        return *k;
    }
    // A new account of the kind, shown in its page.
    template <class TPage> static TPage& add(TfrmQuickGap& w, const char* aClassName)
    {
        TActTypeControls& k = kind(w, aClassName);
        k.List->AddClicked();
        settle();
        auto* page = dynamic_cast<TPage*>(k.Editor);
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(w.OtherActs().ActiveEditor(), page);
        return *page;
    }
    static void rename(TframeBaseCFE& page, const QString& aName)
    {
        page.edtActNameEnter();
        page.ActNameEditor()->setText(aName);
        page.edtActNameExit();
    }
    static void typeIn(QDoubleSpinBox* e, double v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }
    static void typeIn(QSpinBox* e, int v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }
    static void pick(QComboBox* c, int aValue)
    {
        ASSERT_GE(c->findData(aValue), 0) << c->objectName().toStdString() << " " << aValue;
        c->setCurrentIndex(c->findData(aValue));
    }
    // With QARN_LOOK_DIR set, a picture of the widget for a person to look at.
    void look(QWidget& widget, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            settle(100);
            widget.grab().save(dir + QStringLiteral("/") + name);
        }
    }
    int query(const QString& sql) { return testsupport::QueryInt(file.Access(), sql); }

    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
};

} // namespace qarn::quickgap
