// Windows that show the same client's fields side by side: a change typed into one of them is
// stored only when the adviser agrees to it, in that window's question; a window's older copy of
// a field never overwrites what another window stored, and shows what was stored.
#include "clients/ui/new_client_dialog.h"
#include "program_fixture.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/round_trip.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& aDate, std::ostream* aOut) { *aOut << aDate.toString(Qt::ISODate).toStdString(); }
QT_END_NAMESPACE

namespace qarn::shell {
namespace {

using clients::TCalculateForm;
using core::TClientSpouse;

const QString kAsked = QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?");

class CrossWindowFixture : public roundtrip::ProgramFixture {
protected:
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
    TCalculateForm* openForm(const std::string& aProgram) { return ProgramFixture::open(aProgram); }
    TCalculateForm* shown(const std::string& aProgram)
    {
        for (TCalculateForm* f : window->GetCalculatorForms(false))
            if (f->Class()->ClassName.toStdString() == aProgram)
                return f;
        return nullptr;
    }
};

using testsupport::DbBackend;

std::string backendName(DbBackend aBackend) { return aBackend == DbBackend::Server ? "Server" : "Embedded"; }

// Each case on the embedded engine and on the private test server.
class CrossWindow : public CrossWindowFixture, public ::testing::WithParamInterface<DbBackend> {
protected:
    bool onServer() const override { return GetParam() == DbBackend::Server; }
};

TEST_P(CrossWindow, AChangeDeclinedInOneWindowIsNotStoredByAnotherWindow)
{
    TCalculateForm* rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    const QDate stored = storedDOB();
    const QDate typed(1976, 3, 15);
    ASSERT_NE(stored, typed);
    typeDOB(rmd, typed);
    told.clear();
    close(rmd, core::mrNo);
    EXPECT_EQ(told.join('\n').toStdString(), kAsked.arg(QStringLiteral("RMD Calculator")).toStdString());
    // The Social Security window stores its inputs as they change, the client's rows with them.
    TCalculateForm* ss = openForm("TfrmEstSocialSecurity");
    ASSERT_NE(ss, nullptr);
    test::WaitUntil([] { return false; }, 300);
    close(ss, core::mrNo);
    restart();
    EXPECT_EQ(storedDOB(), stored);
    rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), stored);
}

TEST_P(CrossWindow, ADateSavedInOneWindowIsNotWrittenBackByAnotherWindowsOlderCopy)
{
    ASSERT_NE(openForm("TfrmQuickGap"), nullptr);
    TCalculateForm* t72 = openForm("TfrmChild72t");
    ASSERT_NE(t72, nullptr);
    const QDate typed(1963, 5, 20);
    ASSERT_NE(storedDOB(), typed);
    typeDOB(t72, typed);
    told.clear();
    window->SaveData(true);
    EXPECT_EQ(told.join('\n').toStdString(), "Client data saved.");
    EXPECT_EQ(storedDOB(), typed);
    told.clear();
    close(t72, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    t72 = openForm("TfrmChild72t");
    ASSERT_NE(t72, nullptr);
    EXPECT_EQ(shownDOB(t72), typed);
    // The window beside it shows what was stored, and saving it again keeps it.
    TCalculateForm* qg = shown("TfrmQuickGap");
    ASSERT_NE(qg, nullptr);
    EXPECT_EQ(shownDOB(qg), typed);
    ASSERT_TRUE(window->SaveClientData(false));
    EXPECT_EQ(storedDOB(), typed);
}

TEST_P(CrossWindow, AWindowAsksOnlyWhileItsOwnChangeIsUnsavedAndNamesItself)
{
    TCalculateForm* rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    const QDate typed(1958, 11, 3);
    ASSERT_NE(storedDOB(), typed);
    typeDOB(rmd, typed);
    // A window opened beside it and closed untouched has nothing to ask.
    TCalculateForm* pay = openForm("TfrmPayCalc");
    ASSERT_NE(pay, nullptr);
    told.clear();
    close(pay, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    told.clear();
    close(rmd, core::mrYes);
    EXPECT_EQ(told.join('\n').toStdString(), kAsked.arg(QStringLiteral("RMD Calculator")).toStdString());
    EXPECT_EQ(storedDOB(), typed);
    // Saved, it is not asked about again: neither by the window opened anew nor on leaving.
    rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), typed);
    told.clear();
    close(rmd, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    restart();
    EXPECT_EQ(storedDOB(), typed);
}

TEST_P(CrossWindow, AWindowKeepingChangesOfItsOwnDoesNotWriteBackItsOlderCopy)
{
    TCalculateForm* qg = openForm("TfrmQuickGap");
    ASSERT_NE(qg, nullptr);
    auto* retireAge = qg->findChild<QSpinBox*>(QStringLiteral("spnRetireAge_C"));
    ASSERT_NE(retireAge, nullptr);
    const int age = retireAge->value() == 62 ? 63 : 62;
    testsupport::EnterValue(retireAge, QString::number(age));
    ASSERT_TRUE(qg->DataChanged());
    TCalculateForm* rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    const QDate typed(1966, 2, 9);
    typeDOB(rmd, typed);
    close(rmd, core::mrYes);
    EXPECT_EQ(storedDOB(), typed);
    // Quick Gap's own change and the date the other window stored are both kept.
    told.clear();
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));
    EXPECT_EQ(storedDOB(), typed);
    EXPECT_EQ(clients::dmMaster().PersonRetireAge(TClientSpouse::csClient), age);
    restart();
    qg = openForm("TfrmQuickGap");
    ASSERT_NE(qg, nullptr);
    EXPECT_EQ(shownDOB(qg), typed);
}

