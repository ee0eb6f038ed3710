#include "clients/ui/new_client_dialog.h"

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/text_column_widths.h"
#include "core/reporter.h"
#include "core/string_list.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/dollar_display_edit.h"
#include "core/ui/layout_looks.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/modal_background.h"
#include "core/ui/nullable_date_edit.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {

using core::DateTime;

namespace {

// An empty date shows as a blank field: the editor's lowest date stands for "none".
const QDate kNoDate(1800, 1, 1);

QDateEdit* dateEditor(QWidget* parent, const char* name)
{
    auto* d = new core::ui::TNullableDateEdit(parent);
    d->setObjectName(QLatin1String(name));
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setDateRange(kNoDate, QDate(2100, 12, 31));
    d->setDate(kNoDate);
    return d;
}

std::optional<DateTime> dateOf(const QDateEdit* d)
{
    if (d->date() == kNoDate)
        return std::nullopt;
    return DateTime::fromQDate(d->date());
}

void setDate(QDateEdit* d, const std::optional<DateTime>& v) { d->setDate(v ? v->toQDate() : kNoDate); }

QLineEdit* lineEditor(QWidget* parent, const char* name, int maxLength = 0, int columnBytes = kClientTextBytes)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    core::ui::LimitToColumn(e, columnBytes);
    return e;
}

// A row of captioned editors side by side, shown and hidden as one.
QWidget* row(QWidget* parent, std::initializer_list<std::pair<const char*, QWidget*>> items)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, editor] : items) {
        if (caption && *caption) {
            auto* label = new QLabel(QString::fromUtf8(caption), w);
            label->setBuddy(editor);
            l->addWidget(label);
        }
        l->addWidget(editor, 1);
    }
    return w;
}

const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

} // namespace

TfrmNewName::TfrmNewName(TdmMaster& aStore, TClientActionType aCAT, const TNewClientSettings& aSettings, QWidget* aOwner)
    : core::TQARNBaseForm(aOwner, Qt::Tool), FStore(aStore), FModel(aCAT, aSettings, aStore.DBAccess(), aStore.ClientID())
{
    ++FLoading;
    setObjectName(QStringLiteral("frmNewName"));
    FModel.SSNOwner = [this](const QString& ssn) { return FStore.SSNExists(ssn); };
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* bodyLayout = new QVBoxLayout(body);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // Client group
    FClient.group = new QGroupBox(QStringLiteral("Client"), body);
    buildPerson(FClient, false);
    bodyLayout->addWidget(FClient.group);
    // Spouse group
    FSpouse.group = new QGroupBox(QStringLiteral("Spouse"), body);
    buildPerson(FSpouse, true);
    bodyLayout->addWidget(FSpouse.group);
    bodyLayout->addStretch();

    // Error strip
    errorStrip = new QWidget(this);
    errorStrip->setObjectName(QStringLiteral("lgError"));
    auto* el = new QHBoxLayout(errorStrip);
    el->setContentsMargins(4, 2, 4, 2);
    auto* errCaption = new QLabel(QStringLiteral("Data Entry Error"), errorStrip);
    errCaption->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError));
    lblError = new QLabel(errorStrip);
    lblError->setObjectName(QStringLiteral("lblErrorMsg"));
    lblError->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinBold));
    el->addWidget(errCaption);
    el->addWidget(lblError, 1);
    outer->addWidget(errorStrip);

    auto* footer = new QHBoxLayout();
    chkShowLaserAppFields = new QCheckBox(QStringLiteral("Show Laser App Fields"), this);
    chkShowLaserAppFields->setObjectName(QStringLiteral("chkShowLaserAppFields"));
    chkShowLaserAppFields->setChecked(FModel.Settings().ShowLaserAppFields);
    footer->addWidget(chkShowLaserAppFields);
    outer->addLayout(footer);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (SaveAndActivate())
            SetModalResult(core::mrOk);
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
    connect(chkShowLaserAppFields, &QCheckBox::toggled, this, [this](bool on) {
        if (FLoading)
            return;
        FModel.Settings().ShowLaserAppFields = on;
        if (auto* sys = settings::Config() ? settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr)
            sys->ShowLaserAppFields = on;
        UpdateLayout();
    });

    // A hidden SSN field takes its caption with it.
    for (QLineEdit* ssn : {FClient.ssn, FSpouse.ssn}) {
        ssn->setVisible(FModel.Settings().ShowSSN);
        for (QFormLayout* form : findChildren<QFormLayout*>())
            if (QWidget* label = form->labelForField(ssn))
                label->setVisible(FModel.Settings().ShowSSN);
    }
    setWindowTitle(aCAT == TClientActionType::catEdit ? QStringLiteral("Rename/Modify Client") : QStringLiteral("New Client File"));
    if (aCAT == TClientActionType::catEdit)
        FModel.LoadClientData();
    toEditors();
    --FLoading;
    FDataChanged = false;
    UpdateLayout();
    resize(820, 700); // the Detail rows need the width of three captioned editors
    FClient.first->setFocus();
}

