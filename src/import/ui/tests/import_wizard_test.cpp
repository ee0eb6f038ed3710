// The import wizard page by page: a file read and mapped, the employer file chosen (and the
// request to edit one), the preview's problems, the import itself, and the pages that keep the
// adviser until their input is usable.
#include "import/ui/import_wizard.h"

#include "import_db.h"
#include "testsupport/hostile_files.h"
#include "testsupport/keyboard_walk.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::import;
using namespace qarn::import::test;

namespace {

class ImportWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = OpenClientDatabase(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        employerID = AddEmployerFile(*db, "Acme Schools", 24);
        clientsBefore = QueryInt(*db, "select count(*) from ClientInfo");
    }
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    std::unique_ptr<db::TDBAccess> db;
    QTemporaryDir dir;
    int employerID = 0;
    int clientsBefore = 0;
};

TEST_F(ImportWizardTest, ASemicolonFileIsMappedPreviewedAndImported)
{
    const QString path = writeFile("staff.txt", "Emp ID;First;Last;Birth date;Salary\n"
                                                "A1;Ann;Lee;1970-02-28;48000\n"
                                                "A2;Bob;;1971-03-01;50000\n"
                                                "A3;Cy;Ode;1985-13-01;51000\n"
                                                "A4;Di;Eve;03/04/1990;52000\n");
    TfrmSMIImportEx wizard(*db, 1);
    wizard.SetFileName(path);
    EXPECT_EQ(wizard.DelimiterBox()->currentData().toString(), ";"); // guessed from the file
    ASSERT_TRUE(wizard.GoNext()) << wizard.PageMessage()->text().toStdString();
    EXPECT_EQ(wizard.CurrentPage(), TfrmSMIImportEx::pgColumns);
    EXPECT_EQ(wizard.Mapping().Column(ImportFieldIndex("AnnualPay")), 4);
    EXPECT_EQ(wizard.MappingGrid()->rowCount(), static_cast<int>(ImportFields().size()));

    ASSERT_TRUE(wizard.GoNext());
    wizard.SetEmployerID(employerID);
    ASSERT_TRUE(wizard.GoNext());
    EXPECT_EQ(wizard.CurrentPage(), TfrmSMIImportEx::pgPreview);
    EXPECT_EQ(wizard.Check().ValidCount(), 2);
    ASSERT_EQ(wizard.ProblemGrid()->rowCount(), 2);
    EXPECT_EQ(wizard.ProblemGrid()->item(0, 0)->text(), "3");
    EXPECT_EQ(wizard.ProblemGrid()->item(0, 2)->text(), "Last name is missing.");
    EXPECT_EQ(wizard.ProblemGrid()->item(1, 0)->text(), "4");

    wizard.RunImport();
    ASSERT_TRUE(wizard.Result().has_value());
    EXPECT_TRUE(wizard.Result()->Succeeded()) << wizard.Result()->FailReason.toStdString();
    EXPECT_EQ(wizard.Result()->Imported, 2);
    EXPECT_EQ(wizard.CancelButton()->text(), "&Close");
    EXPECT_EQ(QueryInt(*db, "select count(*) from ClientInfo") - clientsBefore, 2);
    EXPECT_DOUBLE_EQ(QueryText(*db, "select pc.Income from PaycheckInfo pc join PersonInfo p on p.Person_Id=pc.Person_Id "
                                    "join ClientInfo c on c.Client_Id=p.Client_Id where c.ImportID='A4'")
                         .toDouble(),
                     2166.67); // 52,000 over 24 paychecks, to the cent
}

// Columns without a heading or a value are not offered: a file with ten thousand empty columns
// (or a sheet with one cell far out) gives each field a short choice, not ten thousand entries.
TEST_F(ImportWizardTest, OnlyColumnsThatHoldSomethingAreOffered)
{
    const QByteArray empty(10000, ',');
    const QString path = writeFile("wide.csv", "First,Last" + empty + "\nAnn,Lee" + empty + "far\n");
    TfrmSMIImportEx wizard(*db, 1);
    wizard.SetFileName(path);
    wizard.DelimiterBox()->setCurrentIndex(wizard.DelimiterBox()->findData(","));
    ASSERT_TRUE(wizard.GoNext()) << wizard.PageMessage()->text().toStdString();
    auto* combo = qobject_cast<QComboBox*>(wizard.MappingGrid()->cellWidget(ImportFieldIndex("Email"), 2));
    ASSERT_NE(combo, nullptr);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    EXPECT_EQ(offered.join('|').toStdString(), "(not imported)|First|Last|Column 10002");
    combo->setCurrentIndex(3);
    EXPECT_EQ(wizard.Mapping().Column(ImportFieldIndex("Email")), 10001);
    EXPECT_EQ(wizard.MappingGrid()->item(ImportFieldIndex("Email"), 3)->text(), "far");
    EXPECT_EQ(qobject_cast<QComboBox*>(wizard.MappingGrid()->cellWidget(ImportFieldIndex("LastName"), 2))->currentText(), "Last");
}

