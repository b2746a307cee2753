#pragma once

#include <QString>
#include <vector>

/// How well a line of Japanese or Chinese may end at a place between two characters, from worst to best.
enum class LineBreak {
    /// The rules of line breaking forbid it: the next character never begins a line (。、ー, small kana, closing
    /// marks), the one before never ends one (opening marks), a number would leave its counter, or a letter would
    /// stand alone.
    Never,
    /// Allowed, though it parts the sounds of one word or ending.
    Letter,
    /// Between two words of one phrase, or a word and the kana ending after it: インストール / されていません.
    Word,
    /// Between two phrases, two Chinese words, or after a space.
    Phrase,
    /// After a comma or a full stop, where a reader pauses anyway.
    Stop,
};

/// One place before each UTF-16 unit of `text` and one after its end, which is a `Phrase` break; the first is `Never`.
/// A place inside a character (between the halves of a surrogate pair) is `Never`.
std::vector<LineBreak> japaneseLineBreaks(const QString& text);

/// The same places in a paragraph of Chinese, where a line may end between any two characters that the rules allow,
/// best between two words, and the last line holds at least two letters besides its stop: 密碼至少需要 6 個 / 字元。
std::vector<LineBreak> chineseLineBreaks(const QString& text);

/// Japanese may break a line between almost any two characters, yet a reader expects a text to wrap between its
/// phrases: a word with the particles and endings that follow it. This puts a word joiner (U+2060) between the
/// characters of each phrase, so that a wrapped line ends inside a phrase only when the phrase alone is wider than
/// the line; a space before a particle becomes a no-break space. Text in other scripts and placeholders such as %1
/// are left as they are.
QString keepJapanesePhrasesWhole(const QString& text);
