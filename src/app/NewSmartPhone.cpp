/*
 * Ties the screens, panels and services of the app together and decides which of them is in front.
 * The constructor connects everything, then installs the language and opens the dashboard. From
 * then on changeState switches between the views, which are made when first needed and hidden
 * afterwards. Input from outside, such as the back key, a closing window or a picture handed over
 * by another app, is led to whatever is open, and work that could be lost passes through
 * m_unsavedWork first.
 */
#include "app/NewSmartPhone.h"

#include "app/UrlScheme.h"
#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "controls/InterfaceFont.h"

#include <QCloseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

NewSmartPhone::NewSmartPhone(Device& device, Stage& stage)
    : m_device(device), m_stage(stage),
      m_settings(device.store("zvData"), DeviceFacts::read(device), device.profile().languages) {
    connect(&m_stage, &Stage::backKey, this, &NewSmartPhone::onBackKey);
    // A question lies in front of every other screen, so it is the one that the back key closes, whatever is going on.
    connect(&m_stage, &Stage::questionBackKey, &m_generalConfirmationPanel, &GeneralConfirmationPanel::cancel);
    // Lets eventFilter see the window's close request before the window does.
    m_stage.window().installEventFilter(this);
    if (!device.profile().isIOS())
        connect(&m_device, &Device::invoke, this, &NewSmartPhone::onInvoke);
    connect(&m_progressPanel, &ProgressPanel::progresspanelopen, this, &Shell::progresspanelopen);
    // The save counts for the work noted when the picture was taken, in finishedPicture, and not
    // for what is showing now.
    connect(&m_saveMenu, &SaveMenu::saved, this, [this] {
        if (m_pictureWork)
            m_unsavedWork.saved(*m_pictureWork);
    });
    // The new texts are in place before others hear of the change.
    connect(&m_settings, &Settings::languageChanged, this, [this] {
        applyLanguage();
        emit changedlanguage();
    });
    // The views hang on stateChanged, so these connections must exist before the first change of
    // state.
    connectEditor();
    connectCollage();

    applyLanguage();
    iphoneXStatusBar();
    m_history.setHistoryLength(m_settings.facts().historyLength);
    m_analytics.GaTrackerStart();
    m_stage.makeView("App/BackgroundView", nullptr, m_stage.layer(Stage::Layer::View));
    openDashboard(DashboardOrigin::Start);
}

NewSmartPhone::~NewSmartPhone() {
    // This body runs before the members are destroyed. The views were made with some of those
    // members as presenters, so the stage is cleared while they still exist.
    m_stage.clear();
}

// Asking for the current state changes nothing and emits nothing, but still counts a page view for
// the editor or the collage.
void NewSmartPhone::changeState(ViewState state) {
    if (state != m_state) {
        if (state == ViewState::Voy)
            openDashboard(DashboardOrigin::Start);
        m_editState.historyActionName.clear();
        // Both states are updated before the signal, so listeners already see the new one. Going
        // from the collage to the editor leaves Collage in m_oldState, which onBackKey uses to
        // return from a state without a screen of its own to step back in.
        m_oldState = std::exchange(m_state, state);
        emit stateChanged(state);
    }
    if (state != ViewState::Voy)
        m_analytics.GaTackerPageView(state == ViewState::Collage ? "COLLAGE" : "PHOTO_EDITOR");
}

void NewSmartPhone::applicationEnable(bool enabled) {
    // Drops a pending re-enabling. If a progress panel closes and another opens 200 ms later, the
    // first one's 390 ms timer would otherwise turn the input on under the second.
    m_reEnable.cancel();
    m_stage.setInputEnabled(enabled);
    if (enabled)
        iphoneXStatusBar();
}

void NewSmartPhone::openToast(const char* id, const QStringList& arguments) {
    m_generalConfirmationPanel.toastText(id, arguments);
}

void NewSmartPhone::openGeneralConfirmationPanel(const QString& message, std::function<void(Answer)> callback) {
    m_generalConfirmationPanel.ask(message, std::move(callback));
}

// Runs the callback at once when no question is open. Otherwise it runs a single time after the
// questions are answered, and not at all if the owner has died by then.
void NewSmartPhone::afterQuestions(const QObject* owner, std::function<void()> then) {
    if (m_generalConfirmationPanel.asks())
        connect(&m_generalConfirmationPanel, &GeneralConfirmationPanel::questionsAnswered, owner, std::move(then),
                Qt::SingleShotConnection);
    else
        then();
}

void NewSmartPhone::openProgressPanel(const QString& text, Progress progress) {
    applicationEnable(false);
    m_progressPanel.show(text, progress);
}

void NewSmartPhone::closeProcessPanel() {
    m_progressPanel.close();
    // Input stays off for another 390 ms after the panel is told to close.
    m_reEnable.start(390, [this] { applicationEnable(true); });
}