// A file name typed into the box chooses the format by its extension, as one picked by Browse does.
TEST_F(ImportWizardTest, ATypedWorkbookNameChoosesTheWorkbookFormat)
{
    TfrmSMIImportEx wizard(*db, 1);
    auto* name = wizard.findChild<QLineEdit*>(QStringLiteral("edtFileName"));
    ASSERT_NE(name, nullptr);
    for (const auto& [file, format] :
         std::vector<std::pair<QString, int>>{{"staff.XLSX", TfrmSMIImportEx::fmtXlsx}, {"staff.csv", TfrmSMIImportEx::fmtDelimited}}) {
        name->setText(dir.filePath(file));
        emit name->editingFinished();
        EXPECT_EQ(wizard.FormatBox()->currentIndex(), format) << file.toStdString();
    }
}

TEST_F(ImportWizardTest, PagesKeepTheAdviserUntilTheirInputIsUsable)
{
    TfrmSMIImportEx wizard(*db, 1);
    EXPECT_FALSE(wizard.GoNext());
    EXPECT_EQ(wizard.PageMessage()->text(), "Choose the file to import.");
    wizard.SetFileName(dir.filePath("missing.csv"));
    EXPECT_FALSE(wizard.GoNext());
    EXPECT_TRUE(wizard.PageMessage()->text().contains("does not exist"));
    // A device, a pipe or a folder is said to be what it is (/dev/zero was "does not exist").
    for (const auto& f : testsupport::MakeHostileFiles(dir.path(), "staff.csv")) {
        wizard.SetFileName(f.path);
        EXPECT_EQ(wizard.PageMessage()->text(), "The file \"" + f.path + "\" is " + f.kind + ", not a file.");
        EXPECT_FALSE(wizard.GoNext());
        EXPECT_EQ(wizard.PageMessage()->text(), "The file \"" + f.path + "\" is " + f.kind + ", not a file.");
    }
    wizard.SetFileName(writeFile("empty.csv", "First,Last\n"));
    EXPECT_FALSE(wizard.GoNext());
    EXPECT_EQ(wizard.PageMessage()->text(), "The file holds no rows to import.");

    // Without a last-name column the columns page does not let go.
    wizard.SetFileName(writeFile("names.csv", "Given,Other\nAnn,Lee\n"));
    ASSERT_TRUE(wizard.GoNext());
    EXPECT_FALSE(wizard.GoNext());
    EXPECT_TRUE(wizard.PageMessage()->text().contains("first name"));
    auto* combo = qobject_cast<QComboBox*>(wizard.MappingGrid()->cellWidget(ImportFieldIndex("FirstName"), 2));
    combo->setCurrentIndex(1);
    qobject_cast<QComboBox*>(wizard.MappingGrid()->cellWidget(ImportFieldIndex("LastName"), 2))->setCurrentIndex(2);
    EXPECT_EQ(wizard.MappingGrid()->item(ImportFieldIndex("LastName"), 3)->text(), "Lee");

    // The employer page hands its employer file to the owner's editor and reads the list again.
    int asked = -1;
    wizard.OnEditEmployerFile = [&](int id) {
        asked = id;
        AddEmployerFile(*db, "Made in the editor", 12);
    };
    EXPECT_TRUE(wizard.GoNext());
    wizard.SetEmployerID(employerID);
    QPushButton* edit = nullptr;
    for (QPushButton* b : wizard.findChildren<QPushButton*>())
        if (b->text() == "&Edit Employer File...")
            edit = b;
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisibleTo(&wizard));
    edit->click();
    EXPECT_EQ(asked, employerID);
    EXPECT_EQ(wizard.EmployerID(), employerID);
    const QComboBox* employers = nullptr;
    for (QComboBox* c : wizard.findChildren<QComboBox*>())
        if (c->findText("Made in the editor (12 paychecks a year)") >= 0)
            employers = c;
    EXPECT_NE(employers, nullptr);
}

