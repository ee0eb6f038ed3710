#include "paycheck/ui/pay_proj_acts_editor.h"

#include "core/format.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/grid_select_all.h"
#include "core/ui/ui_queue.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace qarn::paycheck::ui {

namespace {
enum PayProjActsColumn { pacName, pacBalance, pacEstimate, pacCount };
constexpr int kPayProjActNameMax = 30;

// A balance as typed or stored: a number, or a text that may carry "$" and thousands separators.
double balanceOf(const QVariant& aValue)
{
    if (aValue.typeId() == QMetaType::QString)
        return QString(aValue.toString()).remove(QLatin1Char('$')).remove(QLatin1Char(',')).trimmed().toDouble();
    return aValue.toDouble();
}

// Balances show as dollars without cents ("$50,000") and are edited as plain numbers, all
// selected so that typing replaces them.
class TBalanceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& aValue, const QLocale&) const override
    {
        return core::Format(QStringLiteral("%.0m"), {Money::fromDouble(std::round(balanceOf(aValue)))});
    }
    QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(aParent);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
    void setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const override
    {
        auto* e = static_cast<QLineEdit*>(aEditor);
        e->setText(QString::number(std::round(balanceOf(aIndex.data(Qt::EditRole))), 'f', 0));
        e->selectAll();
    }
    void setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const override
    {
        aModel->setData(aIndex, balanceOf(static_cast<QLineEdit*>(aEditor)->text()), Qt::EditRole);
    }
};
} // namespace

TfrmPayProjActs::TfrmPayProjActs(QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Other Retirement Income Accounts"));
    resize(520, 300);
    auto* lay = new QVBoxLayout(this);
    bndvwActs = new QTableWidget(0, pacCount, this);
    bndvwActs->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Current Balance"), QStringLiteral("Est. Retirement Balance")});
    core::ui::KeepColumnsFitted(bndvwActs); // captions and balances whole; a narrow editor scrolls the grid
    bndvwActs->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    bndvwActs->verticalHeader()->hide();
    bndvwActs->setSelectionBehavior(QAbstractItemView::SelectRows);
    bndvwActs->setSelectionMode(QAbstractItemView::SingleSelection);
    bndvwActs->setItemDelegateForColumn(pacBalance, new TBalanceDelegate(bndvwActs));
    core::ui::SelectAllEditsTheCell(bndvwActs);
    lay->addWidget(bndvwActs, 1);
    FFooter = new QLabel(this);
    FFooter->setAlignment(Qt::AlignRight);
    lay->addWidget(FFooter);
    auto* note = new QLabel(
        QStringLiteral("<b>Note</b> Accounts are synchronized with the Retirement Investments (in the \"Other Accounts\" tab)  "
                       "in the Quick Gap and Gap Analysis calculators."),
        this);
    note->setWordWrap(true);
    lay->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QIcon(QStringLiteral(":/images/DB_ADD_24")), QStringLiteral("Add"), this);
    auto* del = new QPushButton(QIcon(QStringLiteral(":/images/DB_DELETE_24")), QStringLiteral("Delete"), this);
    auto* close = new QPushButton(QIcon(QStringLiteral(":/images/WINDOW_CLOSE_24")), QStringLiteral("&Close"), this);
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addStretch();
    buttons->addWidget(close);
    lay->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(del, &QPushButton::clicked, this, [this] { DeleteRow(bndvwActs->currentRow()); });
    connect(close, &QPushButton::clicked, this, [this] { CloseEditor(); });
    connect(bndvwActs, &QTableWidget::cellChanged, this, [this](int r, int c) { cellChanged(r, c); });
}

// ---- Rows -------------------------------------------------------------------------------

