// Phrase books: the book text format, language and book look-up, the computed books, and the
// shipped database read through the engine.
#include "core/date_time.h"
#include "core/errors.h"
#include "core/program_folders.h"
#include "db/db_connection.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/phrasebooks/book_text.h"
#include "db/phrasebooks/languages_database.h"
#include "db/phrasebooks/multilingual.h"
#include "settings/ini_file_config.h"
#include "settings/tests/support/settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::db;

TEST(BookText, LinesKeysAndValues)
{
    const auto phrases = ParseBookText(
        "Plain|Value\r\nBars||Doubled\r\nThree|Fields|Ignored\r\n\"Quoted|Key\"|v \"x\"\r\nSpaced Key|two words\r\n");
    EXPECT_EQ(phrases.value("Plain"), "Value");
    EXPECT_EQ(phrases.value("Bars"), "Doubled");
    EXPECT_EQ(phrases.value("Three"), "Fields");
    EXPECT_EQ(phrases.value("Quoted|Key"), "v \"x\"");
    EXPECT_EQ(phrases.value("Spaced Key"), "two words");
    EXPECT_FALSE(phrases.contains("plain")) << "keys are case-sensitive";
    EXPECT_THROW(ParseBookText("OnlyKey\r\n"), qarn::core::EQARNError);
    EXPECT_THROW(ParseBookText("K|1\r\nK|2\r\n"), qarn::core::EQARNError);
    EXPECT_EQ(ParseBookText("\xEF\xBB\xBF"
                            "Año|a\xC3\xB1o")
                  .value(QString::fromUtf8("Año")),
              QString::fromUtf8("año"));
}

namespace {

// Languages and books kept in memory, with a count of the texts read.
class MemorySource : public TPhraseBookSource {
public:
    void GetLanguages(TLanguageList& list) override
    {
        list.Clear();
        list.Add(16, "English");
        list.Add(13, "Spanish");
    }
    void GetBooks(TBooks& books, bool loadInvisible) override
    {
        books.Clear();
        books.Add(1, "General", true, 16);
        books.Add(2, "General", true, 13);
        if (loadInvisible)
            books.Add(3, "Hidden", false, 16);
        books.Add(4, "Twice", true, 16);
        books.Add(5, "Twice", true, 16);
    }
    bool LoadBookData(TBook& book) override
    {
        ++loads;
        const QByteArray text = book.ID() == 1   ? "Hello|Hello\r\nOnlyEnglish|yes"
                                : book.ID() == 2 ? "Hello|Hola"
                                : book.ID() == 5 ? "Who|second"
                                                 : "Who|first";
        book.SetLoaded(ParseBookText(text));
        return true;
    }
    int loads = 0;
};

} // namespace

TEST(Multilingual, ActiveLanguageAndNoFallback)
{
    MemorySource source;
    TMultilingual m(source);
    EXPECT_EQ(m.ActiveLanguage(), 16);
    EXPECT_EQ(m.GetValueInBook("general", "Hello"), "Hello");
    EXPECT_EQ(m.GetValueInBook("General", "Hello"), "Hello");
    EXPECT_EQ(source.loads, 1) << "a book's text is read once";
    m.SetActiveLanguage(13);
    EXPECT_EQ(m.GetValueInBook("General", "Hello"), "Hola");
    EXPECT_EQ(m.GetValueInBook("General", "OnlyEnglish"), "") << "no fall-back to the default language";
    m.SetActiveLanguage(16);
    EXPECT_EQ(m.GetValueInBook("Hidden", "x"), "");
    EXPECT_EQ(&m.GetBook("Hidden"), &m.GetBook("NoSuchBook")) << "invisible books are not loaded: the blank book answers";
    EXPECT_EQ(m.GetValueInBook("Twice", "Who"), "second") << "the book read last wins";
    m.SetActiveLanguage(99);
    EXPECT_EQ(m.GetValueInBook("General", "Hello"), "");
    EXPECT_EQ(m.Languages().GetLanguageID("SPANISH"), 13);
    EXPECT_EQ(m.Languages().GetLanguageID("Klingon"), -1);
    EXPECT_EQ(m.GetLanguageName(42), "");
}

