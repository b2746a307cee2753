#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

/// What the files that set a label's lines share among themselves; callers use `TextLines.h`. `TextLines.cpp` holds
/// the entry points and the plain fill, `IdeographLines.cpp` the phrase setting of Chinese and Japanese,
/// `TypesettingTables.cpp` each language's tables and what they tell of the words at a place, and
/// `SpacedParagraph.cpp` the weighing of a spaced language's faults.
namespace typesetting {

constexpr QChar wordJoiner(0x2060);
constexpr QChar zeroWidthSpace(0x200B);

double widthOf(const QString& line, const QFont& font);

/// Where the tokens that no space parts lie in a text, as the half-open ranges of their UTF-16 units: e-mail
/// addresses, file names, folders' paths and links, whose letters and digits hang together by . _ / or @, and names
/// whose words no-break spaces join. A word joined only by hyphens, as E-Mail, is a word of its language, and a stop
/// after a token ends the sentence.
QList<std::pair<qsizetype, qsizetype>> tokensIn(const QString& text);

/// Whether the token that runs from `from` to `end` may break before its unit `i`: after a dot, a hyphen, an
/// underscore, a slash or a name's no-break space that a letter or a digit follows, or before the @, so that no name or
/// number is cut in two; never right after a leading slash, as of /home. A break after a dot or a hyphen leaves more
/// than the token's last part with its extension: 140537-2.jpg may begin a line, 2.jpg and co.jp may not.
bool tokenBreaksBefore(const QString& text, qsizetype i, qsizetype from, qsizetype end);

/// The lines of a Chinese or Japanese paragraph: its phrase setting if `plain` is set, else the setting that
/// `cheapestLines` chooses. The places are those of the ellipsis that the text holds, which never begins a line; the
/// centred one is only drawn.
QStringList ideographLines(const QString& marked, const QFont& font, double width, bool japanese, bool plain);

/// The faults of the lines of a Chinese or Japanese paragraph from `first` on, and how many of them set it; none if
/// they set it otherwise.
std::optional<std::pair<double, qsizetype>> ideographFaults(const QString& marked, const QStringList& lines,
                                                            qsizetype first, const QFont& font, double width,
                                                            bool japanese);

/// Whether a Russian word leads into the word after it: a preposition or a conjunction of up to three letters, or the
/// negation не or ни, which a line never leaves behind: Instagram / не установлен, адрес / для входа.
bool isRussianShortWord(const QString& word);

/// Whether a line that ends at the space before `at` parts two words that a reader keeps together: the first leads into
/// the second, or the second completes the first. A word that ends on a stop or a comma leads into nothing.
bool partsWhatLeadsOn(const QString& shown, qsizetype at, const QString& locale);

/// Whether a line that ends at the space before `at` parts a German noun from the adjective between it and its
/// article, as das gewählte / Foto does: the noun is written with a capital.
bool partsANounPhrase(const QString& shown, qsizetype at, const QString& locale);

/// Whether a line that ends at the space before `at` parts one of the language's phrases that hold together, which no
/// general rule tells: a noun written as two words (brush size), a verb and what completes it (está disponible), a set
/// phrase (one or more). Each is listed with a + between its words.
bool partsAHeldPhrase(const QString& shown, qsizetype at, const QString& locale);

/// Whether the words after the place `at` begin one of the Korean phrases that hold together, so that a word before
/// it that leads into the next leads into the whole phrase, which the break keeps whole: 이미 사용 중인 / 이메일
/// 주소입니다 rather than 이미 사용 중인 이메일 / 주소입니다.
bool leadsIntoAHeldKoreanPhrase(const QString& shown, qsizetype at, const QString& locale);

/// Whether a line that ends at the space before `at` parts a Korean object from the verb after it: 강도를 / 조절하거나.
/// A typesetter allows it where nothing better fits, as after 주소를 in 올바른 이메일 주소를 / 입력하세요.
bool partsAKoreanObject(const QString& shown, qsizetype at, const QString& locale);

/// Whether a line that ends at the space before `at` ends on a word that leads into the next loosely, as an English
/// possessive does: Discard your / unsaved changes.
bool leadsLoosely(const QString& shown, qsizetype at, const QString& locale);

/// Whether the word before the place `at` is one letter, which a typesetter least of all leaves at a line's end:
/// para a / área.
bool isOneLetterWord(const QString& shown, qsizetype at, const QString& locale);

/// Whether the word before the place `at` is the first of a sentence that begins on that line, so that it stands
/// alone at its end: Bir sorun oluştu. Lütfen / tekrar dene.
bool beginsASentenceAlone(const QString& shown, qsizetype at);

/// A paragraph as the layout breaks it, and as it shows: the two are as long, one character for another.
struct Prepared {
    QString laidOut;
    QString shown;
};

/// The lines of the plain fill, each as full as the width allows, as a wrapping text item breaks them at spaces or
/// anywhere: where each ends in the laid-out text, and whether one of them ends inside a token, which is then too wide
/// for any line.
struct Filled {
    QStringList lines;
    std::vector<qsizetype> ends;
    bool partsToken = false;
};

/// A paragraph of a spaced language as a typesetter weighs it: the places where its lines may end, at a space or where
/// a token parts, after a hyphen with a word of three letters on either side, or where the plain fill ends one, which
/// may part the syllables of Korean or a word wider than the line; and the faults and the looks of a line from one
/// place to another.
class SpacedParagraph {
public:
    /// The faults and the looks of a line or a setting.
    struct Weight {
        double faults = 0;
        double looks = 0;
    };

    SpacedParagraph(const Prepared& text, const Filled& filled, const QFont& font, double width, const QString& locale);

    size_t size() const { return places.size(); }

    QString lineOf(size_t from, size_t to) const;

    /// The line from one place to another, unless it is wider than the line and more than one word.
    std::optional<Weight> weightOf(size_t from, size_t to) const;

    /// The places where `lines`, from the first, end, as far as they set this paragraph; none if they set it
    /// otherwise.
    std::optional<std::vector<size_t>> endsOf(const QStringList& lines, qsizetype first) const;

    /// The faults of the lines that end at `ends`.
    double faultsOf(const std::vector<size_t>& ends) const;

private:
    int letters(qsizetype from, int step) const;

    bool atAGap(qsizetype at) const;

    bool partsAToken(size_t at) const;

    /// What a line's end at the place `at` costs, whatever the line before it.
    double faultAtEnd(qsizetype at) const;

    const Prepared& text;
    const QFont& font;
    double width;
    const QString& locale;
    std::vector<qsizetype> places;
    std::vector<double> endCost;
};

/// The lines of the plain fill, unless it has a fault that a typesetter names and a setting of no more lines, at the
/// places where the wrapping may break them, has fewer: then the one whose faults weigh least, and of those the one
/// that looks best. Evenness alone never moves a break from the plain fill. `filled` is the plain fill.
QStringList typesetLines(const Prepared& text, const Filled& filled, const QFont& font, double width,
                         const QString& locale);

} // namespace typesetting
