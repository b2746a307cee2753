#pragma once

#include "controls/SettingsPanel.h"
#include "core/EditState.h"
#include "raster/Image.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What one category of the editor or the collage opens. A tool is made on first use and lives as long as its screen.
class Tool : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// What fills the tool strip; made once and kept. A tool that opens a panel at once has none.
    virtual HostedView strip() { return {}; }
    /// The strip has come into place; called on every entry.
    virtual void viewShowHandler() {}
    /// Back was pressed over the panel `state`. True when the tool has opened another panel, so that it stays open.
    virtual bool backFromPanel([[maybe_unused]] SettingsState state) { return false; }
    /// The change has been applied or dropped, or the tool is being left: clears the list's selection and forgets
    /// everything that belonged to the change (working values, crop box, placed items).
    virtual void listClearIndex() {}
};

/// A tool's full-size result.
struct AppliedChange {
    /// Null when nothing is left to apply: that adds no step, and is no failure.
    Image image;
    /// When empty, the step is labelled from the `EditState`.
    QString label = {};
};

/// A tool of the photo editor: it previews a change on the display copy, and computes it at full size on request.
class PhotoTool : public Tool {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Lies over the picture while the tool is open: it has the shown picture's size and follows its zoom and pan.
    /// Presses that it does not take move the picture.
    virtual HostedView canvasLayer() { return {}; }
    /// Another history step has become current under the pending change: previews the change on that step.
    virtual void photoChanged() {}
    /// Only computes, and may throw. The editor does the rest: busy indicator, history, clearing up and failure.
    virtual AppliedChange apply(const Image& photo) = 0;
    /// Whether the pending change, applied now, would give a picture other than the photo. A tool that opens with a
    /// setting of its own, which the user has not chosen, holds no change until the user makes one.
    virtual bool changesPhoto() const = 0;
};

/// What a tool that serves both the editor and the collage may ask of its screen.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual void openSettingsContainer(SettingsPanel panel) = 0;
    /// The panel that is open or opening.
    virtual SettingsState settingsState() const = 0;
    /// One step back, as by the header bar's back button.
    virtual void stepBack() = 0;
    /// Back to the category list from wherever the tool stands; a pending change is dropped.
    virtual void leaveTool() = 0;

    /// There is something to apply now. `rowName` labels the step unless the tool names it otherwise.
    virtual void beginChange(ActionType type, const QString& rowName = {}) = 0;
    /// There is nothing to apply any more; the tool stays open.
    virtual void dropChange() = 0;
};
