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
template <class T>
class TatHostObject : public TatHostObjectBase {
protected:
    TatHostObject() = default;
    TatHostObject(const TatHostObject&) = default;
    TatHostObject& operator=(const TatHostObject&) = default;
    ~TatHostObject() { HostObjectDestroyed(this, sizeof(T)); }
};

// Deleter of model objects that scripts may hold: reports the object before freeing it.
struct HostObjectDelete {
    template <class T>
    void operator()(T* p) const noexcept
    {
        if (!p) return;
        HostObjectDestroyed(p, sizeof(T));
        delete p;
    }
};

// Owner of one model object that scripts may hold; items of a list use it so that every way the
// list frees them (clear, assignment, destruction) is reported.
template <class T>
using HostOwned = std::unique_ptr<T, HostObjectDelete>;

template <class T, class... Args>
HostOwned<T> MakeHostOwned(Args&&... args)
{
    return HostOwned<T>(new T(std::forward<Args>(args)...));
}

} // namespace qarn::script
