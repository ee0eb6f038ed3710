#include "quickgap/ui/calc_years_dialog.h"

#include "core/ui/committing_table_widget.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/dialog_tab_order.h"
#include "core/ui/nullable_date_edit.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {
QString S(const char* aText) { return QString::fromUtf8(aText); }

const QString kCalcYearsDateFormat = QStringLiteral("MM/dd/yyyy");
constexpr int kCalcYearsIndent = 20;
constexpr int kCalcYearsValueRole = Qt::UserRole;

QDate calcYearsQDate(int aDay) { return core::DateTime(aDay).toQDate(); }
int calcYearsDay(const QDate& aDate) { return core::DateTime::fromQDate(aDate).dayNumber(); }

// The grid's editors: dates within the dialog's range and percents with four decimals. The
// value lives in the cell's value role; the shown text is the dialog's.
class CalcYearsDelegate : public QStyledItemDelegate {
public:
    CalcYearsDelegate(QObject* aParent, const core::DateTime* aMin, const core::DateTime* aMax)
        : QStyledItemDelegate(aParent), min_(aMin), max_(aMax)
    {}
    QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem&, const QModelIndex& aIndex) const override
    {
        if (aIndex.column() == TfrmCalcYears::colPercent) {
            auto* e = new QDoubleSpinBox(aParent);
            e->setRange(0, 100);
            e->setDecimals(4);
            e->setSuffix(QStringLiteral("%"));
            return e;
        }
        auto* e = new core::ui::TNullableDateEdit(aParent, false);
        e->setDisplayFormat(kCalcYearsDateFormat);
        e->setCalendarPopup(true);
        e->setDateRange(min_->toQDate(), max_->toQDate());
        return e;
    }
    void setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const override
    {
        const QVariant v = aIndex.data(kCalcYearsValueRole);
        if (auto* percent = qobject_cast<QDoubleSpinBox*>(aEditor))
            percent->setValue(v.isValid() ? v.toDouble() : 100.0);
        else if (auto* date = qobject_cast<QDateEdit*>(aEditor))
            date->setDate(v.isValid() ? calcYearsQDate(v.toInt()) : QDate::currentDate());
    }
    void setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const override
    {
        if (auto* percent = qobject_cast<QDoubleSpinBox*>(aEditor))
            aModel->setData(aIndex, percent->value(), kCalcYearsValueRole);
        else if (auto* date = qobject_cast<QDateEdit*>(aEditor))
            aModel->setData(aIndex, calcYearsDay(date->date()), kCalcYearsValueRole);
    }

private:
    const core::DateTime* min_;
    const core::DateTime* max_;
};

QWidget* calcYearsRow(const QString& aCaption, QWidget* aEditor, QLabel** aLabel = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(aCaption);
    caption->setMinimumWidth(300);
    caption->setWordWrap(true);
    l->addWidget(caption);
    l->addWidget(aEditor);
    l->addStretch(1);
    if (aLabel)
        *aLabel = caption;
    return w;
}

QDateEdit* calcYearsDateEditor()
{
    auto* e = new core::ui::TNullableDateEdit(nullptr, false);
    e->setDisplayFormat(kCalcYearsDateFormat);
    e->setCalendarPopup(true);
    e->setMinimumWidth(120);
    return e;
}
} // namespace

