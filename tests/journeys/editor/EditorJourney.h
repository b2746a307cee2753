#pragma once

#include "photo/History.h"
#include "support/Journey.h"

/// A journey that stays in the editor, and what it looks at there.
class EditorJourney : public Journey {
protected:
    /// Applies rows of the edit tool at their start values, and comes back to the category list.
    void applyEdits(const QStringList& labels) {
        tap("Edit");
        for (const QString& label : labels) {
            tap(label);
            tap("Apply");
        }
        back();
    }

    std::string steps() {
        QStringList labels;
        for (const HistoryEntry& step : history().historyList())
            labels << step.actionName;
        return labels.join(", ").toStdString();
    }

    QRectF picture() const { return boundsOf("picture"); }

    /// The point of the screen at fractions of the picture's width and height.
    QPointF inPicture(double x, double y) const {
        return picture().topLeft() + QPointF(x * picture().width(), y * picture().height());
    }

    QRgb shownAt(double x, double y) const { return screenshot().pixel(inPicture(x, y).toPoint()); }
};
