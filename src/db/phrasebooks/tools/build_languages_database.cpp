// Build step: makes the phrase-book database from the book texts in data/books
// (<language id>_<book type>.txt, UTF-8) so the program ships it ready to open.
#include "core/errors.h"
#include "db/db_connection.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/support_database_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace qarn::db;

namespace {

struct Language {
    int id;
    const char* name;
};
const Language kLanguages[] = {{16, "English"}, {13, "Spanish"}};

// Fills the new database; false after a message when a book file cannot be read.
bool fill(TDBConnection& conn, const QDir& books)
{
    TDBTransaction tx(conn, false);
    const char* ddl[] = {
        "create table Languages (ID integer not null primary key, Name varchar(60) character set UTF8 not null)",
        "create table Books (ID integer not null primary key, BookType varchar(60) character set UTF8 not null, "
        "Language integer not null references Languages(ID), Visible boolean default true not null, "
        "BookData blob sub_type text character set none)",
        "create generator GEN_BOOK_ID",
    };
    for (const char* sql : ddl)
        TDBStatement(conn, &tx, QString::fromLatin1(sql)).Execute();
    // The tables must exist before rows go in; the transaction starts again on the next use.
    tx.Commit();

    TDBStatement lang(conn, &tx, QStringLiteral("insert into Languages (ID, Name) values (:ID, :Name)"));
    for (const Language& l : kLanguages) {
        lang.ParamByName(QStringLiteral("ID")).SetAsInteger(l.id);
        lang.ParamByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(l.name));
        lang.Execute();
    }

    TDBStatement book(conn, &tx,
                      QStringLiteral("insert into Books (ID, BookType, Language, Visible, BookData)\n"
                                     "values (:ID, :BookType, :Language, true, :BookData)"));
    int nextId = 1;
    const QFileInfoList files = books.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString stem = file.completeBaseName();
        const int underscore = stem.indexOf(QLatin1Char('_'));
        bool ok = false;
        const int language = stem.left(underscore).toInt(&ok);
        if (underscore < 1 || !ok) {
            std::fprintf(stderr, "skipping %s: name must be <language>_<type>.txt\n", qPrintable(file.fileName()));
            continue;
        }
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.filePath()));
            return false;
        }
        QByteArray text = in.readAll();
        if (!text.startsWith("\xEF\xBB\xBF"))
            text.prepend("\xEF\xBB\xBF"); // the reader picks the encoding from the mark
        book.ParamByName(QStringLiteral("ID")).SetAsInteger(nextId++);
        book.ParamByName(QStringLiteral("BookType")).SetAsString(stem.mid(underscore + 1));
        book.ParamByName(QStringLiteral("Language")).SetAsInteger(language);
        book.ParamByName(QStringLiteral("BookData")).SetAsBytes(text);
        book.Execute();
    }
    tx.Commit();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output.fdb> <books folder>\n", argv[0]);
        return 2;
    }
    const QDir books(QString::fromLocal8Bit(argv[2]));
    return BuildSupportDatabaseFile(QString::fromLocal8Bit(argv[1]), [&](TDBConnection& conn) { return fill(conn, books); });
}
