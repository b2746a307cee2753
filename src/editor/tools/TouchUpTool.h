#pragma once

#include "editor/tools/ListTool.h"
#include "imaging/touchup/TouchUpEntry.h"

/// The touch-ups: each row is brushed in with paint mode.
class TouchUpTool : public ListTool {
public:
    using ListTool::ListTool;

    QList<ThumbLabelEntry> rows() const override;
    AppliedChange apply(const Image& photo) override;

private:
    void pick(int index) override;

    const std::vector<TouchUpEntry> m_touchUpArr = touchUpCatalogue();
};
