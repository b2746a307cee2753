#include "assets/AssetFolder.h"
#include "assets/Typesetting.h"

#include <QFile>
#include <QHash>
#include <algorithm>

// Each language's typesetting tables, `typesetting/LOCALE.txt` among the assets, their loading, and what they tell of
// the words around a place where a line of a spaced language may end.

namespace typesetting {

namespace {

/// A list of words from the table of a language's typesetting, `typesetting/LOCALE.txt` among the assets: each line
/// of the table names a list before a colon and gives its words after it, and an indented line goes on with the list
/// above it. A language without a table has no lists.
const QStringList& wordsOf(QStringView locale, QStringView list) {
    static QHash<QString, QHash<QString, QStringList>> tables;
    auto table = tables.find(locale.toString());
    if (table == tables.end()) {
        QHash<QString, QStringList> lists;
        QFile file(assetFolder().filePath(QString("typesetting/%1.txt").arg(locale)));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QString name;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                    continue;
                const qsizetype colon = line.front().isSpace() ? -1 : line.indexOf(u':');
                if (colon >= 0)
                    name = line.left(colon).trimmed();
                lists[name] << line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
            }
        }
        table = tables.insert(locale.toString(), lists);
    }
    static const QStringList none;
    const auto found = table->constFind(list.toString());
    return found == table->cend() ? none : *found;
}

/// The words of a language that lead into the word after them, so that a line ends on one only where no setting of as
/// many lines avoids it: articles, determiners and possessives before their noun, prepositions, conjunctions,
/// negations, the pronouns that stand before their verb and the adverbs before the word that they grade. Russian holds
/// its shortest ones outright.
const QStringList& leadingWords(const QString& locale) {
    return wordsOf(locale, u"leads");
}

/// The conjunctions that join two words or clauses: a word before one leads into nothing, as the German particle ein
/// in "Gib deine Adresse ein und …".
bool isConjunction(const QString& locale, const QString& word) {
    return wordsOf(locale, u"conjunctions").contains(word);
}

/// Whether `word` completes the one before it, so that no line begins with it: an English particle after its verb
/// (set up, log out), a Turkish postposition after its noun (kaydırmak için), a leading word that leads into nothing,
/// as a German particle at the end of its clause (gib … ein), and the "de" that joins two nouns into one name (mot de
/// passe, nombre de usuario), which an article after it would begin a phrase of its own (de los creadores).
bool completesTheWordBefore(const QString& locale, const QString& word, const QString& next, bool nextIsWord) {
    if (wordsOf(locale, u"completes").contains(word))
        return true;
    if (leadingWords(locale).contains(word) && (!nextIsWord || isConjunction(locale, next)))
        return true;
    const bool romance = locale == u"es_ES" || locale == u"fr_FR" || locale == u"pt_BR" || locale == u"it_IT";
    return romance && (word == u"de" || word == u"di") && nextIsWord && !leadingWords(locale).contains(next);
}

/// Whether a Korean word leads into the next: one that ends on no particle or ending, as a noun before another noun
/// (이메일 주소, 마우스 휠) or a form that modifies the word after it (선택한 사진, 다른 앱, 설치되어 있지), a word
/// of one syllable, which is a determiner, a numeral or an adverb (새 비밀번호, 이 사진, 또 다른), or a determiner of
/// more, whose last syllable may look like an ending (모든 사진, 여러 장).
bool koreanLeadsIntoTheNext(const QString& word) {
    const QStringList& particles = wordsOf(u"ko_KR", u"particles");
    if (word.isEmpty() || word.back().script() != QChar::Script_Hangul)
        return false;
    if (word.size() == 1 || wordsOf(u"ko_KR", u"conjunctions").contains(word) ||
        wordsOf(u"ko_KR", u"determiners").contains(word))
        return true;
    return !wordsOf(u"ko_KR", u"endings").contains(QString(word.back())) &&
           std::none_of(particles.begin(), particles.end(), [&](const QString& p) { return word.endsWith(p); });
}

/// Whether a Korean word is the auxiliary verb that completes the form before it, as 합니다 after 이상이어야 or 됩니다
/// after 받게.
bool completesAKoreanVerb(const QString& word) {
    return wordsOf(u"ko_KR", u"completes").contains(word);
}

