// Data templates of the built-in plan data: named blocks of plan text whose section names carry
// the word "Template"; a plan's [Templates] references copy them into its own sections.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::plans {

struct TTemplateSectionValue {
    QString Name;
    QString Value;
};

class TTemplateSectionValues {
public:
    TTemplateSectionValue* Add(const QString& aName, const QString& aValue);
    TTemplateSectionValue* GetByName(const QString& aName);
    int Count() const { return static_cast<int>(items_.size()); }
    const TTemplateSectionValue& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TTemplateSectionValue>> items_;
};

class TTemplateSection {
public:
    explicit TTemplateSection(const QString& aName) : SectionName(aName) {}
    QString SectionName;
    TTemplateSectionValues Values;
};

class TTemplateSections {
public:
    TTemplateSection* Add(const QString& aName);
    TTemplateSection* GetByName(const QString& aName);
    int Count() const { return static_cast<int>(items_.size()); }
    const TTemplateSection& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TTemplateSection>> items_;
};

class TDataTemplate {
public:
    TDataTemplate() = default;
    TDataTemplate(int aID, const QString& aData, int aTemplateTypeID, const QString& aName);

    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    int TemplateTypeID() const { return FTemplateTypeID; }
    const TTemplateSections& Sections() const { return FSections; }

    QString GetData() const;
    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const;

private:
    void parse(const QString& aData);
    int FID = 0;
    QString FName;
    int FTemplateTypeID = 0;
    TTemplateSections FSections;
};

class TDataTemplates {
public:
    TDataTemplate* Add(int aID, const QString& aName, const QString& aData, int aTemplateTypeID);
    TDataTemplate* Append(std::unique_ptr<TDataTemplate> aTemplate);
    TDataTemplate* ByID(int aID) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const TDataTemplate& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void Clear() { items_.clear(); }
    void Assign(const TDataTemplates& aSource);
    // Expands the [Templates] references of a plan text; a reference to an unknown template is
    // skipped (the plan keeps its own sections).
    void ProcessTemplates(core::MemIni& aIF) const;

private:
    std::vector<std::unique_ptr<TDataTemplate>> items_;
};

} // namespace qarn::plans
