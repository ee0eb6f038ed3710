// The Paycheck window's print options: three boxes that choose the parts of the Federal 1040
// report, offered in a group of their own while the 1040 analysis shows. A click stores all three
// in the paycheck settings at once.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QObject>
#include <QPointer>

namespace qarn::paycheck::ui {

class TPayPrintConfig : public QObject {
    Q_OBJECT
public:
    explicit TPayPrintConfig(QObject* aOwner);
    ~TPayPrintConfig() override;

    // With the 1040 view: a group "Federal 1040 Report" in aParentGroup holding the boxes;
    // without: the boxes are taken off any parent.
    void PrepareLayout(QGroupBox* aParentGroup, bool aInclude1040);
    QCheckBox* PrintData() const { return FData; }
    QCheckBox* PrintOverview() const { return FOverview; }
    QCheckBox* PrintBrackets() const { return FBrackets; }
    QGroupBox* Group() const { return FGroup; }

private:
    void build();
    void store();
    // The print dialog owns the group while it holds it; a closed dialog takes it along.
    QPointer<QGroupBox> FGroup;
    QPointer<QCheckBox> FData, FOverview, FBrackets;
};

} // namespace qarn::paycheck::ui
