// The option panels beside a result page's main area: a row of toggle buttons above the page
// (one per panel, captioned like its panel) and the panels themselves on the right, each shown
// while its button is down.
#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace qarn::quickgap {

class TGapSidePanels : public QObject {
    Q_OBJECT
public:
    // Lays aPage out as the button row over aMain and the panel column.
    TGapSidePanels(QWidget* aPage, QWidget* aMain);

    // A panel named aName (its object name) holding aContent.
    QScrollArea* AddPanel(const QString& aName, const QString& aCaption, QWidget* aContent);
    QScrollArea* Panel(const QString& aName) const;
    QToolButton* Button(const QString& aName) const;
    // A panel that is not available has neither button nor panel.
    void SetPanelAvailable(const QString& aName, bool aAvailable);
    // Shows the panel as though its button were pressed.
    void ShowPanel(const QString& aName, bool aShow);

private:
    QWidget* FPage;
    QHBoxLayout* FButtons;
    QVBoxLayout* FPanels;
    QWidget* FPanelColumn;
    void updateColumn();
};

} // namespace qarn::quickgap