int TfrmPayProjActs::rowID(int aRow) const
{
    const QTableWidgetItem* i = bndvwActs->item(aRow, pacName);
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

QString TfrmPayProjActs::rowName(int aRow) const
{
    const QTableWidgetItem* i = bndvwActs->item(aRow, pacName);
    return i ? i->text() : QString();
}

double TfrmPayProjActs::rowBalance(int aRow) const
{
    const QTableWidgetItem* i = bndvwActs->item(aRow, pacBalance);
    return i ? balanceOf(i->data(Qt::EditRole)) : 0.0;
}

void TfrmPayProjActs::setRow(int aRow, int aID, const QString& aName, double aBalance)
{
    const bool was = FLoading;
    FLoading = true;
    auto* name = new QTableWidgetItem(aName);
    name->setData(Qt::UserRole, aID);
    bndvwActs->setItem(aRow, pacName, name);
    auto* balance = new QTableWidgetItem;
    balance->setData(Qt::EditRole, std::round(aBalance));
    balance->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bndvwActs->setItem(aRow, pacBalance, balance);
    auto* est = new QTableWidgetItem;
    est->setFlags(Qt::ItemIsEnabled);
    est->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bndvwActs->setItem(aRow, pacEstimate, est);
    FLoading = was;
}

void TfrmPayProjActs::LoadRows()
{
    FLoading = true;
    bndvwActs->setRowCount(0);
    if (FdmPayCalcs)
        for (engine::TSavingsAct* a : FdmPayCalcs->RetireCalcs().SavingsActs()) {
            const int r = bndvwActs->rowCount();
            bndvwActs->insertRow(r);
            setRow(r, a->ActID(), a->Name(), a->Balance().toDouble());
        }
    FLoading = false;
    refreshEstimates();
}

int TfrmPayProjActs::AddRow()
{
    std::set<int> ids;
    for (int r = 0; r < bndvwActs->rowCount(); ++r)
        ids.insert(rowID(r));
    int id = -1;
    while (ids.count(id))
        --id;
    int n = 1;
    while (!IsActNameAvailable(id, QStringLiteral("Retirement Account #%1").arg(n)))
        ++n;
    const int r = bndvwActs->rowCount();
    bndvwActs->insertRow(r);
    setRow(r, id, QStringLiteral("Retirement Account #%1").arg(n), 0);
    bndvwActs->setCurrentCell(r, pacName);
    refreshEstimates();
    if (OnDataChanged)
        OnDataChanged(this);
    return r;
}

bool TfrmPayProjActs::DeleteRow(int aRow)
{
    if (aRow < 0 || aRow >= bndvwActs->rowCount())
        return false;
    const QString name = rowName(aRow).isEmpty() ? QStringLiteral("unnamed") : rowName(aRow);
    // The question takes the focus from this window, which must neither save nor close meanwhile.
    FAsking = true;
    const bool ok = QMessageBox::question(this, QStringLiteral("Delete Account?"),
                                          QStringLiteral("Do you want to delete \"%1\"?").arg(name),
                                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    FAsking = false;
    if (!ok)
        return false;
    bndvwActs->removeRow(aRow);
    refreshEstimates();
    if (OnDataChanged)
        OnDataChanged(this);
    return true;
}

bool TfrmPayProjActs::IsActNameAvailable(int aID, const QString& aName) const
{
    for (const QString& n : FCurrentActNames)
        if (n.compare(aName, Qt::CaseInsensitive) == 0)
            return false;
    for (int r = 0; r < bndvwActs->rowCount(); ++r)
        if (rowID(r) != aID && rowName(r).compare(aName, Qt::CaseInsensitive) == 0)
            return false;
    if (FdmPayCalcs) {
        engine::TClientRetireActInfoList others;
        FdmPayCalcs->OtherActs().GetClientActNames(
            others, {engine::TRetireClientActType::rcatKnownIncome, engine::TRetireClientActType::rcatLumpSum});
        for (int i = 0; i < others.Count(); ++i)
            if (others.Items(i).Name().compare(aName, Qt::CaseInsensitive) == 0)
                return false;
    }
    return true;
}

QString TfrmPayProjActs::ValidateName(int aRow, const QString& aValue, QString* aMessage)
{
    QString message;
    QString name = aValue.trimmed();
    const int id = rowID(aRow);
    if (id == 0 || name.isEmpty()) {
        name = QStringLiteral("Retire Account");
        message = QStringLiteral("Account name cannot be blank.  Account name assigned.");
    }
    const QString base = name;
    for (int n = 1; !IsActNameAvailable(id, name); ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        name = base.left(kPayProjActNameMax - suffix.size()) + suffix;
        if (message.isEmpty())
            message = QStringLiteral("Account name already in use.  The account name was modified.");
    }
    if (aMessage)
        *aMessage = message;
    return name;
}

void TfrmPayProjActs::cellChanged(int aRow, int aColumn)
{
    if (FLoading)
        return;
    if (aColumn == pacName) {
        QString message;
        const QString name = ValidateName(aRow, rowName(aRow), &message);
        if (name != rowName(aRow)) {
            FLoading = true;
            bndvwActs->item(aRow, pacName)->setText(name);
            FLoading = false;
        }
        if (!message.isEmpty())
            warnLater(message);
    }
    refreshEstimates();
    if (OnDataChanged)
        OnDataChanged(this);
}

// The grid is still committing the cell when it reports the change: a box opened now would take the
// focus from this window, whose deactivation saves the rows and closes the cell editor under the
// commit. The box comes once the commit has run, and this window stays while it is answered.
void TfrmPayProjActs::warnLater(const QString& aMessage)
{
    core::QueueCall(this, [this, aMessage] {
        FAsking = true;
        QMessageBox::warning(this, windowTitle(), aMessage, QMessageBox::Ok);
        FAsking = false;
    });
}

// ---- Into the projection ----------------------------------------------------------------

void TfrmPayProjActs::assignRowToAct(int aRow, engine::TSavingsAct& aAct) const
{
    aAct.SetName(rowName(aRow));
    aAct.SetBalance(Money::fromDouble(std::round(rowBalance(aRow) * 10000.0) / 10000.0));
    if (OnAssignSavingsActDefaults)
        OnAssignSavingsActDefaults(const_cast<TfrmPayProjActs*>(this), aAct);
    aAct.SetPreRetireROR(AccumROR);
    aAct.SetPayoutMethod(engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
    aAct.SetDepType(plans::TRetireActDepMethod::radmDollar);
    aAct.SetDepPerYear(12);
    aAct.SetDepDollar(Money());
}

void TfrmPayProjActs::SaveRows()
{
    if (!FdmPayCalcs)
        return;
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(bndvwActs)})
        v->setCurrentIndex(QModelIndex());
    engine::TSavingsActs& acts = FdmPayCalcs->RetireCalcs().SavingsActs();
    auto deleteMissing = [&] {
        std::set<int> ids;
        for (int r = 0; r < bndvwActs->rowCount(); ++r)
            ids.insert(rowID(r));
        for (int i = acts.Count() - 1; i >= 0; --i)
            if (!ids.count(acts.Items(i)->ActID()))
                acts.Delete(acts.Items(i)->ActID());
    };
    deleteMissing();
    for (int r = 0; r < bndvwActs->rowCount(); ++r) {
        const int i = acts.IndexOfActID(rowID(r));
        engine::TSavingsAct& a = i >= 0 ? *acts.Items(i) : acts.AddAct(rowID(r));
        if (i < 0)
            a.SetActID(rowID(r));
        assignRowToAct(r, a);
    }
    deleteMissing();
    FdmPayCalcs->RetireCalcs().RetireValues().Invalidate();
}

double TfrmPayProjActs::TotalCurrBalance() const
{
    if (!FdmPayCalcs)
        return 0;
    Money total;
    for (engine::TSavingsAct* a : FdmPayCalcs->RetireCalcs().SavingsActs())
        total += a->Balance();
    return total.toDouble();
}

Money TfrmPayProjActs::estimate(const std::vector<int>& aRows) const
{
    if (!FdmPayCalcs || aRows.empty())
        return Money();
    engine::TRetireCalcs& calcs = FdmPayCalcs->RetireCalcs();
    // A scratch account of the projected person that never joins the projection.
    engine::TSavingsAct act(&calcs.ActMgr(), engine::TSavingsDistStartMethods::sdsmAtRetirement, 0,
                            engine::TRetirePayoutMethod::rpmAmortizeWithInflation, 0, AccumROR, 0, Money(), 12,
                            plans::TRetireActDepMethod::radmDollar, 0, QStringLiteral("<calc value>"), 0, -1);
    Money total;
    for (int r : aRows) {
        assignRowToAct(r, act);
        act.Invalidate();
        total += act.RetireBalance();
    }
    return total;
}

QString TfrmPayProjActs::EstimateText(int aRow) const
{
    if (!FdmPayCalcs)
        return QStringLiteral("N/A");
    return core::Format(QStringLiteral("%.0m"), {estimate({aRow})});
}

QString TfrmPayProjActs::FooterEstimateText() const
{
    std::vector<int> rows;
    for (int r = 0; r < bndvwActs->rowCount(); ++r)
        rows.push_back(r);
    return core::Format(QStringLiteral("%.0m"), {estimate(rows)});
}

void TfrmPayProjActs::refreshEstimates()
{
    const bool was = FLoading;
    FLoading = true;
    double balance = 0;
    for (int r = 0; r < bndvwActs->rowCount(); ++r) {
        if (QTableWidgetItem* e = bndvwActs->item(r, pacEstimate))
            e->setText(EstimateText(r));
        balance += rowBalance(r);
    }
    FFooter->setText(
        core::Format(QStringLiteral("Total: %.0m    Est. at Retirement: %s"), {Money::fromDouble(balance), FooterEstimateText()}));
    FLoading = was;
}

void TfrmPayProjActs::CloseEditor()
{
    SaveRows();
    hide();
    if (OnDeactivate)
        OnDeactivate(this);
}

void TfrmPayProjActs::showEvent(QShowEvent* aEvent)
{
    core::TQARNBaseForm::showEvent(aEvent);
    LoadRows();
}

void TfrmPayProjActs::changeEvent(QEvent* aEvent)
{
    core::TQARNBaseForm::changeEvent(aEvent);
    if (aEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !FAsking) {
        SaveRows();
        if (OnDeactivate)
            QTimer::singleShot(0, this, [this] { OnDeactivate(this); });
    }
}

} // namespace qarn::paycheck::ui
