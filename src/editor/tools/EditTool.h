#pragma once

#include "editor/tools/CropTool.h"
#include "editor/tools/ListTool.h"
#include "editor/tools/StraightenTool.h"
#include "imaging/edits/EditingCall.h"

enum class RotateOption;

/// The edit adjustments: each row previews on the display copy and is set in the panel that belongs to it.
class EditTool : public ListTool {
public:
    using ListTool::ListTool;

    QList<ThumbLabelEntry> rows() const override;
    void photoChanged() override;
    void listClearIndex() override;
    AppliedChange apply(const Image& photo) override;
    bool changesPhoto() const override;

private:
    void pick(int index) override;
    void openSettings();
    void changeAmount(double amount);
    void turnOrFlip(RotateOption option);
    void changeProperties();
    /// The display copy that the turn and the flips give once applied.
    Image turnedPhoto();

    EditingCall m_editingCall;
    /// The chosen row, with the values set for it so far.
    EditEntry m_row;
    CropTool m_cropTool;
    StraightenTool m_straightenTool;
};
