#pragma once

#include "platform/ExtensionContext.h"

#include <QHash>

/// An extension made of one handler for each call name.
class CallTable : public ExtensionContext {
public:
    CallTable() = default;
    Q_DISABLE_COPY_MOVE(CallTable)

    QVariant call(const QString& name, const QVariantList& arguments, const Answer& answer) override;

protected:
    struct Call {
        QVariantList arguments;
        Answer answer;

        QString text(int index) const { return arguments.value(index).toString(); }
        int number(int index) const { return arguments.value(index).toInt(); }
        bool flag(int index) const { return arguments.value(index).toBool(); }
        /// Throws when the argument is no picture.
        QImage picture(int index) const;
    };

    /// A call that returns a value at once.
    void query(const QString& name, const std::function<QVariant(const Call&)>& handler);
    /// A call whose value never changes.
    void fact(const QString& name, const QVariant& value);
    /// A call that returns nothing, and may answer later.
    void action(const QString& name, std::function<void(const Call&)> handler);
    /// Calls about things that a desktop does not have, such as a status bar.
    void ignore(const QStringList& names);

private:
    QHash<QString, std::function<QVariant(const Call&)>> m_handlers;
};

/// Passes an answer on, with `code` in the place of "OK".
ExtensionContext::Answer answeringOkAs(const QString& code, const ExtensionContext::Answer& answer);
