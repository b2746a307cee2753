/*
 * Queues the help screens asked for and shows them one at a time, in the order of asking. Both a
 * new request and a dismissal end in showNext(), which does nothing while a screen is open.
 */
#include "popups/help/GestureHelpPopUp.h"

namespace {

QString screenOf(GestureHelp kind) {
    switch (kind) {
    case GestureHelp::Zoom: return "ZoomHelp.qml";
    case GestureHelp::TouchUp: return "TouchUpHelp.qml";
    case GestureHelp::FlashSpot: return "FlashSpotHelp.qml";
    case GestureHelp::Paint: return "PaintModeHelp.qml";
    case GestureHelp::Collage: return "CollageHelp.qml";
    case GestureHelp::CollageMultiple: return "CollageMultipleHelp.qml";
    case GestureHelp::Effects: return "EffectsHelp.qml";
    }
    Q_UNREACHABLE();
}

} // namespace

// In the top layer, since one screen explains a callout.
GestureHelpPopUp::GestureHelpPopUp(Stage& stage) : PopUp(stage, "Popups/help/GestureHelpView", Stage::Layer::Top) {}

void GestureHelpPopUp::setGesture(GestureHelp kind) {
    m_waiting.append(kind);
    showNext();
}

void GestureHelpPopUp::dismiss() {
    // Closing comes first, since showNext() returns at once while the pop-up is open.
    close();
    showNext();
}

void GestureHelpPopUp::showNext() {
    if (isOpen() || m_waiting.isEmpty())
        return;
    // The property has no change signal, so the name is set before open().
    m_screen = screenOf(m_waiting.takeFirst());
    open();
}
