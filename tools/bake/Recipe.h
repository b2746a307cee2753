#pragma once

#include <QHash>
#include <QStringList>
#include <vector>

/// One line of a manifest: `key source argument... option=value...`.
struct Recipe {
    QString key;
    QString source;
    QStringList arguments;
    QHash<QString, QString> options;
    /// The indented lines below it, which have no key: the steps of a generator that takes several.
    std::vector<Recipe> steps;

    /// Throws if the line has no such argument.
    QString argument(int index) const;
    /// Throws if the argument is missing or is not a number.
    double number(int index) const;
    double option(const QString& name, double fallback) const;
};

/// The recipes of a manifest, with the defaults of its `*` lines filled in. Throws on a malformed line.
std::vector<Recipe> parseManifest(const QString& text);