void TfrmNewName::buildPerson(PersonEditors& p, bool aSpouse)
{
    QWidget* host = p.group;
    auto* form = new QFormLayout();
    auto* groupLayout = new QVBoxLayout(p.group);
    const QString prefix = aSpouse ? QStringLiteral("edtSpouse") : QStringLiteral("edtClient");
    auto name = [&](const char* stem) { return (prefix + QLatin1String(stem)).toLatin1(); };
    if (aSpouse) {
        auto* top = new QHBoxLayout();
        chkHasSpouse = new QCheckBox(QStringLiteral("Has &Spouse"), host);
        chkHasSpouse->setObjectName(QStringLiteral("chkHasSpouse"));
        btnDeleteSpouse = new QPushButton(QStringLiteral("&Remove Spouse Data"), host);
        btnDeleteSpouse->setObjectName(QStringLiteral("btnDeleteSpouse"));
        top->addWidget(chkHasSpouse);
        top->addWidget(btnDeleteSpouse);
        top->addStretch();
        groupLayout->addLayout(top);
        spouseFields = new QWidget(host);
        spouseFields->setLayout(form);
        form->setContentsMargins(0, 0, 0, 0);
        groupLayout->addWidget(spouseFields);
        host = spouseFields;
        connect(chkHasSpouse, &QCheckBox::clicked, this, [this] { hasSpouseClicked(); });
        connect(btnDeleteSpouse, &QPushButton::clicked, this, [this] { removeSpouse(); });
    }
    // Made in the order they show, which is the order Tab goes: the client's data entry mode is a
    // choice for the whole dialog, above the names, so that Tab goes from First Name to the next name.
    if (!aSpouse) {
        btnConfig = new QToolButton(host);
        btnConfig->setObjectName(QStringLiteral("btnConfig"));
        btnConfig->setToolTip(QStringLiteral("Data Entry Mode"));
        btnConfig->setAccessibleName(QStringLiteral("Data Entry Mode"));
        btnConfig->setIcon(core::ProgramIcon(QStringLiteral("CONFIG_24"), QStyle::SP_FileDialogDetailedView, this));
        btnConfig->setIconSize(QSize(24, 24));
        btnConfig->setToolButtonStyle(Qt::ToolButtonIconOnly);
        btnConfig->setAutoRaise(true);
        btnConfig->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(btnConfig);
        menu->addSection(QStringLiteral("Data Entry Mode"));
        auto* simple = menu->addAction(QStringLiteral("Simple"));
        auto* detail = menu->addAction(QStringLiteral("Detail"));
        simple->setObjectName(QStringLiteral("dxblbConfigSimpleMode"));
        detail->setObjectName(QStringLiteral("dxblbConfigDetailMode"));
        simple->setCheckable(true);
        detail->setCheckable(true);
        connect(menu, &QMenu::aboutToShow, this, [this, simple, detail] {
            simple->setChecked(!FModel.Settings().Detail);
            detail->setChecked(FModel.Settings().Detail);
        });
        connect(simple, &QAction::triggered, this, [this] { SetDisplayMode(false); });
        connect(detail, &QAction::triggered, this, [this] { SetDisplayMode(true); });
        btnConfig->setMenu(menu);
        core::AlignMenuRightUnder(btnConfig, menu);
        auto* top = new QHBoxLayout();
        top->addStretch();
        top->addWidget(btnConfig);
        groupLayout->addLayout(top);
        groupLayout->addLayout(form);
    }
    p.first = lineEditor(host, name("FirstName").constData(), 25);
    p.mi = lineEditor(host, name("MI").constData(), 1, kMiddleInitialBytes);
    p.last = lineEditor(host, name("LastName").constData(), 25);
    form->addRow(QStringLiteral("First Name"), p.first);
    auto* miRow = row(host, {{"", p.mi}});
    form->addRow(QStringLiteral("Middle Initial"), miRow);
    p.detailRows << miRow << form->labelForField(miRow);
    form->addRow(QStringLiteral("Last Name"), p.last);
    if (!aSpouse) {
        memAddress = new QPlainTextEdit(host);
        memAddress->setObjectName(QStringLiteral("memAddress"));
        memAddress->setMaximumHeight(60);
        core::ui::LimitToColumn(memAddress, kClientTextBytes, QStringLiteral("Address"));
        edtCity = lineEditor(host, "edtCity");
        edtState = lineEditor(host, "edtState", 2);
        edtZip = lineEditor(host, "edtZip", 10);
        addressRow = new QGroupBox(QStringLiteral("Address"), host);
        auto* al = new QVBoxLayout(addressRow);
        al->addWidget(memAddress);
        al->addWidget(row(addressRow, {{"City", edtCity}, {"State", edtState}, {"Zip Code", edtZip}}));
        form->addRow(addressRow);
        p.detailRows << addressRow;
    }
    p.ssn = lineEditor(host, name("SSN").constData(), 15);
    p.ssn->setInputMask(QStringLiteral("000 - 00 - 0000;_"));
    form->addRow(QStringLiteral("SSN"), p.ssn);
    if (!aSpouse) {
        icbMaritalStatus = new QComboBox(host);
        icbMaritalStatus->setObjectName(QStringLiteral("icbMaritalStatus"));
        icbMaritalStatus->addItems({QStringLiteral("Married"), QStringLiteral("Single")});
        maritalRow = row(host, {{"Marital Status", icbMaritalStatus}});
        form->addRow(maritalRow);
        p.laserRows << maritalRow;
    }
    p.dob = dateEditor(host, aSpouse ? "dteSpouseDOB" : "dteClientDOB");
    form->addRow(QStringLiteral("DOB"), p.dob);
    p.retireAge = new QSpinBox(host);
    p.retireAge->setObjectName(name("RetireAge"));
    p.retireAge->setRange(40, 85);
    p.retireMonth = new QComboBox(host);
    p.retireMonth->setObjectName(aSpouse ? QStringLiteral("icbSpouseRetireMonth") : QStringLiteral("icbClientRetireMonth"));
    for (const char* m : kMonths)
        p.retireMonth->addItem(QString::fromLatin1(m));
    form->addRow(QStringLiteral("Retire Age"), row(host, {{"", p.retireAge}, {"End of Month to Retire", p.retireMonth}}));
    p.doe = dateEditor(host, aSpouse ? "dteSpouseDOE" : "dteClientDOE");
    form->addRow(QStringLiteral("Date of Employment"), p.doe);
    if (!aSpouse) {
        dteSpouseDOB2 = dateEditor(host, "dteSpouseDOB2");
        // A captioned row like the others, so that its editor lines up with theirs.
        spouseDOB2Row = row(host, {{"", dteSpouseDOB2}});
        form->addRow(QStringLiteral("Spouse's DOB"), spouseDOB2Row);
        spouseDOB2Label = form->labelForField(spouseDOB2Row);
    }
    p.email = lineEditor(host, name("Email").constData());
    p.salutation = lineEditor(host, name("Salutation").constData());
    auto* emailRow = row(host, {{"Email", p.email}, {"Salutation", p.salutation}});
    form->addRow(emailRow);
    p.detailRows << emailRow;
    if (!aSpouse) {
        edtHomePhone = lineEditor(host, "edtHomePhone");
        edtFax = lineEditor(host, "edtFax");
        phoneRow = row(host, {{"Home Phone", edtHomePhone}, {"Fax", edtFax}});
        form->addRow(phoneRow);
        p.detailRows << phoneRow;
    }
    p.cell = lineEditor(host, name("CellPhone").constData());
    p.work = lineEditor(host, name("WorkPhone").constData());
    p.ext = lineEditor(host, name("WorkPhoneExt").constData());
    auto* phones = row(host, {{"Cell Phone", p.cell}, {"Work Phone", p.work}, {"Ext", p.ext}});
    form->addRow(phones);
    p.detailRows << phones;
    // Shown in whole dollars but kept with its cents: the pay the Paycheck window entered survives
    // a modify that never touched it.
    auto* income = new core::ui::TDollarDisplayEdit(host);
    income->SetDisplayFormat(QStringLiteral("$,0;($,0)"));
    p.income = income;
    p.income->setObjectName(aSpouse ? QStringLiteral("curSpouseIncome") : QStringLiteral("curClientIncome"));
    p.income->setRange(0, 999999.99);
    p.income->setToolTip(QStringLiteral("Income per paycheck"));
    p.payPerYear = new QSpinBox(host);
    p.payPerYear->setObjectName(aSpouse ? QStringLiteral("spnSpousePayPerYear") : QStringLiteral("spnClientPayPerYear"));
    p.payPerYear->setRange(1, 52);
    p.female = new QRadioButton(QStringLiteral("Female"), host);
    p.male = new QRadioButton(QStringLiteral("Male"), host);
    p.female->setObjectName(aSpouse ? QStringLiteral("rbtnSpouseGenderF") : QStringLiteral("rbtnClientGenderF"));
    p.male->setObjectName(aSpouse ? QStringLiteral("rbtnSpouseGenderM") : QStringLiteral("rbtnClientGenderM"));
    auto* genderBox = new QWidget(host);
    auto* gl = new QHBoxLayout(genderBox);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(p.female);
    gl->addWidget(p.male);
    auto* incomeRow = row(host, {{"Income per Paycheck", p.income}, {"Pay per Year", p.payPerYear}, {"Gender", genderBox}});
    form->addRow(incomeRow);
    p.detailRows << incomeRow;
    p.employer = new QComboBox(host);
    p.employer->setObjectName(aSpouse ? QStringLiteral("icbSpouseEmployer") : QStringLiteral("icbClientEmployer"));
    fillEmployerList(p.employer, !FModel.Settings().UseDefaultER);
    form->addRow(QStringLiteral("Employer"), p.employer);
    p.citizenship = lineEditor(host, name("Citizenship").constData());
    auto* usButton = new QPushButton(QStringLiteral("< U.S."), host);
    p.country = lineEditor(host, name("CountryRes").constData());
    auto* countryButton = new QPushButton(QStringLiteral("< United States"), host);
    connect(usButton, &QPushButton::clicked, this, [c = p.citizenship] { c->setText(QStringLiteral("U.S. Citizen")); });
    connect(countryButton, &QPushButton::clicked, this, [c = p.country] { c->setText(QStringLiteral("United States")); });
    auto* citRow = row(host, {{"Citizenship", p.citizenship}, {"", usButton}, {"Country of Residence", p.country}, {"", countryButton}});
    form->addRow(citRow);
    p.laserRows << citRow;
    if (!aSpouse) {
        edtRepresentative = lineEditor(host, "edtRepresentative");
        auto* repButton = new QPushButton(QStringLiteral("< Rep."), host);
        repButton->setObjectName(QStringLiteral("btnRep"));
        edtClientNumber = lineEditor(host, "edtClientNumber");
        connect(repButton, &QPushButton::clicked, this, [this] { edtRepresentative->setText(FModel.Settings().AgentName); });
        repRow = row(host, {{"Representative:", edtRepresentative}, {"", repButton}, {"Client #", edtClientNumber}});
        form->addRow(repRow);
        p.laserRows << repRow;
    }

    // Change handlers: names and dates of birth validate again; everything else only marks.
    for (QLineEdit* e : {p.first, p.last})
        connect(e, &QLineEdit::textChanged, this, [this] { nameChanged(); });
    for (QLineEdit* e : {p.mi, p.ssn, p.email, p.salutation, p.cell, p.work, p.ext, p.citizenship, p.country})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
    for (QComboBox* c : {p.retireMonth, p.employer})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { markChanged(); });
    for (QSpinBox* s : {p.retireAge, p.payPerYear})
        connect(s, &QSpinBox::valueChanged, this, [this] { markChanged(); });
    connect(p.income, &QDoubleSpinBox::valueChanged, this, [this] { markChanged(); });
    connect(p.dob, &QDateEdit::dateChanged, this, [this] { nameChanged(); });
    connect(p.dob, &QDateEdit::editingFinished, this, [this, aSpouse] { dobLeft(aSpouse); });
    connect(p.doe, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    connect(p.doe, &QDateEdit::editingFinished, this, [this] { dateLeft(); });
    if (!aSpouse) {
        connect(p.female, &QRadioButton::clicked, this, [this] {
            FSpouse.male->setChecked(true);
            markChanged();
        });
        connect(p.male, &QRadioButton::clicked, this, [this] {
            FSpouse.female->setChecked(true);
            markChanged();
        });
        connect(dteSpouseDOB2, &QDateEdit::dateChanged, this, [this] { nameChanged(); });
        connect(dteSpouseDOB2, &QDateEdit::editingFinished, this, [this] { dobLeft(true); });
        p.last->installEventFilter(this);
        connect(p.last, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (FClientSpouseLastName && chkHasSpouse->isChecked())
                FSpouse.last->setText(text);
        });
        for (QLineEdit* e : {edtCity, edtState, edtZip, edtHomePhone, edtFax, edtRepresentative, edtClientNumber})
            connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
        connect(memAddress, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
        connect(icbMaritalStatus, &QComboBox::currentIndexChanged, this, [this] { markChanged(); });
        // Entering the last name decides whether the spouse's follows it.
        focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now == FClient.last)
                FClientSpouseLastName = FClient.last->text().compare(FSpouse.last->text(), Qt::CaseInsensitive) == 0;
        });
    } else {
        connect(p.female, &QRadioButton::clicked, this, [this] { markChanged(); });
        connect(p.male, &QRadioButton::clicked, this, [this] { markChanged(); });
    }
}

