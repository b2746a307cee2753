/*
 * Fills and opens the slider, colour, crop and rotate panels for whichever tool asks. An open call
 * stores the panel's data and the caller's handler, then asks the host to show the view; the
 * view's input comes back through slideTo, pickOption or the colour picker to that handler. There
 * is one handler for each kind of input, so crop and rotate share one, and a new request replaces
 * the last.
 */
#include "editor/EditorSettingsContainer.h"

#include "core/PublicVarsList.h"

namespace {

struct CropRow {
    const char* id;
    const char* src;
    const char* lang;
    const char* name;
    double ratio;
};

// The row order is the option index that comes back through pickOption. A row has either a lang or
// a literal name, and the other is left empty.
constexpr CropRow cropObj[] = {
    {"free", "freeCropIcon", "free", "", 0},       {"square", "squareCropIcon", "square", "", 0},
    {"ratio43", "CropIcon43", "", "4:3", 1.33},    {"ratio32", "CropIcon32", "", "3:2", 1.5},
    {"ratio169", "CropIcon169", "", "16:9", 1.77}, {"ratioGolden", "goldenCropIcon", "golden", "", 1.61},
};

struct RotateRow {
    RotateOption id;
    const char* src;
    const char* lang;
    const char* historyActionName;
};

constexpr RotateRow rotateObj[] = {
    {RotateOption::Left, "rotateLeftIcon", "left", "Rotate"},
    {RotateOption::Right, "rotateRightIcon", "right", "Rotate"},
    {RotateOption::FlipHorizontal, "flipHorizontalIcon", "horizontal", "Horizontal"},
    {RotateOption::FlipVertical, "flipVerticalIcon", "vertical", "Vertical"},
};

} // namespace

EditorSettingsContainer::EditorSettingsContainer(ToolHost& host, PublicVarsList& gLength, EditState& editState)
    : m_host(host), m_gLength(gLength), m_editState(editState) {
    // m_onColor is looked up at the time of the pick, so the handler from the latest openColors
    // gets it.
    connect(&m_colorPicker, &ColorChoice::picked, this, [this] { m_onColor(m_colorPicker.value()); });
}

void EditorSettingsContainer::openSlider(const SliderSettings& slider, std::function<void(double)> onChanged) {
    m_host.openSettingsContainer(sliderPanel(slider, std::move(onChanged)));
}

// The slider and its handler are replaced here, before the caller has opened the returned panel.
SettingsPanel EditorSettingsContainer::sliderPanel(const SliderSettings& slider,
                                                   std::function<void(double)> onChanged) {
    m_slider = slider;
    m_onSlide = std::move(onChanged);
    emit changed();
    return {.state = SettingsState::S1, .content = {"Editor/SliderSettingsView", this}};
}

void EditorSettingsContainer::openColors(const std::vector<QRgb>& swatches, QRgb colour,
                                         std::function<void(QRgb)> onChanged) {
    if (swatches.empty())
        m_colorPicker.offerShared(m_gLength.defaultColors, colour);
    else
        m_colorPicker.offer(swatches, colour);
    m_onColor = std::move(onChanged);
    m_host.openSettingsContainer(
        {.state = SettingsState::Color, .content = {"Editor/ColorChoiceView", &m_colorPicker}});
}

void EditorSettingsContainer::openCrop(std::function<void(const CropOption&)> onPicked) {
    m_options.clear();
    for (const CropRow& row : cropObj)
        m_options.push_back({.type = ToolOptionEntry::Crop, .src = row.src, .lang = row.lang, .name = row.name});
    // Row 0 starts as selected, so picking it first reports nothing. Picking row 2 then reports
    // "ratio43" with 1.33, and picking it again is silent.
    openOptions(SettingsState::Crop, 0, [this, onPicked = std::move(onPicked)](int index) {
        if (std::exchange(m_selectedOption, index) != index)
            onPicked({cropObj[index].id, cropObj[index].ratio});
    });
}

void EditorSettingsContainer::openRotate(std::function<void(RotateOption)> onPicked) {
    m_options.clear();
    for (const RotateRow& row : rotateObj)
        m_options.push_back({.type = ToolOptionEntry::Rotate, .src = row.src, .lang = row.lang});
    // With -1 no row is selected, and the handler has no check for repeats: two taps on the left
    // turn are two calls. The label is set first, so it is in place while onPicked runs.
    openOptions(SettingsState::Rotate, -1, [this, onPicked = std::move(onPicked)](int index) {
        m_editState.historyActionName = rotateObj[index].historyActionName;
        onPicked(rotateObj[index].id);
    });
}

void EditorSettingsContainer::slideTo(double value) {
    // A thumb that is still held when its change ends reports as its panel closes.
    if (m_editState.isPending())
        m_onSlide(value);
}

// The index is not checked here: it must be a row of the table that was opened last.
void EditorSettingsContainer::pickOption(int index) {
    m_onOption(index);
}

// The caller fills m_options first, since changed() announces the options and the selection
// together.
void EditorSettingsContainer::openOptions(SettingsState state, int selected, std::function<void(int)> onPicked) {
    m_selectedOption = selected;
    m_onOption = std::move(onPicked);
    emit changed();
    m_host.openSettingsContainer({.state = state, .content = {"Editor/OptionSettingsView", this}});
}
