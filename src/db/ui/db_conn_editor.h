// The connection editor the main window opens: the connection settings frame with OK and Cancel;
// the main window reconnects after OK.
#pragma once

#include <QDialog>

class QTimer;

namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::db {

class TframeConnSettings;

class TfrmDBConnEditor : public QDialog {
    Q_OBJECT
public:
    // Edits the program's connection settings unless another settings object is given.
    explicit TfrmDBConnEditor(QWidget* owner = nullptr, settings::TINIFileConfig* config = nullptr);

    static QString ClassDescription();
    TframeConnSettings& Frame() { return *FFrame; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Widens the window to the frame's required width; true while it still is narrower.
    bool widenToFrame();

    TframeConnSettings* FFrame;
    QTimer* FWidthTimer;
};

// Shows the editor modally over the owner; 1 when it was closed with OK (the settings saved).
int ShowDBConnEditor(QWidget* owner);

} // namespace qarn::db
