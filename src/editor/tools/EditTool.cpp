#include "editor/tools/EditTool.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "editor/EditorContainer.h"

QList<ThumbLabelEntry> EditTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const EditEntry& row : m_editingCall.editingArr)
        rows.push_back({.src = row.thumb, .lang = row.id});
    return rows;
}

void EditTool::pick(int index) {
    m_row = m_editingCall.editingArr.at(index);
    m_editor.beginChange(ActionType::Edit, m_row.name);

    EditorSettingsContainer& settings = m_editor.SettingsContainer();
    if (m_row.id == "rotate") {
        m_editor.ImageCanvas().disposeTransformGestureEvents();
        m_editor.ImageCanvas().initTransformGestureEvents();
        settings.openRotate([this](RotateOption option) { turnOrFlip(option); });
    } else if (m_row.id == "color") {
        settings.openColors(m_row.colors, m_row.color, [this](QRgb colour) { changeAmount(colour); });
    } else {
        settings.openSlider({.minimum = m_row.min, .maximum = m_row.max, .value = m_row.def, .icon = m_row.thumb},
                            [this](double value) { changeAmount(value); });
    }
    changeProperties();
}

void EditTool::listClearIndex() {
    m_editingCall.disposeClass();
}

AppliedChange EditTool::apply(const Image& photo) {
    m_editor.services().analytics.GaTrackerEvent("PHOTO_EDITOR", "EDIT", m_row.name);
    return {m_editingCall.doCall(photo, m_row)};
}

void EditTool::changeAmount(double amount) {
    m_row.amount = amount;
    changeProperties();
}

void EditTool::turnOrFlip(RotateOption option) {
    switch (option) {
    case RotateOption::Left: m_row.rotation = (m_row.rotation + 3) % 4; break;
    case RotateOption::Right: m_row.rotation = (m_row.rotation + 1) % 4; break;
    case RotateOption::FlipHorizontal: m_row.fliph = !m_row.fliph; break;
    case RotateOption::FlipVertical: m_row.flipv = !m_row.flipv; break;
    }
    changeProperties();
}

void EditTool::changeProperties() {
    const History& history = m_editor.history();
    const Image preview = m_editingCall.doCall(history.displayedBitmapData(), m_row);
    if (!preview.isNull())
        m_editor.ImageCanvas().setImageOriginal(history.displayCopyOf(preview));
}
