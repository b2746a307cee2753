/*
 * Builds the application as one object whose members take references to one another. They are
 * constructed in the order written and destroyed in reverse, so that order is the dependency
 * order: settings and services first, then the history, the editor and the collage, then the
 * pop-ups and the save menu that use them. Objects given the Shell reach back through its
 * functions, as UnsavedWork does to put its questions.
 */
#pragma once

#include "account/FacebookNative.h"
#include "account/FeedGetAndPost.h"
#include "app/CellVisit.h"
#include "app/ErrorReporter.h"
#include "app/UnsavedWork.h"
#include "collage/Collage.h"
#include "core/Analytics.h"
#include "core/EditState.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "dashboard/Dashboard.h"
#include "editor/EditorContainer.h"
#include "editor/tools/Tools.h"
#include "items/text/KeyBoardDonePanel.h"
#include "photo/History.h"
#include "photo/Upload.h"
#include "platform/Device.h"
#include "popups/GeneralConfirmationPanel.h"
#include "popups/ProgressPanel.h"
#include "popups/PromptCounters.h"
#include "popups/TavinnePanel.h"
#include "popups/help/GestureHelpPopUp.h"
#include "popups/ratePanel.h"
#include "sharing/SaveMenu.h"
#include "sharing/ZVLoginPanel.h"

/// The application: owns the shared objects, the screens and the pop-ups, and wires them together.
class NewSmartPhone : public Shell {
    Q_OBJECT

public:
    /// Starts up and opens the start screen.
    NewSmartPhone(Device& device, Stage& stage);
    ~NewSmartPhone() override;

    // These references point at members, so they must not be kept beyond the life of the
    // application object.
    Settings& settings() { return m_settings; }
    History& history() { return m_history; }
    Upload& upload() { return m_upload; }
    EditorContainer& photoEditor() { return m_photoEditor; }
    Collage& collage() { return m_collage; }
    const UnsavedWork& unsavedWork() const { return m_unsavedWork; }

    ViewState currentState() const override { return m_state; }
    void changeState(ViewState state) override;
    void applicationEnable(bool enabled) override;

    void openToast(const char* id, const QStringList& arguments = {}) override;
    // UnsavedWork counts on the callback running for a refusal as well as for Ok: until it runs,
    // asksBeforeLeaving() stays true, and each later attempt to leave returns without a question.
    void openGeneralConfirmationPanel(const QString& message, std::function<void(Answer)> callback) override;
    void afterQuestions(const QObject* owner, std::function<void()> then) override;
    void openProgressPanel(const QString& text, Progress progress = {}) override;
    void closeProcessPanel() override;
    void openKeyboardPanel(TextEntry entry) override;
    void openGestureHelp(GestureHelp kind) override;
    void openDashboard(DashboardOrigin origin) override;
    void loginPanelListener() override;
    void iRateManager() override;

protected:
    /// Closing the window leaves the app as the back key does on the start screen: not before unsaved work is let go.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectEditor();
    void connectCollage();
    /// Shows a screen while `state` is current; its view is made on the first entry.
    void showDuring(ViewState state, const QString& view, QObject& presenter);
    ZVLoginPanel& openLoginPanel();
    void closeLoginPanel();
    void openSaveMenu();
    void openPrompt(PromptCounters::Prompt prompt);
    /// Opens at once, or once the toast that shows has gone.
    void afterToast(const std::function<void()>& open);
    void finishedPicture(const Reply<Image>& reply);
    void applyLanguage();
    void iphoneXStatusBar();
    void onBackKey();
    void onInvoke(const QStringList& arguments);
    void openHandedOver(const QString& path);

    // The device and the stage are not owned. run() declares both before the application, so that
    // they outlive it.
    Device& m_device;
    Stage& m_stage;
    Settings m_settings;
    Analytics m_analytics{m_device};
    EditState m_editState;
    // Passes on the Shell while it is still being built. A constructor here must not call back
    // into functions that need members further down: currentState(), for one, would read m_state
    // before it has its value.
    Services m_services{*this, m_stage, m_device, m_settings, m_analytics, m_editState};
    ErrorReporter m_errorReporter{m_device, m_settings.zvSharedObj(), m_analytics};
    History m_history{m_stage.gLength(), m_editState};
    Upload m_upload{m_services, m_history};
    EditorContainer m_photoEditor{m_services, m_history, m_upload, makeTool};
    Collage m_collage{m_services};
    KeyBoardDonePanel m_keyboardPanel{m_stage, m_device};
    // Has to follow the collage, because its constructor already connects to the photo grid's
    // signals and installs the check made before photos are dropped. The inner braces fill
    // UnsavedWork::Screens in its order: editor, collage, keyboard panel.
    UnsavedWork m_unsavedWork{*this, m_history, {m_photoEditor, m_collage, m_keyboardPanel}};
    CellVisit m_cellVisit{*m_collage.photoGrid(), m_photoEditor, m_upload, m_unsavedWork};
    FeedGetAndPost m_zvFeeds{m_device, *this};
    FacebookNative m_facebookNative{m_device, *this, m_stage};
    PromptCounters m_promptCounters{m_settings.zvSharedObj(), m_device.profile()};

    GeneralConfirmationPanel m_generalConfirmationPanel{m_stage};
    ProgressPanel m_progressPanel{m_stage};
    ratePanel m_ratePanel{m_stage, m_device, m_promptCounters, *this};
    TavinnePanel m_tavinnePanel{m_stage, m_device, m_analytics, m_promptCounters};
    GestureHelpPopUp m_gesHelp{m_stage};
    Dashboard m_dashboard{m_services, m_history, m_upload, m_zvFeeds, m_facebookNative, m_unsavedWork};
    LaterPtr<ZVLoginPanel> m_loginPanel;
    // Both callbacks bind the bare `this`, so they hold only while the application object lives.
    SaveMenu m_saveMenu{m_services,
                        m_zvFeeds,
                        m_facebookNative,
                        {.picture = std::bind_front(&NewSmartPhone::finishedPicture, this),
                         .openLoginPanel = std::bind_front(&NewSmartPhone::openLoginPanel, this)}};

    /// The work that the last picture handed to the save sheet was made of.
    std::optional<UnsavedWork::Work> m_pictureWork;
    // UnsavedWork::saved() records nothing for Voy; only the Collage and PhotoEditor states mark
    // work as kept.
    ViewState m_state = ViewState::Voy;
    ViewState m_oldState = ViewState::Voy;
    Delay m_reEnable;
    Delay m_waitingHandOver;
};
