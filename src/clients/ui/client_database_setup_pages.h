// Setup pages of the client-database window's vocabularies: "Word Lists" (contact types,
// keywords, status and note types) and "Custom Fields" (the three free client columns).
#pragma once

#include "core/ui/committing_table_widget.h"
#include "settings/ui/setup_base.h"

#include <map>
#include <memory>

class QComboBox;
class QTableWidget;

namespace qarn::db::stored {
class TBaseWords;
}

namespace qarn::clients {

class TfrmSetupWordLists : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupWordLists)
    static QString ClassCalculatorName() { return QStringLiteral("Word Lists"); }

    explicit TfrmSetupWordLists(QWidget* owner = nullptr);
    ~TfrmSetupWordLists() override;
    void LoadSettings() override {}
    void SaveSettings() override;
    void ActivatePage() override;

    QComboBox* ListType() const { return comListType; }
    QTableWidget* Words() const { return grdWords; }
    void AppendWord();
    // A new word at aRow, the rows from there moving down; at the end when aRow is no row.
    void InsertWord(int aRow);
    void DeleteWord(int aRow);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void addWord(int aRow, const QString& aText);
    void loadListTypes();
    void showList();
    db::stored::TBaseWords* workingCopy();
    void gridToCopy();

    bool FLoading = false;
    QComboBox* comListType;
    core::TCommittingTableWidget* grdWords;
    std::map<QString, std::unique_ptr<db::stored::TBaseWords>> FCopies;
};

class TfrmSetupCustomFields : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupCustomFields)
    static QString ClassCalculatorName() { return QStringLiteral("Custom Fields"); }
    static bool ClassRequiresDB() { return false; }

    explicit TfrmSetupCustomFields(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QTableWidget* Grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

void RegisterClientDatabaseSetupPages();

} // namespace qarn::clients
