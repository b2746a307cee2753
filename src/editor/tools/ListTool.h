#pragma once

#include "controls/lists/ThumbLabelEntry.h"
#include "editor/tools/EditorTool.h"

/// A tool whose strip is a fixed list of pictures over labels.
class ListTool : public EditorTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ThumbLabelEntry> rows READ rows CONSTANT)

public:
    using EditorTool::EditorTool;

    HostedView strip() override { return {"Editor/tools/ListToolView", this}; }

    virtual QList<ThumbLabelEntry> rows() const = 0;

    Q_INVOKABLE void tap(int index) {
        if (hasPhoto())
            pick(index);
    }

private:
    virtual void pick(int index) = 0;
};
