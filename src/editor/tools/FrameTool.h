#pragma once

#include "editor/tools/FrameSetting.h"
#include "editor/tools/ListTool.h"

/// The frames: a tap previews one, and a second tap opens its slider or its colours.
class FrameTool : public ListTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectionChanged)

public:
    using ListTool::ListTool;

    HostedView strip() override { return {"Editor/tools/FrameToolView", this}; }
    QList<ThumbLabelEntry> rows() const override;
    void photoChanged() override;
    void listClearIndex() override;
    AppliedChange apply(const Image& photo) override;

signals:
    void selectionChanged();

private:
    void pick(int index) override;
    void openSettings();
    void setFrames();
    /// The working photo reduced to `scale` of its pixels to one of the display copy's, which a preview is drawn from.
    const Image& reducedPhoto(double scale, QSize box);

    const std::vector<FrameEntry> m_framesArray = frameCatalogue();
    int m_selectedIndex = -1;
    std::optional<FrameSetting> m_frame;
    /// The last such copy: the slider draws the preview again from the same one.
    struct Reduced {
        Image of;
        double scale = 0;
        Image copy;
    } m_reduced;
};
