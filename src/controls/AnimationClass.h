#pragma once

#include "controls/SettingsPanel.h"
#include "platform/Clock.h"

#include <QtQmlIntegration/qqmlintegration.h>

class PublicVarsList;

/// What a screen adds to a panel transition.
struct Transition {
    /// Asked when the panels start to move; answers the step that moves the screen's canvas along with them, or none.
    std::function<Tween::Step()> canvas = {};
    Clock::Task callback = {};
    /// False sets the end values at once.
    bool animate = true;
};

/// Moves the bars and bottom panels of the editor or the collage between the category, tool and settings layouts.
/// A transition that is started during another first finishes that one, callback included.
class AnimationClass : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double topMenuY MEMBER m_topMenuY NOTIFY moved)
    Q_PROPERTY(double headerY MEMBER m_headerY NOTIFY moved)
    Q_PROPERTY(double backgroundHeight MEMBER m_backgroundHeight NOTIFY moved)
    Q_PROPERTY(double categoriesAlpha MEMBER m_categoriesAlpha NOTIFY moved)
    Q_PROPERTY(double presetsAlpha MEMBER m_presetsAlpha NOTIFY moved)

public:
    /// Milliseconds of one move. A transition with a lead-in takes two.
    static constexpr int DURATION = 200;
    static constexpr QEasingCurve::Type easing = QEasingCurve::OutQuad;

    explicit AnimationClass(const PublicVarsList& gLength);

    void openEditorPresets(Transition transition = {});
    void backToEditorPresets(Transition transition = {});
    void openEditorSettingsContainer(PanelRow row, Transition transition = {});
    void backEditorSettingsContainer(Transition transition = {});
    /// Takes the top bar out of sight while the start screen stands over the view, and brings it back.
    void slideTopMenu(bool shown);

    bool isAnimStarted() const { return m_timeline.isRunning(); }
    /// Brings a running transition to its end at once, and any that its callback starts.
    void finish();

    int panelHeight(PanelRow row) const;
    /// Where the header bar stands above a panel, which is also the height left for the canvas.
    int getTypeOfHeaderY(PanelRow row = PanelRow::Default) const;

signals:
    void moved();

private:
    struct Move {
        double AnimationClass::*value;
        double target;
    };
    using Moves = std::vector<Move>;

    void animationStart(const std::optional<Moves>& leadIn, const Moves& together, Transition transition);
    /// Takes the values from where they stand now to their targets.
    Tween::Step stepOf(const Moves& moves);
    double parkedHeaderY() const;

    const PublicVarsList& m_gLength;
    Tween m_timeline;
    Tween m_topMenuSlide;
    double m_topMenuY = 0;
    double m_headerY;
    double m_backgroundHeight;
    double m_categoriesAlpha = 1;
    double m_presetsAlpha = 1;
};