INSTANTIATE_TEST_SUITE_P(Backends, CrossWindow, ::testing::Values(DbBackend::Embedded, DbBackend::Server),
                         [](const ::testing::TestParamInfo<DbBackend>& aInfo) { return backendName(aInfo.param); });

// Each pair of windows that show a field of the client's (the date of birth, the retirement age):
// the field typed over in one, its question answered Yes, No or Cancel, then the other window
// shown, saved and closed, the program left and started again: stored and shown is what the
// adviser agreed to, and nothing else asks.
const char* const kDOBWindows[] = {"TfrmRMDCalculator",      "TfrmChild72t", "TfrmChildMEA",
                                   "TfrmCalcRothConversion", "TfrmQuickGap", "TfrmEstSocialSecurity"};
// (The RMD window's retirement age is its own, kept with its account.)
const char* const kRetireAgeWindows[] = {"TfrmQuickGap", "TfrmEstSocialSecurity"};
// Windows that store the client's rows with their own, beside the ones above.
const char* const kAlsoBeside[] = {"TfrmPayCalc", "TfrmChildTaxDeferral"};
// It stores its inputs as they change: closing it asks nothing.
const char* const kStoresAsItGoes = "TfrmEstSocialSecurity";

enum class Field { DOB, RetireAge };

struct Trip {
    std::string writer, other;
    int answer;
    DbBackend backend;
    Field field = Field::DOB;
};

void PrintTo(const Trip& aTrip, std::ostream* aOut)
{
    *aOut << aTrip.writer << ", then " << aTrip.other << " on " << backendName(aTrip.backend);
}

// Windows of one group give way to each other: they are never open side by side.
bool sideBySide(const char* aOne, const char* aOther)
{
    roundtrip::programNames();
    const int group = roundtrip::programClass(aOne)->GroupID;
    return group <= 0 || group != roundtrip::programClass(aOther)->GroupID;
}

std::vector<Trip> trips()
{
    std::vector<Trip> all;
    std::vector<const char*> others(std::begin(kDOBWindows), std::end(kDOBWindows));
    others.insert(others.end(), std::begin(kAlsoBeside), std::end(kAlsoBeside));
    // Every pair on the embedded engine. On the server, what differs is the store's road to it,
    // the same for every pair and field: each window and answer meets it once, beside the first
    // other window.
    for (const Field field : {Field::DOB, Field::RetireAge}) {
        const auto writers = field == Field::DOB ? std::vector<const char*>(std::begin(kDOBWindows), std::end(kDOBWindows))
                                                 : std::vector<const char*>(std::begin(kRetireAgeWindows), std::end(kRetireAgeWindows));
        for (const char* writer : writers) {
            bool firstOther = true;
            for (const char* other : others) {
                if (std::string(writer) == other || !sideBySide(writer, other))
                    continue;
                for (int answer : {core::mrYes, core::mrNo, core::mrCancel})
                    if (writer != std::string(kStoresAsItGoes) || answer == core::mrYes)
                        for (DbBackend backend : {DbBackend::Embedded, DbBackend::Server})
                            if (backend == DbBackend::Embedded || (firstOther && field == Field::DOB))
                                all.push_back({writer, other, answer, backend, field});
                firstOther = false;
            }
        }
    }
    return all;
}

