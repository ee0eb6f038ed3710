// A data set placed in the Qt object tree under its name, so that tools that walk a window's
// objects (the debug window) find the data sets the window or its data module holds. It does
// not own the data set; the holder keeps both alive together.
#pragma once

#include <QObject>
#include <QString>

namespace qarn::db {
class TDBDataset;
}

namespace qarn::clients {

class TDataSetComponent : public QObject {
public:
    TDataSetComponent(db::TDBDataset& aDataSet, const QString& aName, QObject* aOwner) : QObject(aOwner), FDataSet(&aDataSet)
    {
        setObjectName(aName);
    }
    db::TDBDataset& DataSet() const { return *FDataSet; }

private:
    db::TDBDataset* FDataSet;
};

} // namespace qarn::clients
