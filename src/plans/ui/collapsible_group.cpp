#include "plans/ui/collapsible_group.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::plans {

TCollapsibleGroup::TCollapsibleGroup(const QString& aCaption, QWidget* aParent)
    : QFrame(aParent), FCaption(new QToolButton(this)), FContents(new QWidget(this))
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    FCaption->setText(aCaption);
    FCaption->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FCaption->setAutoRaise(true);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
    layout->addWidget(FCaption, 0, Qt::AlignLeft);
    layout->addWidget(FContents);
    connect(FCaption, &QToolButton::clicked, this, [this] {
        if (!FAllowed)
            return;
        SetExpanded(!FExpanded);
        if (FExpanded)
            if (QWidget* first = FContents->nextInFocusChain(); first && FContents->isAncestorOf(first))
                first->setFocus();
    });
    updateCaption();
}

void TCollapsibleGroup::SetExpanded(bool aExpanded)
{
    FExpanded = aExpanded;
    FContents->setVisible(aExpanded);
    updateCaption();
}

void TCollapsibleGroup::SetCollapseAllowed(bool aAllowed)
{
    FAllowed = aAllowed;
    updateCaption();
}

void TCollapsibleGroup::updateCaption() { FCaption->setArrowType(!FAllowed ? Qt::NoArrow : FExpanded ? Qt::DownArrow : Qt::RightArrow); }

} // namespace qarn::plans