std::string tripName(const ::testing::TestParamInfo<Trip>& aInfo)
{
    const char* answer = aInfo.param.answer == core::mrYes ? "Yes" : aInfo.param.answer == core::mrNo ? "No" : "Cancel";
    return std::string(aInfo.param.field == Field::RetireAge ? "RetireAge_" : "") + aInfo.param.writer.substr(4) + "_" + answer + "_" +
           aInfo.param.other.substr(4) + "_" + backendName(aInfo.param.backend);
}

class CrossWindowTrip : public CrossWindowFixture, public ::testing::WithParamInterface<Trip> {
protected:
    bool onServer() const override { return GetParam().backend == DbBackend::Server; }

    // The editor of the trip's field in the window (none: the window does not show it).
    QWidget* editor(TCalculateForm* aForm) const
    {
        if (GetParam().field == Field::DOB)
            return clientDOB(aForm);
        if (std::ranges::none_of(kRetireAgeWindows, [aForm](const char* w) { return aForm->Class()->ClassName == QLatin1String(w); }))
            return nullptr;
        const QMap<QString, QWidget*> keyed = testsupport::KeyedEditors(aForm);
        for (QWidget* e : testsupport::RoundTripEditors(aForm)) {
            const QString key = keyed.key(e);
            if (qobject_cast<QSpinBox*>(e) && !key.contains(QLatin1String("Spouse")) &&
                (key == QLatin1String("spnRetireAge_C") || key.endsWith(QLatin1String("|Retirement Age|QSpinBox#0"))))
                return e;
        }
        return nullptr;
    }
    // What the editor shows, as the trip's values are written.
    static QString value(const QWidget* aEditor)
    {
        if (const auto* date = qobject_cast<const QDateEdit*>(aEditor))
            return date->date().toString(Qt::ISODate);
        if (const auto* spin = qobject_cast<const QSpinBox*>(aEditor))
            return QString::number(spin->value());
        return {};
    }
    QString shownValue(TCalculateForm* aForm) const { return value(editor(aForm)); }
    void typeValue(TCalculateForm* aForm, const QString& aValue) const
    {
        QWidget* e = editor(aForm);
        ASSERT_NE(e, nullptr) << qPrintable(aForm->windowTitle());
        const auto* date = qobject_cast<const QDateEdit*>(e);
        testsupport::EnterValue(e, date ? QDate::fromString(aValue, Qt::ISODate).toString(date->displayFormat()) : aValue);
        ASSERT_EQ(value(e), aValue);
    }
    QString stored() const
    {
        if (GetParam().field == Field::DOB)
            return storedDOB().toString(Qt::ISODate);
        return QString::number(clients::dmMaster().PersonRetireAge(TClientSpouse::csClient));
    }
};