TEST(Multilingual, ComputedBooks)
{
    MemorySource source;
    TMultilingual m(source);
    m.SetActiveLanguage(13);
    auto* dates = m.GetCustomBookAs<TDateBook>("dates");
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->GetLongDate(qarn::core::EncodeDate(2026, 1, 5)), "5 de enero de 2026");
    EXPECT_EQ(dates->GetDayMonth(qarn::core::EncodeDate(1970, 9, 30)), "30 de septiembre");
    EXPECT_EQ(dates->GetMonthName(qarn::core::EncodeDate(1970, 12, 1)), "Diciembre");
    auto* years = m.GetCustomBookAs<TYearsDescripBook>("YearsDescrip");
    ASSERT_NE(years, nullptr);
    struct Case {
        double years;
        const char* spanish;
    } cases[] = {
        {2.5, "2 años y 6 meses"},    {1.1, "1 año y 1 mes"},    {0.5, "0 año y 6 meses"}, {1.5, "1 año y 6 meses"},
        {2.999, "2 años y 11 meses"}, {0.25, "0 año y 3 meses"}, {1.0833, "1 año"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(years->GetYearsDescrip(c.years), QString::fromUtf8(c.spanish)) << c.years;
    m.SetActiveLanguage(16);
    EXPECT_EQ(m.GetCustomBookAs<TDateBook>("Dates")->GetLongDate(qarn::core::EncodeDate(2026, 12, 14)), "December 14, 2026");
    EXPECT_EQ(m.GetCustomBookAs<TDateBook>("Dates")->GetDayMonth(qarn::core::EncodeDate(1970, 9, 30)), "September 30");
    EXPECT_EQ(m.GetCustomBookAs<TDateBook>("Dates")->GetMonthName(qarn::core::EncodeDate(1970, 12, 1)), "December");
    EXPECT_EQ(m.GetCustomBookAs<TYearsDescripBook>("YearsDescrip")->GetYearsDescrip(5.25), "5 Years, 3 Months");
    EXPECT_EQ(m.GetCustomBook("NoSuchBook"), nullptr);
}

TEST(LanguagesDatabase, ShippedBooksInBothLanguages)
{
    QTemporaryDir dir;
    const QString installed = InstallLanguagesDatabase(dir.path());
    EXPECT_TRUE(QFile::exists(installed));
    TdmLanguages db;
    qarn::settings::ConnectionParams params;
    params.databasePath = installed;
    db.SetConnection(params);
    TMultilingual m(db);
    EXPECT_EQ(m.GetLanguageName(16), "English");
    EXPECT_EQ(m.GetLanguageName(13), "Spanish");
    EXPECT_EQ(m.GetValueInBook("General", "PreparedFor"), "Prepared for");
    m.SetActiveLanguage(13);
    EXPECT_EQ(m.GetValueInBook("General", "Page"), QString::fromUtf8("Página"));
    EXPECT_EQ(m.GetValueInBook("General", "NoSuchKey"), "");
    QStringList languages = m.Books().GetLanguagesForBookType("General");
    languages.sort();
    EXPECT_EQ(languages, QStringList({"English", "Spanish"}));
}

TEST(LanguagesDatabase, MissingFileIsAClearError)
{
    QTemporaryDir dir;
    TdmLanguages db;
    qarn::settings::ConnectionParams params;
    params.databasePath = dir.filePath("absent.FDB");
    db.SetConnection(params);
    TLanguageList list;
    EXPECT_THROW(db.GetLanguages(list), qarn::core::EQARNError);
}

// Rows added to a copy of the shipped database: an invisible book, and a book text in the
// Windows code page (no byte-order mark) that must reach the parser byte for byte.
TEST(LanguagesDatabase, InvisibleBooksCodePageTextsAndMissingRows)
{
    QTemporaryDir dir;
    const QString installed = InstallLanguagesDatabase(dir.path());
    {
        TDBConnection conn;
        conn.DatabaseName = installed;
        conn.Options.user = "SYSDBA";
        conn.Options.charset = "UTF8";
        conn.Connect();
        TDBTransaction tx(conn);
        TDBStatement ins(conn, &tx,
                         "insert into Books (ID, BookType, Language, Visible, BookData)\n"
                         "values (:ID, :BookType, 16, :Visible, :BookData)");
        const struct {
            int id;
            const char* type;
            bool visible;
            QByteArray text;
        } rows[] = {
            {100, "Hidden", false, "Secret|yes"},
            {101, "CodePage", true,
             "A\xF1o|ma\xF1"
             "ana"},
        };
        for (const auto& row : rows) {
            ins.ParamByName("ID").SetAsInteger(row.id);
            ins.ParamByName("BookType").SetAsString(row.type);
            ins.ParamByName("Visible").SetVariant(qarn::core::Variant(row.visible));
            ins.ParamByName("BookData").SetAsBytes(row.text);
            ins.Execute();
        }
        tx.Commit();
    }
    TdmLanguages db;
    qarn::settings::ConnectionParams params;
    params.databasePath = installed;
    db.SetConnection(params);

    TMultilingual m(db);
    EXPECT_EQ(m.Books().GetBookID("Hidden", "English"), -1) << "only visible books are listed";
    EXPECT_EQ(m.GetValueInBook("CodePage", QString::fromUtf8("Año")), QString::fromUtf8("mañana"));

    db.OpenConnection(true);
    TLanguageList languages;
    db.GetLanguages(languages);
    TBooks all(&languages);
    db.GetBooks(all, true);
    ASSERT_NE(all.GetBook("Hidden", "English"), nullptr);
    EXPECT_FALSE(all.GetBook("Hidden", "English")->Visible());

    TBook gone(999, "General", true, 16);
    EXPECT_FALSE(db.LoadBookData(gone)) << "a book whose row is gone";
    EXPECT_FALSE(gone.DataLoaded());
}

namespace {

// The program's phrase books come from the support folder's file, or in debug mode from the
// custom languages connection of the local settings.
class LanguagesFromSettings : public qarn::settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        InstallLanguagesDatabase(qarn::core::GetProgramDataDir());
        const QString folder = tmp.filePath("custom");
        QDir().mkpath(folder);
        custom = QDir(folder).filePath("Languages-Custom.FDB");
        ASSERT_TRUE(QFile::copy(qarn::core::GetProgramDataDir() + LanguagesDatabaseFileName, custom));
        TDBConnection conn;
        conn.DatabaseName = custom;
        // Its owner: an ordinary user's own name may only read it.
        conn.Options.user = "SYSDBA";
        conn.Options.charset = "UTF8";
        conn.Connect();
        TDBTransaction tx(conn);
        TDBStatement(conn, &tx, "insert into Languages (ID, Name) values (99, 'Custom Only')").Execute();
        tx.Commit();
    }
    QString custom;
};