TfrmCalcYears::TfrmCalcYears(QWidget* aOwner) : QDialog(aOwner), min_(core::EncodeDate(1950, 1, 1)), max_(core::EncodeDate(2050, 12, 31))
{
    setObjectName(QStringLiteral("frmCalcYears"));
    auto* root = new QVBoxLayout(this);
    lblMethod_ = new QLabel(S("Method to Calculate Retirement Years of Service"));
    QFont bold = lblMethod_->font();
    bold.setBold(true);
    lblMethod_->setFont(bold);
    root->addWidget(lblMethod_);

    rbDOE_ = new QRadioButton(S("Date of Employment"));
    root->addWidget(rbDOE_);
    dteDOE_ = calcYearsDateEditor();
    doeRow_ = calcYearsRow(QString(), dteDOE_, &lblDOE_);
    root->addWidget(doeRow_);
    rbYOS_ = new QRadioButton(S("Years-of-Service Through Date"));
    root->addWidget(rbYOS_);
    curYears_ = new QDoubleSpinBox;
    curYears_->setRange(0, 99.99);
    curYears_->setDecimals(2);
    curYears_->setAlignment(Qt::AlignRight);
    yearsRow_ = calcYearsRow(S("# of Years of Service"), curYears_);
    root->addWidget(yearsRow_);
    dteYOSDate_ = calcYearsDateEditor();
    yosDateRow_ = calcYearsRow(S("Date Years of Service Completed"), dteYOSDate_);
    root->addWidget(yosDateRow_);
    rbDOE_->setChecked(true);
    UpdateDOEMinMax(min_, max_);

    grid_ = new core::TCommittingTableWidget(0, 4);
    grid_->setObjectName(QStringLiteral("grdPeriods"));
    grid_->setHorizontalHeaderLabels({S("Starting Date"), S("Ending Date"), S("Percent Crediting"), S("YOS")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setItemDelegate(new CalcYearsDelegate(grid_, &min_, &max_));
    grid_->setMinimumHeight(150);
    root->addWidget(grid_, 1);

    auto* navigator = new QHBoxLayout;
    btnInsert_ = new QPushButton(S("Insert"));
    btnAppend_ = new QPushButton(S("Append"));
    btnDelete_ = new QPushButton(S("Delete"));
    for (QPushButton* b : {btnInsert_, btnAppend_, btnDelete_}) {
        b->setAutoDefault(false);
        navigator->addWidget(b);
    }
    navigator->addStretch(1);
    footer_ = new QLabel;
    footer_->setObjectName(QStringLiteral("lblYOSTotal"));
    footer_->setFont(bold);
    footer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer_->setMinimumWidth(120);
    navigator->addWidget(footer_);
    root->addLayout(navigator);

    core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, root);
    btnOK_ = buttons.accept;
    buttons.cancel->setIcon(core::ProgramIcon(S("CANCEL_24"), QStyle::SP_DialogCancelButton, this));
    connect(buttons.accept, &QPushButton::clicked, this, [this] { saveAndAccept(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (QRadioButton* b : {rbDOE_, rbYOS_})
        connect(b, &QRadioButton::toggled, this, [this](bool aOn) {
            if (aOn && FLoading == 0) {
                reevaluate();
                refreshGrid();
            }
        });
    connect(dteDOE_, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        if (FLoading == 0)
            doe_ = core::DateTime::fromQDate(aDate);
    });
    connect(dteYOSDate_, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        if (FLoading == 0)
            yosDate_ = core::DateTime::fromQDate(aDate);
    });
    connect(dteDOE_, &QDateEdit::editingFinished, this, [this] { dateEditorLeft(); });
    connect(dteYOSDate_, &QDateEdit::editingFinished, this, [this] { dateEditorLeft(); });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { cellChanged(aRow, aColumn); });
    connect(btnInsert_, &QPushButton::clicked, this, [this] { InsertRow(std::max(0, grid_->currentRow())); });
    connect(btnAppend_, &QPushButton::clicked, this, [this] { InsertRow(periods_.Count()); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { DeleteRow(grid_->currentRow()); });

    applyCaptions();
    applyRowVisibility();
    core::LetTabPassThrough(this);
    resize(560, 420);
}

void TfrmCalcYears::SetCalcValue(TYOSCalcValue aValue)
{
    FCalcValue = aValue;
    applyCaptions();
}

void TfrmCalcYears::SetAllowEditMethod(bool aValue)
{
    FAllowEditMethod = aValue;
    applyRowVisibility();
}

plans::TRetireYOSMethod TfrmCalcYears::YOSMethod() const
{
    return rbYOS_->isChecked() ? plans::TRetireYOSMethod::rymDateYOS : plans::TRetireYOSMethod::rymDOE;
}

void TfrmCalcYears::SetYOSMethod(plans::TRetireYOSMethod aMethod)
{
    ++FLoading;
    (aMethod == plans::TRetireYOSMethod::rymDateYOS ? rbYOS_ : rbDOE_)->setChecked(true);
    --FLoading;
    applyRowVisibility();
}

core::DateTime TfrmCalcYears::DOE() const { return doe_; }

void TfrmCalcYears::SetDOE(core::DateTime aDate)
{
    doe_ = aDate;
    ++FLoading;
    dteDOE_->setDate(aDate.toQDate());
    --FLoading;
}

double TfrmCalcYears::YOSYears() const { return curYears_->value(); }
void TfrmCalcYears::SetYOSYears(double aYears) { curYears_->setValue(aYears); }
core::DateTime TfrmCalcYears::YOSDate() const { return yosDate_; }

void TfrmCalcYears::SetYOSDate(core::DateTime aDate)
{
    yosDate_ = aDate;
    ++FLoading;
    dteYOSDate_->setDate(aDate.toQDate());
    --FLoading;
}

void TfrmCalcYears::UpdateDOEMinMax(core::DateTime aMin, core::DateTime aMax)
{
    min_ = aMin;
    max_ = aMax;
    ++FLoading;
    for (QDateEdit* e : {dteDOE_, dteYOSDate_})
        e->setDateRange(aMin.toQDate(), aMax.toQDate());
    dteDOE_->setDate(doe_.toQDate());
    dteYOSDate_->setDate(yosDate_.toQDate());
    --FLoading;
}

int TfrmCalcYears::EffectiveStartDate() const
{
    const core::DateTime d = YOSMethod() == plans::TRetireYOSMethod::rymDateYOS ? yosDate_ : doe_;
    return d < min_ || d > max_ ? 0 : d.dayNumber();
}

void TfrmCalcYears::QuickShow()
{
    FQuickShow = true;
    exec();
    FQuickShow = false;
}

QString TfrmCalcYears::FooterText() const { return footer_->text(); }

bool TfrmCalcYears::RowShown(const QString& aCaption) const
{
    for (QWidget* row : {doeRow_, yearsRow_, yosDateRow_}) {
        const auto* label = row->findChild<QLabel*>();
        if (label && label->text() == aCaption)
            return !row->isHidden();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblMethod_, rbDOE_, rbYOS_}) {
        const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : static_cast<QRadioButton*>(w)->text();
        if (text == aCaption)
            return !w->isHidden();
    }
    return false;
}

bool TfrmCalcYears::CellMarked(int aRow, Column aColumn) const
{
    const QTableWidgetItem* item = grid_->item(aRow, aColumn);
    return item && item->font().bold() && item->foreground().color() == Qt::red;
}

void TfrmCalcYears::applyCaptions()
{
    const bool employ = FCalcValue == TYOSCalcValue::ycvEmployHistory;
    setWindowTitle(employ ? S("Employment Participation Levels") : S("Retirement Plan Participation"));
    lblDOE_->setText(employ ? S("Initial Date of Employment with Current Employer") : S("Date Entered Plan"));
}

void TfrmCalcYears::applyRowVisibility()
{
    const bool byDate = YOSMethod() == plans::TRetireYOSMethod::rymDOE;
    lblMethod_->setVisible(FAllowEditMethod);
    rbDOE_->setVisible(FAllowEditMethod);
    rbYOS_->setVisible(FAllowEditMethod);
    doeRow_->setVisible(FAllowEditMethod || byDate);
    yearsRow_->setVisible(FAllowEditMethod || !byDate);
    yosDateRow_->setVisible(FAllowEditMethod || !byDate);
    const int indent = FAllowEditMethod ? kCalcYearsIndent : 0;
    for (QWidget* row : {doeRow_, yearsRow_, yosDateRow_})
        row->layout()->setContentsMargins(indent, 0, 0, 0);
}

void TfrmCalcYears::reevaluate()
{
    if (FLoading > 0)
        return;
    const bool byDate = YOSMethod() == plans::TRetireYOSMethod::rymDOE;
    doeRow_->setEnabled(byDate);
    yearsRow_->setEnabled(!byDate);
    yosDateRow_->setEnabled(!byDate);
    periods_.SetEffectiveStart(EffectiveStartDate());
    periods_.SetEndDate(FEndDate.dayNumber());
    if (periods_.Count() > 0)
        periods_.FixBounds();
    btnDelete_->setEnabled(periods_.CanDelete());
    btnOK_->setEnabled(periods_.Consistent());
}

void TfrmCalcYears::fillGrid()
{
    periods_.SetEffectiveStart(EffectiveStartDate());
    periods_.SetEndDate(FEndDate.dayNumber());
    periods_.Fill(FPlanHistory);
    reevaluate();
    refreshGrid();
}

void TfrmCalcYears::refreshGrid()
{
    ++FLoading;
    const QSignalBlocker block(grid_);
    const int n = periods_.Count();
    grid_->setRowCount(n);
    const QColor editable = palette().color(QPalette::Base);
    const QColor fixed = palette().color(QPalette::Window);
    for (int r = 0; r < n; ++r) {
        const TCalcYearsRow& row = periods_.Row(r);
        for (int c = colStart; c <= colYOS; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, c, item);
            }
            bool canEdit = true;
            bool marked = false;
            switch (c) {
            case colStart:
            case colEnd: {
                const std::optional<int> day = c == colStart ? row.Start : row.End;
                item->setData(kCalcYearsValueRole, day ? QVariant(*day) : QVariant());
                item->setText(day && *day > 0 ? calcYearsQDate(*day).toString(kCalcYearsDateFormat) : QString());
                item->setTextAlignment(Qt::AlignCenter);
                canEdit = c == colStart ? r != 0 : r != n - 1;
                marked = c == colStart ? periods_.StartMarked(r) : periods_.EndMarked(r);
                break;
            }
            case colPercent:
                item->setData(kCalcYearsValueRole, row.Percent ? QVariant(*row.Percent) : QVariant());
                item->setText(row.Percent ? QStringLiteral("%1%").arg(*row.Percent, 0, 'f', 4) : QString());
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                break;
            default:
                item->setText(periods_.YOSText(r));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                canEdit = false;
                break;
            }
            item->setFlags(canEdit ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            item->setBackground(canEdit ? editable : fixed);
            QFont font = grid_->font();
            font.setBold(marked);
            item->setFont(font);
            item->setForeground(marked ? QBrush(Qt::red) : palette().brush(QPalette::Text));
        }
    }
    footer_->setText(periods_.FooterText());
    --FLoading;
}

