// The report-language function registry: functions the program adds to the language templates
// call, registered by name at start-up and removed at exit. Parameters are read by position and
// a function's result goes into the position after its last parameter.
#pragma once

#include "core/variant.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace qarn::report {

class DataPipeline;
class Report;
class ReportBand;
class ReportComponent;
struct ReportFont;

// A value or a report object handed to a function.
class ReportValue {
public:
    ReportValue() = default;
    ReportValue(core::Variant v) : value_(std::move(v)) {}
    template <typename T> ReportValue(T* object) : value_(object) {}

    const core::Variant& value() const;
    template <typename T> T* as() const
    {
        const auto* p = std::get_if<T*>(&value_);
        return p ? *p : nullptr;
    }
    bool isObject() const { return value_.index() != 0; }

private:
    std::variant<core::Variant, Report*, ReportBand*, ReportComponent*, DataPipeline*, ReportFont*> value_;
};

using ReportParams = std::vector<ReportValue>;

class ReportFunction {
public:
    virtual ~ReportFunction() = default;
    virtual QString Category() const = 0;
    virtual QString GetSignature() const = 0;
    virtual bool IsFunction() const { return true; }
    // Reads the parameters from position 0; a function stores its result after the last one.
    virtual void ExecuteFunction(ReportParams& aParams) = 0;
};

class ReportFunctionRegistry {
public:
    static ReportFunctionRegistry& global();
    void Register(const QString& name, std::unique_ptr<ReportFunction> function);
    void Unregister(const QString& name);
    ReportFunction* Find(const QString& name) const;
    QStringList Names() const;
    // Runs a registered function; the result, or an empty value for procedures. Throws
    // EReportError for an unknown name.
    ReportValue Call(const QString& name, ReportParams params) const;

private:
    std::map<QString, std::unique_ptr<ReportFunction>> functions_; // lower-case names
    std::map<QString, QString> spelling_;
};

} // namespace qarn::report
