// The configuration editor: the navigation tree of setup pages on the left, the focused page
// under its header on the right, OK storing what the visited pages hold.
#pragma once

#include "settings/ui/setup_editor_model.h"

#include <QHash>
#include <QSize>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qarn::settings {

class TfrmSetup : public core::TQARNBaseForm {
    Q_OBJECT
public:
    static constexpr int kFocusDelayMs = 1000;
    // Room for the program's widest pages at the usual desktop font (Printing: Config, the
    // paycheck chart options); pages that need more scroll.
    static constexpr QSize kOpeningSize{1040, 640};
    static constexpr int kTreeWidth = 177;

    explicit TfrmSetup(QWidget* owner = nullptr, std::vector<TSetupFormClass> classes = RegisteredSetupForms());
    ~TfrmSetup() override;

    TSetupEditorModel& Model() { return FModel; }
    bool AllowDB() const { return FModel.AllowDB; }
    void SetAllowDB(bool value) { FModel.AllowDB = value; }
    void SetInitialSetup(const QString& value) { FModel.InitialSetup = value; }
    void SetSetupDetails(const QString& value) { FModel.SetupDetails = value; }
    void SetSetupScreenInfo(const QString& value) { FModel.SetupScreenInfo = value; }
    QString ActiveSetup() const { return FModel.GetActiveSetup(); }
    const core::TSetupChangedDataSet& SetupChangedDataSet() const { return FModel.SetupChangedDataSet(); }
    bool EmployerChanged() const { return FModel.EmployerChanged(); }

    // The pause before a move in the tree shows its page (the tests shorten it).
    void SetFocusDelay(int ms);
    QTreeWidget* Tree() const { return FTree; }
    QString HeaderText() const;
    QWidget* PageArea() const;
    QPushButton* OKButton() const { return FOK; }
    QPushButton* CancelButton() const { return FCancel; }

protected:
    void DoShow() override;

private:
    void buildTree();
    void settleFocus();
    void fitOpeningSize();
    void fitTreeWidth();
    void syncTree();
    QScrollArea* pageScroller(TfrmSetupBase* page);
    void btnOKClick();

    TSetupEditorModel FModel;
    QTreeWidget* FTree = nullptr;
    QLabel* FHeader = nullptr;
    QStackedWidget* FPages = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FCancel = nullptr;
    QTimer* FFocusTimer = nullptr;
    QHash<QTreeWidgetItem*, TSetupNode*> FNodes;
    QHash<TSetupNode*, QTreeWidgetItem*> FItems;
    bool FCreated = false;
    bool FBuilt = false;
    bool FSyncing = false;
};

// Opens the editor modally over the dimmed main window on ioActiveSetup (empty: the default
// page). After OK, ioActiveSetup holds the page shown last and changed/employerChanged what the
// pages reported; answers the modal result (core::mrOk or core::mrCancel).
int ShowSetupEditor(QWidget* owner, QString& ioActiveSetup, core::TSetupChangedDataSet& changed, bool& employerChanged,
                    const QString& details = {}, const QString& screenInfo = {});

} // namespace qarn::settings
