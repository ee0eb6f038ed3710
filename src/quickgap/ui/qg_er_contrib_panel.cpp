#include "quickgap/ui/qg_er_contrib_panel.h"

#include "core/er_contrib_wording.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_method_dialogs.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qarn::quickgap {

TfrmQGERContrib::TfrmQGERContrib(QWidget* aOwner) : QFrame(aOwner, Qt::Popup)
{
    FLoading = 1;
    setFrameShape(QFrame::StyledPanel);
    setWindowTitle(QStringLiteral("Employer Contribution"));
    auto* lay = new QVBoxLayout(this);
    lliERContrib = new QLabel(this);
    lliERContrib->setObjectName(QStringLiteral("lliERContrib"));
    lliERContrib->setWordWrap(true);
    lliERContrib->setFixedWidth(225);
    lay->addWidget(lliERContrib);
    lgMatch = new QGroupBox(QStringLiteral("Employer Matching"), this);
    auto* match = new QFormLayout(lgMatch);
    curMatchPercent = MakeNumberEdit(lgMatch, QStringLiteral("curMatchPercent"), 4, 0, 400, {}, QStringLiteral("%"), 90);
    curMaxMatchPercent = MakeNumberEdit(lgMatch, QStringLiteral("curMaxMatchPercent"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    match->addRow(QStringLiteral("Employer Percent Match"), curMatchPercent);
    match->addRow(QStringLiteral("Maximum Percent Match"), curMaxMatchPercent);
    lay->addWidget(lgMatch);
    FPercentRow = new QWidget(this);
    auto* percent = new QFormLayout(FPercentRow);
    percent->setContentsMargins(0, 0, 0, 0);
    curPercentContrib = MakeNumberEdit(FPercentRow, QStringLiteral("curPercentContrib"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    percent->addRow(QStringLiteral("Employer % of Paycheck"), curPercentContrib);
    lay->addWidget(FPercentRow);
    for (QDoubleSpinBox* e : {curMatchPercent, curMaxMatchPercent, curPercentContrib})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this] { editorLeft(); });
    FLoading = 0;
    updateContribText();
}

TQGERContribValues TfrmQGERContrib::Values() const
{
    return {curMatchPercent->value(), curMaxMatchPercent->value(), curPercentContrib->value()};
}

void TfrmQGERContrib::SetValues(const TQGERContribValues& aValues)
{
    ++FLoading;
    curMatchPercent->setValue(aValues.MatchPercent);
    curMaxMatchPercent->setValue(aValues.MaxMatchPercent);
    curPercentContrib->setValue(aValues.PercentContrib);
    FLast = Values();
    --FLoading;
    updateContribText();
}

double TfrmQGERContrib::MatchPercent() const { return lgMatch->isHidden() ? 0 : curMatchPercent->value(); }
double TfrmQGERContrib::MaxMatchPercent() const { return lgMatch->isHidden() ? 0 : curMaxMatchPercent->value(); }
double TfrmQGERContrib::PercentContrib() const { return FPercentRow->isHidden() ? 0 : curPercentContrib->value(); }

void TfrmQGERContrib::SetPercentContrib(double aValue)
{
    ++FLoading;
    curPercentContrib->setValue(aValue);
    FLast.PercentContrib = curPercentContrib->value();
    --FLoading;
    updateContribText();
}

void TfrmQGERContrib::SetShowMatch(bool aValue)
{
    lgMatch->setHidden(!aValue);
    updateContribText();
}

void TfrmQGERContrib::SetShowPercent(bool aValue)
{
    FPercentRow->setHidden(!aValue);
    updateContribText();
}

QString TfrmQGERContrib::GetDisplayText(bool aIncludePrefix) const
{
    core::TERContribParams p;
    p.aPercent = PercentContrib();
    p.aMatchPercent = curMatchPercent->value();
    p.aMaxMatchPercent = curMaxMatchPercent->value();
    static const core::TERContribBook book;
    const QString text = book.GetERContribDescription(p);
    if (text.isEmpty())
        return aIncludePrefix ? QStringLiteral("The employer does not contribute to the retirement plan.") : QStringLiteral("None");
    return aIncludePrefix ? QStringLiteral("Employer Contribution: ") + text : text;
}

QString TfrmQGERContrib::SummaryText() const { return lliERContrib->text(); }

void TfrmQGERContrib::SetPlanText(const QString& aText)
{
    FPlanText = aText;
    updateContribText();
}

void TfrmQGERContrib::Popup(QWidget* aBelow) { PopupBelow(this, aBelow); }

void TfrmQGERContrib::editorLeft()
{
    if (FLoading > 0)
        return;
    const TQGERContribValues now = Values();
    if (now.MatchPercent == FLast.MatchPercent && now.MaxMatchPercent == FLast.MaxMatchPercent &&
        now.PercentContrib == FLast.PercentContrib)
        return;
    FLast = now;
    FPlanText.clear();
    updateContribText();
    if (OnChanged)
        OnChanged();
}

void TfrmQGERContrib::updateContribText()
{
    const QString text = FPlanText.isEmpty() ? GetDisplayText(false) : FPlanText;
    if (text.compare(lliERContrib->text(), Qt::CaseInsensitive) != 0) {
        lliERContrib->setText(text);
        if (isVisible())
            adjustSize();
    }
}

void TfrmQGERContrib::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QFrame::keyPressEvent(aEvent);
}

} // namespace qarn::quickgap
