#include "editor/tools/EditTool.h"

#include "editor/EditorContainer.h"

QList<ThumbLabelEntry> EditTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const EditEntry& row : m_editingCall.editingArr)
        rows.push_back({.src = row.thumb, .lang = row.id});
    return rows;
}

void EditTool::photoChanged() {
    imageCanvas& canvas = editor().ImageCanvas();
    if (m_row.id == "crop") {
        m_cropTool.open(displayCopy().size());
        canvas.setToolLayer({"Editor/tools/CropToolView", &m_cropTool});
    } else if (m_row.id == "straighten") {
        m_straightenTool.open(displayCopy());
        canvas.setToolLayer({"Editor/tools/StraightenToolView", &m_straightenTool});
        canvas.setPictureVisible(false);
    }
    changeProperties();
}

void EditTool::listClearIndex() {
    m_editingCall.disposeClass();
    editor().ImageCanvas().setToolLayer({});
    m_straightenTool.dispose();
}

AppliedChange EditTool::apply(const Image& photo) {
    reportUse("EDIT", m_row.name);
    if (m_row.id == "crop")
        return {m_cropTool.cut(photo, pixelScale(photo))};
    if (m_row.id == "straighten")
        return {m_straightenTool.cut(photo, pixelScale(photo))};
    return {m_editingCall.doCall(photo, m_row, pixelScale(photo))};
}

// Neither the crop box nor the straightened picture is a preview on the canvas.
bool EditTool::changesPhoto() const {
    if (m_row.id == "crop")
        return m_cropTool.hasChosenCut();
    if (m_row.id == "straighten")
        return m_straightenTool.turns();
    return EditorTool::changesPhoto();
}

void EditTool::pick(int index) {
    editor().dropChange();
    m_row = m_editingCall.editingArr.at(index);
    editor().beginChange(ActionType::Edit, m_row.name);

    if (m_row.id == "crop" || m_row.id == "straighten" || m_row.id == "rotate")
        editor().ImageCanvas().disposeTransformGestureEvents();
    if (m_row.id == "rotate")
        editor().ImageCanvas().initTransformGestureEvents();
    photoChanged();
    openSettings();
}

void EditTool::openSettings() {
    EditorSettingsContainer& settings = editor().SettingsContainer();
    if (m_row.id == "crop") {
        settings.openCrop([this](const CropOption& option) { m_cropTool.calculateboxSize(option.id, option.ratio); });
    } else if (m_row.id == "rotate") {
        settings.openRotate([this](RotateOption option) { turnOrFlip(option); });
    } else if (m_row.id == "color") {
        settings.openColors(m_row.colors, m_row.color, [this](QRgb colour) { changeAmount(colour); });
    } else {
        settings.openSlider({.minimum = m_row.min, .maximum = m_row.max, .value = m_row.def, .icon = m_row.thumb},
                            [this](double value) { changeAmount(value); });
    }
}

void EditTool::changeAmount(double amount) {
    m_row.amount = amount;
    changeProperties();
}

void EditTool::turnOrFlip(RotateOption option) {
    // The photo is turned before it is flipped, and a single mirror reverses the way that it is seen to turn.
    const int toTheRight = m_row.fliph == m_row.flipv ? 1 : 3;
    switch (option) {
    case RotateOption::Left: m_row.rotation = (m_row.rotation + 4 - toTheRight) % 4; break;
    case RotateOption::Right: m_row.rotation = (m_row.rotation + toTheRight) % 4; break;
    case RotateOption::FlipHorizontal: m_row.fliph = !m_row.fliph; break;
    case RotateOption::FlipVertical: m_row.flipv = !m_row.flipv; break;
    }
    changeProperties();
}

// A turned display copy is shaped to the box of the photo as it was: the applied step's display copy is made anew from
// the turned photo, larger where it turns a quarter, and its pixels fall elsewhere where it turns or flips.
Image EditTool::turnedPhoto() {
    const Image& photo = editor().history().readedBitmapData();
    return editor().history().displayCopyOf(m_editingCall.doCall(photo, m_row, pixelScale(photo)));
}

void EditTool::changeProperties() {
    if (m_row.id == "straighten")
        m_straightenTool.straighten_changed(m_row.amount);
    else if (m_row.id == "rotate")
        showPreview([this] { return turnedPhoto(); });
    else if (m_row.id != "crop")
        showPreview([this] { return editor().history().displayCopyOf(m_editingCall.doCall(displayCopy(), m_row)); });
}
