#include "reports/print/ui/print_files_dir.h"

#include "core/text_literal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace qarn::reports {

namespace {
using qarn::core::S;
} // namespace

TfrmPrintFilesDir::TfrmPrintFilesDir(QWidget* owner) : QDialog(owner)
{
    setObjectName(S("frmPrintFilesDir"));
    setWindowTitle(S("Print File Directory"));
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Select Output Directory"), this));
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(this);
    tree_->setObjectName(S("tvFolders"));
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        tree_->hideColumn(c);
    tree_->header()->hide();
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click selects the folder under the mouse, as a left click does.
    connect(tree_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = tree_->indexAt(pos);
        if (index.isValid())
            tree_->setCurrentIndex(index);
    });
    layout->addWidget(tree_, 1);

    typeRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(typeRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(S("File Type"), typeRow_));
    types_ = new QComboBox(typeRow_);
    types_->setObjectName(S("cbxFileType"));
    row->addWidget(types_, 1);
    layout->addWidget(typeRow_);
    typeRow_->hide();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(S("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setIcon(QIcon::fromTheme(S("dialog-ok")));
    QPushButton* cancel = buttons->addButton(S("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setIcon(QIcon::fromTheme(S("dialog-cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString TfrmPrintFilesDir::Directory() const
{
    const QModelIndex index = tree_->currentIndex();
    return index.isValid() ? QDir(model_->filePath(index)).absolutePath() : QString();
}

void TfrmPrintFilesDir::SetDirectory(const QString& path)
{
    const QModelIndex index = model_->index(QDir(path).absolutePath());
    if (!index.isValid())
        return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

void TfrmPrintFilesDir::SetFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList descriptions;
    // A description counts only when a bar follows it.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        descriptions << parts[i];
    descriptions.sort(Qt::CaseInsensitive);
    types_->clear();
    types_->addItems(descriptions);
    types_->setCurrentIndex(descriptions.isEmpty() ? -1 : 0);
}

int TfrmPrintFilesDir::FilterIndex() const { return types_->currentIndex(); }

void TfrmPrintFilesDir::SetFilterIndex(int index) { types_->setCurrentIndex(index); }

void TfrmPrintFilesDir::showEvent(QShowEvent* event)
{
    typeRow_->setVisible(IncludeFileTypes);
    layout()->activate();
    QDialog::showEvent(event);
}

} // namespace qarn::reports
