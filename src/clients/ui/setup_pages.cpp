#include "clients/ui/setup_pages.h"

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/text_column_widths.h"
#include "clients/ui/employer_editor.h"
#include "core/numbers.h"
#include "core/string_list.h"
#include "core/ui/column_text_limit.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::clients {

namespace {

db::TDBAccess*& pageDatabase()
{
    static db::TDBAccess* access = nullptr;
    return access;
}

db::TDBAccess* employerDatabase()
{
    if (pageDatabase())
        return pageDatabase();
    return db::stored::HasSharedDBAccess() ? &db::stored::SharedDBAccess() : nullptr;
}

QDoubleSpinBox* rateEdit(QWidget* parent, const char* name, double max)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, max);
    s->setDecimals(2);
    s->setSuffix(QStringLiteral("%"));
    return s;
}

QLineEdit* textEdit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

} // namespace

void TfrmSetupEmployer::SetDatabase(db::TDBAccess* aDB) { pageDatabase() = aDB; }

TfrmSetupEmployer::TfrmSetupEmployer(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupEmployer"));
    SetHelpContext(kHelpContext);
    if (settings::TConfig* config = settings::Config())
        FERSetup = config->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    lcbUseDefaultER = new QCheckBox(QStringLiteral("Use Default Employer"), this);
    lcbUseDefaultER->setObjectName(QStringLiteral("lcbUseDefaultER"));
    icbDefaultEmployer = new QComboBox(this);
    icbDefaultEmployer->setObjectName(QStringLiteral("icbDefaultEmployer"));
    top->addRow(lcbUseDefaultER);
    top->addRow(QStringLiteral("Default Employer"), icbDefaultEmployer);
    layout->addLayout(top);

    auto* rates = new QGroupBox(QStringLiteral("Default FICA && Medicare Rates"), this);
    auto* rl = new QFormLayout(rates);
    lcbUseStandardRates = new QCheckBox(QStringLiteral("Use Standard FICA and Medicare Rates"), rates);
    lcbUseStandardRates->setObjectName(QStringLiteral("lcbUseStandardRates"));
    curFICA = rateEdit(rates, "curDefaultFICARate", 20);
    curMedicare = rateEdit(rates, "curDefaultMedicareRate", 10);
    rl->addRow(lcbUseStandardRates);
    rl->addRow(QStringLiteral("Default FICA Rate"), curFICA);
    rl->addRow(QStringLiteral("Default Medicare Rate"), curMedicare);
    layout->addWidget(rates);

    auto* state = new QGroupBox(QStringLiteral("Employer State"), this);
    auto* sl = new QVBoxLayout(state);
    auto* text = new QLabel(
        QStringLiteral("To change the state tax tables for all employers, select the desired state in the combo box below "
                       "and press the 'Set State' button."),
        state);
    text->setWordWrap(true);
    sl->addWidget(text);
    auto* row = new QHBoxLayout();
    icbState = new QComboBox(state);
    icbState->setObjectName(QStringLiteral("icbState"));
    btnSetState = new QPushButton(QStringLiteral("Set State"), state);
    btnSetState->setObjectName(QStringLiteral("btnSetState"));
    row->addWidget(new QLabel(QStringLiteral("State"), state));
    row->addWidget(icbState, 1);
    row->addWidget(btnSetState);
    sl->addLayout(row);
    layout->addWidget(state);
    layout->addStretch();

    connect(lcbUseStandardRates, &QCheckBox::clicked, this, [this] {
        if (FLoading)
            return;
        showRates();
        updateEnabled();
    });
    connect(lcbUseDefaultER, &QCheckBox::clicked, this, [this] { updateEnabled(); });
    connect(icbState, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    connect(btnSetState, &QPushButton::clicked, this, [this] { SetStateForAllEmployers(); });
}

void TfrmSetupEmployer::showRates()
{
    const bool standard = lcbUseStandardRates->isChecked();
    curFICA->setValue(standard ? settings::TEmployerSetup::kStandardFICARate : (FERSetup ? FERSetup->DefaultFICARate : 4.2));
    curMedicare->setValue(standard ? settings::TEmployerSetup::kStandardMedicareRate : (FERSetup ? FERSetup->DefaultMedicareRate : 1.45));
}

void TfrmSetupEmployer::updateEnabled()
{
    icbDefaultEmployer->setEnabled(lcbUseDefaultER->isChecked());
    curFICA->setEnabled(!lcbUseStandardRates->isChecked());
    curMedicare->setEnabled(!lcbUseStandardRates->isChecked());
    btnSetState->setEnabled(icbState->currentIndex() >= 0);
}

void TfrmSetupEmployer::LoadSettings()
{
    FLoading = true;
    icbDefaultEmployer->clear();
    if (db::TDBAccess* access = employerDatabase()) {
        auto tx = access->CreateTransaction(true);
        auto cur = access->CreateCursor(tx.get(),
                                        QStringLiteral("select Employer_Id,Employer_Name from EmployerInfo order by Employer_Id"));
        for (cur->First(); !cur->Eof(); cur->Next())
            icbDefaultEmployer->addItem(cur->Field(1).AsString(), cur->Field(0).AsInteger());
        tx->Commit();
    }
    if (FERSetup && icbDefaultEmployer->count() > 0 && FERSetup->DefaultEmployer == 0)
        FERSetup->DefaultEmployer = icbDefaultEmployer->itemData(0).toInt();
    icbState->clear();
    for (const auto& [id, name] : TfrmEmployer::StateTables())
        icbState->addItem(name, id);
    icbState->setCurrentIndex(-1);
    lcbUseDefaultER->setChecked(FERSetup && FERSetup->UseDefaultER);
    icbDefaultEmployer->setCurrentIndex(FERSetup ? icbDefaultEmployer->findData(FERSetup->DefaultEmployer) : -1);
    lcbUseStandardRates->setChecked(!FERSetup || FERSetup->UseDefaultFICAMedicareRates);
    showRates();
    updateEnabled();
    FLoading = false;
}

void TfrmSetupEmployer::SaveSettings()
{
    if (!FERSetup)
        return;
    FERSetup->UseDefaultER = lcbUseDefaultER->isChecked();
    if (icbDefaultEmployer->currentIndex() >= 0)
        FERSetup->DefaultEmployer = icbDefaultEmployer->currentData().toInt();
    // The edits show the standard rates while the box is checked; only a changed box or a changed
    // custom rate is a change (else every unchanged save would report and overwrite the custom rates).
    const bool standard = lcbUseStandardRates->isChecked();
    const bool ratesEdited = !standard && (core::FloatsDiffer(curFICA->value(), FERSetup->DefaultFICARate) ||
                                           core::FloatsDiffer(curMedicare->value(), FERSetup->DefaultMedicareRate));
    if (standard != FERSetup->UseDefaultFICAMedicareRates || ratesEdited) {
        SetupDataChanged(core::TSetupChangedData::scdPaycheck);
        FERSetup->UseDefaultFICAMedicareRates = standard;
        FERSetup->DefaultFICARate = curFICA->value();
        FERSetup->DefaultMedicareRate = curMedicare->value();
    }
}

void TfrmSetupEmployer::SetStateForAllEmployers()
{
    if (icbState->currentIndex() < 0)
        return;
    if (QMessageBox::question(this, QStringLiteral("Default State Changed"),
                              QStringLiteral("This will change the state for all of the employer files. Do you wish to continue?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    db::TDBAccess* access = employerDatabase();
    if (!access)
        return;
    TdmEmployer(*access).SetWithholdingStateID(icbState->currentData().toInt());
    NotifyEmployerChanged();
}

TfrmSetupAgent::TfrmSetupAgent(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupAgent"));
    SetHelpContext(kHelpContext);
    if (settings::TConfig* config = settings::Config())
        FAgent = config->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    // The signed-in agent's own name, kept in the agent's row: nothing else can enter it.
    edtFirstName = textEdit(this, "edtFirstName", 50);
    edtLastName = textEdit(this, "edtLastName", 50);
    for (QLineEdit* e : {edtFirstName, edtLastName})
        core::ui::LimitToColumn(e, kAgentNameBytes);
    edtDesignations = textEdit(this, "edtDesignations", 50);
    edtCompany = textEdit(this, "edtCompany", 50);
    memAddress = new QPlainTextEdit(this);
    memAddress->setObjectName(QStringLiteral("memAddress"));
    memAddress->setMaximumHeight(64);
    edtCity = textEdit(this, "edtCity", 25);
    edtState = textEdit(this, "edtState", 2);
    edtZip = textEdit(this, "edtZip", 15);
    edtEMail = textEdit(this, "edtEMail", 50);
    edtPhone = textEdit(this, "edtPhone", 25);
    edtFax = textEdit(this, "edtFax", 25);
    form->addRow(QStringLiteral("First Name"), edtFirstName);
    form->addRow(QStringLiteral("Last Name"), edtLastName);
    form->addRow(QStringLiteral("Designations"), edtDesignations);
    form->addRow(QStringLiteral("Company"), edtCompany);
    form->addRow(QStringLiteral("Address"), memAddress);
    form->addRow(QStringLiteral("City"), edtCity);
    form->addRow(QStringLiteral("State"), edtState);
    form->addRow(QStringLiteral("Zip Code"), edtZip);
    form->addRow(QStringLiteral("E-Mail"), edtEMail);
    form->addRow(QStringLiteral("Phone"), edtPhone);
    form->addRow(QStringLiteral("Fax"), edtFax);
    layout->addLayout(form);
    auto* bd = new QGroupBox(QStringLiteral("Broker Dealer Information"), this);
    auto* bl = new QFormLayout(bd);
    auto* note = new QLabel(QStringLiteral("If the following information is entered, it will be used in the report disclaimer."), bd);
    note->setWordWrap(true);
    bl->addRow(note);
    edtBDName = textEdit(bd, "edtBDName");
    edtBDAddress = textEdit(bd, "edtBDAddress");
    edtBDPhone = textEdit(bd, "edtBDPhone");
    edtBDWebsite = textEdit(bd, "edtBDWebsite");
    bl->addRow(QStringLiteral("Broker Dealer Name"), edtBDName);
    bl->addRow(QStringLiteral("Address (One line including Street, City, State and Zip Code)"), edtBDAddress);
    bl->addRow(QStringLiteral("Phone Number"), edtBDPhone);
    bl->addRow(QStringLiteral("Website"), edtBDWebsite);
    layout->addWidget(bd);
    layout->addStretch();
    for (QLineEdit* e : {edtFirstName, edtLastName, edtDesignations, edtCompany, edtCity, edtState, edtZip, edtEMail, edtPhone, edtFax,
                         edtBDName, edtBDAddress, edtBDPhone, edtBDWebsite})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!FLoading)
                FDataChanged = true;
        });
    connect(memAddress, &QPlainTextEdit::textChanged, this, [this] {
        if (!FLoading)
            FDataChanged = true;
    });
}

void TfrmSetupAgent::LoadSettings()
{
    FLoading = true;
    FDataChanged = false;
    if (FAgent) {
        edtFirstName->setText(FAgent->FirstName());
        edtLastName->setText(FAgent->LastName());
        edtDesignations->setText(FAgent->Designations);
        edtCompany->setText(FAgent->CompanyName);
        memAddress->setPlainText(FAgent->Address);
        edtCity->setText(FAgent->City);
        edtState->setText(FAgent->State);
        edtZip->setText(FAgent->Zip);
        edtEMail->setText(FAgent->EMail);
        edtPhone->setText(FAgent->Phone);
        edtFax->setText(FAgent->Fax);
        edtBDName->setText(FAgent->BDName);
        edtBDAddress->setText(FAgent->BDAddress);
        edtBDPhone->setText(FAgent->BDPhone);
        edtBDWebsite->setText(FAgent->BDWebsite);
    }
    FLoading = false;
}

void TfrmSetupAgent::SaveSettings()
{
    if (FPostingData || !FAgent)
        return;
    FPostingData = true;
    if (FDataChanged) {
        const QString first = edtFirstName->text().trimmed();
        const QString last = edtLastName->text().trimmed();
        if (first != FAgent->FirstName() || last != FAgent->LastName()) {
            if (dmMasterExists())
                dmMaster().SetAgentName(first, last);
            else
                FAgent->SetAgentName(first, last);
        }
        FAgent->Designations = edtDesignations->text();
        FAgent->CompanyName = edtCompany->text();
        FAgent->Address = memAddress->toPlainText();
        FAgent->City = edtCity->text();
        FAgent->State = edtState->text();
        FAgent->Zip = edtZip->text();
        FAgent->SetEMail(edtEMail->text());
        FAgent->Phone = edtPhone->text();
        FAgent->Fax = edtFax->text();
        FAgent->BDName = edtBDName->text();
        FAgent->BDAddress = edtBDAddress->text();
        FAgent->BDPhone = edtBDPhone->text();
        FAgent->BDWebsite = edtBDWebsite->text();
    }
    FPostingData = false;
}

void RegisterClientSetupPages(db::TDBAccess* aDB)
{
    TfrmSetupEmployer::SetDatabase(aDB);
    settings::RegisterSetupForm(TfrmSetupAgent::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupEmployer::ClassInfo());
}

} // namespace qarn::clients
