// The dialog offered at login that resets the agent's settings to their defaults once the
// adviser has typed "YES".
#pragma once

#include "core/ui/base_form.h"

class QLineEdit;
class QPushButton;

namespace qarn::settings {

// What the dialog decides, apart from drawing.
class TLoseConfigDataModel {
public:
    static constexpr int kMaxLength = 3;
    // Letters a-z become upper case; at most three characters are kept.
    static QString Normalise(const QString& typed);
    // The reset button is enabled only while the text is "YES".
    static bool CanLose(const QString& text) { return text.compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0; }
};

class TfrmLoseConfigData : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmLoseConfigData(QWidget* parent = nullptr);

    // True only after "&Lose Config Data" was pressed.
    bool LoseConfigData() const { return FLoseConfigData; }
    QLineEdit* Edit() const { return FEdit; }
    QPushButton* LoseButton() const { return FLose; }
    QPushButton* KeepButton() const { return FKeep; }

private:
    void recheck();

    QLineEdit* FEdit = nullptr;
    QPushButton* FLose = nullptr;
    QPushButton* FKeep = nullptr;
    bool FLoseConfigData = false;
};

// Shows the dialog modally; true when the adviser chose to lose the settings. Suitable for
// TdmMaster::SetResetSettingsQuery once the caller has seen Shift and Ctrl held.
bool AskLoseConfigData(QWidget* parent = nullptr);

} // namespace qarn::settings
