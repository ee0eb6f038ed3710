// Where the adviser reaches the maker: the web site (its training pages lie under it) and the
// support e-mail address, from section [Support] of the program's INI file (keys WebSite and
// EMail). No address is built in; without one the links are offered disabled.
#pragma once

#include <QString>
#include <QUrl>

namespace qarn::core {
class MemIni;
}

namespace qarn::shell {

struct TSupportLinks {
    QString WebSite;
    QString EMail;

    static TSupportLinks Load(const core::MemIni& aINIFile);
    // From the program's INI file.
    static TSupportLinks Program();
    // The site's page at the path ("/support/training-schedule/"); empty without a site.
    QUrl Page(const QString& aPath) const;
    // A new mail to the support address; empty without one.
    QUrl Mail() const;
};

} // namespace qarn::shell
