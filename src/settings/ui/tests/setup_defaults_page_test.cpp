// The "Default Values" page: values round-trip through the controls, the cleared birth date, the
// retire month's offset, the filing statuses from the tax tables, the life-expectancy rows that
// follow the method, and the payout methods taken from the gap calculator page's unsaved choice.
#include "settings/ui/setup_defaults_page.h"

#include "core/clock.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"
#include "settings/ui/setup_editor.h"
#include "settings/ui/setup_pension_page.h"
#include "support/setup_page_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace qarn::settings {
namespace {

using plans::TRetirePayoutMethod;
using SetupDefaultsPage = test_support::LoadedPage<TfrmSetupDefaults>;

class SetupDefaultsPageTest : public test_support::SetupPageFixture {
protected:
    void TearDown() override
    {
        SetFederalFilingStatusSource(nullptr);
        SetupPageFixture::TearDown();
    }
    TDefaultSetup& defaults() { return Settings<TDefaultSetup>("Default"); }
};

TEST_F(SetupDefaultsPageTest, ValuesRoundTripAndTheRetireMonthIsShownFromJanuaryAtZero)
{
    TDefaultSetup& d = defaults();
    d.RetireMonth = 12;
    d.Inflation = 2.5;
    d.RetireAge = 62;
    d.UseNullDOB = false;
    d.DOB = core::DateTime::fromQDate(QDate(1961, 3, 4));
    {
        SetupDefaultsPage p;
        EXPECT_EQ(p.page.RetireMonth()->currentIndex(), 11);
        EXPECT_EQ(p.page.RetireMonth()->currentText(), "December");
        EXPECT_DOUBLE_EQ(p.page.Inflation()->value(), 2.5);
        EXPECT_EQ(p.page.DateOfBirth()->date(), QDate(1961, 3, 4));
        p.page.RetireMonth()->setCurrentIndex(0);
        p.page.RetireAge()->setValue(70);
        p.page.Inflation()->setValue(20); // beyond the editor's range
        p.page.SaveSettings();
        EXPECT_TRUE(p.reported.empty());
    }
    EXPECT_EQ(d.RetireMonth, 1);
    EXPECT_EQ(d.RetireAge, 70);
    EXPECT_DOUBLE_EQ(d.Inflation, 12.0);
    EXPECT_FALSE(d.UseNullDOB);
    EXPECT_EQ(d.DOB.toQDate(), QDate(1961, 3, 4));
    EXPECT_EQ(TfrmSetupDefaults().HelpContext(), 45000);
}

TEST_F(SetupDefaultsPageTest, AClearedBirthDateIsStoredAsNoDateAndShownEmptyAgain)
{
    defaults().UseNullDOB = false;
    defaults().DOB = core::DateTime::fromQDate(QDate(1970, 1, 1));
    {
        SetupDefaultsPage p;
        p.page.ClearDateOfBirth();
        p.page.SaveSettings();
    }
    EXPECT_TRUE(defaults().UseNullDOB);
    EXPECT_TRUE(defaults().DOB.isZero());
    SetupDefaultsPage again;
    EXPECT_EQ(again.page.DateOfBirth()->date(), again.page.DateOfBirth()->minimumDate());
    EXPECT_EQ(again.page.DateOfBirth()->text().trimmed(), "");
}

// In the configuration editor at its opening size, and narrowed to 751 x 498, with any
// life-expectancy row shown, the page needs no sideways scrolling: its columns stack and its
// lists narrow to the editor's width.
TEST_F(SetupDefaultsPageTest, FitsTheEditorsWidthWithoutScrollingSideways)
{
    SetFederalFilingStatusSource([] {
        return QStringList{"Single", "Married Filing Jointly", "Married Filing Separately", "Head of Household"};
    });
    TfrmSetup editor(nullptr, {TfrmSetupDefaults::ClassInfo()});
    editor.show();
    const QSize opened = editor.size();
    auto* page = dynamic_cast<TfrmSetupDefaults*>(editor.PageArea());
    ASSERT_NE(page, nullptr);
    for (const QSize size : {opened, QSize(751, 498)}) {
        editor.resize(size);
        for (int method = 0; method < page->LifeExpectMethod()->count(); ++method) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", method " << method);
            page->LifeExpectMethod()->setCurrentIndex(method);
            QApplication::processEvents();
            for (QScrollArea* scroll : editor.findChildren<QScrollArea*>()) {
                SCOPED_TRACE(scroll->objectName().toStdString());
                EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
                EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
            }
        }
    }
}

