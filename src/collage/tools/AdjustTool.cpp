/*
 * Hands the slider values to the template, and keeps the spacing once it has been remembered;
 * until then the layout's own gap shows.
 */
#include "collage/tools/AdjustTool.h"

#include "collage/model/Template.h"

void AdjustTool::viewShowHandler() {
    m_host.openSettingsContainer({SettingsState::Adjust, {"Collage/tools/AdjustView", this}});
}

double AdjustTool::spacing() const {
    return m_currentSpacing.value_or(m_template.properties().gap);
}

double AdjustTool::roundness() const {
    return m_template.properties().itemRoundness * 100;
}

void AdjustTool::changeGap(double spacing) {
    m_template.changeGap(spacing);
}

void AdjustTool::rememberSpacing(double spacing) {
    changeGap(spacing);
    m_currentSpacing = spacing;
}

// The template holds a fraction and the slider a percentage: 25 here becomes 0.25.
void AdjustTool::changeRoundness(double percent) {
    m_template.changeRoundness(percent / 100);
}
