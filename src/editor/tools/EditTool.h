#pragma once

#include "editor/tools/ListTool.h"
#include "imaging/edits/EditingCall.h"

class EditorContainer;
enum class RotateOption;

/// The edit adjustments: each row previews on the display copy and is set in the panel that belongs to it.
class EditTool : public ListTool {
public:
    explicit EditTool(EditorContainer& editor) : m_editor(editor) {}

    QList<ThumbLabelEntry> rows() const override;
    void pick(int index) override;
    void listClearIndex() override;
    AppliedChange apply(const Image& photo) override;

private:
    void changeAmount(double amount);
    void turnOrFlip(RotateOption option);
    void changeProperties();

    EditorContainer& m_editor;
    EditingCall m_editingCall;
    /// The chosen row, with the values set for it so far.
    EditEntry m_row;
};
