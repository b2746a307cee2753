/*
 * Keeps a table from usage text to action, filled by constants before main and searched by the
 * first word given.
 */
#include "render/Command.h"

#include <map>
#include <stdexcept>

namespace {

// The function-local static is built on first use, so constants in other files can register in
// whatever order they are initialized.
std::map<QString, Command::Action>& actionsByUsage() {
    static std::map<QString, Command::Action> actions;
    return actions;
}

} // namespace

Command::Command(const char* usage, Action action) {
    actionsByUsage().emplace(usage, std::move(action));
}

void Command::run(const QStringList& words) {
    QStringList usages;
    for (const auto& [usage, action] : actionsByUsage()) {
        // The name counts as a word: "effect ID IN OUT" needs four words, and the action gets the
        // last three.
        const QStringList wanted = usage.split(' ');
        if (wanted.front() == words.value(0))
            return wanted.size() == words.size() ? action(words.mid(1)) : fail("usage: render " + usage);
        usages << usage;
    }
    fail("usage: render " + usages.join(" | "));
}

void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}
