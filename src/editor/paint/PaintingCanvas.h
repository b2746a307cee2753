#pragma once

#include "editor/paint/Brush.h"
#include "imaging/touchup/TouchUpActions.h"
#include "raster/Layer.h"

#include <cstdint>

/// The layers of paint mode, at display size: the photo on top of its edited version, and between them the mask that
/// the brush wears away. The flash-spot fix has no edited version; it stamps corrected patches onto the photo.
class PaintingCanvas {
public:
    /// Paints an effect in.
    PaintingCanvas(const Image& photo, const Image& effect);
    /// Paints the touch-up of a catalogue id in.
    PaintingCanvas(const Image& photo, QString paintingMode, const TouchUpActions::Settings& settings);

    /// The layers as the user sees them.
    const Image& shown() const { return m_shown; }

    /// Replaces the effect under the mask painted so far.
    void setEffect(const Image& effect);
    /// Runs the touch-up anew under the mask painted so far.
    void touchUpCall(const TouchUpActions::Settings& settings);
    /// Swaps the photo and the effect, so that painting takes the effect away. The mask stays.
    void reverseImages();
    bool isEffectedTop() const { return m_isEffectedTop; }

    /// `size` is in the picture's pixels; a touch-up has a strength of its own.
    void createBrush(double size, double strength);
    void setErase(bool isErase) { m_isErase = isErase; }

    /// Points are in the picture's pixels. A stroke has a dab under its first point and under its last; where the
    /// finger goes beyond the picture it paints nothing, and coming back it goes on from the last point painted.
    void tap(QPointF point);
    void paint(QPointF point);
    void endpainting();

    /// The full-size results, on white. `scale` of the photo's pixels stand for one of the picture's.
    Image composeEffect(const Image& photo, const Image& effect, double scale) const;
    Image composeTouchUp(const Image& photo, double scale) const;

private:
    bool isFlashSpot() const;
    void dab(const QRect& square);
    void stamp(const QRect& square);
    void erasePatches(const QRect& square);
    void repaint(const QRect& area);
    Layer maskLayer() const;

    QString m_paintingMode;
    TouchUpActions::Settings m_settings;
    Image m_reference;
    Image m_edited;
    /// How much of the top layer shows, row by row.
    std::vector<std::uint8_t> m_mask;
    /// The flash-spot fix's stamps, on nothing.
    Image m_patches;
    Image m_shown;
    Brush m_brush{{}};
    bool m_isEffectedTop = false;
    bool m_isErase = false;
};