void NewSmartPhone::openKeyboardPanel(TextEntry entry) {
    m_keyboardPanel.openFor(std::move(entry));
}

void NewSmartPhone::openGestureHelp(GestureHelp kind) {
    if (m_settings.takeGestureHelp(kind))
        afterToast([this, kind] { m_gesHelp.setGesture(kind); });
}

void NewSmartPhone::openDashboard(DashboardOrigin origin) {
    m_dashboard.openFrom(origin);
}

void NewSmartPhone::loginPanelListener() {
    // openLoginPanel connects its own closing first, and Qt calls slots in the order of
    // connection. So the panel is already let go when loggedin_okay or loggedin_closed reaches the
    // listeners.
    const ZVLoginPanel& panel = openLoginPanel();
    connect(&panel, &ZVLoginPanel::loginok, this, &Shell::loggedin_okay);
    connect(&panel, &ZVLoginPanel::closeLoginPanel, this, &Shell::loggedin_closed);
}

void NewSmartPhone::iRateManager() {
    // The save is counted right away; only the opening of the prompt may wait for a toast.
    const PromptCounters::Prompt prompt = m_promptCounters.countSave();
    if (prompt != PromptCounters::Prompt::None)
        afterToast([this, prompt] { openPrompt(prompt); });
}

// A toast takes no input, and a help screen would hide it, so what asks for a tap waits until it has gone.
void NewSmartPhone::afterToast(const std::function<void()>& open) {
    if (m_generalConfirmationPanel.showsToast())
        connect(&m_generalConfirmationPanel, &GeneralConfirmationPanel::toastGone, this, open,
                Qt::SingleShotConnection);
    else
        open();
}

void NewSmartPhone::openPrompt(PromptCounters::Prompt prompt) {
    if (prompt == PromptCounters::Prompt::RateUs)
        m_ratePanel.open();
    else if (prompt == PromptCounters::Prompt::Promotion)
        m_tavinnePanel.open();
}

void NewSmartPhone::connectEditor() {
    showDuring(ViewState::PhotoEditor, "Editor/EditorView", m_photoEditor);
    connect(&m_dashboard, &Dashboard::topMenuWanted, m_photoEditor.panels().animationcls(),
            &AnimationClass::slideTopMenu);
    connect(&m_photoEditor.topMenu(), &EditorTopMenu::pickerRequested, this,
            [this] { m_unsavedWork.askBeforeDropping(Dropped::Photo, [this] { m_dashboard.pickPhoto(); }); });
    connect(&m_photoEditor.topMenu(), &EditorTopMenu::saveMenuRequested, this, &NewSmartPhone::openSaveMenu);
}

void NewSmartPhone::connectCollage() {
    showDuring(ViewState::Collage, "Collage/CollageView", m_collage);
    connect(&m_dashboard, &Dashboard::topMenuWanted, m_collage.panels()->animationcls(), &AnimationClass::slideTopMenu);
    connect(&m_dashboard, &Dashboard::collageLeft, &m_collage, &Collage::leave);
    connect(&m_dashboard, &Dashboard::collageEntered, &m_collage, &Collage::enter);
    connect(m_collage.topMenu(), &CollageTopMenu::saveMenuRequested, this, &NewSmartPhone::openSaveMenu);
}

void NewSmartPhone::showDuring(ViewState state, const QString& view, QObject& presenter) {
    // The lambda keeps its view between calls, which is why it is mutable. The first entry into
    // the state makes the view, and later changes only show or hide it. The QPointer turns null if
    // the item is destroyed, so the next entry makes a new one. The presenter is held by reference
    // and must outlive this connection.
    connect(this, &Shell::stateChanged, this,
            [this, state, view, &presenter, shown = QPointer<QQuickItem>()](ViewState current) mutable {
                if (!shown && current == state)
                    shown = m_stage.makeView(view, &presenter, m_stage.layer(Stage::Layer::View));
                if (shown)
                    shown->setVisible(current == state);
            });
}

ZVLoginPanel& NewSmartPhone::openLoginPanel() {
    m_loginPanel = makeLater<ZVLoginPanel>(m_services, m_zvFeeds, m_facebookNative);
    connect(m_loginPanel.get(), &ZVLoginPanel::loginok, this, &NewSmartPhone::closeLoginPanel);
    connect(m_loginPanel.get(), &ZVLoginPanel::closeLoginPanel, this, &NewSmartPhone::closeLoginPanel);
    m_loginPanel->open();
    return *m_loginPanel;
}

void NewSmartPhone::closeLoginPanel() {
    // The pointer is moved out before close is called, so if closing makes the panel signal again,
    // the second call finds nothing to do.
    if (const auto panel = std::move(m_loginPanel))
        panel->close();
}

void NewSmartPhone::openSaveMenu() {
    m_analytics.GaTrackerEvent(m_state == ViewState::Collage ? "COLLAGE" : "PHOTO_EDITOR", "SAVE", "OPEN");
    m_saveMenu.open();
}

