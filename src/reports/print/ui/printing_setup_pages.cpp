#include "reports/print/ui/printing_setup_pages.h"

#include "core/errors.h"
#include "core/text_literal.h"
#include "core/ui/dialog_tab_order.h"
#include "reports/print/client_report_sources.h"
#include "reports/print/program_settings.h"
#include "reports/print/ui/custom_theme_page.h"
#include "settings/reports_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qarn::reports {

using settings::TDisclaimerPageLocation;
using settings::TDisclaimerPageOption;
using settings::TReportDefaultFileNaming;
using settings::TReportDefaultLocation;

namespace {
using qarn::core::S;

template <typename T> T& settingsOf()
{
    T* s = ProgramSettings<T>();
    if (!s)
        throw core::EQARNError(S("The settings are not available."));
    return *s;
}
} // namespace

// --- archiving ----------------------------------------------------------------------------

TfrmSetupReportsArchive::TfrmSetupReportsArchive(QWidget* owner)
    : TfrmSetupBase(owner), FSetup(&settingsOf<settings::TReportArchiveSetup>())
{
    auto* layout = new QVBoxLayout(this);
    always_ = new QCheckBox(S("Always Create a Duplicate Archive Report"), this);
    layout->addWidget(always_);
    auto* note = new QLabel(S("<b>Note</b><br>") + S("A large number of archived reports (\"large\" being relative to system performance) "
                                                     "may significantly reduce performance when using %1, especially when starting and "
                                                     "shutting down.  Use thresholds below to limit quantities of archived reports in the "
                                                     "database.")
                                                       .arg(S("LIN")),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    previewed_ = new QCheckBox(S("Archive Reports that are Only Previwed"), this);
    // Indented under the box it depends on (a check box's own margins do not move its box).
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(previewed_, 1);
    layout->addLayout(indented);
    layout->addStretch();
    connect(always_, &QCheckBox::clicked, this, [this] {
        if (!FLoading)
            previewed_->setEnabled(always_->isChecked());
    });
}

void TfrmSetupReportsArchive::LoadSettings()
{
    FLoading = true;
    always_->setChecked(FSetup->AlwaysPrintToArchive);
    previewed_->setChecked(FSetup->ArchivePreviewedReports);
    FLoading = false;
    previewed_->setEnabled(always_->isChecked());
}

void TfrmSetupReportsArchive::SaveSettings()
{
    FSetup->AlwaysPrintToArchive = always_->isChecked();
    FSetup->ArchivePreviewedReports = previewed_->isChecked();
}

// --- file and directory -------------------------------------------------------------------

TfrmSetupReportFileAndDir::TfrmSetupReportFileAndDir(QWidget* owner) : TfrmSetupBase(owner), FSetup(&settingsOf<settings::TReportsSetup>())
{
    SetHelpContext(47600);
    auto* layout = new QVBoxLayout(this);
    auto* naming = new QGroupBox(S("File Naming Convention"), this);
    auto* nl = new QVBoxLayout(naming);
    autoName_ = new QCheckBox(S("Auto-Name Reports when Printing to File"), naming);
    nl->addWidget(autoName_);
    nl->addWidget(new QLabel(S("Default File Naming Method:"), naming));
    const char* captions[] = {"First Name and Last Name", "Last Name, First Name and Identifier", "First Name, Last Name and Identifier",
                              "Identifier, First Name and Last Name"};
    for (int i = 0; i < 4; ++i) {
        naming_[i] = new QRadioButton(QLatin1String(captions[i]), naming);
        nl->addWidget(naming_[i]);
        connect(naming_[i], &QRadioButton::clicked, this, [this] {
            if (!FLoading)
                updateEnabling();
        });
    }
    importID_ = new QCheckBox(S("Use Import ID if Available"), naming);
    nl->addWidget(importID_);
    layout->addWidget(naming);
    auto* dir = new QGroupBox(S("Default Directory"), this);
    auto* dl = new QVBoxLayout(dir);
    specificPath_ = new QRadioButton(S("Use Default Directory"), dir);
    lastPath_ = new QRadioButton(S("Use Previous Directory Selected"), dir);
    dl->addWidget(specificPath_);
    dl->addWidget(lastPath_);
    dl->addWidget(new QLabel(S("Default Report Directory for Printing to File"), dir));
    auto* row = new QHBoxLayout;
    folder_ = new QLineEdit(dir);
    browse_ = new QPushButton(S("..."), dir);
    row->addWidget(folder_, 1);
    row->addWidget(browse_);
    dl->addLayout(row);
    lastPathLabel_ = new QLabel(dir);
    dl->addWidget(lastPathLabel_);
    layout->addWidget(dir);
    layout->addStretch();
    for (auto* r : {specificPath_, lastPath_})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (!FLoading)
                updateEnabling();
        });
    connect(browse_, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, S("Default Report Directory for Printing to File"), folder_->text());
        if (!d.isEmpty())
            folder_->setText(d);
    });
}

