/*
 * Reads a manifest from top to bottom into recipes, so the order of lines matters. A `*` line sets
 * the default options for the lines after it, an indented line becomes a step of the recipe above,
 * and `@key` copies a recipe already read.
 */
#include "bake/Recipe.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

double toNumber(const QString& text) {
    bool valid = false;
    const double number = text.toDouble(&valid);
    if (!valid)
        throw std::invalid_argument(text.toStdString() + " is not a number");
    return number;
}

/// Moves the `name=value` words into the options.
void takeOptions(QStringList& words, QHash<QString, QString>& options) {
    // `size=` gives an empty value, and `a-b=1` is no option, since a hyphen is not a word
    // character; it stays among the words.
    static const QRegularExpression option("^(\\w+)=(.*)$");
    words.removeIf([&](const QString& word) {
        const auto match = option.match(word);
        if (match.hasMatch())
            options.insert(match.captured(1), match.captured(2));
        return match.hasMatch();
    });
}

Recipe recipeOf(const QString& key, QStringList words, QHash<QString, QString> options) {
    // `options` arrives holding the defaults, so the line's own values replace them.
    takeOptions(words, options);
    if (words.isEmpty())
        throw std::invalid_argument(key.toStdString() + " has no source");
    // From `ph:crop 3 size=24` come the source `ph:crop`, the argument `3` and the option `size`.
    return {key, words.first(), words.mid(1), options};
}

// The pointer goes into the vector and holds only until the vector grows.
const Recipe* withKey(const std::vector<Recipe>& recipes, const QString& key) {
    const auto found = std::ranges::find(recipes, key, &Recipe::key);
    return found == recipes.end() ? nullptr : &*found;
}

/// A source `@key` stands for that earlier line, with this line's options on top.
Recipe resolved(const Recipe& recipe, const std::vector<Recipe>& earlier) {
    if (!recipe.source.startsWith('@'))
        return recipe;
    const Recipe* model = withKey(earlier, recipe.source.mid(1));
    if (!model)
        throw std::invalid_argument(recipe.source.toStdString() + " names no earlier line");
    Recipe copy = *model;
    copy.key = recipe.key;
    // The defaults in force on this line are among its options, so they too override the model's.
    // A model with `color=red size=24` and a line with `color=blue` give blue at 24.
    copy.options.insert(recipe.options);
    return copy;
}

} // namespace

QString Recipe::argument(int index) const {
    if (index >= arguments.size())
        throw std::invalid_argument(source.toStdString() + " needs more arguments");
    return arguments[index];
}

double Recipe::number(int index) const {
    return toNumber(argument(index));
}

double Recipe::option(const QString& name, double fallback) const {
    // The fallback is for a missing option only; one that is present but not a number throws.
    return options.contains(name) ? toNumber(options[name]) : fallback;
}

std::vector<Recipe> parseManifest(const QString& text) {
    std::vector<Recipe> recipes;
    QHash<QString, QString> defaults;
    for (const QString& line : text.split('\n')) {
        QStringList words = QProcess::splitCommand(line);
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        if (words.first() == "*") {
            // Defaults are replaced as a whole, not merged: a bare `*` clears them.
            defaults.clear();
            takeOptions(words, defaults);
        } else if (line.front().isSpace() && !recipes.empty()) {
            // A step has no key of its own: its first word is already the source, and it takes the
            // recipe's key.
            recipes.back().steps.push_back(recipeOf(recipes.back().key, words, defaults));
        } else {
            const QString key = words.takeFirst();
            if (withKey(recipes, key))
                throw std::invalid_argument(key.toStdString() + " is listed twice");
            recipes.push_back(resolved(recipeOf(key, words, defaults), recipes));
        }
    }
    return recipes;
}
