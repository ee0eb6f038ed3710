// The scheduled contribution changes of one account with the key their events are timed by, the
// owner person they are measured on, and the account's change callback.
#pragma once

#include "engine/contrib_change_event.h"
#include "platform/script/script_host_objects.h"

#include <functional>

namespace qarn::engine {

class TBaseContribConfig {
public:
    virtual ~TBaseContribConfig() = default;
    virtual void InitEventValues(TContribChangeEvent& aEvent) = 0;
    virtual void UpdateEventValues(TContribChangeEvent& aEvent) = 0;
    virtual void DoChanged() = 0;
    virtual int ChangeEventType() const = 0;
    virtual void SetChangeEventType(int aValue) = 0;
};

class TCustomContribConfig : public script::TatHostObject<TCustomContribConfig>, public TBaseContribConfig {
public:
    TCustomContribConfig(TRetirePersonBase* aPerson, std::function<void()> aOnChange = {});
    TCustomContribConfig(const TCustomContribConfig&) = delete;
    TCustomContribConfig& operator=(const TCustomContribConfig&) = delete;

    void InitEventValues(TContribChangeEvent& aEvent) override;
    void UpdateEventValues(TContribChangeEvent& aEvent) override;
    void DoChanged() override;
    int ChangeEventType() const override { return changeEventType_; }
    void SetChangeEventType(int aValue) override;
    int ChangeMethodID() const { return changeEventType_; }
    void SetChangeMethodID(int aValue) { changeEventType_ = aValue > 3 || aValue < 0 ? 0 : aValue; }

    TContribChangeEvents& Events() { return events_; }
    const TContribChangeEvents& Events() const { return events_; }
    TRetirePersonBase* Person() const { return person_; }
    void SetPerson(TRetirePersonBase* aPerson);
    void UpdateValues();
    void Clear();
    void Assign(const TCustomContribConfig& aEventDetails);

    std::function<void()> OnChange;

private:
    TRetirePersonBase* person_;
    int changeEventType_ = plans::ccetAge;
    TContribChangeEvents events_;
};

} // namespace qarn::engine
