#pragma once

#include <QString>

/// Japanese may break a line between almost any two characters, yet a reader expects a text to wrap between its
/// phrases: a word with the particles and endings that follow it. This puts a word joiner (U+2060) between the
/// characters of each phrase, so that a wrapped line ends inside a phrase only when the phrase alone is wider than
/// the line; a space before a particle becomes a no-break space. Text in other scripts and placeholders such as %1
/// are left as they are.
QString keepJapanesePhrasesWhole(const QString& text);
