#pragma once

#include "core/TextEntry.h"
#include "core/ViewState.h"

#include <QObject>
#include <QStringList>
#include <functional>

/// How a toast looks and how long it stays: the check mark for what was done, or the warning sign.
struct Toast {
    bool isWarning = false;
    int ms = 2000;
};

/// What the busy indicator shows besides its text.
struct Progress {
    bool spinner = true;
};

enum class Answer { Ok, Cancel };

/// Where the start screen is opened from: over a view it leaves out its own background.
enum class DashboardOrigin { Start, View };

/// What screens and services may ask of the application: its state, its input and its pop-ups.
/// Messages are display texts, already looked up in the bundle.
class Shell : public QObject {
    Q_OBJECT

public:
    virtual ViewState currentState() const = 0;
    virtual void changeState(ViewState state) = 0;
    /// Gives or takes the whole application's input, without dimming it.
    virtual void applicationEnable(bool enabled) = 0;

    /// Shows a text of the bundle as a toast, by its id and with what fills its place-holders. The text decides the
    /// toast's icon and time, so that a failure or a warning always wears the warning sign.
    virtual void openToast(const char* id, const QStringList& arguments = {}) = 0;
    /// Asks with OK and Cancel. The box has closed when `callback` gets the answer.
    virtual void openGeneralConfirmationPanel(const QString& message, std::function<void(Answer)> callback) = 0;
    /// Runs `then` at once when no question shows, and otherwise once the last is answered, unless `owner` has gone.
    /// Cancel leaves the user where they were, so what was under way then goes on.
    virtual void afterQuestions(const QObject* owner, std::function<void()> then) = 0;

    /// Takes the input away and shows the busy indicator; "progresspanelopen" follows once it is on screen.
    virtual void openProgressPanel(const QString& text, Progress progress = {}) = 0;
    /// Hides the busy indicator; input returns a moment later.
    virtual void closeProcessPanel() = 0;

    /// Opens the pop-up for typing a text item's wording, unless it is open.
    virtual void openKeyboardPanel(TextEntry entry) = 0;
    /// Shows a help screen the first time that its kind is asked for.
    virtual void openGestureHelp(GestureHelp kind) = 0;
    virtual void openDashboard(DashboardOrigin origin) = 0;
    /// Opens the account pop-up, which ends in "loggedin_okay" or "loggedin_closed".
    virtual void loginPanelListener() = 0;
    /// Counts a save or an upload, and now and then asks for a rating.
    virtual void iRateManager() = 0;

signals:
    void stateChanged(ViewState state);
    void progresspanelopen();
    void changedlanguage();
    void loggedin_okay();
    void loggedin_closed();
    void loggedout_okay();
};
