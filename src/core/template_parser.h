// A small template language for texts with variables: {!Var:format} prints a variable,
// {<Var,arg|text} and the other comparisons print text conditionally, {+Var,value} and {-Var}
// set and remove variables. "~" with two hexadecimal digits escapes a character.
#pragma once

#include "core/errors.h"
#include "core/variable_service.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qarn::core {

enum class TOperation {
    opUnknown,
    opVariable,
    opLess,
    opLessEq,
    opGreater,
    opGreaterEq,
    opBetween,
    opBetweenx,
    opEqual,
    opNEqual,
    opAssign,
    opRemove
};

struct TOperationInfo {
    const char* Keyword;
    const char* Name;
    const char* Description;
    int ArgCount;
    bool HasText;
};
const TOperationInfo& OperationInfo(TOperation op);

struct TStatement {
    TOperation Op = TOperation::opUnknown;
    QString Variable;
    QString Format;
    QStringList Args;
    QString Text;
};

using TErrorNotify = std::function<void(const QString& aMessage)>;

// Statements nest at most this deep; a deeper one is reported as an error and left out.
inline constexpr int MaxTemplateNesting = 256;

class TParser {
public:
    // Takes the service and owns it.
    explicit TParser(std::unique_ptr<TVariableService> aService = std::make_unique<TVariableService>());
    ~TParser();
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    TVariableService& VariableService() const { return *FVariableService; }
    // Throws EQARNError for a null service; an owned previous service is freed.
    void SetVariableService(TVariableService* aService, bool aOwns);
    bool OwnsVariableService() const { return FOwnsVariableService; }
    void SetOwnsVariableService(bool aValue) { FOwnsVariableService = aValue; }
    // Both receive every error text (the event first); expansion goes on after an error.
    void SetOnError(TErrorNotify aEvent) { FOnErrorEvent = std::move(aEvent); }
    void SetErrorHandler(TErrorNotify aFunc) { FErrorHandler = std::move(aFunc); }

    // Conversion errors inside a statement raise EConvertError.
    QString Parse(const QString& aText);
    TStatement ComponentParse(const QString& aText) const;
    QString Compose(const TStatement& aStm) const;

private:
    QString execute(const QString& statementText);
    QString parseText(const QString& aText);
    void error(const QString& message);
    QString formatValue(const Variant& value, const QString& format) const;

    TVariableService* FVariableService = nullptr;
    bool FOwnsVariableService = true;
    TErrorNotify FOnErrorEvent;
    TErrorNotify FErrorHandler;
    int FDepth = 0;
};

} // namespace qarn::core
