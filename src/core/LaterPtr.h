#pragma once

#include <QObject>
#include <memory>

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

/// Owns an object that may be let go from inside one of its own handlers.
template <typename T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

template <typename T, typename... Args>
LaterPtr<T> makeLater(Args&&... args) {
    return LaterPtr<T>(new T(std::forward<Args>(args)...));
}