void TfrmCalcYears::dateEditorLeft()
{
    if (FLoading > 0 || periods_.Count() == 0)
        return;
    const int start = EffectiveStartDate();
    if (periods_.Row(0).Start != start) {
        periods_.SetEffectiveStart(start);
        periods_.SetStart(0, start);
    }
    reevaluate();
    refreshGrid();
}

void TfrmCalcYears::cellChanged(int aRow, int aColumn)
{
    if (FLoading > 0 || aRow < 0 || aRow >= periods_.Count())
        return;
    const QVariant v = grid_->item(aRow, aColumn)->data(kCalcYearsValueRole);
    switch (aColumn) {
    case colStart: periods_.SetStart(aRow, v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt); break;
    case colEnd: periods_.SetEnd(aRow, v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt); break;
    case colPercent: periods_.SetPercent(aRow, v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt); break;
    default: return;
    }
    periods_.SortByEnd();
    reevaluate();
    refreshGrid();
}

void TfrmCalcYears::SetCell(int aRow, Column aColumn, const QVariant& aValue)
{
    QTableWidgetItem* item = grid_->item(aRow, aColumn);
    if (!item || !(item->flags() & Qt::ItemIsEditable))
        return;
    QVariant value = aValue;
    if (aValue.metaType().id() == QMetaType::QDate)
        value = aValue.toDate().isValid() ? QVariant(calcYearsDay(aValue.toDate())) : QVariant();
    item->setData(kCalcYearsValueRole, value); // cellChanged takes it from here
}

