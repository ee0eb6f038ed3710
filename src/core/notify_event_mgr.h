// A multicast change notifier: methods registered once each (same object and same method),
// called in registration order, with update brackets that collapse calls into one.
#pragma once

#include <QByteArray>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::core {

// One notify-event method: the code (which method) and the object it belongs to.
class TNotifyEventObj {
public:
    using Handler = std::function<void(void* Sender)>;
    TNotifyEventObj(QByteArray code, const void* data, Handler handler) : FCode(std::move(code)), FData(data), FHandler(std::move(handler))
    {}
    const void* Data() const { return FData; }
    const QByteArray& Code() const { return FCode; }
    bool SameMethod(const TNotifyEventObj& other) const { return FData == other.FData && FCode == other.FCode; }
    void Call(void* Sender) const { FHandler(Sender); }

private:
    QByteArray FCode;
    const void* FData;
    Handler FHandler;
};

// The method obj->method(Sender) as a notify event; two events made from the same object and
// method are the same registration.
template <class T> TNotifyEventObj NotifyEvent(T* obj, void (T::*method)(void*))
{
    QByteArray code(reinterpret_cast<const char*>(&method), sizeof(method));
    return TNotifyEventObj(std::move(code), obj, [obj, method](void* sender) { (obj->*method)(sender); });
}

// A free handler identified by a caller-chosen code and object.
inline TNotifyEventObj NotifyEvent(const QByteArray& code, const void* data, TNotifyEventObj::Handler handler)
{
    return TNotifyEventObj(code, data, std::move(handler));
}

class TNotifyEventMgr {
public:
    void RegisterMethod(const TNotifyEventObj& aEvent);
    // Removes the last registration of the method.
    void UnregisterMethod(const TNotifyEventObj& aEvent);
    void UnregisterObj(const void* aObj);
    // Inside an update only marks the change.
    void CallEvent(void* Sender);
    void BeginUpdate() { ++FChangeCount; }
    void EndUpdate(void* Sender);
    void ClearChange() { FChanged = false; }
    int Count() const { return static_cast<int>(FEventList.size()); }
    bool Changed() const { return FChanged; }

private:
    bool FChanged = false;
    int FChangeCount = 0;
    std::vector<std::shared_ptr<TNotifyEventObj>> FEventList;
};

} // namespace qarn::core
