// The debug window: the data sets behind a report listed by name, the chosen one's rows in a
// grid, and a copy of one saved to a file. It stays on top and does not own the data sets.
// Given none, it lists every data set in its owner's object tree by its path there.
#pragma once

#include "core/ui/base_form.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QListWidget;
class QMenu;
class QTableView;

namespace qarn::db {
class TDBDataset;
}
namespace qarn::clients {
class TdmMaster;
}

namespace qarn::shell {

class TDebugDatasetModel;

using TNamedDataSets = std::vector<std::pair<QString, db::TDBDataset*>>;

// The client data store's own data sets by name.
TNamedDataSets ClientStoreDataSets(const clients::TdmMaster& aStore);

class TfrmDebugWindow : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmDebugWindow(QWidget* owner = nullptr);
    ~TfrmDebugWindow() override;

    // Lists the data sets by name (sorted); the first is selected, the grid stays empty until
    // an entry is clicked.
    void SetDataSets(const TNamedDataSets& aDataSets);
    // Every data set placed in the owner's object tree, listed as Owner\Object\...\DataSet.
    void ListOwnerDataSets();
    QListWidget* List() const { return list_; }
    QTableView* Grid() const { return grid_; }
    // The data set the grid shows (null before a click).
    db::TDBDataset* ShownDataSet() const;
    // A click on the entry.
    void ShowEntry(int aRow);
    // The pop-up menu of the list; null while nothing is selected.
    QMenu* CreateListMenu();
    // "Save to File" of the selected entry; the file dialog unless aFileName is given.
    bool SaveSelectedToFile(const QString& aFileName = QString());

protected:
    void showEvent(QShowEvent* event) override;

private:
    db::TDBDataset* selectedDataSet() const;
    void addOwnedDataSets(const QObject* aOwner, const QString& aPath, TNamedDataSets& aFound) const;

    QListWidget* list_;
    QTableView* grid_;
    TDebugDatasetModel* model_;
};

} // namespace qarn::shell
