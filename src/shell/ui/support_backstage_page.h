// The File view's "Help && Support" page: the help's contents and index, the user manual, the
// maker's support links, and the getting-started page shown inside when its PDF is installed.
#pragma once

#include "core/ui/base_frame.h"
#include "shell/support_links.h"

#include <QUrl>

#include <functional>

class QPdfDocument;
class QPdfView;
class QToolButton;
class QGroupBox;

namespace qarn::shell {

class TframeQARNSupport : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    explicit TframeQARNSupport(QWidget* parent = nullptr);
    ~TframeQARNSupport() override;

    void AfterCreate() override;
    void LoadGettingStartedPage();
    // The getting-started file: the common documents folder, the program's name and
    // "-Getting Started Page.PDF".
    static QString GettingStartedFile();
    static QString UserManualFile();

    QToolButton* Item(const QString& caption) const;
    QGroupBox* GettingStartedGroup() const { return pdfGroup_; }
    // Opens a document or address the way the desktop does (tests record it instead).
    std::function<void(const QUrl&)> OpenUrl;
    // "Reset Menu to Default" (the main window puts the ribbon's customisation back).
    std::function<void()> OnResetMenu;
    TSupportLinks Links;

private:
    QToolButton* addItem(QWidget* group, const QString& caption, const QString& image);
    void open(const QUrl& url);

    QGroupBox* pdfGroup_;
    QPdfDocument* pdf_;
    QPdfView* pdfView_;
};

} // namespace qarn::shell
