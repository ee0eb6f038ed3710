// The small dialog of the login window that edits the connection settings: the connection
// settings frame with OK and Cancel; OK saves.
#pragma once

#include "core/ui/base_form.h"

namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::db {

class TframeConnSettings;

class TfrmEditDBSettings : public core::TQARNBaseForm {
    Q_OBJECT
public:
    // Edits the program's connection settings unless another settings object is given.
    explicit TfrmEditDBSettings(QWidget* owner = nullptr, settings::TINIFileConfig* config = nullptr);

    // Whether the adviser changed a value; after closing with OK, whether the save took changes.
    bool DataChanged() const;
    void UpdateControls();
    TframeConnSettings& Frame() { return *FFrame; }

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    TframeConnSettings* FFrame;
    bool FSavedChanges = false;
};

// Shows the dialog modally over the owner; dataChanged tells whether OK saved changed values.
int ShowEditDBSettings(QWidget* owner, bool& dataChanged);

} // namespace qarn::db
