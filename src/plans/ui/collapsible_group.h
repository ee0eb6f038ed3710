// A titled group whose contents fold away: clicking the caption toggles it while collapsing is
// allowed; the arrow shows only then.
#pragma once

#include <QFrame>

class QToolButton;
class QVBoxLayout;

namespace qarn::plans {

class TCollapsibleGroup : public QFrame {
    Q_OBJECT
public:
    explicit TCollapsibleGroup(const QString& aCaption, QWidget* aParent = nullptr);

    QWidget* Contents() const { return FContents; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool aExpanded);
    bool CollapseAllowed() const { return FAllowed; }
    void SetCollapseAllowed(bool aAllowed);
    QToolButton* CaptionButton() const { return FCaption; }

private:
    void updateCaption();

    QToolButton* FCaption;
    QWidget* FContents;
    bool FExpanded = true;
    bool FAllowed = true;
};

} // namespace qarn::plans
