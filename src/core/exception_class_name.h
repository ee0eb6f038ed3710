// The class name of an exception as a message may show it: unqualified and readable
// ("EZipArchiveError"), never the compiler's mangled form.
#pragma once

#include <QString>

#include <exception>
#include <typeinfo>

namespace qarn::core {

QString ExceptionClassName(const std::exception& e);
// The same for any class, as typeid gives it.
QString ClassNameOf(const std::type_info& aType);

} // namespace qarn::core
