// The adviser's customizations of a defined-benefit account as lines of text saved with the
// client: the active option, each customized option's values and the survivor amounts.
#include "engine/pension/db_account.h"

namespace qarn::engine {

using namespace plans;

void TDBAccount::SaveCustomValuesToStream(QByteArray& aStream)
{
    TPensionAccount::SaveCustomValuesToStream(aStream);
    core::StringList lines;
    lines.Add(QStringLiteral("VERSION=1"));
    lines.Add(QStringLiteral("ActiveOptionID=%1").arg(ActiveOptionID()));
    auto two = [](double v) { return QString::number(v, 'f', 2); };
    if (OptionsCustomized()) {
        for (int i = 0; i < options_->Count(); ++i)
            if (options_->Items(i)->Customized())
                lines.Add(options_->Items(i)->CustomValuesLine());
    } else {
        for (int i = 0; i < options_->Count(); ++i) {
            auto* o = dynamic_cast<TDBActOption*>(options_->Items(i));
            if (!o)
                continue;
            if (o->planOption()->EditSpouseDollar && !o->CalcSpouseDollar())
                lines.Add(QStringLiteral("OPTION_%1_SPOUSE_DOLLAR=%2").arg(o->OptionID()).arg(two(o->SpouseValue().toDouble())));
            if (o->planOption()->EditSpousePercent && !o->CalcSpousePercent())
                lines.Add(QStringLiteral("OPTION_%1_SPOUSE_PERCENT=%2").arg(o->OptionID()).arg(two(o->SpousePercent())));
        }
    }
    aStream = lines.Text().toUtf8();
}

void TDBAccount::LoadCustomValuesFromStream(const QByteArray& aStream)
{
    TPensionAccount::LoadCustomValuesFromStream(aStream);
    if (aStream.isEmpty())
        return;
    loading_ = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{loading_};
    core::StringList lines;
    lines.SetText(QString::fromUtf8(aStream));
    bool ok = false;
    int version = lines.Values(QStringLiteral("VERSION")).toInt(&ok);
    if (!ok)
        version = 0;
    int active = lines.Values(QStringLiteral("ActiveOptionID")).toInt(&ok);
    if (!ok)
        active = -1;
    if (active >= 0)
        SetActiveOptionID(active);
    for (int i = 0; i < options_->Count(); ++i)
        options_->Items(i)->LoadCustomValues(lines, version);
    for (int i = 0; i < options_->Count(); ++i) {
        auto* o = dynamic_cast<TDBActOption*>(options_->Items(i));
        if (!o)
            continue;
        QString message;
        const QString pct = lines.Values(QStringLiteral("OPTION_%1_SPOUSE_PERCENT").arg(o->OptionID()));
        if (o->planOption()->EditSpousePercent && !pct.isEmpty()) {
            const double v = pct.toDouble(&ok);
            if (ok && v > -1)
                o->SetSpousePercent(v, message);
        }
        const QString dollar = lines.Values(QStringLiteral("OPTION_%1_SPOUSE_DOLLAR").arg(o->OptionID()));
        if (o->planOption()->EditSpouseDollar && !dollar.isEmpty()) {
            const double v = dollar.toDouble(&ok);
            if (ok && v > -1)
                o->SetSpouseDollar(Money::fromDouble(v), message);
        }
    }
}

} // namespace qarn::engine
