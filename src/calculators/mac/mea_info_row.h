// The MAC calculator's stored inputs: one MEAInfo row per client as a live dataset, created with
// the defaults of a new row when the client has none, and typed access to its columns.
#pragma once

#include "core/variant.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::calculators::mac {

class TMEAInfoRow {
public:
    explicit TMEAInfoRow(db::TDBAccess& aAccess);
    ~TMEAInfoRow();
    TMEAInfoRow(const TMEAInfoRow&) = delete;
    TMEAInfoRow& operator=(const TMEAInfoRow&) = delete;

    // Opens the client's row, appending and posting one with the defaults when there is none;
    // a new row's retirement age is aRetireAge (65 when it is not above 0).
    void LoadClient(int aClientID, int aRetireAge);
    void SaveClient();
    // The row is being edited.
    // Edited and other than the row as loaded (with what the window fills in on opening) or saved.
    bool DataChanged() const;
    // The row as it stands is what the window opened with: what it computes into it on opening
    // (an employer match from its percent, say) is no change of the adviser's.
    void MarkUnchanged();
    db::TDBDataset& Dataset() const { return *dsq_; }
    int ClientID() const { return clientID_; }

    bool IsNull(const char* aField) const;
    double Float(const char* aField) const;
    int Integer(const char* aField) const;
    QString Text(const char* aField) const;
    // "T"/"F" columns.
    bool Flag(const char* aField) const;
    // "Yes"/"No" columns, compared without regard to case.
    bool Yes(const char* aField) const;
    QByteArray Blob(const char* aField) const;

    // Writers put the row into edit state when it changes.
    void SetFloat(const char* aField, double aValue);
    void SetInteger(const char* aField, int aValue);
    void SetText(const char* aField, const QString& aValue);
    void SetFlag(const char* aField, bool aValue);
    void SetYes(const char* aField, bool aValue);
    void SetBlob(const char* aField, const QByteArray& aValue);

private:
    void edit();
    void newRecord();

    db::TDBAccess& access_;
    std::unique_ptr<db::TDBDataset> dsq_;
    std::vector<core::Variant> unchanged_;
    std::vector<core::Variant> values() const;
    int clientID_ = 0;
    int newRetireAge_ = 65;
};

} // namespace qarn::calculators::mac
