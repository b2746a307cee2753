#pragma once

#include "controls/Tool.h"
#include "controls/lists/ThumbLabelEntry.h"

/// A tool whose strip is a list of icons over labels.
class ListTool : public PhotoTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ThumbLabelEntry> rows READ rows CONSTANT)

public:
    HostedView strip() override { return {"Editor/tools/ListToolView", this}; }

    virtual QList<ThumbLabelEntry> rows() const = 0;
    Q_INVOKABLE virtual void pick(int index) = 0;
};
