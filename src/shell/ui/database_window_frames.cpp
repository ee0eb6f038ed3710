#include "shell/ui/database_window_frames.h"

#include "clients/client_database_module.h"
#include "clients/ui/custom_database_frames.h"
#include "reports/print/ui/database_archive_frame.h"

#include <QVBoxLayout>

namespace qarn::shell {
namespace {

class TArchiveViewerDatabaseFrame : public clients::TCustomDatabaseFrame {
public:
    using clients::TCustomDatabaseFrame::TCustomDatabaseFrame;

    void UpdateDisplay() override
    {
        if (!dmDatabase())
            return;
        if (!FViewer) {
            // The data module is handed over after construction; the viewer reads its database.
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            FViewer = new reports::TframeDatabaseArchiveViewer(dmDatabase()->DB(), this);
            FViewer->ActiveClientID = [this] { return dmDatabase()->ActiveClientID(); };
            FViewer->ActiveClientName = [this] { return dmDatabase()->ActiveClientName(); };
            layout->addWidget(FViewer);
        }
        FViewer->UpdateDisplay();
    }

private:
    reports::TframeDatabaseArchiveViewer* FViewer = nullptr;
};

} // namespace

void RegisterDatabaseWindowFrames()
{
    static const clients::TCustomDatabaseFrameClassInfo archive{
        reports::TframeDatabaseArchiveViewer::Caption(), reports::TframeDatabaseArchiveViewer::SortOrder(),
        [](QWidget* owner) -> clients::TCustomDatabaseFrame* { return new TArchiveViewerDatabaseFrame(owner); }};
    clients::RegisterCustomDatabaseFrame(&archive);
}

} // namespace qarn::shell
