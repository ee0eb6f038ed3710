#include "settings/ui/setup_page_widgets.h"

#include "core/ui/image_combo_items.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>

namespace qarn::settings {

QDoubleSpinBox* NumberEdit(double aMin, double aMax, int aDecimals, const QString& aSuffix, const QString& aPrefix)
{
    auto* edit = new QDoubleSpinBox;
    edit->setRange(aMin, aMax);
    edit->setDecimals(aDecimals);
    edit->setSuffix(aSuffix);
    edit->setPrefix(aPrefix);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(110);
    edit->setMaximumWidth(160);
    return edit;
}

QSpinBox* WholeNumberEdit(int aMin, int aMax, const QString& aSuffix)
{
    auto* edit = new QSpinBox;
    edit->setRange(aMin, aMax);
    edit->setSuffix(aSuffix);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(160);
    return edit;
}

QComboBox* CaptionCombo(const QStringList& aCaptions)
{
    auto* combo = new QComboBox;
    core::FillImageComboItems(combo, aCaptions, false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

int ComboValue(const QComboBox* aCombo, int aDefault)
{
    const QVariant value = aCombo->currentData();
    return value.isValid() ? value.toInt() : aDefault;
}

void SelectComboValue(QComboBox* aCombo, int aValue) { aCombo->setCurrentIndex(aCombo->findData(aValue)); }

namespace {
class ToggleLabel : public QLabel {
public:
    ToggleLabel(const QString& text, QCheckBox* box) : QLabel(text), FBox(box)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && FBox->isEnabled())
            FBox->toggle();
        QLabel::mouseReleaseEvent(event);
    }

private:
    QCheckBox* FBox;
};
} // namespace

QWidget* WrappedCheckBox(QCheckBox*& aBox, const QString& aCaption)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    aBox = new QCheckBox;
    aBox->setAccessibleName(aCaption);
    aBox->setToolTip(aCaption);
    auto* label = new ToggleLabel(aCaption, aBox);
    layout->addWidget(aBox, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return row;
}

QLabel* BoldLabel(const QString& aText, QWidget* aParent)
{
    auto* label = new QLabel(aText, aParent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace qarn::settings
