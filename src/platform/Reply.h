#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <memory>

/// Where the answer to one call goes, written `{this, handler}` at the call. The handler runs at most once, never
/// inside the call, and not after its owner has died. Copies share the one handler; the default reply goes nowhere.
template <typename Answer>
class Reply {
public:
    using Handler = std::function<void(const Answer&)>;

    Reply() = default;
    Reply(const QObject* owner, Handler handler)
        : m_owner(owner), m_handler(std::make_shared<Handler>(std::move(handler))) {}

    void operator()(Answer answer) const {
        if (!m_owner || !*m_handler)
            return;
        after(m_owner, 0, [handler = std::exchange(*m_handler, {}), answer = std::move(answer)] { handler(answer); });
    }

    /// Null once the owner has died.
    const QObject* owner() const { return m_owner; }

private:
    QPointer<const QObject> m_owner;
    std::shared_ptr<Handler> m_handler;
};