// A save ends later than the picture is taken, and what has changed in between is not in it.
void NewSmartPhone::finishedPicture(const Reply<Image>& reply) {
    // Outside the collage the picture is ready at once, so the work is noted and the reply given
    // in the same call.
    if (m_state != ViewState::Collage) {
        m_pictureWork = m_unsavedWork.shown(m_state);
        reply(m_history.readedBitmapData());
        return;
    }
    m_collage.photoGrid()->getBitmapData({this, [this, reply](const Image& picture) {
                                              // Noted when the picture arrives and not when it was
                                              // asked for, so that the mark belongs to what the
                                              // picture shows.
                                              m_pictureWork = m_unsavedWork.shown(ViewState::Collage);
                                              reply(picture);
                                          }});
}

void NewSmartPhone::applyLanguage() {
    Texts::install(m_settings.language());
    Fonts::load();
    refreshInterfaceFont(*m_stage.window().contentItem());
    m_stage.engine().setUiLanguage(Texts::locale());
    // Makes the QML bindings evaluate their translated texts again, so it comes after the texts
    // and the locale are set.
    m_stage.engine().retranslate();
}

void NewSmartPhone::iphoneXStatusBar() {
    if (!m_device.profile().isIOS() || !m_stage.IS_IPHONE_X())
        return;
    m_device.iosSettings().StatusbarHidden("NO");
    m_device.iosSettings().RefreshStatusBar(IosSettings::UIStatusBarStyleLightContent);
}

bool NewSmartPhone::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_stage.window() || event->type() != QEvent::Close)
        return Shell::eventFilter(watched, event);
    // Closing is refused for now, and the app quits from the callback once the guard agrees.
    // Returning true keeps the event from the window itself.
    event->ignore();
    m_unsavedWork.askBeforeDropping(Dropped::Everything, [this] { m_device.quit(); });
    return true;
}

// Each press acts on one thing, the first in this order that is open. With the dashboard open over
// the editor, the press goes to the dashboard, and the editor steps back only when no panel or
// dashboard is left. While an upload is starting, the key does nothing.
void NewSmartPhone::onBackKey() {
    if (m_saveMenu.isStartingUpload())
        return;
    if (m_ratePanel.isOpen())
        m_ratePanel.closeIt();
    else if (m_tavinnePanel.isOpen())
        m_tavinnePanel.closeIt();
    else if (m_progressPanel.isOpen())
        closeProcessPanel();
    else if (m_loginPanel)
        m_loginPanel->closeIt();
    else if (m_generalConfirmationPanel.isOpen())
        m_generalConfirmationPanel.cancel();
    else if (m_saveMenu.isOpen())
        m_saveMenu.back();
    else if (m_keyboardPanel.isOpen())
        m_keyboardPanel.cancelbutton_clickHandler();
    else if (m_dashboard.isOpen())
        m_dashboard.back();
    else if (m_state == ViewState::PhotoEditor)
        m_photoEditor.stepBack();
    else if (m_state == ViewState::Collage)
        m_collage.back();
    else
        changeState(m_oldState);
}

void NewSmartPhone::onInvoke(const QStringList& arguments) {
    // A call without arguments brings no picture; it matters only in the editor, while the upload
    // has its activity open.
    if (arguments.isEmpty()) {
        if (m_state == ViewState::PhotoEditor && m_upload.isOpenedActivity())
            m_upload.reopenNative();
    } else if (const QString path = UrlScheme::imagePath(arguments.first()); !path.isEmpty()) {
        // Just the first argument is looked at, and one that yields no image path is ignored.
        openHandedOver(path);
    }
}

void NewSmartPhone::openHandedOver(const QString& path) {
    // An upload that has been asked for must take the picture that was showing then, and the user who is asked
    // whether to quit answers that first: Cancel lets the picture in, OK ends the app.
    if (m_saveMenu.isStartingUpload() || m_unsavedWork.asksBeforeLeaving()) {
        // Tries again with the same path after 100 ms and repeats both checks, so the picture
        // waits as long as either holds.
        m_waitingHandOver.start(100, [this, path] { openHandedOver(path); });
        return;
    }
    // These are about the picture that is being left. The newest request takes over from every question about it,
    // which would otherwise come back after the picture's own and ask about work that may be gone by then.
    m_generalConfirmationPanel.cancelEveryQuestion();
    m_keyboardPanel.cancelbutton_clickHandler();
    if (m_loginPanel)
        m_loginPanel->closeIt();
    m_saveMenu.dismiss();
    // Must come after the clearing above, which would otherwise cancel this question too. The
    // dashboard gets the path once the guard lets the present photo go.
    m_unsavedWork.askBeforeDropping(Dropped::Photo, [this, path] { m_dashboard.handOver(path); });
}
