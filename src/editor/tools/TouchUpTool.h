#pragma once

#include "editor/tools/ListTool.h"
#include "imaging/touchup/TouchUpEntry.h"

class EditorContainer;

/// The touch-ups: each row is brushed in with paint mode.
class TouchUpTool : public ListTool {
public:
    explicit TouchUpTool(EditorContainer& editor) : m_editor(editor) {}

    QList<ThumbLabelEntry> rows() const override;
    void pick(int index) override;
    AppliedChange apply(const Image& photo) override;

private:
    EditorContainer& m_editor;
    const std::vector<TouchUpEntry> m_touchUpArr = touchUpCatalogue();
};