// A Latin-1 file read as UTF-8 stored "Jos\uFFFD" without a word; now the wizard names the line
// and takes the adviser to the encoding, and a UTF-16 file with its mark reads as written.
TEST_F(ImportWizardTest, TextInAnotherEncodingIsNamedAndTheEncodingOffered)
{
    const QString latin1 = writeFile("latin1.csv", "First,Last,Emp ID\r\nAnn,Lee,L1\r\nJos\xE9,M\xFCller,L2\r\n");
    TfrmSMIImportEx wizard(*db, 1);
    wizard.SetFileName(latin1);
    EXPECT_TRUE(wizard.PageMessage()->text().startsWith("Line 3 of \"" + latin1 + "\" is not UTF-8 text."))
        << wizard.PageMessage()->text().toStdString();
    EXPECT_FALSE(wizard.GoNext());
    EXPECT_EQ(wizard.CurrentPage(), TfrmSMIImportEx::pgSource);
    EXPECT_TRUE(wizard.PageMessage()->text().contains("under Encoding")) << wizard.PageMessage()->text().toStdString();
    EXPECT_EQ(wizard.focusWidget(), wizard.EncodingBox());
    EXPECT_TRUE(wizard.Table().Rows.empty());
    wizard.EncodingBox()->setCurrentIndex(wizard.EncodingBox()->findText("Windows (1252)"));
    ASSERT_TRUE(wizard.GoNext()) << wizard.PageMessage()->text().toStdString();
    EXPECT_EQ(wizard.Table().Rows[1].Values(), (QStringList{QString::fromUtf8("José"), QString::fromUtf8("Müller"), "L2"}));

    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QString::fromUtf8("First,Last,Emp ID\nZoë,Ødegård,U1\n"))
        utf16.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    TfrmSMIImportEx second(*db, 1);
    second.SetFileName(writeFile("utf16.csv", utf16));
    ASSERT_TRUE(second.GoNext()) << second.PageMessage()->text().toStdString();
    ASSERT_TRUE(second.GoNext());
    second.SetEmployerID(employerID);
    ASSERT_TRUE(second.GoNext());
    second.RunImport();
    ASSERT_TRUE(second.Result() && second.Result()->Succeeded());
    EXPECT_EQ(QueryText(*db, "select FirstName || ' ' || LastName from ClientInfo where ImportID='U1'"), QString::fromUtf8("Zoë Ødegård"));
}

TEST_F(ImportWizardTest, FixedWidthFilesUseTheFieldsGiven)
{
    const QString path = writeFile("fixed.prn", "LEE       ANN       \nRAY       BOB       \n");
    TfrmSMIImportEx wizard(*db, 1);
    wizard.SetFileName(path);
    wizard.FormatBox()->setCurrentIndex(TfrmSMIImportEx::fmtFixedWidth);
    QTableWidget* fields = wizard.FixedFields();
    fields->setRowCount(2);
    const char* specs[2][3] = {{"Last name", "1", "10"}, {"First name", "11", "10"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            fields->setItem(r, c, new QTableWidgetItem(specs[r][c]));
    ASSERT_TRUE(wizard.GoNext()) << wizard.PageMessage()->text().toStdString();
    EXPECT_EQ(wizard.Table().Rows.size(), 2u);
    EXPECT_EQ(wizard.Mapping().Column(ImportFieldIndex("FirstName")), 1);
    EXPECT_TRUE(wizard.Mapping().Problems().isEmpty());
}

} // namespace

// Tab goes through every field of each page of the wizard in the order they show.
TEST_F(ImportWizardTest, TabGoesThroughEveryPageInOrder)
{
    TfrmSMIImportEx wizard(*db, 1);
    wizard.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&wizard), "") << "file page";
    wizard.SetFileName(writeFile("names.csv", "First,Last\nAnn,Lee\n"));
    for (const char* page : {"columns page", "employer page", "preview page"}) {
        ASSERT_TRUE(wizard.GoNext()) << page << ": " << wizard.PageMessage()->text().toStdString();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(&wizard), "") << page;
        if (std::string(page) == "employer page")
            wizard.SetEmployerID(employerID);
        // A caption's "&" marks its key, on a label that has a field to take the focus.
        for (const QLabel* label : wizard.findChildren<QLabel*>())
            if (label->isVisible() && label->textFormat() != Qt::RichText && label->text().contains(QLatin1Char('&')))
                EXPECT_NE(label->buddy(), nullptr) << page << ": \"" << label->text().toStdString() << "\" shows its \"&\"";
    }
}
