#pragma once

#include <QGuiApplication>
#include <functional>

/// An exception that no handler caught.
struct UncaughtError {
    /// The system's error code where the exception carries one, else 0.
    int number = 0;
    /// The exception's type in the form of a call, "bad_alloc()": C++ keeps no stack to name a function from.
    QString name;
    QString message;
};

/// The process's application object. An exception that reaches the event loop is announced, and the loop goes on.
class GuardedApplication : public QGuiApplication {
    Q_OBJECT

public:
    using QGuiApplication::QGuiApplication;

    static GuardedApplication* instance();
    /// Runs `task` and announces what it throws. With nobody listening the exception goes on to the caller.
    static void guard(const std::function<void()>& task);

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void uncaughtError(const UncaughtError& error);
};
