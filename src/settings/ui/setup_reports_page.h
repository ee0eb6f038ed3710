// The setup page "Printing:Config": cover page, preview, image printing and footer options of the
// printed reports, saving archived reports to files and the default report selection.
#pragma once

#include "settings/ui/setup_base.h"

#include <vector>

class QCheckBox;
class QComboBox;

namespace qarn::settings {

class TReportsSetup;

class TfrmSetupReports : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupReports)
    static constexpr int kHelpContext = 47600;
    static QString ClassCalculatorName() { return QStringLiteral("Printing:Config"); }
    explicit TfrmSetupReports(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // The check box with the given caption; null when absent.
    QCheckBox* CheckBox(const QString& aCaption) const;
    QComboBox* CoverPageLayout() const { return icbCoverPageLayout; }
    QComboBox* PreviewTime() const { return icbPreviewTime; }
    QComboBox* FooterContinueLocation() const { return icbFooterContinueLocation; }

private:
    struct Binding {
        QCheckBox* box;
        bool TReportsSetup::*field;
    };
    QCheckBox* addBox(QWidget* group, const QString& caption, bool TReportsSetup::*field, const QString& note = {});
    void updateEnabled();

    TReportsSetup& FReportSetup;
    int FLoading = 0;
    std::vector<Binding> FBindings;
    QComboBox* icbCoverPageLayout = nullptr;
    QComboBox* icbPreviewTime = nullptr;
    QComboBox* icbFooterContinueLocation = nullptr;
    QCheckBox* FPreview = nullptr;
    QCheckBox* FFooter = nullptr;
};

} // namespace qarn::settings
