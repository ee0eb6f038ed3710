// The client's and the spouse's input pages of the Social Security window: date of birth, life
// expectancy, pay, retirement, benefit method with the PIA, current benefit or earnings record,
// and on the client page the household options; bound to the person row and the client's Social
// Security row, copied into the claiming model on every refresh.
#pragma once

#include "socialsecurity/ui/ss_page_base.h"

#include <map>

class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace qarn::db {
class TDBDataset;
}

namespace qarn::socialsecurity {

class TfrmSSPersonBase : public TfrmBaseSS {
    Q_OBJECT
public:
    TfrmSSPersonBase(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs, TClientSpouse aCS);
    ~TfrmSSPersonBase() override;
    TClientSpouse GetCS() const { return cs_; }

    void LoadClient(core::MemIni& aIni) override;
    void SaveClient(core::MemIni& aIni) override;
    void AssignDataToCalcs() override;
    void UpdateControls() override;
    void SkinChanged() override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& aCapture) override;

    // The editor bound to a field ("DOB", "%sSSFRA" with the prefix written out, ...).
    QWidget* Editor(const QString& aField) const;
    QTableWidget* EarningsGrid() const { return grdEarnings_; }
    QLabel* WEPNote() const { return lblWEPNote_; }
    QLabel* FRALabel() const { return lblFRA_; }
    QLabel* PIALabel() const { return lblPIA_; }
    QGroupBox* ErrorGroup() const { return grpErrors_; }
    QLabel* ErrorText() const { return lblErrors_; }
    const TSSAnnualEarnings& Earnings() const { return FSSEarnings; }
    // Writes the editors into the rows and the model as leaving an editor does.
    void CommitEditors();
    void RebuildEarningsGrid();
    // The grid's columns and width by the settings (the substantial earnings also need WEP ticked);
    // the grid's menu stores both choices.
    void UpdateEarningsColumns();
    void EarningsColumnsChosen(bool aMaxEarnings, bool aSubstantialEarnings);
    bool WEPTicked() const;

protected:
    void showEvent(QShowEvent* event) override;
    QString Prefix() const;
    QString SSField(const char* aName) const;
    db::TDBDataset* PersonRow() const;
    db::TDBDataset* SSRow() const;
    QWidget* AddEditor(QLayout* aLayout, const QString& aKey, const QString& aCaption, QWidget* aEditor, bool aPersonRow);
    void BindChange(QWidget* aEditor, const QString& aKey);
    void WriteField(const QString& aKey);
    void LoadEditors();
    // The first column (person and benefit inputs) and the second (calculated values, household).
    QVBoxLayout* MainLayout() const { return main_; }
    QVBoxLayout* SideLayout() const { return side_; }
    std::map<QString, QWidget*> rows_;
    int FLoading = 0;

private:
    void ReadEarningsGrid();
    void FillEarningsGridIncome();
    void AssignEarningsToPerson();
    void UpdateFRAValues();
    TSSBenefitMethod GetBenefitMethod() const;
    // What an empty retirement age or life expectancy stands for.
    int DefaultRetireAge() const;
    double DefaultLifeExpectAge() const;

    TClientSpouse cs_;
    TSSAnnualEarnings FSSEarnings;
    QHBoxLayout* columns_ = nullptr;
    QWidget* left_ = nullptr;
    QWidget* right_ = nullptr;
    QVBoxLayout* main_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    std::map<QString, QWidget*> editors_;
    std::map<QString, bool> personField_;
    QDateEdit* dteDOB_ = nullptr;
    QLabel* lblFRA_ = nullptr;
    QLabel* lblPIA_ = nullptr;
    QLabel* lbl62_ = nullptr;
    QLabel* lbl70_ = nullptr;
    QLabel* lblMaxNote_ = nullptr;
    QLabel* lblWEPNote_ = nullptr;
    QGroupBox* grpErrors_ = nullptr;
    QLabel* lblErrors_ = nullptr;
    QGroupBox* grpCalculated_ = nullptr;
    QGroupBox* grpEarnings_ = nullptr;
    QTableWidget* grdEarnings_ = nullptr;
    QTimer* tmrEarningsDataChanged_ = nullptr;
};

class TfrmSSClient : public TfrmSSPersonBase {
    Q_OBJECT
public:
    QARN_SS_PAGE(TfrmSSClient)
    TfrmSSClient(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    void AssignDataToCalcs() override;
    void UpdateControls() override;

private:
    QGroupBox* grpExSpouse_ = nullptr;
    QGroupBox* grpWidow_ = nullptr;
};

class TfrmSSSpouse : public TfrmSSPersonBase {
    Q_OBJECT
public:
    QARN_SS_PAGE(TfrmSSSpouse)
    TfrmSSSpouse(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    bool PageEnabled() const override { return Data()->IncludeSpouse; }
};

// Both person pages' class entry answers, for look-ups by the person base.
TfrmBaseSSClass SSPersonPageBaseClass();

} // namespace qarn::socialsecurity
