// How host models tell the script engines that objects they may have handed to scripts are gone:
// a notification every engine of the thread receives, and an owning pointer that sends it.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace qarn::script {

// The memory [object, object + size) is about to be freed: every engine living on this thread
// forgets the handles into it (the object and its members), so a script still holding one gets
// the engine's "no longer exists" error instead of reading freed memory. Engines and the host
// objects they hand out belong to one thread.
void HostObjectDestroyed(const void* object, std::size_t size) noexcept;

// Base of a model class whose objects scripts may hold: however the object ends (its list, a
// plain delete, a local going out of scope), its destruction is reported for the object and its
// members. It must be the first base of T, so that its address is the object's.
struct TatHostObjectBase {};
template <class T> class TatHostObject : public TatHostObjectBase {
protected:
    TatHostObject() = default;
    TatHostObject(const TatHostObject&) = default;
    TatHostObject& operator=(const TatHostObject&) = default;
    ~TatHostObject() { HostObjectDestroyed(this, sizeof(T)); }
};

// Deleter of model objects that scripts may hold: reports the object before freeing it.
struct HostObjectDelete {
    template <class T> void operator()(T* p) const noexcept
    {
        if (!p)
            return;
        HostObjectDestroyed(p, sizeof(T));
        delete p;
    }
};

// Owner of one model object that scripts may hold; items of a list use it so that every way the
// list frees them (clear, assignment, destruction) is reported.
template <class T> using HostOwned = std::unique_ptr<T, HostObjectDelete>;

template <class T, class... Args> HostOwned<T> MakeHostOwned(Args&&... args) { return HostOwned<T>(new T(std::forward<Args>(args)...)); }

// A model that keeps a plain pointer to an object a script may free (a link to a value, a part
// to its plan) asks the object's life whether it still exists. The object holds a HostLife; a
// copy of the object has a life of its own.
class HostLife {
public:
    HostLife() = default;
    HostLife(const HostLife&) : HostLife() {}
    HostLife& operator=(const HostLife&) { return *this; }
    std::weak_ptr<const void> Watch() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// A pointer, not owning, to a T with a HostLife member `Life`: null once the object is gone.
template <class T> class HostWatch {
public:
    HostWatch() = default;
    HostWatch(T* p) : p_(p), life_(p ? p->Life.Watch() : std::weak_ptr<const void>()) {}
    T* get() const { return p_ && !life_.expired() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace qarn::script