// Destroying the editors moves the focus, and the application reports it while the dialog is only
// a QWidget any more.
TfrmNewName::~TfrmNewName()
{
    disconnect(focusWatch_);
    // A date editor that still has the focus reports it left when it goes, and its handler would
    // lay out a dialog half taken down (Escape closes the dialog from inside the editor).
    for (QAbstractSpinBox* editor : findChildren<QAbstractSpinBox*>())
        disconnect(editor, nullptr, this, nullptr);
}

void TfrmNewName::fillEmployerList(QComboBox* aCombo, bool aWithNone)
{
    if (aWithNone)
        aCombo->addItem(QStringLiteral("<None>"), 0);
    core::StringList names;
    TdmEmployer(FStore.DBAccess()).GetEmployerNames(names, false);
    for (int i = 0; i < names.Count(); ++i)
        aCombo->addItem(names[i], static_cast<int>(reinterpret_cast<std::intptr_t>(names.Objects(i))));
}

void TfrmNewName::writePerson(PersonEditors& e, const TNewClientPerson& p)
{
    e.first->setText(p.FirstName);
    e.mi->setText(p.MiddleInitial);
    e.last->setText(p.LastName);
    e.ssn->setText(p.SSN);
    setDate(e.dob, p.DOB);
    setDate(e.doe, p.DOE);
    e.retireAge->setValue(p.RetireAge);
    e.retireMonth->setCurrentIndex(std::clamp(p.RetireMonthItem, 0, 11));
    e.email->setText(p.Email);
    e.salutation->setText(p.Salutation);
    e.cell->setText(p.CellPhone);
    e.work->setText(p.WorkPhone);
    e.ext->setText(p.WorkPhoneExt);
    e.income->setValue(p.Income);
    e.payPerYear->setValue(p.PayPerYear);
    (p.Gender == core::TGender::geMale ? e.male : e.female)->setChecked(true);
    e.employer->setCurrentIndex(e.employer->findData(p.EmployerID));
    e.citizenship->setText(p.Citizenship);
    e.country->setText(p.Country);
}

