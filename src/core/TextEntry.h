#pragma once

#include <QString>
#include <functional>

/// A request to type the wording of a text item.
struct TextEntry {
    /// An existing text is edited, which can be cancelled by a button.
    bool isEdit = false;
    QString text;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    /// Gets the wording after Done, when the pop-up has closed.
    std::function<void(const QString&)> done;
};
