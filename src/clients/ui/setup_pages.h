// The setup pages of the client side: "Employer" (the default employer file, the default FICA
// and Medicare rates, one state table for every employer file) and "Agent" (the adviser's
// particulars that reports print).
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qarn::db {
class TDBAccess;
}
namespace qarn::settings {
class TAgentSetup;
class TEmployerSetup;
} // namespace qarn::settings

namespace qarn::clients {

class TfrmSetupEmployer : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupEmployer)
    static constexpr int kHelpContext = 1148;
    static QString ClassCalculatorName() { return QStringLiteral("Employer"); }
    // The database whose employer files the page lists; the program sets it at start.
    static void SetDatabase(db::TDBAccess* aDB);

    explicit TfrmSetupEmployer(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    // Sets the selected state table on every employer file after the adviser agrees.
    void SetStateForAllEmployers();

private:
    void updateEnabled();
    void showRates();

    settings::TEmployerSetup* FERSetup = nullptr;
    bool FLoading = false;
    QCheckBox *lcbUseDefaultER, *lcbUseStandardRates;
    QComboBox *icbDefaultEmployer, *icbState;
    QDoubleSpinBox *curFICA, *curMedicare;
    QPushButton* btnSetState;
};

class TfrmSetupAgent : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupAgent)
    static constexpr int kHelpContext = 44900;
    static QString ClassCalculatorName() { return QStringLiteral("Agent"); }
    static bool ClassRequiresDB() { return false; }
    static bool ClassDefault() { return true; }

    explicit TfrmSetupAgent(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    bool DataChanged() const { return FDataChanged; }

private:
    settings::TAgentSetup* FAgent = nullptr;
    bool FLoading = false;
    bool FDataChanged = false;
    bool FPostingData = false;
    QLineEdit *edtFirstName, *edtLastName;
    QLineEdit *edtDesignations, *edtCompany, *edtCity, *edtState, *edtZip, *edtEMail, *edtPhone, *edtFax;
    QPlainTextEdit* memAddress;
    QLineEdit *edtBDName, *edtBDAddress, *edtBDPhone, *edtBDWebsite;
};

// Registers both pages with the configuration editor; safe to call twice.
void RegisterClientSetupPages(db::TDBAccess* aDB);

} // namespace qarn::clients
