// The client word lists and the store's access to their shared, loaded instances.
#include "clients/client_word_lists.h"

#include "clients/client_data_store.h"
#include "db/stored/word_list_classes.h"

namespace qarn::clients {

void RegisterClientWordLists()
{
    static const bool registered = [] {
        db::stored::RegisterWordListClasses({&db::stored::WordsClassOf<TNoteTypes>(), &db::stored::WordsClassOf<TStatusTypes>(),
                                             &db::stored::WordsClassOf<TKeywordTypes>(), &db::stored::WordsClassOf<TContactTypes>()});
        return true;
    }();
    (void)registered;
}

db::stored::TBaseWords* TdmMaster::GetWordList(const QString& aValue) const
{
    // The lists must be known before the first one is asked for, whoever asks first.
    RegisterClientWordLists();
    return db::stored::WordTypesMgr().GetWordList(aValue);
}

} // namespace qarn::clients