void TfrmSetupReportFileAndDir::updateEnabling()
{
    const bool last = lastPath_->isChecked();
    folder_->setEnabled(!last);
    browse_->setEnabled(!last);
    lastPathLabel_->setEnabled(last);
    importID_->setEnabled(!naming_[0]->isChecked());
}

void TfrmSetupReportFileAndDir::LoadSettings()
{
    FLoading = true;
    autoName_->setChecked(FSetup->AutoNameReports);
    naming_[0]->setChecked(true);
    naming_[static_cast<int>(FSetup->DefaultFileNameMethod)]->setChecked(true);
    importID_->setChecked(FSetup->DefaultNameUseImportID);
    (FSetup->ReportDefaultLocation == TReportDefaultLocation::rdlLastPath ? lastPath_ : specificPath_)->setChecked(true);
    folder_->setText(FSetup->DefaultReportPath);
    lastPathLabel_->setText(S("Last Path: ") + FSetup->LastReportPath);
    FLoading = false;
    updateEnabling();
}

void TfrmSetupReportFileAndDir::SaveSettings()
{
    FSetup->ReportDefaultLocation = lastPath_->isChecked() ? TReportDefaultLocation::rdlLastPath : TReportDefaultLocation::rdlSpecificPath;
    FSetup->DefaultReportPath = folder_->text();
    FSetup->AutoNameReports = autoName_->isChecked();
    FSetup->DefaultFileNameMethod = TReportDefaultFileNaming::rdfnFirstLast;
    for (int i = 1; i < 4; ++i)
        if (naming_[i]->isChecked())
            FSetup->DefaultFileNameMethod = static_cast<TReportDefaultFileNaming>(i);
    FSetup->DefaultNameUseImportID = importID_->isChecked();
}

// --- disclaimer ---------------------------------------------------------------------------

namespace {
const QString kFontTag = S("<FONT \"NAME=<Name>\" SIZE=<Size> COLOR=<COLOR>>");
struct TagPair {
    const char* start;
    const char* end;
    const char* wrap;
    QString open, close;
};
const std::vector<TagPair>& tagPairs()
{
    static const std::vector<TagPair> pairs{{"&Bold Start", "Bo&ld End", "&Bold", S("<BOLD>"), S("</BOLD>")},
                                            {"&Font Start", "F&ont End", "&Font", kFontTag, S("</FONT>")},
                                            {"&Underline Start", "U&nderline End", "&Underline", S("<UNDERLINE>"), S("</UNDERLINE>")},
                                            {"&Italic Start", "I&talic End", "&Italic", S("<ITALIC>"), S("</ITALIC>")},
                                            {"&Superscript Start", "Su&perscript End", "&Superscript", S("<SUP>"), S("</SUP>")}};
    return pairs;
}
} // namespace

TfrmSetupReportDisclaimer::TfrmSetupReportDisclaimer(QWidget* owner) : TfrmSetupBase(owner), FSetup(&settingsOf<settings::TReportsSetup>())
{
    SetHelpContext(56100);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* pl = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(S("Disclaimer Page Inclusion"), page), 0, 0);
    inclusion_ = new QComboBox(page);
    inclusion_->addItems({S("Required Report"), S("Optional Report"), S("Do Not Show")});
    grid->addWidget(inclusion_, 0, 1);
    grid->addWidget(new QLabel(S("Location"), page), 1, 0);
    location_ = new QComboBox(page);
    location_->addItems({S("First Page (After Cover)"), S("Last Page")});
    grid->addWidget(location_, 1, 1);
    useDefault_ = new QCheckBox(S("Use Default Disclaimer Page"), page);
    grid->addWidget(useDefault_, 2, 1);
    restore_ = new QPushButton(S("Restore Default\nDisclaimer"), page);
    grid->addWidget(restore_, 0, 2, 3, 1);
    pl->addLayout(grid);
    pl->addWidget(new QLabel(S("Caption"), page));
    caption_ = new QLineEdit(page);
    pl->addWidget(caption_);
    text_ = new QPlainTextEdit(page);
    text_->setContextMenuPolicy(Qt::CustomContextMenu);
    text_->setProperty(core::kTakesTab, true);
    pl->addWidget(text_, 1);
    pl->addWidget(new QLabel(S("<b>Note</b> Right click over disclaimer text to insert formatting tags."), page));
    tabs->addTab(page, S("Disclaimer Page"));
    layout->addWidget(tabs);
    for (auto* c : {inclusion_, location_})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (!FLoading)
                updateEnabling();
        });
    connect(useDefault_, &QCheckBox::toggled, this, [this] {
        if (!FLoading)
            updateEnabling();
    });
    connect(restore_, &QPushButton::clicked, this, [this] {
        caption_->setText(S("Disclaimer"));
        text_->setPlainText(DefaultPageDisclaimer());
    });
    connect(text_, &QPlainTextEdit::customContextMenuRequested, this, &TfrmSetupReportDisclaimer::showMenu);
}

