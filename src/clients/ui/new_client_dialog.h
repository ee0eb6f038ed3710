// The new-client and modify-client dialog: names, SSNs, dates of birth, retirement age and
// month, date of employment, employer file and contact data of the client and the spouse, checked
// while typed; OK writes the client file and makes it the active client.
#pragma once

#include "clients/new_client_data.h"
#include "core/ui/base_form.h"

#include <QSet>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace qarn::clients {

class TdmMaster;

class TfrmNewName : public core::TQARNBaseForm {
    Q_OBJECT
public:
    TfrmNewName(TdmMaster& aStore, TClientActionType aCAT, const TNewClientSettings& aSettings, QWidget* aOwner = nullptr);
    ~TfrmNewName() override;

    TNewClientModel& Model() { return FModel; }
    bool DataChanged() const { return FDataChanged; }
    QString ErrorText() const;
    // Writes the client file and loads it as the active client; false leaves the dialog open.
    bool SaveAndActivate();
    void SetDisplayMode(bool aDetail);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The application's focus signal, which reaches the dialog's editors; let go before they go.
    QMetaObject::Connection focusWatch_;
    struct PersonEditors {
        QGroupBox* group = nullptr;
        QLineEdit *first = nullptr, *mi = nullptr, *last = nullptr, *ssn = nullptr;
        QDateEdit *dob = nullptr, *doe = nullptr;
        QSpinBox *retireAge = nullptr, *payPerYear = nullptr;
        QComboBox *retireMonth = nullptr, *employer = nullptr;
        QLineEdit *email = nullptr, *salutation = nullptr, *cell = nullptr, *work = nullptr, *ext = nullptr;
        QDoubleSpinBox* income = nullptr;
        QRadioButton *female = nullptr, *male = nullptr;
        QLineEdit *citizenship = nullptr, *country = nullptr;
        QList<QWidget*> detailRows, laserRows;
    };
    void buildPerson(PersonEditors& p, bool aSpouse);
    void fillEmployerList(QComboBox* aCombo, bool aWithNone);
    void toEditors();
    void fromEditors();
    void readPerson(const PersonEditors& e, TNewClientPerson& p);
    void writePerson(PersonEditors& e, const TNewClientPerson& p);
    void UpdateLayout();
    void markChanged()
    {
        if (!FLoading)
            FDataChanged = true;
    }
    void nameChanged();
    void dobLeft(bool aFromSpouse);
    void dateLeft();
    void hasSpouseClicked();
    void removeSpouse();
    void cancelClicked();
    void fillFromAgent();

    TdmMaster& FStore;
    TNewClientModel FModel;
    int FLoading = 0;
    bool FDataChanged = false;
    bool FClientSpouseLastName = false;
    bool FClosingChecked = false;
    PersonEditors FClient, FSpouse;
    QCheckBox* chkHasSpouse = nullptr;
    QPushButton* btnDeleteSpouse = nullptr;
    QDateEdit* dteSpouseDOB2 = nullptr;
    QWidget* spouseDOB2Row = nullptr;
    QWidget* spouseDOB2Label = nullptr;
    QWidget* spouseFields = nullptr;
    QPlainTextEdit* memAddress = nullptr;
    QLineEdit *edtCity = nullptr, *edtState = nullptr, *edtZip = nullptr, *edtHomePhone = nullptr, *edtFax = nullptr;
    QLineEdit *edtRepresentative = nullptr, *edtClientNumber = nullptr;
    QComboBox* icbMaritalStatus = nullptr;
    QWidget *addressRow = nullptr, *phoneRow = nullptr, *repRow = nullptr, *maritalRow = nullptr;
    QWidget* errorStrip = nullptr;
    QLabel* lblError = nullptr;
    QCheckBox* chkShowLaserAppFields = nullptr;
    QToolButton* btnConfig = nullptr;
    QPushButton* btnOK = nullptr;
    QSet<TNewClientItem> FFailing;
};

// Shows the dialog over the main window; answers whether a client file was written.
bool ShowNewClientDialog(TdmMaster& aStore, TClientActionType aCAT, QWidget* aOwner = nullptr);

} // namespace qarn::clients
