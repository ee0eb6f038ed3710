// "Unused 457 Contributions".
#include "calculators/mac/ui/mac_unused457_dialog.h"

#include "core/format.h"
#include "core/text_literal.h"
#include "core/ui/committing_table_widget.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/dialog_tab_order.h"
#include "core/ui/fitted_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qarn::calculators::mac {

namespace {
using qarn::core::S;
QString money(double v) { return core::FormatFloat(S("$,0;($,0)"), v); }
constexpr int kFirstHistoryYear = 1997;
constexpr int kCompensationBefore = 2002;

double parseMoney(QString text)
{
    text.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool negative = false;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2);
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? (negative ? -v : v) : 0.0;
}
} // namespace

TfrmMEAUnused457Contrib::TfrmMEAUnused457Contrib(QWidget* owner, int aFirst457Year, int aCalcYear) : QDialog(owner), FMEAYear(aCalcYear - 1)
{
    setWindowTitle(S("Unused 457 Contributions"));
    auto* root = new QVBoxLayout(this);
    auto* caption = new QLabel(S("First year client qualified for a 457 (do not include years prior to establishment of or "
                                 "eligibility to participate in the 457 plan):"));
    caption->setWordWrap(true);
    root->addWidget(caption);
    spin_ = new QSpinBox;
    spin_->setRange(kFirstHistoryYear, std::max(kFirstHistoryYear, FMEAYear));
    spin_->setValue(std::max(aFirst457Year, kFirstHistoryYear));
    spin_->setMaximumWidth(100);
    root->addWidget(spin_);
    grid_ = new core::TCommittingTableWidget(0, 5);
    grid_->setHorizontalHeaderLabels({S("Year"), S("Limit"), S("Compensation"), S("Contribution"), S("Unused")});
    grid_->verticalHeader()->hide();
    core::ui::KeepColumnsFitted(grid_); // figures and captions whole; a narrow dialog scrolls the grid
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setToolTip(S("Annual Values"));
    root->addWidget(grid_, 1);
    footer_ = new QLabel;
    footer_->setAlignment(Qt::AlignRight);
    root->addWidget(footer_);
    core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, root);
    buttons.cancel->setIcon(core::ProgramIcon(S("CANCEL_24"), QStyle::SP_DialogCancelButton, this));
    connect(buttons.accept, &QPushButton::clicked, this, [this] { acceptDialog(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    FData.OnChanged = [this](TMEA457HistoricComps&) { refill(); };
    FData.SetFirstyear(spin_->value());
    FData.SetMEACalcyear(FMEAYear);
    // Typing in the spin follows only while it has the focus; leaving it always does.
    connect(spin_, &QSpinBox::valueChanged, this, [this] {
        if (spin_->hasFocus())
            UpdateYearList();
    });
    connect(spin_, &QSpinBox::editingFinished, this, [this] { UpdateYearList(); });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int r, int c) { cellEdited(r, c); });
    refill();
    core::LetTabPassThrough(this);
    resize(sizeHint().width(), 420);
}

// The first-year spin that still has the focus reports it left when the dialog goes, and its
// handler would read the history after the members are freed (closing the window under an open
// dialog).
TfrmMEAUnused457Contrib::~TfrmMEAUnused457Contrib() { disconnect(spin_, nullptr, this, nullptr); }

int TfrmMEAUnused457Contrib::Start457Year() const { return spin_->value(); }

void TfrmMEAUnused457Contrib::LoadFromStream(const QByteArray& aStream)
{
    FData.LoadFromStream(spin_->value(), FMEAYear, aStream);
    UpdateYearList();
}

void TfrmMEAUnused457Contrib::UpdateYearList()
{
    if (FData.Firstyear() != spin_->value())
        FData.SetFirstyear(spin_->value());
    FData.CheckYearList();
    refill();
}

QString TfrmMEAUnused457Contrib::FooterText() const { return footer_->text(); }

void TfrmMEAUnused457Contrib::refill()
{
    if (!grid_)
        return;
    filling_ = true;
    const bool withComp = spin_->value() < kCompensationBefore;
    grid_->setColumnHidden(colComp, !withComp);
    grid_->setMinimumWidth(withComp ? 340 : 250);
    grid_->setRowCount(FData.Count());
    for (int r = 0; r < FData.Count(); ++r) {
        const TMEA457HistoricComp& item = FData[r];
        auto cell = [this, r](int c, const QString& text, bool editable) {
            auto* it = new QTableWidgetItem(text);
            it->setTextAlignment(c == colYear ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            it->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            if (!editable)
                it->setBackground(grid_->palette().window());
            grid_->setItem(r, c, it);
        };
        const bool compEditable = item.Year < kCompensationBefore;
        cell(colYear, QString::number(item.Year), false);
        cell(colLimit, money(item.Limit()), false);
        cell(colComp, compEditable ? money(item.Comp) : S("N/A"), compEditable);
        cell(colContrib, money(item.Contrib), true);
        cell(colUnused, money(item.Unused()), false);
    }
    footer_->setText(S("Total Unused: %1").arg(core::FormatFloat(S("$,0"), FData.TotalUnusedContrib())));
    filling_ = false;
}

bool TfrmMEAUnused457Contrib::SetCell(int aRow, Column aColumn, double aValue)
{
    if (aRow < 0 || aRow >= FData.Count())
        return false;
    TMEA457HistoricComp& item = FData[aRow];
    if (aColumn == colComp && item.Year < kCompensationBefore)
        item.Comp = aValue;
    else if (aColumn == colContrib)
        item.Contrib = aValue;
    else
        return false;
    refill();
    return true;
}

void TfrmMEAUnused457Contrib::cellEdited(int aRow, int aColumn)
{
    if (filling_)
        return;
    const double value = parseMoney(grid_->item(aRow, aColumn)->text());
    // Refilling replaces the items: let the grid finish with this one first.
    QMetaObject::invokeMethod(
        this,
        [this, aRow, aColumn, value] {
            if (!SetCell(aRow, static_cast<Column>(aColumn), value))
                refill();
        },
        Qt::QueuedConnection);
}

void TfrmMEAUnused457Contrib::acceptDialog()
{
    static_cast<core::TCommittingTableWidget*>(grid_)->CommitCurrentEditor();
    QApplication::sendPostedEvents(this, QEvent::MetaCall);
    accept();
}

} // namespace qarn::calculators::mac
