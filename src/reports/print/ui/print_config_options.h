// "Configuration Options" of the print page: one collapsible sub-group per printing window that
// has print options of its own ("App Config"), filled by that window.
#pragma once

#include <QGroupBox>

#include <vector>

class QToolButton;

namespace qarn::reports {

class TQARNCalculatorReports;

// One window's options: a caption with an expand button over the group the window fills.
class TPrintConfigSubGroup : public QWidget {
    Q_OBJECT
public:
    TPrintConfigSubGroup(const QString& caption, QWidget* parent);
    QToolButton* ExpandButton() const { return expand_; }
    QGroupBox* Body() const { return body_; }
    bool Expanded() const;
    void SetExpanded(bool expanded);
    // Whether the window put any control into the group.
    bool HasItems() const;

private:
    QToolButton* expand_;
    QGroupBox* body_;
};

class TPrintConfigOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit TPrintConfigOptions(QWidget* parent = nullptr);
    // Drops the sub-groups and asks every catalogue window with print options to fill a new one.
    void UpdateConfigOptions(const TQARNCalculatorReports& reports);
    // Shows "App Config" and this group only while they hold visible items.
    void UpdateVisibility();
    QGroupBox* AppConfig() const { return appConfig_; }
    const std::vector<TPrintConfigSubGroup*>& SubGroups() const { return subGroups_; }

private:
    QGroupBox* appConfig_;
    std::vector<TPrintConfigSubGroup*> subGroups_;
};

} // namespace qarn::reports
