// Firebird OO API access and the status-to-exception bridge.
#include "db/fb_api.h"

#include "core/column_text.h"
#include "db/embedded/engine_file_problems.h"
#include "db/embedded/engine_folders.h"

#include <QStringDecoder>

#include <algorithm>

namespace qarn::db {

bool EDBServerError::hasCode(std::intptr_t code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

EDBTextTooLong::EDBTextTooLong(const QString& field, int maxBytes, int bytes, int paramIndex, std::vector<std::intptr_t> gdsCodes)
    : EDBServerError(core::TextTooLongText(field, maxBytes, bytes), std::move(gdsCodes)), field_(field), maxBytes_(maxBytes), bytes_(bytes),
      paramIndex_(paramIndex)
{}

namespace fb {

using namespace Firebird;

IMaster* master() { return EngineMaster(); }

IUtil* util()
{
    static IUtil* u = master()->getUtilInterface();
    return u;
}

IProvider* provider()
{
    static IProvider* p = master()->getDispatcher();
    return p;
}

QString statusText(const IStatus* status)
{
    char buffer[2048];
    util()->formatStatus(buffer, sizeof buffer, const_cast<IStatus*>(status));
    return QString::fromUtf8(buffer).trimmed();
}

void check(IStatus* status)
{
    if (!(status->getState() & IStatus::STATE_ERRORS))
        return;
    std::vector<std::intptr_t> codes;
    const intptr_t* v = status->getErrors();
    // The vector is a series of (argument type, value) pairs; gds codes follow isc_arg_gds.
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds)
            codes.push_back(v[1]);
        if (kind == isc_arg_cstring)
            v += 3;
        else
            v += 2;
    }
    const QString text = statusText(status);
    const QString own = EngineFileProblemText(status->getErrors());
    status->init();
    if (!own.isEmpty())
        throw EDBFileProblem(WithEngineWords(own, text), std::move(codes));
    throw EDBServerError(text, std::move(codes));
}

QString fromDb(const char* data, unsigned length)
{
    // Bytes that are no UTF-8 are read as Latin-1; a text that holds U+FFFD itself is UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(data, static_cast<qsizetype>(length)));
    if (utf8.hasError())
        return QString::fromLatin1(data, static_cast<int>(length));
    return text;
}

IXpbBuilder* buildDpb(const AttachOptions& options, bool forCreate)
{
    Status st;
    IXpbBuilder* dpb = util()->getXpbBuilder(st.get(), IXpbBuilder::DPB, nullptr, 0);
    st.check();
    auto add = [&](unsigned char tag, const QString& value) {
        if (!value.isEmpty()) {
            dpb->insertString(st.get(), tag, value.toUtf8().constData());
            st.check();
        }
    };
    add(isc_dpb_user_name, options.user);
    add(isc_dpb_password, options.password);
    add(isc_dpb_sql_role_name, options.role);
    add(isc_dpb_config, options.config);
    add(isc_dpb_lc_ctype, options.charset.isEmpty() ? QStringLiteral("NONE") : options.charset);
    if (options.connectTimeout > 0) {
        // The engine's own limit on a server that takes the connection but never answers.
        dpb->insertInt(st.get(), isc_dpb_connect_timeout, options.connectTimeout);
        st.check();
    }
    if (options.forcedWrites >= 0) {
        dpb->insertInt(st.get(), isc_dpb_force_write, options.forcedWrites);
        st.check();
    }
    if (forCreate) {
        dpb->insertInt(st.get(), isc_dpb_sql_dialect, options.sqlDialect);
        st.check();
        if (options.pageSize > 0) {
            dpb->insertInt(st.get(), isc_dpb_page_size, options.pageSize);
            st.check();
        }
        add(isc_dpb_set_db_charset, options.defaultCharset);
    }
    return dpb;
}

} // namespace fb
} // namespace qarn::db