TEST_F(LanguagesFromSettings, CustomConnectionInDebugModeAndTheDefaultOtherwise)
{
    const struct {
        const char* name;
        QStringList switches;
        bool use;
        bool withPath;
        bool custom;
    } cases[] = {
        {"outside debug mode", {}, true, true, false},
        {"in debug mode", {"/debug"}, true, true, true},
        {"ticked without a database", {"/debug"}, true, false, false},
    };
    for (const auto& c : cases) {
        qarn::core::SetCmdLineParams(c.switches);
        qarn::settings::TINIFileConfig config;
        config.ConnSettings().DBLocal().SetLanguages({c.use, QString(), c.withPath ? custom : QString(), "SYSDBA", QString()});
        TdmLanguages db;
        db.UseConnectionSettings(config);
        TLanguageList list;
        db.GetLanguages(list);
        EXPECT_EQ(list.GetLanguageName(99) == "Custom Only", c.custom) << c.name;
        EXPECT_EQ(list.GetLanguageName(16), "English") << c.name;
    }

    qarn::core::SetCmdLineParams({"/debug"});
    qarn::settings::TINIFileConfig config;
    {
        // Books read before the settings changed are read again from the new database.
        TdmLanguages db;
        EXPECT_TRUE(db.UseConnectionSettings(config));
        TMultilingual m(db);
        EXPECT_EQ(m.GetLanguageName(99), "");
        config.ConnSettings().DBLocal().SetLanguages({true, QString(), custom, "SYSDBA", QString()});
        EXPECT_TRUE(db.UseConnectionSettings(config));
        EXPECT_FALSE(db.UseConnectionSettings(config)) << "the same database again";
        m.Reload();
        EXPECT_EQ(m.GetLanguageName(99), "Custom Only");
        EXPECT_EQ(m.GetValueInBook("General", "PreparedFor"), "Prepared for");
    }
    const QString missing = tmp.filePath("nowhere/LKPLanguages.FDB");
    config.ConnSettings().DBLocal().SetLanguages({true, QString(), missing, "SYSDBA", "pw-never-shown"});
    TdmLanguages db;
    db.UseConnectionSettings(config);
    TLanguageList list;
    try {
        db.GetLanguages(list);
        FAIL() << "a missing custom database must raise";
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_TRUE(e.message().startsWith(QString("Unable to open the custom languages database connection (%1): ").arg(missing)))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("pw-never-shown"));
    }
}

} // namespace
