#pragma once

#include <QFont>
#include <QStringList>

/// The lines into which a label of that font and width breaks `text`, as it shows them: "\n" begins a new line, and no
/// line is wider than `width` unless one word alone is. Each paragraph is set as its plain fill (`plainLines`) unless
/// that has a fault that a typesetter of the language names, a word stranded at a line's end, parted from what
/// completes it or from the phrase that it belongs to, a short word alone on a line, a name or a token parted, a
/// Chinese or Japanese word parted or an adverb or a verb parted from what follows it; then as the setting of no more
/// lines whose faults weigh least, and of those the most even. The words and phrases that each language holds together
/// are data, in `typesetting/LOCALE.txt` among the assets. A token that no space parts, such as an e-mail address, a
/// file's name, a path or a link, and a `heldName`, breaks only if no line holds it, between its parts; the ellipsis of
/// Chinese and Japanese is the centred one of their script.
QStringList wrappedLines(const QString& text, const QFont& font, double width);

/// The lines of the plain fill of `text`: each as full as the width allows, broken where a wrapping text item breaks
/// it, with the same words held together; in Chinese and Japanese, its phrases as full as each line holds them.
/// `wrappedLines` never sets more lines than these, and leaves them only to mend a fault.
QStringList plainLines(const QString& text, const QFont& font, double width);

/// What a typesetter of the language holds against `lines`, a setting of `text` in that font and width: the demerits
/// of the faults that the language's tables and rules name, as `wrappedLines` weighs them when it leaves the plain
/// fill for a setting whose faults weigh less. In Chinese and Japanese a word parted outweighs every fault between
/// words. Lines that do not set `text` weigh without end.
double lineFaults(const QString& text, const QStringList& lines, const QFont& font, double width);

/// A name that the app puts into a sentence, a person's or an account's, with no-break spaces between its words, so
/// that the lines of the sentence hold it whole where a line can, and part it only between its words.
QString heldName(QString name);