void TfrmCalcYears::InsertRow(int aIndex)
{
    periods_.InsertRow(aIndex);
    reevaluate();
    refreshGrid();
    grid_->setFocus();
}

void TfrmCalcYears::DeleteRow(int aIndex)
{
    if (!periods_.CanDelete())
        return;
    periods_.DeleteRow(aIndex < 0 ? periods_.Count() - 1 : aIndex);
    reevaluate();
    refreshGrid();
}

void TfrmCalcYears::showEvent(QShowEvent* aEvent)
{
    QDialog::showEvent(aEvent);
    if (aEvent->spontaneous())
        return;
    FHasBeenDisplayed = true;
    applyRowVisibility();
    reevaluate();
    fillGrid();
    QTimer::singleShot(50, this, [this] {
        if (grid_->rowCount() > 0) {
            grid_->setFocus();
            grid_->setCurrentCell(0, colPercent);
        }
    });
    if (FQuickShow)
        QTimer::singleShot(1, this, &QDialog::reject);
}

void TfrmCalcYears::saveAndAccept()
{
    // A cell still being edited is taken first.
    static_cast<core::TCommittingTableWidget*>(grid_)->CommitCurrentEditor();
    if (!periods_.Consistent())
        return;
    periods_.SaveTo(FPlanHistory);
    accept();
}

} // namespace qarn::quickgap