/// Whether `word` grades the number that follows it, and so holds to it: en az 6, at least 6, mindestens 8.
bool gradesANumber(const QString& locale, const QString& word, const QString& next) {
    return !next.isEmpty() && next.front().isDigit() && wordsOf(locale, u"grades").contains(word);
}

/// The words around a place where a line may end, as a reader reads them: lower case, without the punctuation around
/// them, and whether each is followed by a word rather than a pause or the end.
struct Neighbours {
    QString previous;
    QString before;
    QString after;
    QString next;
    bool afterLeadsOn = false;
    /// Whether the words before and after the place begin with a capital, as a German noun does.
    bool beforeCapital = false;
    bool afterCapital = false;
};

Neighbours neighboursAt(const QString& shown, qsizetype at) {
    // The joiners inside a token or a slashed pair hold its letters together.
    const auto isGap = [](QChar c) { return c.isSpace(); };
    const auto wordFrom = [&](qsizetype from) {
        qsizetype to = from;
        while (to < shown.size() && !isGap(shown[to]))
            ++to;
        return std::pair{QString(shown.mid(from, to - from)).remove(wordJoiner), to};
    };
    const auto bare = [](QString word) {
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        return word.toLower();
    };
    // Where the word lies that ends before a place, past the gap there.
    const auto wordBefore = [&](qsizetype place) {
        qsizetype end = place;
        while (end > 0 && isGap(shown[end - 1]))
            --end;
        qsizetype start = end;
        while (start > 0 && !isGap(shown[start - 1]))
            --start;
        return std::pair{start, end};
    };
    const auto [first, end] = wordBefore(at);
    const auto capital = [](const QString& word) {
        const auto letter = std::ranges::find_if(word, [](QChar c) { return c.isLetterOrNumber(); });
        return letter != word.end() && letter->isUpper();
    };
    Neighbours around;
    const QString written = shown.mid(first, end - first).remove(wordJoiner);
    const QString before = bare(written);
    around.before = !before.isEmpty() && before.back().isLetterOrNumber() ? before : QString();
    const auto [previousStart, previousEnd] = wordBefore(first);
    around.previous = bare(shown.mid(previousStart, previousEnd - previousStart).remove(wordJoiner));
    auto [after, afterEnd] = wordFrom(at);
    qsizetype nextStart = afterEnd;
    while (nextStart < shown.size() && isGap(shown[nextStart]))
        ++nextStart;
    around.afterLeadsOn = !after.isEmpty() && after.back().isLetterOrNumber() && nextStart < shown.size();
    while (!after.isEmpty() && !after.back().isLetterOrNumber())
        after.chop(1);
    around.beforeCapital = capital(written);
    around.afterCapital = capital(after);
    around.after = bare(after);
    around.next = bare(wordFrom(nextStart).first);
    while (!around.next.isEmpty() && !around.next.back().isLetterOrNumber())
        around.next.chop(1);
    return around;
}

/// The words of `shown` before and after the place `at`, nearest first, as a reader reads them: lower case and
/// without the punctuation around them; a word that ends on a pause ends the words before the place.
std::pair<QStringList, QStringList> wordsAround(const QString& shown, qsizetype at, qsizetype count) {
    const auto bare = [](QString word) {
        word.remove(wordJoiner);
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        const bool pause = !word.isEmpty() && !word.back().isLetterOrNumber();
        while (!word.isEmpty() && !word.back().isLetterOrNumber())
            word.chop(1);
        return std::pair{word.toLower(), pause};
    };
    const QStringList before = shown.left(at).split(u' ', Qt::SkipEmptyParts);
    const QStringList after = shown.mid(at).split(u' ', Qt::SkipEmptyParts);
    std::pair<QStringList, QStringList> words;
    for (qsizetype i = before.size() - 1; i >= 0 && words.first.size() < count; --i) {
        const auto [word, pause] = bare(before[i]);
        if (pause && !words.first.isEmpty())
            break;
        words.first << word;
        if (pause)
            break;
    }
    for (qsizetype i = 0; i < after.size() && words.second.size() < count; ++i) {
        const auto [word, pause] = bare(after[i]);
        words.second << word;
        if (pause)
            break;
    }
    return words;
}

} // namespace

