// The script log window: the messages of pension-plan and tax-table scripts, one list each,
// with a detail pane showing a message's data as text or as a grid. Messages arrive in bursts
// and are added to their list 100 ms after the last one of a burst.
#pragma once

#include "core/ui/base_form.h"
#include "scripting/script_log_messages.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace qarn::scripting {

class TfrmScriptLog : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmScriptLog(QWidget* parent = nullptr);
    ~TfrmScriptLog() override;

    // The side's cached messages into its list now (what its timer does).
    void FlushPension() { flush(pension_); }
    void FlushTaxes() { flush(tax_); }

    QSpinBox* MaxRecords() const { return maxRecords_; }
    QTabWidget* Tabs() const { return tabs_; }
    QTableView* PensionList() const { return pension_.view; }
    QTableView* TaxList() const { return tax_.view; }
    QTableView* DetailGrid() const { return detailGrid_; }
    QStandardItemModel* DetailModel() const { return detailModel_; }
    QPlainTextEdit* DetailMemo() const { return memo_; }
    QStackedWidget* DetailPages() const { return details_; }
    QLabel* NoDetailsLabel() const { return noDetails_; }
    void ClearCurrentList();
    void CopyGridToClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        QTableView* view = nullptr;
        QStandardItemModel* model = nullptr;
        QTimer* timer = nullptr;
        TCachedLogData cache;
        int tab = 0;
    };
    Side& makeSide(Side& side, const QString& caption, int tab);
    void arrive(Side& side, const QString& aMsg);
    void flush(Side& side);
    void updateDetails();
    void showGrid(const QString& data);
    void exportGrid();

    Side pension_, tax_;
    QSpinBox* maxRecords_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QCheckBox* alwaysInFront_ = nullptr;
    QCheckBox* openAfterExport_ = nullptr;
    QStackedWidget* details_ = nullptr;
    QLabel* noDetails_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QTableView* detailGrid_ = nullptr;
    QStandardItemModel* detailModel_ = nullptr;
};

} // namespace qarn::scripting