void TfrmNewName::readPerson(const PersonEditors& e, TNewClientPerson& p)
{
    p.FirstName = e.first->text();
    p.MiddleInitial = e.mi->text();
    p.LastName = e.last->text();
    // The mask's separators alone are no number.
    p.SSN = e.ssn->hasAcceptableInput() || !e.ssn->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty() ? e.ssn->text()
                                                                                                                         : QString();
    p.DOB = dateOf(e.dob);
    p.DOE = dateOf(e.doe);
    p.RetireAge = e.retireAge->value();
    p.RetireMonthItem = e.retireMonth->currentIndex();
    p.Email = e.email->text();
    p.Salutation = e.salutation->text();
    p.CellPhone = e.cell->text();
    p.WorkPhone = e.work->text();
    p.WorkPhoneExt = e.ext->text();
    p.Income = e.income->value();
    p.PayPerYear = e.payPerYear->value();
    p.Gender = e.male->isChecked() ? core::TGender::geMale : core::TGender::geFemale;
    p.EmployerID = e.employer->currentIndex() < 0 ? -1 : e.employer->currentData().toInt();
    p.Citizenship = e.citizenship->text();
    p.Country = e.country->text();
}

void TfrmNewName::toEditors()
{
    ++FLoading;
    writePerson(FClient, FModel.Client);
    writePerson(FSpouse, FModel.Spouse);
    chkHasSpouse->setChecked(FModel.HasSpouse);
    setDate(dteSpouseDOB2, FModel.SpouseDOB2);
    memAddress->setPlainText(FModel.Address);
    edtCity->setText(FModel.City);
    edtState->setText(FModel.State);
    edtZip->setText(FModel.Zip);
    edtHomePhone->setText(FModel.HomePhone);
    edtFax->setText(FModel.Fax);
    edtRepresentative->setText(FModel.Representative);
    edtClientNumber->setText(FModel.ClientNumber);
    icbMaritalStatus->setCurrentIndex(static_cast<int>(FModel.MaritalStatus));
    --FLoading;
}

