// Class names as messages show them.
#include "core/exception_class_name.h"

#include "core/errors.h"
#include "support/qstring_printer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qarn::core;

// Messages name a class as it is written, never in the compiler's mangled form
// ("N4qarn4core10EQARNErrorE" showed in several messages).
TEST(ClassNames, MessagesShowReadableClassNames)
{
    EXPECT_EQ(ExceptionClassName(EDataRecordError(QStringLiteral("x"))), "EDataRecordError");
    EXPECT_EQ(ExceptionClassName(std::runtime_error("x")), "runtime_error");
    EXPECT_EQ(ClassNameOf(typeid(QStringList)), "QList<QString>");
}
