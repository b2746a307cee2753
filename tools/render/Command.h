#pragma once

#include <QStringList>
#include <functional>

/// One command of `render`. Defining one as a constant, in a file of its own, adds it to the program.
class Command {
public:
    /// Gets as many arguments as the usage names, and throws for input that it cannot use.
    using Action = std::function<void(const QStringList& arguments)>;

    /// The usage is the command's name and then a word for each argument: "effect ID IN OUT".
    Command(const char* usage, Action action);

    /// Runs the command that the first word names.
    static void run(const QStringList& words);
};

/// Ends the command with one line on stderr.
[[noreturn]] void fail(const QString& message);
