/*
 * Turns each panel change into an optional lead-in, which fades out what is leaving, and then one
 * joint move of the bars and panels. Both phases run on m_timeline, with the second started by the
 * end of the first. The steps write straight into the members behind the QML properties and emit
 * moved. The top bar's own slide has a separate tween but shares m_topMenuY, so the two must not
 * run together.
 */
#include "controls/AnimationClass.h"

#include "core/PublicVarsList.h"

#include <cmath>

// parkedHeaderY reads m_gLength, so that member has to stay declared ahead of m_headerY.
AnimationClass::AnimationClass(const PublicVarsList& gLength)
    : m_gLength(gLength), m_headerY(parkedHeaderY()), m_backgroundHeight(gLength.settingsDefaultHeight + 1) {}

void AnimationClass::openEditorPresets(Transition transition) {
    animationStart(Moves{{&AnimationClass::m_categoriesAlpha, 0}},
                   {{&AnimationClass::m_headerY, 1.0 * getTypeOfHeaderY()},
                    {&AnimationClass::m_topMenuY, -1.0 * m_gLength.topMenuHeight}},
                   std::move(transition));
}

void AnimationClass::backToEditorPresets(Transition transition) {
    animationStart(std::nullopt,
                   {{&AnimationClass::m_categoriesAlpha, 1},
                    {&AnimationClass::m_topMenuY, 0},
                    {&AnimationClass::m_headerY, parkedHeaderY()}},
                   std::move(transition));
}

void AnimationClass::openEditorSettingsContainer(PanelRow row, Transition transition) {
    animationStart(Moves{{&AnimationClass::m_presetsAlpha, 0}},
                   {{&AnimationClass::m_headerY, 1.0 * getTypeOfHeaderY(row)},
                    {&AnimationClass::m_backgroundHeight, panelHeight(row) + 1.0}},
                   std::move(transition));
}

// The lead-in belongs to the settings panel, which is hidden by then: nothing is seen to move.
void AnimationClass::backEditorSettingsContainer(Transition transition) {
    // An empty list still takes one DURATION, unlike nullopt, which starts the joint move at once.
    animationStart(Moves{},
                   {{&AnimationClass::m_headerY, 1.0 * getTypeOfHeaderY()},
                    {&AnimationClass::m_backgroundHeight, m_gLength.settingsDefaultHeight + 1.0},
                    {&AnimationClass::m_presetsAlpha, 1}},
                   std::move(transition));
}

void AnimationClass::slideTopMenu(bool shown) {
    finish();
    // Read after finish, when the alpha has reached its end value. Below 1 the categories are
    // hidden for a tool, and the top bar then stays out of sight even when it is asked for.
    const bool isToolOpen = m_categoriesAlpha < 1;
    const double y = shown && !isToolOpen ? 0 : -m_gLength.topMenuHeight;
    m_topMenuSlide.start(DURATION, easing, stepOf({{&AnimationClass::m_topMenuY, y}}));
}

void AnimationClass::finish() {
    // One pass is not enough: the end of a lead-in starts the joint move, and a callback may start
    // a further transition.
    while (m_timeline.isRunning())
        m_timeline.finish();
}

int AnimationClass::panelHeight(PanelRow row) const {
    switch (row) {
    case PanelRow::Color2Slider: return m_gLength.settingsColor2sliderHeight;
    case PanelRow::Slider3: return m_gLength.settings3sliderHeight;
    case PanelRow::Slider3Toggle: return m_gLength.settings3sliderToggleHeight;
    case PanelRow::Default: break;
    }
    return m_gLength.settingsDefaultHeight;
}

int AnimationClass::getTypeOfHeaderY(PanelRow row) const {
    return m_gLength.editorHeadingY(panelHeight(row));
}

void AnimationClass::animationStart(const std::optional<Moves>& leadIn, const Moves& together, Transition transition) {
    finish();
    // This slide writes m_topMenuY too, and would go on pulling it towards its own target.
    m_topMenuSlide.finish();

    // Read now, as the transition is moved into the lambda below.
    const bool animate = transition.animate;
    const auto moveTogether = [this, together, transition = std::move(transition)] {
        const Tween::Step canvas = transition.canvas ? transition.canvas() : Tween::Step();
        // stepOf is called when the joint move begins, so its starting values are those that the
        // lead-in left behind.
        const auto step = [panels = stepOf(together), canvas](double progress) {
            panels(progress);
            if (canvas)
                canvas(progress);
        };
        m_timeline.start(DURATION, easing, step, transition.callback);
    };
    if (leadIn)
        m_timeline.start(DURATION, easing, stepOf(*leadIn), moveTogether);
    else
        moveTogether();
    // Runs both phases to their end before returning, so the callback has been called by then.
    if (!animate)
        finish();
}

Tween::Step AnimationClass::stepOf(const Moves& moves) {
    std::vector<double> starts;
    for (const Move& move : moves)
        starts.push_back(this->*move.value);
    return [this, moves, starts](double progress) {
        // From 400 to 300, a progress of 0.5 gives 350. At 1 std::lerp gives the target exactly,
        // which the test of the alpha in slideTopMenu relies on.
        for (size_t i = 0; i < moves.size(); ++i)
            this->*moves[i].value = std::lerp(starts[i], moves[i].target, progress);
        emit moved();
    };
}

double AnimationClass::parkedHeaderY() const {
    // With a height of 800 and a default panel of 150 the bar parks at 649.
    return m_gLength.applicationHeight - (m_gLength.settingsDefaultHeight + 1);
}
