// The drop-down panel of a person's employer contribution: the match and its maximum, and the
// employer's percent of each paycheck, with a sentence describing the contribution.
#pragma once

#include <QFrame>

#include <functional>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace qarn::quickgap {

struct TQGERContribValues {
    double MatchPercent = 0;
    double MaxMatchPercent = 0;
    double PercentContrib = 0;
};

class TfrmQGERContrib : public QFrame {
    Q_OBJECT
public:
    explicit TfrmQGERContrib(QWidget* aOwner);

    // The editor values as entered (hidden parts included).
    TQGERContribValues Values() const;
    void SetValues(const TQGERContribValues& aValues);
    // 0 for a hidden part.
    double MatchPercent() const;
    double MaxMatchPercent() const;
    double PercentContrib() const;
    void SetPercentContrib(double aValue);
    void SetShowMatch(bool aValue);
    void SetShowPercent(bool aValue);
    // "Employer Contribution: ..." with the prefix; "None" (or the full sentence with the prefix)
    // when the employer gives nothing.
    QString GetDisplayText(bool aIncludePrefix) const;
    QString SummaryText() const;
    // The plan's own description while its contribution (tiers, dollars) stands; an entry in the
    // panel replaces it.
    void SetPlanText(const QString& aText);
    void Popup(QWidget* aBelow);

    std::function<void()> OnChanged;

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void editorLeft();
    void updateContribText();

    QLabel* lliERContrib = nullptr;
    QGroupBox* lgMatch = nullptr;
    QDoubleSpinBox* curMatchPercent = nullptr;
    QDoubleSpinBox* curMaxMatchPercent = nullptr;
    QWidget* FPercentRow = nullptr;
    QDoubleSpinBox* curPercentContrib = nullptr;
    TQGERContribValues FLast;
    QString FPlanText;
    int FLoading = 0;
};

} // namespace qarn::quickgap