void TfrmNewName::fromEditors()
{
    readPerson(FClient, FModel.Client);
    readPerson(FSpouse, FModel.Spouse);
    FModel.HasSpouse = chkHasSpouse->isChecked();
    FModel.SpouseDOB2 = dateOf(dteSpouseDOB2);
    FModel.Address = memAddress->toPlainText();
    FModel.City = edtCity->text();
    FModel.State = edtState->text();
    FModel.Zip = edtZip->text();
    FModel.HomePhone = edtHomePhone->text();
    FModel.Fax = edtFax->text();
    FModel.Representative = edtRepresentative->text();
    FModel.ClientNumber = edtClientNumber->text();
    FModel.MaritalStatus = icbMaritalStatus->currentIndex() == 1 ? core::TMaritalStatus::msSingle : core::TMaritalStatus::msMarried;
}

QString TfrmNewName::ErrorText() const { return errorStrip->isVisible() || !lblError->text().isEmpty() ? lblError->text() : QString(); }

void TfrmNewName::UpdateLayout()
{
    if (FLoading)
        return;
    fromEditors();
    const bool hasSpouse = FModel.HasSpouse;
    spouseDOB2Row->setVisible(!hasSpouse);
    if (spouseDOB2Label)
        spouseDOB2Label->setVisible(!hasSpouse);
    chkHasSpouse->setVisible(!hasSpouse);
    btnDeleteSpouse->setVisible(hasSpouse);
    spouseFields->setVisible(hasSpouse);
    const bool detail = FModel.Settings().Detail;
    for (QWidget* w : FClient.detailRows + FSpouse.detailRows)
        if (w)
            w->setVisible(detail);
    const bool laser = detail && FModel.Settings().ShowLaserAppFields;
    for (QWidget* w : FClient.laserRows + FSpouse.laserRows)
        w->setVisible(laser);
    const QString message = FModel.ValidateEntries(&FFailing);
    const QString errorLook = QStringLiteral("background-color: #ffe0e0;");
    const std::pair<TNewClientItem, QWidget*> items[] = {
        {TNewClientItem::ClientFirst, FClient.first}, {TNewClientItem::ClientLast, FClient.last},
        {TNewClientItem::ClientDOB, FClient.dob},     {TNewClientItem::ClientSSN, FClient.ssn},
        {TNewClientItem::ClientDOE, FClient.doe},     {TNewClientItem::SpouseFirst, FSpouse.first},
        {TNewClientItem::SpouseLast, FSpouse.last},   {TNewClientItem::SpouseDOB, FSpouse.dob},
        {TNewClientItem::SpouseSSN, FSpouse.ssn},     {TNewClientItem::SpouseDOE, FSpouse.doe}};
    for (const auto& [item, widget] : items)
        widget->setStyleSheet(FFailing.contains(item) ? errorLook : QString());
    lblError->setText(message);
    errorStrip->setVisible(!message.isEmpty());
    btnOK->setEnabled(message.isEmpty());
    // A person's employment date is open only while the date of birth is valid or empty.
    FClient.doe->setEnabled(FModel.DOELimits(core::TClientSpouse::csClient).Enabled);
    FSpouse.doe->setEnabled(FModel.DOELimits(core::TClientSpouse::csSpouse).Enabled);
}

