#pragma once

#include <QFont>
#include <QStringList>

/// The lines into which a label of that font and width breaks `text`, as it shows them: "\n" begins a new line, and no
/// line is wider than `width` unless one word alone is. Japanese texts of the installed bundle end a line between two
/// phrases where they can, else between the words of a phrase, else wherever the rules of Japanese line breaking allow,
/// and never leave a letter alone; other texts break as a wrapping text item breaks them, at spaces or anywhere.
QStringList wrappedLines(const QString& text, const QFont& font, double width);
