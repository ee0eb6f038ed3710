// The client word lists: note types, client status, keywords and contact types, each a small
// (id, word) table the adviser maintains. Registered in this order so that the word-list page
// lists them so.
#pragma once

#include "db/stored/base_words.h"

namespace qarn::clients {

class TNoteTypes : public db::stored::TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Note Types"); }
    QString FieldPrefix() const override { return QStringLiteral("NoteType"); }
    QString TableName() const override { return QStringLiteral("NoteTypes"); }
    QString Description() const override { return ClassDescription(); }
};

class TStatusTypes : public db::stored::TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Status Type"); }
    QString FieldPrefix() const override { return QStringLiteral("StatusType"); }
    QString TableName() const override { return QStringLiteral("StatusTypes"); }
    QString Description() const override { return ClassDescription(); }
};

class TKeywordTypes : public db::stored::TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Keywords"); }
    QString FieldPrefix() const override { return QStringLiteral("KeywordType"); }
    QString TableName() const override { return QStringLiteral("KeywordTypes"); }
    QString Description() const override { return ClassDescription(); }
};

class TContactTypes : public db::stored::TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Contact Types"); }
    QString FieldPrefix() const override { return QStringLiteral("ContactType"); }
    QString TableName() const override { return QStringLiteral("ContactTypes"); }
    QString Description() const override { return ClassDescription(); }
};

// Registers the four lists with the word-list class registry; later calls do nothing.
void RegisterClientWordLists();

} // namespace qarn::clients
