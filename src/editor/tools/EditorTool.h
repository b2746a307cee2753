#pragma once

#include "controls/Tool.h"
#include "imaging/blocks/DisplayFit.h"

class EditorContainer;

/// A tool that has the editor to itself, with what all of them do in the same way.
class EditorTool : public PhotoTool {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit EditorTool(EditorContainer& editor) : m_editor(editor) {}

    /// Whether the canvas shows a preview that differs from the display copy.
    bool changesPhoto() const override;

protected:
    EditorContainer& editor() const { return m_editor; }
    const Image& displayCopy() const;
    const DisplayFit& displayFit() const;
    bool hasPhoto() const { return !displayCopy().isNull(); }
    /// How many of the photo's pixels stand for one of the display copy's. A size that a recipe gives in pixels is
    /// meant on the display copy, so an apply multiplies it by this to save what the preview showed.
    double pixelScale(const Image& photo) const;

    /// Puts a preview on the canvas once it is computed. One that fails leaves the canvas as it is.
    void showPreview(const std::function<Image()>& compute) const;
    void reportUse(const QString& label, const QString& rowName) const;

private:
    EditorContainer& m_editor;
};