TEST_P(CrossWindowTrip, WhatIsStoredAndShownIsWhatTheAdviserAgreedTo)
{
    const Trip& trip = GetParam();
    ASSERT_NE(openForm(trip.other), nullptr);
    TCalculateForm* writer = openForm(trip.writer);
    ASSERT_NE(writer, nullptr);
    const QString title = writer->windowTitle();
    const QString before = stored();
    const QString typed = trip.field == Field::DOB        ? QStringLiteral("1971-08-14")
                          : before == QLatin1String("62") ? QStringLiteral("63")
                                                          : QStringLiteral("62");
    ASSERT_NE(before, typed);
    ASSERT_NO_FATAL_FAILURE(typeValue(writer, typed));
    test::WaitUntil([] { return false; }, 300); // what stores its inputs as they change has done so
    const bool asks = trip.writer != kStoresAsItGoes;
    told.clear();
    close(writer, trip.answer);
    EXPECT_EQ(told.join('\n').toStdString(), asks ? kAsked.arg(title).toStdString() : "");
    QString agreed = trip.answer == core::mrYes || !asks ? typed : before;
    if (trip.answer == core::mrCancel) {
        // Still open with its change, which the other window has nothing to ask about; declined now.
        writer = shown(trip.writer);
        ASSERT_NE(writer, nullptr);
        EXPECT_EQ(shownValue(writer), typed);
        told.clear();
        EXPECT_EQ(window->CheckForChangesToSave(shown(trip.other)), core::mrOk);
        EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
        close(writer, core::mrNo);
        agreed = before;
    }
    EXPECT_EQ(stored(), agreed);
    TCalculateForm* other = shown(trip.other);
    ASSERT_NE(other, nullptr);
    if (editor(other))
        EXPECT_EQ(shownValue(other), agreed) << "the window beside it";
    auto* sub = qobject_cast<QMdiSubWindow*>(other->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->mdiArea()->setActiveSubWindow(sub);
    ASSERT_TRUE(window->SaveClientData(true));
    EXPECT_EQ(stored(), agreed) << "saved in the window beside it";
    told.clear();
    close(other, core::mrNo);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    restart();
    EXPECT_EQ(stored(), agreed);
    for (const std::string& program : {trip.writer, trip.other}) {
        TCalculateForm* form = openForm(program);
        ASSERT_NE(form, nullptr);
        if (editor(form))
            EXPECT_EQ(shownValue(form), agreed) << program;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CrossWindowTrip, ::testing::ValuesIn(trips()), tripName);

// The window beside the one that stored the field shows what was stored; the adviser then types
// the earlier value back there (or, where no window beside it shows the field, in a window opened
// after the one beside it closed): that is a change like any other, asked about, stored and shown.
class CrossWindowTypeBack : public CrossWindowTrip {};

std::vector<Trip> typeBackTrips()
{
    std::vector<Trip> all;
    for (const Trip& trip : trips())
        if (trip.answer == core::mrYes)
            all.push_back(trip);
    return all;
}

TEST_P(CrossWindowTypeBack, TheEarlierValueTypedBackIsStored)
{
    const Trip& trip = GetParam();
    ASSERT_NE(openForm(trip.other), nullptr);
    TCalculateForm* writer = openForm(trip.writer);
    ASSERT_NE(writer, nullptr);
    const QString before = stored();
    const QString typed = trip.field == Field::DOB        ? QStringLiteral("1971-08-14")
                          : before == QLatin1String("62") ? QStringLiteral("63")
                                                          : QStringLiteral("62");
    ASSERT_NO_FATAL_FAILURE(typeValue(writer, typed));
    test::WaitUntil([] { return false; }, 300);
    close(writer, core::mrYes);
    ASSERT_EQ(stored().toStdString(), typed.toStdString());
    TCalculateForm* typing = shown(trip.other);
    ASSERT_NE(typing, nullptr);
    if (!editor(typing)) {
        // Nothing beside it shows the field: it closes, and the writer's program opens again.
        close(typing, core::mrNo);
        typing = openForm(trip.writer);
        ASSERT_NE(typing, nullptr);
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(typing->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->mdiArea()->setActiveSubWindow(sub);
    EXPECT_EQ(shownValue(typing).toStdString(), typed.toStdString());
    ASSERT_NO_FATAL_FAILURE(typeValue(typing, before));
    test::WaitUntil([] { return false; }, 300);
    const QString title = typing->windowTitle();
    const bool asks = typing->Class()->ClassName != QLatin1String(kStoresAsItGoes);
    told.clear();
    close(typing, core::mrYes);
    EXPECT_EQ(told.join('\n').toStdString(), asks ? kAsked.arg(title).toStdString() : "");
    EXPECT_EQ(stored().toStdString(), before.toStdString());
    restart();
    EXPECT_EQ(stored().toStdString(), before.toStdString());
    for (const std::string& program : {trip.writer, trip.other}) {
        TCalculateForm* form = openForm(program);
        ASSERT_NE(form, nullptr);
        if (editor(form))
            EXPECT_EQ(shownValue(form).toStdString(), before.toStdString()) << program;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CrossWindowTypeBack, ::testing::ValuesIn(typeBackTrips()), tripName);

// The client dialogs (New Client, Modify) beside a window that shows the client's date of birth:
// the date typed over in the window, its question (asked before the dialog opens, for the windows
// close for it) answered Yes, No or Cancel; the date typed over in the dialog, then OK or Cancel;
// the first client loaded again, the window opened again and the program started again: stored
// and shown (the date in the window, the name typed in the dialog in the banner) is what the
// adviser agreed to, and nothing else asks.
struct DialogTrip {
    bool modify;
    int answer;
    bool ok;
};

void PrintTo(const DialogTrip& aTrip, std::ostream* aOut)
{
    *aOut << (aTrip.modify ? "Modify" : "New Client") << " after " << aTrip.answer << (aTrip.ok ? ", OK" : ", Cancel");
}

std::vector<DialogTrip> dialogTrips()
{
    std::vector<DialogTrip> all;
    for (const bool modify : {true, false})
        for (int answer : {core::mrYes, core::mrNo, core::mrCancel})
            for (const bool ok : {true, false})
                if (answer != core::mrCancel || ok) // Cancel: the dialog does not open
                    all.push_back({modify, answer, ok});
    return all;
}

class ClientDialogTrip : public CrossWindowFixture, public ::testing::WithParamInterface<DialogTrip> {};

TEST_P(ClientDialogTrip, WhatIsStoredAndShownIsWhatTheAdviserAgreedTo)
{
    const DialogTrip& trip = GetParam();
    TCalculateForm* rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    const int first = clients::dmMaster().ClientID();
    const QDate stored = storedDOB();
    const QDate typed(1971, 8, 14);
    const QDate inDialog(1964, 10, 23);
    ASSERT_NE(stored, typed);
    typeDOB(rmd, typed);

    std::optional<QDate> dialogShowed;
    QString stuck;
    testsupport::ModalAnswerer dialogs([&](QWidget* modal) {
        auto* dialog = qobject_cast<clients::TfrmNewName*>(modal);
        if (!dialog)
            return;
        if (dialogShowed) { // OK refused: said, and left
            stuck = dialog->ErrorText();
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return;
        }
        auto* dob = dialog->findChild<QDateEdit*>(QStringLiteral("dteClientDOB"));
        ASSERT_NE(dob, nullptr);
        dialogShowed = dob->date();
        testsupport::EnterValue(dialog->findChild<QLineEdit*>(QStringLiteral("edtClientFirstName")), QStringLiteral("Nora"));
        if (!trip.modify)
            testsupport::EnterValue(dialog->findChild<QLineEdit*>(QStringLiteral("edtClientLastName")), QStringLiteral("Lind"));
        testsupport::EnterValue(dob, inDialog.toString(dob->displayFormat()));
        dialog->findChild<QPushButton*>(trip.ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
    });
    told.clear();
    answer = trip.answer;
    window->NewClientFile(trip.modify);
    answer = core::mrNo;
    EXPECT_EQ(told.join('\n').toStdString(), kAsked.arg(QStringLiteral("RMD Calculator")).toStdString());
    EXPECT_TRUE(stuck.isEmpty()) << qPrintable(stuck);
    boxesShown.removeIf([](const QString& box) { return box.contains(QLatin1String("Do you want to cancel")); });
    EXPECT_TRUE(boxesShown.isEmpty()) << qPrintable(boxesShown.join('\n'));

    const QDate windowAgreed = trip.answer == core::mrYes ? typed : stored;
    QDate firstAgreed = windowAgreed;
    if (trip.answer == core::mrCancel) {
        // Nothing closed and nothing opened: the window keeps its change, declined now.
        EXPECT_FALSE(dialogShowed);
        rmd = shown("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr);
        EXPECT_EQ(shownDOB(rmd), typed);
        close(rmd, core::mrNo);
        firstAgreed = stored;
    } else {
        ASSERT_TRUE(dialogShowed);
        if (trip.modify)
            EXPECT_EQ(*dialogShowed, windowAgreed) << "the dialog shows what was stored";
        if (trip.modify && trip.ok)
            firstAgreed = inDialog;
    }
    const bool newClient = !trip.modify && trip.ok && trip.answer != core::mrCancel;
    EXPECT_EQ(clients::dmMaster().ClientID() != first, newClient);
    // The name typed in the dialog shows in the banner once OK stored it.
    const bool renamed = trip.modify && trip.ok && trip.answer != core::mrCancel;
    const auto named = [this] { return window->ClientBannerText().contains(QLatin1String("Nora")); };
    EXPECT_EQ(named(), renamed || newClient) << qPrintable(window->ClientBannerText());
    const int active = clients::dmMaster().ClientID();
    if (newClient) {
        EXPECT_EQ(storedDOB(), inDialog);
        rmd = openForm("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr);
        EXPECT_EQ(shownDOB(rmd), inDialog) << "the new client";
        told.clear();
        window->ChooseRecentClient(first);
        EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
        ASSERT_EQ(clients::dmMaster().ClientID(), first);
    }
    EXPECT_EQ(storedDOB(), firstAgreed);
    EXPECT_EQ(named(), renamed) << qPrintable(window->ClientBannerText());
    rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), firstAgreed);
    if (newClient) {
        window->ChooseRecentClient(active);
        ASSERT_EQ(clients::dmMaster().ClientID(), active);
    }
    restart();
    ASSERT_EQ(clients::dmMaster().ClientID(), active);
    EXPECT_EQ(named(), renamed || newClient) << qPrintable(window->ClientBannerText());
    EXPECT_EQ(storedDOB(), newClient ? inDialog : firstAgreed);
    rmd = openForm("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), newClient ? inDialog : firstAgreed);
}

INSTANTIATE_TEST_SUITE_P(ClientDialogs, ClientDialogTrip, ::testing::ValuesIn(dialogTrips()),
                         [](const ::testing::TestParamInfo<DialogTrip>& aInfo) {
                             const char* answer = aInfo.param.answer == core::mrYes  ? "Yes"
                                                  : aInfo.param.answer == core::mrNo ? "No"
                                                                                     : "Cancel";
                             const char* dialog = aInfo.param.answer == core::mrCancel ? "" : aInfo.param.ok ? "_OK" : "_Cancel";
                             return std::string(aInfo.param.modify ? "Modify" : "NewClient") + "_after_" + answer + dialog;
                         });

// What a window shows, its inputs and its figures (the captions and values its labels show).
QMap<QString, QString> figures(TCalculateForm* aForm)
{
    QMap<QString, QString> all = testsupport::ShownValues(aForm);
    int n = 0;
    for (const QLabel* label : aForm->findChildren<QLabel*>())
        if (label->isVisible())
            all.insert(QStringLiteral("label %1").arg(n++, 3, 10, QLatin1Char('0')), label->text());
    return all;
}

// A window opened on a client loaded after another client's changes were typed and saved shows
// what it shows on that client opened first in a fresh start: nothing of the other client stays.
class AnotherClient : public CrossWindowFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(AnotherClient, ShowsWhatAFreshStartOnItShows)
{
    const int first = clients::dmMaster().ClientID();
    const int second = clients::dmMaster().AddClient();
    TCalculateForm* form = openForm(GetParam());
    ASSERT_NE(form, nullptr);
    testsupport::TypeOverEveryEditor(form, 3);
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));
    told.clear();
    window->ChooseRecentClient(second);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    ASSERT_EQ(clients::dmMaster().ClientID(), second);
    form = openForm(GetParam());
    ASSERT_NE(form, nullptr);
    const QMap<QString, QString> afterAnother = figures(form);
    restart();
    ASSERT_EQ(clients::dmMaster().ClientID(), second);
    ASSERT_NE(clients::dmMaster().ClientID(), first);
    form = openForm(GetParam());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(testsupport::RoundTripDifferences(afterAnother, figures(form)).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, AnotherClient,
                         ::testing::Values("TfrmRMDCalculator", "TfrmChild72t", "TfrmChildMEA", "TfrmCalcRothConversion", "TfrmQuickGap",
                                           "TfrmEstSocialSecurity", "TfrmPayCalc", "TfrmChildTaxDeferral"),
                         [](const ::testing::TestParamInfo<std::string>& aInfo) { return aInfo.param.substr(4); });

} // namespace
} // namespace qarn::shell
