/*
 * Joins the lines from `wrappedLines`, with no newline after the last.
 */
#include "controls/WrappedText.h"

#include "assets/TextLines.h"

QString WrappedText::lines(const QString& text, const QFont& font, double width) {
    return wrappedLines(text, font, width).join(u'\n');
}
