#pragma once

#include <QObject>

/// A view to be shown inside another, with the presenter that it binds to. Without a name there is nothing to show.
struct HostedView {
    Q_GADGET

public:
    /// A name for `Stage::makeView`.
    QString name;
    QObject* presenter = nullptr;

    bool operator==(const HostedView&) const = default;
};