bool isRussianShortWord(const QString& word) {
    return wordsOf(u"ru_RU", u"holds").contains(word.toLower());
}

bool partsWhatLeadsOn(const QString& shown, qsizetype at, const QString& locale) {
    const Neighbours around = neighboursAt(shown, at);
    if (around.before.isEmpty())
        return false;
    if (locale == u"ko_KR")
        return koreanLeadsIntoTheNext(around.before) || completesAKoreanVerb(around.after);
    // A word of one letter leads into the next, as an article, a preposition or the French auxiliary a does.
    if (around.before.size() == 1 && around.before.front().isLetter())
        return true;
    if (gradesANumber(locale, around.before, around.after))
        return true;
    // The Turkish conjunction ya da leads into what it joins, as any conjunction does.
    if (locale == u"tr_TR" && around.previous == u"ya" && around.before == u"da")
        return true;
    // A Russian pronoun before a preposition is the verb's object, as их in "Скопируйте их / в папку".
    const bool leads = leadingWords(locale).contains(around.before) && !isConjunction(locale, around.after) &&
                       !(locale == u"ru_RU" && isRussianShortWord(around.after));
    return leads || completesTheWordBefore(locale, around.after, around.next, around.afterLeadsOn);
}

bool partsANounPhrase(const QString& shown, qsizetype at, const QString& locale) {
    const Neighbours around = neighboursAt(shown, at);
    return locale == u"de_DE" && !around.before.isEmpty() && leadingWords(locale).contains(around.previous) &&
           !around.beforeCapital && around.afterCapital;
}

bool partsAHeldPhrase(const QString& shown, qsizetype at, const QString& locale) {
    const QStringList& phrases = wordsOf(locale, u"phrases");
    if (phrases.isEmpty())
        return false;
    const auto [before, after] = wordsAround(shown, at, 4);
    return std::ranges::any_of(phrases, [&](const QString& phrase) {
        const QStringList words = phrase.split(u'+');
        for (qsizetype split = 1; split < words.size(); ++split) {
            bool matches = split <= before.size() && words.size() - split <= after.size();
            for (qsizetype i = 0; matches && i < split; ++i)
                matches = before[split - 1 - i] == words[i];
            for (qsizetype i = split; matches && i < words.size(); ++i)
                matches = after[i - split] == words[i];
            if (matches)
                return true;
        }
        return false;
    });
}

bool leadsIntoAHeldKoreanPhrase(const QString& shown, qsizetype at, const QString& locale) {
    if (locale != u"ko_KR")
        return false;
    const QStringList after = wordsAround(shown, at, 4).second;
    return std::ranges::any_of(wordsOf(locale, u"phrases"), [&](const QString& phrase) {
        const QStringList words = phrase.split(u'+');
        return words.size() <= after.size() && std::ranges::equal(words, after.first(words.size()));
    });
}

bool partsAKoreanObject(const QString& shown, qsizetype at, const QString& locale) {
    if (locale != u"ko_KR")
        return false;
    const auto [before, after] = wordsAround(shown, at, 1);
    const QStringList& objects = wordsOf(locale, u"objects");
    return !before.isEmpty() && !after.isEmpty() && !before.front().isEmpty() &&
           objects.contains(QString(before.front().back())) && !completesAKoreanVerb(after.front());
}

bool leadsLoosely(const QString& shown, qsizetype at, const QString& locale) {
    const QStringList& loose = wordsOf(locale, u"loose");
    const auto [before, after] = wordsAround(shown, at, 1);
    return !before.isEmpty() && !after.isEmpty() && loose.contains(before.front());
}

bool isOneLetterWord(const QString& shown, qsizetype at, const QString& locale) {
    const auto [before, after] = wordsAround(shown, at, 1);
    return locale != u"ko_KR" && !before.isEmpty() && before.front().size() == 1 && before.front().front().isLetter();
}

bool beginsASentenceAlone(const QString& shown, qsizetype at) {
    const QStringList before = shown.left(at).split(u' ', Qt::SkipEmptyParts);
    if (before.size() < 2 || !before.back().back().isLetterOrNumber())
        return false;
    const QString& previous = before[before.size() - 2];
    return QStringView(u".!?").contains(previous.back()) && previous.size() > 3;
}

} // namespace typesetting