void TfrmNewName::nameChanged()
{
    if (FLoading)
        return;
    UpdateLayout();
    markChanged();
}

void TfrmNewName::dobLeft(bool aFromSpouse)
{
    if (FLoading)
        return;
    ++FLoading;
    if (aFromSpouse) {
        if (chkHasSpouse->isChecked())
            dteSpouseDOB2->setDate(FSpouse.dob->date());
        else
            FSpouse.dob->setDate(dteSpouseDOB2->date());
    }
    --FLoading;
    dateLeft();
}

void TfrmNewName::dateLeft()
{
    if (FLoading)
        return;
    // An employment date is held to the limits of the date of birth as it now stands, whichever
    // of the two was typed last.
    fromEditors();
    FModel.UpdateEmploymentDateRanges();
    ++FLoading;
    setDate(FClient.doe, FModel.Client.DOE);
    setDate(FSpouse.doe, FModel.Spouse.DOE);
    --FLoading;
    UpdateLayout();
}

void TfrmNewName::hasSpouseClicked()
{
    if (FLoading)
        return;
    fromEditors();
    if (chkHasSpouse->isChecked()) {
        ++FLoading;
        FSpouse.last->setText(FClient.last->text());
        --FLoading;
    } else {
        FModel.ResetSpouse();
        ++FLoading;
        writePerson(FSpouse, FModel.Spouse);
        --FLoading;
    }
    UpdateLayout();
    if (chkHasSpouse->isChecked())
        FSpouse.first->setFocus();
    markChanged();
}

