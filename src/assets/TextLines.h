#pragma once

#include <QFont>
#include <QStringList>

/// The lines into which a label of that font and width breaks `text`, as it shows them: "\n" begins a new line, and no
/// line is wider than `width` unless one word alone is. Japanese texts of the installed bundle end a line between two
/// phrases where they can, else between the words of a phrase, else wherever the rules of Japanese line breaking allow,
/// never leave a letter alone, and of the settings with fewest lines take the one that breaks after 、 or 。 most.
/// Chinese ones take fewest lines, then break between words and after a comma, a stop or a postposition where they
/// can, keep a number, in digits or in characters, with what it counts, and end on two letters at least; the ellipsis
/// of both is the centred one of their script. Other texts take as many lines as the plain fill, never before a dash,
/// in Russian never after a one-letter word or не, and in Turkish never before the question particle mi; of those
/// settings they take the one with the fewest demerits, where a word parted from the one that it leads into or that
/// completes it weighs most, one word alone on a line less, and uneven lines least. A token that no space parts, such
/// as an e-mail address, a file's name, a path or a link, breaks only if no line holds it, after a dot, a hyphen, an
/// underscore or a slash or before the @.
QStringList wrappedLines(const QString& text, const QFont& font, double width);

/// The lines of the plain fill of `text`: each as full as the width allows, broken where a wrapping text item breaks
/// it, with the same words held together. `wrappedLines` never sets more lines than these, nor worse ones.
QStringList plainLines(const QString& text, const QFont& font, double width);
