// Emptying layouts: which items are freed, which controls survive hidden, sub-layouts, and the
// error for an item kind it does not know.
#include "core/ui/layout_routines.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

struct Filled {
    QWidget host;
    QVBoxLayout* layout = new QVBoxLayout(&host);
    QPointer<QLabel> label = new QLabel(QStringLiteral("Name"));
    QPointer<QCheckBox> check = new QCheckBox(QStringLiteral("Spouse"));
    QPointer<QRadioButton> radio = new QRadioButton(QStringLiteral("Male"));
    QPointer<QFrame> line = new QFrame;
    QPointer<QLineEdit> edit = new QLineEdit;
    QPointer<QLineEdit> nestedEdit = new QLineEdit;
    QPointer<QLabel> nestedLabel = new QLabel(QStringLiteral("Age"));

    Filled()
    {
        line->setFrameShape(QFrame::HLine);
        layout->addWidget(label);
        layout->addWidget(check);
        layout->addWidget(radio);
        layout->addWidget(line);
        layout->addWidget(edit);
        auto* sub = new QHBoxLayout;
        sub->addWidget(nestedLabel);
        sub->addWidget(nestedEdit);
        sub->addStretch();
        layout->addLayout(sub);
        layout->addSpacing(8);
    }
};

TEST(LayoutRoutines, ReleaseFreesLayoutPartsAndKeepsControlsUnlessAsked)
{
    for (bool freeControls : {false, true}) {
        Filled f;
        ReleaseLayoutItems(f.layout, freeControls);
        EXPECT_EQ(f.layout->count(), 0);
        EXPECT_TRUE(!f.label && !f.check && !f.radio && !f.line && !f.nestedLabel) << freeControls;
        if (freeControls) {
            EXPECT_TRUE(!f.edit && !f.nestedEdit);
        } else {
            ASSERT_TRUE(f.edit && f.nestedEdit);
            EXPECT_TRUE(f.edit->isHidden());
            EXPECT_EQ(f.edit->parentWidget(), &f.host);
        }
    }
}

class StrangeItem : public QLayoutItem {
public:
    QSize sizeHint() const override { return {}; }
    QSize minimumSize() const override { return {}; }
    QSize maximumSize() const override { return {}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect&) override {}
    QRect geometry() const override { return {}; }
    bool isEmpty() const override { return true; }
};

TEST(LayoutRoutines, UnknownItemKindRaises)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    QPointer<QLabel> label = new QLabel;
    layout->addWidget(label);
    layout->addItem(new StrangeItem);
    try {
        ReleaseLayoutItems(layout, true);
        FAIL() << "no error";
    } catch (const ELayoutReleaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("unhandled TdxCustomLayoutITem class in releasing objects: ")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("StrangeItem")));
    }
    EXPECT_FALSE(label); // emptied up to the strange item
    EXPECT_EQ(layout->count(), 1);
}

TEST(LayoutRoutines, EnableItemsAndContentSize)
{
    QLineEdit a, b;
    SetLayoutItemsEnabled(false, {&a, &b, nullptr});
    EXPECT_FALSE(a.isEnabled() || b.isEnabled());

    QScrollArea area;
    auto* content = new QWidget;
    auto* inner = new QWidget;
    inner->setFixedSize(420, 310);
    (new QVBoxLayout(content))->addWidget(inner);
    area.setWidget(content);
    EXPECT_GE(GetLayoutContentWidth(&area), 420);
    EXPECT_GE(GetLayoutContentHeight(&area), 310);
    EXPECT_EQ(GetLayoutContentWidth(&area), content->sizeHint().width()); // no scroll bar shown
}

} // namespace
} // namespace qarn::core
