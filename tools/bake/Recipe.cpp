#include "bake/Recipe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
    static const QRegularExpression option("^(\\w+)=(.*)$");
    words.removeIf([&](const QString& word) {
        const auto match = option.match(word);
        if (match.hasMatch())
            options.insert(match.captured(1), match.captured(2));
        return match.hasMatch();
    });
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
    return options.contains(name) ? toNumber(options[name]) : fallback;
}

std::vector<Recipe> parseManifest(const QString& text) {
    std::vector<Recipe> recipes;
    QHash<QString, QString> defaults;
    QSet<QString> keys;
    for (const QString& line : text.split('\n')) {
        QStringList words = QProcess::splitCommand(line);
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        const QString key = words.takeFirst();
        if (key == "*") {
            defaults.clear();
            takeOptions(words, defaults);
            continue;
        }
        auto options = defaults;
        takeOptions(words, options);
        if (words.isEmpty())
            throw std::invalid_argument(key.toStdString() + " has no source");
        if (keys.contains(key))
            throw std::invalid_argument(key.toStdString() + " is listed twice");
        keys.insert(key);
        recipes.push_back({key, words.first(), words.mid(1), options});
    }
    return recipes;
}
