#pragma once

#include <QString>

/// The kind of a change, recorded with each history step.
enum class ActionType { None, Upload, Edit, TouchUp, Effect, Frame, Overlays, Text, Goodies };

/// The change that the open tool is previewing, shared by the tools, the bars and the history.
struct EditState {
    ActionType actionType = ActionType::Upload;
    /// A preview shows that has not been applied.
    bool isChangedData = false;
    /// The label of the next history step.
    QString historyActionName;
    /// The name of the catalogue row chosen in the open tool; the tool keeps the row itself.
    QString itemSelectedItemIndex;

    bool isPending() const { return actionType != ActionType::None && isChangedData; }

    void begin(ActionType type) {
        actionType = type;
        isChangedData = true;
    }

    /// After an apply or a discard.
    void clear() { *this = {.actionType = ActionType::None}; }
};
