// The setup page "System:Miscellaneous": status bar, display and report choices, the modal
// dialog behaviour and the list of archived calculators.
#pragma once

#include "settings/ui/setup_base.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;

namespace qarn::settings {

class TSystemSetup;

// The names of the registered calculators that are archived. The calculator registry sits above
// the settings, so the shell installs the list; without one no calculator counts as archived.
void SetArchivedCalculatorNamesProvider(std::function<QStringList()> provider);
QStringList ArchivedCalculatorNames();

class TfrmSetupSystem : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupSystem)
    static constexpr int kHelpContext = 68400;
    static QString ClassCalculatorName() { return QStringLiteral("System:Miscellaneous"); }

    explicit TfrmSetupSystem(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // The check box with the given caption (tests and the window's own wiring).
    QCheckBox* CheckBox(const QString& caption) const;
    QGroupBox* ArchivedGroup() const { return FArchivedGroup; }
    QListWidget* ArchivedList() const { return FArchivedList; }

private:
    struct Binding {
        QCheckBox* box;
        bool TSystemSetup::*field; // null for the box stored through its setter
        bool loaded = false;       // the value shown when the page was loaded
    };
    QCheckBox* addBox(QWidget* group, const QString& caption, bool TSystemSetup::*field);
    TSystemSetup& systemSetup() const;
    void updateStatusBarBoxes();

    TSystemSetup* FSystemSetup = nullptr;
    bool FLoading = false;
    std::vector<Binding> FBindings;
    QCheckBox* FStatusBar = nullptr;
    QCheckBox* FStatusDate = nullptr;
    QCheckBox* FStatusTime = nullptr;
    QCheckBox* FLatestDialogs = nullptr;
    QCheckBox* FShowArchived = nullptr;
    QGroupBox* FArchivedGroup = nullptr;
    QListWidget* FArchivedList = nullptr;
};

} // namespace qarn::settings
