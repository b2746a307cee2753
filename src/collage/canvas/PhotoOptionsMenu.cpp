/*
 * Opens and closes the bar of photo actions as the selection and the gestures change. A selection
 * starts a delay; when that ends, openWhenInFront opens the bar, gives up if the collage is not in
 * front, or waits while a question shows. The delay and m_opensAfterQuestions both stand for an
 * opening that is due, so callOffOpening has to clear the two together.
 */
#include "collage/canvas/PhotoOptionsMenu.h"

#include "collage/canvas/PhotoGrid.h"
#include "core/Services.h"
#include "core/Shell.h"
#include "core/Stage.h"

namespace {

constexpr int openingDelayMs = 333;

} // namespace

PhotoOptionsMenu::PhotoOptionsMenu(const Services& services, PhotoGrid& grid) : m_services(services), m_grid(grid) {
    // Template::select emits selectionChanged before selecteditem, so a new selection first closes
    // the bar and only then starts its delay, which is thus not cancelled.
    connect(&grid.layout(), &Template::selectionChanged, this, &PhotoOptionsMenu::closeButtonBar);
    connect(&grid.layout(), &Template::selecteditem, this,
            [this] { m_opening.start(openingDelayMs, [this] { openWhenInFront(); }); });
    // A tap opens it, never a finger that moves the photo, though its press has selected it as a tap would.
    connect(grid.gestures(), &CellGestures::began, this, &PhotoOptionsMenu::callOffOpening);
    connect(grid.gestures(), &CellGestures::dragChanged, this, &PhotoOptionsMenu::closeButtonBar);
}

void PhotoOptionsMenu::openWhenInFront() {
    // After Cancel the user is where they were, with the cell that they chose.
    if (m_services.stage.showsQuestion()) {
        m_opensAfterQuestions = true;
        // Nothing here withdraws this callback, so the flag decides whether it still acts. Taking
        // the flag down lets only one of several callbacks go on.
        m_services.shell.afterQuestions(this, [this] {
            if (std::exchange(m_opensAfterQuestions, false))
                m_opening.start(0, [this] { openWhenInFront(); });
        });
    } else if (isCollageInFront()) {
        openButtonBar();
    }
}

void PhotoOptionsMenu::callOffOpening() {
    m_opening.cancel();
    m_opensAfterQuestions = false;
}

void PhotoOptionsMenu::closeButtonBar() {
    callOffOpening();
    if (std::exchange(m_isOpen, false))
        emit isOpenChanged();
}

void PhotoOptionsMenu::replace() {
    closeButtonBar();
    m_grid.intake().openCustomGallery(1, m_grid.layout().selectedPhoto());
}

void PhotoOptionsMenu::openEditor() {
    closeButtonBar();
    emit editorWanted();
}

void PhotoOptionsMenu::bitmapRotate() {
    // A turn keeps the photo's id, so no selectionChanged follows and the bar stays open.
    m_grid.layout().change(m_grid.layout().selectedPhoto(), &TemplateChild::rotater);
}

void PhotoOptionsMenu::onChildDelete() {
    m_grid.photos().onChildDelete();
}

void PhotoOptionsMenu::openButtonBar() {
    callOffOpening();
    m_isOpen = true;
    emit isOpenChanged();
    m_services.shell.openGestureHelp(GestureHelp::Collage);
}

bool PhotoOptionsMenu::isCollageInFront() const {
    return m_services.shell.currentState() == ViewState::Collage && !m_services.stage.showsPopUp() &&
           !m_services.stage.showsDeviceScreen();
}
