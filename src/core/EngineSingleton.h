#pragma once

#include <QQmlEngine>

/// Lets an object that C++ owns serve as its class's QML singleton in one engine.
inline void provideSingleton(QQmlEngine& engine, QObject& object) {
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    engine.setProperty(object.metaObject()->className(), QVariant::fromValue(&object));
}

/// The object that `provideSingleton` gave the engine.
template <typename T>
T* providedSingleton(const QQmlEngine* engine) {
    return qobject_cast<T*>(engine->property(T::staticMetaObject.className()).template value<QObject*>());
}
