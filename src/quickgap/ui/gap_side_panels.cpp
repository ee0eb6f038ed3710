#include "quickgap/ui/gap_side_panels.h"

#include "core/ui/auto_hide_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

TGapSidePanels::TGapSidePanels(QWidget* aPage, QWidget* aMain) : QObject(aPage), FPage(aPage)
{
    auto* outer = new QVBoxLayout(aPage);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    FButtons = new QHBoxLayout;
    FButtons->setContentsMargins(4, 2, 4, 0);
    FButtons->addStretch(1);
    outer->addLayout(FButtons);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // An open panel leaves the page's chart or grid room for its axis labels and legend (squeezed
    // narrower, Qt cuts them to "$15,0..." and "Social...").
    constexpr int kMainMinimumWidth = 340;
    aMain->setMinimumWidth(std::max(aMain->minimumWidth(), kMainMinimumWidth));
    row->addWidget(aMain, 1);
    FPanelColumn = new QWidget(aPage);
    FPanelColumn->setObjectName(QStringLiteral("dstSidePanels"));
    FPanels = new QVBoxLayout(FPanelColumn);
    FPanels->setContentsMargins(0, 0, 0, 0);
    // Takes the room only while no panel is shown; a shown panel has the column's whole height.
    FPanels->addStretch(0);
    FPanelColumn->hide();
    row->addWidget(FPanelColumn);
    outer->addLayout(row, 1);
}

QScrollArea* TGapSidePanels::AddPanel(const QString& aName, const QString& aCaption, QWidget* aContent)
{
    auto* panel = new QScrollArea(FPanelColumn);
    panel->setObjectName(aName);
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* box = new QWidget(panel);
    auto* lay = new QVBoxLayout(box);
    auto* caption = new QLabel(aCaption, box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    lay->addWidget(caption);
    lay->addWidget(aContent);
    lay->addStretch(1);
    panel->setWidget(box);
    // As wide as the content with its margins and the vertical scroll bar, so that it never needs
    // a horizontal one.
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setMinimumWidth(
        std::max(box->sizeHint().width() + panel->verticalScrollBar()->sizeHint().width() + 2 * panel->frameWidth(), 240));
    panel->hide();
    FPanels->insertWidget(FPanels->count() - 1, panel, 1);
    auto* button = new QToolButton(FPage);
    button->setObjectName(QStringLiteral("btn") + aName);
    button->setText(aCaption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    FButtons->addWidget(button);
    connect(button, &QToolButton::toggled, panel, [this, panel](bool on) {
        panel->setVisible(on);
        updateColumn();
    });
    // An auto-hide panel: it slides back once the adviser works elsewhere in the window.
    core::ui::AutoHideWithButton(panel, button);
    return panel;
}

QScrollArea* TGapSidePanels::Panel(const QString& aName) const { return FPanelColumn->findChild<QScrollArea*>(aName); }

QToolButton* TGapSidePanels::Button(const QString& aName) const { return FPage->findChild<QToolButton*>(QStringLiteral("btn") + aName); }

void TGapSidePanels::SetPanelAvailable(const QString& aName, bool aAvailable)
{
    QToolButton* b = Button(aName);
    if (!b)
        return;
    b->setVisible(aAvailable);
    if (!aAvailable)
        b->setChecked(false);
}

void TGapSidePanels::ShowPanel(const QString& aName, bool aShow)
{
    if (QToolButton* b = Button(aName))
        b->setChecked(aShow);
}

void TGapSidePanels::updateColumn()
{
    bool any = false;
    for (QScrollArea* p : FPanelColumn->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
        any = any || !p->isHidden();
    FPanelColumn->setVisible(any);
}

} // namespace qarn::quickgap