void TfrmNewName::removeSpouse()
{
    const auto answer = QMessageBox::information(this, QStringLiteral("Delete Spouse Records"),
                                                 QStringLiteral("Delete all spouse records?"), QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    chkHasSpouse->setChecked(false);
    hasSpouseClicked();
}

void TfrmNewName::SetDisplayMode(bool aDetail)
{
    if (aDetail == FModel.Settings().Detail)
        return;
    FModel.Settings().Detail = aDetail;
    if (auto* sys = settings::Config() ? settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr)
        sys->ClientEditDisplayMode = aDetail ? settings::TClientEditDisplayMode::cedmDetail : settings::TClientEditDisplayMode::cedmSimple;
    UpdateLayout();
}

void TfrmNewName::fillFromAgent()
{
    edtState->setText(FModel.Settings().AgentState);
    for (PersonEditors* p : {&FClient, &FSpouse}) {
        p->citizenship->setText(QStringLiteral("U.S. Citizen"));
        p->country->setText(QStringLiteral("United States"));
    }
    edtRepresentative->setText(FModel.Settings().AgentName);
}

void TfrmNewName::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_Q || event->key() == Qt::Key_Space)) {
        fillFromAgent();
        return;
    }
    core::TQARNBaseForm::keyPressEvent(event);
}

bool TfrmNewName::SaveAndActivate()
{
    fromEditors();
    if (!FModel.ValidateEntries().isEmpty())
        return false;
    const bool saved = core::RunReportingErrors(windowTitle(), [this] { FModel.SaveClientData(FStore.AgentID()); });
    if (!saved)
        return false;
    FStore.RefreshData();
    FStore.LoadFile(FModel.ClientID());
    FDataChanged = false;
    return true;
}

void TfrmNewName::cancelClicked()
{
    if (FDataChanged) {
        const QString what = FModel.CAT() == TClientActionType::catNew ? QStringLiteral("creating a new") : QStringLiteral("modifying the");
        const auto answer = QMessageBox::warning(
            this, windowTitle(), QStringLiteral("The new client data has changed. Do you want to cancel %1 client?").arg(what),
            QMessageBox::Yes | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    FClosingChecked = true;
    SetModalResult(core::mrCancel);
}

void TfrmNewName::closeEvent(QCloseEvent* event) { core::TQARNBaseForm::closeEvent(event); }

bool ShowNewClientDialog(TdmMaster& aStore, TClientActionType aCAT, QWidget* aOwner)
{
    TfrmNewName dialog(aStore, aCAT, TNewClientSettings::FromConfig(), aOwner);
    return core::ShowModalWithBackground(&dialog) == core::mrOk;
}

} // namespace qarn::clients
