// The setup page "72(t)".
#include "calculators/t72/ui/t72_setup_page.h"

#include "calculators/t72/seventy2t_setup.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/program_folders.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::calculators::t72 {

Tfrm72tSetup::Tfrm72tSetup(QWidget* owner) : TfrmSetupBase(owner)
{
    setWindowTitle(QStringLiteral("72(t)"));
    auto* layout = new QVBoxLayout(this);
    FShowCalcExplain = new QCheckBox(QStringLiteral("Include Description of Calculation Methods in Report"));
    layout->addWidget(FShowCalcExplain);
    FUseRateFloor = new QCheckBox(
        QStringLiteral("Get Current Rate uses at least 5% (IRS Notice 2022-6: the greater of 5% and 120% of the federal mid-term rate)"));
    layout->addWidget(FUseRateFloor);

    auto* rates = new QGroupBox(QStringLiteral("Federal Rate Table"));
    auto* rl = new QVBoxLayout(rates);
    FTable = new QLabel;
    FTable->setWordWrap(true);
    rl->addWidget(FTable);
    auto* help = new QLabel(
        QStringLiteral("A newer rate file is a plain text file with one line per month: the year, the month and 120% of the federal "
                       "mid-term rate in percent (for example \"2025 3 5.36\" for March 2025). Its months replace those of the table."));
    help->setWordWrap(true);
    rl->addWidget(help);
    FLoadRates = new QPushButton(QStringLiteral("Load Rate File..."));
    rl->addWidget(FLoadRates, 0, Qt::AlignLeft);
    layout->addWidget(rates);
    layout->addStretch(1);
    connect(FLoadRates, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Load Rate File"), core::GetProgramDataDir(),
                                                          QStringLiteral("Rate files (*.txt);;All files (*)"));
        if (!file.isEmpty())
            LoadRateFile(file);
    });
    showTable();
}

QString Tfrm72tSetup::TableText() const { return FTable->text(); }

void Tfrm72tSetup::showTable()
{
    const T72Rates& r = Seventy2tSetup().Rates;
    if (r.Count() == 0) {
        FTable->setText(QStringLiteral("The rate table is empty."));
        return;
    }
    DateTime first = r[0].Date, last = r[0].Date;
    for (int i = 1; i < r.Count(); ++i) {
        first = std::min(first, r[i].Date);
        last = std::max(last, r[i].Date);
    }
    FTable->setText(
        QStringLiteral("The rate table holds %1 months between %2 and %3.")
            .arg(r.Count())
            .arg(core::FormatDateTime(QStringLiteral("mmmm yyyy"), first), core::FormatDateTime(QStringLiteral("mmmm yyyy"), last)));
}

bool Tfrm72tSetup::LoadRateFile(const QString& aFileName)
{
    try {
        const int months = t72::LoadRateFile(aFileName, Seventy2tSetup().Rates);
        showTable();
        QMessageBox::information(this, QStringLiteral("Rate File Loaded"),
                                 QStringLiteral("%1 months were loaded. %2").arg(months).arg(FTable->text()));
        return true;
    } catch (const core::EQARNError& e) {
        QMessageBox::critical(this, QStringLiteral("Rate File Error"), e.message());
        return false;
    }
}

void Tfrm72tSetup::LoadSettings()
{
    FShowCalcExplain->setChecked(Seventy2tSetup().ShowCalcExplainInReport);
    FUseRateFloor->setChecked(Seventy2tSetup().UseRateFloor);
    showTable();
}

void Tfrm72tSetup::SaveSettings()
{
    Seventy2tSetup().ShowCalcExplainInReport = FShowCalcExplain->isChecked();
    Seventy2tSetup().UseRateFloor = FUseRateFloor->isChecked();
}

} // namespace qarn::calculators::t72