void TfrmSetupReportDisclaimer::updateEnabling()
{
    const bool shown = inclusion_->currentIndex() != static_cast<int>(TDisclaimerPageOption::dpoDoNotShow);
    location_->setEnabled(shown);
    useDefault_->setEnabled(shown);
    const bool custom = shown && !useDefault_->isChecked();
    caption_->setEnabled(custom);
    restore_->setEnabled(custom);
    text_->setEnabled(custom);
}

void TfrmSetupReportDisclaimer::LoadSettings()
{
    FLoading = true;
    inclusion_->setCurrentIndex(static_cast<int>(FSetup->DisclaimerPageInclusion));
    location_->setCurrentIndex(static_cast<int>(FSetup->DisclaimerPageLocation));
    useDefault_->setChecked(FSetup->UseDefaultPageDisclaimer);
    caption_->setText(FSetup->CustomPageDisclaimerHeader);
    text_->setPlainText(FSetup->CustomPageDisclaimerText.trimmed());
    FLoading = false;
    updateEnabling();
}

void TfrmSetupReportDisclaimer::SaveSettings()
{
    FSetup->DisclaimerPageInclusion = static_cast<TDisclaimerPageOption>(inclusion_->currentIndex());
    FSetup->DisclaimerPageLocation = static_cast<TDisclaimerPageLocation>(location_->currentIndex());
    FSetup->UseDefaultPageDisclaimer = useDefault_->isChecked();
    FSetup->CustomPageDisclaimerHeader = caption_->text();
    FSetup->CustomPageDisclaimerText = text_->toPlainText();
}

void TfrmSetupReportDisclaimer::WrapSelection(const QString& open, const QString& close)
{
    QTextCursor c = text_->textCursor();
    const int start = c.selectionStart(), end = c.selectionEnd();
    c.setPosition(end);
    c.insertText(close);
    c.setPosition(start);
    c.insertText(open);
    text_->setTextCursor(c);
}

void TfrmSetupReportDisclaimer::InsertTag(const QString& tag)
{
    if (FCursorPt.x() < 0 || FCursorPt.y() < 0)
        return;
    QTextCursor c = text_->cursorForPosition(FCursorPt);
    c.insertText(tag);
}

void TfrmSetupReportDisclaimer::showMenu(const QPoint& pos)
{
    QMenu menu(this);
    const bool selected = text_->textCursor().hasSelection();
    FCursorPt = selected ? QPoint(-1, -1) : pos;
    const bool inside = pos.x() >= 1 && pos.y() >= 1;
    bool first = true;
    for (const TagPair& t : tagPairs()) {
        if (selected)
            continue;
        if (!first)
            menu.addSeparator();
        first = false;
        for (const auto& [caption, tag] : {std::pair{t.start, t.open}, std::pair{t.end, t.close}}) {
            QAction* a = menu.addAction(QLatin1String(caption), this, [this, tag] { InsertTag(tag); });
            a->setEnabled(inside);
        }
    }
    if (selected)
        for (const TagPair& t : tagPairs())
            menu.addAction(QLatin1String(t.wrap), this, [this, t] { WrapSelection(t.open, t.close); });
    menu.addSeparator();
    menu.addAction(S("Default Font"), this, [this] {
        QTextCursor c = text_->textCursor();
        c.setPosition(0);
        c.insertText(S("<DefaultFont \"NAME=<Name>\" SIZE=<Size> COLOR=<COLOR>>"));
    });
    menu.exec(text_->viewport()->mapToGlobal(pos));
}

void RegisterPrintingSetupPages()
{
    settings::RegisterSetupForm(TfrmSetupReportsArchive::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupReportFileAndDir::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupReportDisclaimer::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupCustomThemeColor::ClassInfo());
}

} // namespace qarn::reports