TEST_F(SetupDefaultsPageTest, FilingStatusesComeFromTheTaxTablesAndAnUnknownOneShowsTheFirst)
{
    struct Case {
        const char* name;
        QStringList statuses;
        const char* stored;
        bool enabled;
        const char* saved;
    } cases[] = {
        {"known status", {"Single", "Married", "Head of Household"}, "Married", true, "Married"},
        {"unknown status", {"Single", "Married"}, "Widowed", true, "Single"},
        {"no tax tables", {}, "Married", false, "Married"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList statuses = c.statuses;
        SetFederalFilingStatusSource(statuses.isEmpty() ? std::function<QStringList()>() : [statuses] { return statuses; });
        defaults().FedStatus = QString::fromLatin1(c.stored);
        SetupDefaultsPage p;
        EXPECT_EQ(p.page.FederalStatus()->isEnabled(), c.enabled);
        p.page.SaveSettings();
        EXPECT_EQ(defaults().FedStatus, QString::fromLatin1(c.saved));
    }
}

TEST_F(SetupDefaultsPageTest, TheLifeExpectancyRowFollowsTheMethod)
{
    struct Case {
        int method;
        bool age, years, percent;
    } cases[] = {{0, false, false, false}, {1, false, true, false}, {2, true, false, false}, {3, false, false, true}};
    SetupDefaultsPage p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        p.page.LifeExpectMethod()->setCurrentIndex(c.method);
        EXPECT_EQ(p.page.RowShown(p.page.LifeExpectAge()), c.age);
        EXPECT_EQ(p.page.RowShown(p.page.LifeExpectAddYears()), c.years);
        EXPECT_EQ(p.page.RowShown(p.page.LifeExpectPercent()), c.percent);
    }
}

TEST_F(SetupDefaultsPageTest, PayoutMethodsFollowTheGapCalculatorPagesUnsavedChoice)
{
    TfrmSetupPension pension;
    pension.LoadSettings();
    // Only "Retain Principal" and "RMD Only" stay checked on the other page.
    for (int i = 0; i < pension.PayoutMethods()->count(); ++i) {
        QListWidgetItem* item = pension.PayoutMethods()->item(i);
        const auto m = static_cast<TRetirePayoutMethod>(item->data(Qt::UserRole).toInt());
        item->setCheckState(m == TRetirePayoutMethod::rpmInterest || m == TRetirePayoutMethod::rpmOnlyRMD ? Qt::Checked : Qt::Unchecked);
    }
    TfrmSetupDefaults page;
    TfrmSetupBaseList screens{&pension, &page};
    page.SetSetupScreens(&screens);
    page.LoadSettings();
    page.ActivatePage();
    ASSERT_EQ(page.PayoutMethod()->count(), 2);
    EXPECT_EQ(page.PayoutMethod()->itemText(0), "Retain Principal");
    EXPECT_EQ(page.PayoutMethod()->currentText(), "Retain Principal"); // the stored "Use Funds as Needed" is not offered
    page.SaveSettings();
    EXPECT_EQ(defaults().StoredGapPayoutMethod(), TRetirePayoutMethod::rpmInterest);

    // Without the other page the stored choice of the gap calculator settings counts.
    TfrmSetupDefaults alone;
    alone.LoadSettings();
    alone.ActivatePage();
    EXPECT_EQ(alone.PayoutMethod()->count(), 9);
}

} // namespace
} // namespace qarn::settings

namespace qarn::settings {
namespace {

// A child born in the year the program runs in can be entered, whatever year that is.
TEST_F(SetupDefaultsPageTest, AChildBornThisYearCanBeEnteredInLaterYears)
{
    for (const int year : {2027, 2032}) {
        const core::FixedClock clock(core::EncodeDate(year, 1, 1));
        SetupDefaultsPage p;
        EXPECT_EQ(p.page.ChildDOB()->maximumDate(), QDate(year, 12, 31)) << year;
    }
}

} // namespace
} // namespace qarn::settings
