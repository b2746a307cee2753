#pragma once

#include <functional>

/// What a step would lose: the photo in the editor with its history, or that and the collage.
enum class Dropped { Photo, Everything };

/// Stands between a step that drops the user's work and that work, when no save holds it.
class DropGuard {
public:
    virtual ~DropGuard() = default;

    /// Runs `drop` at once when nothing unsaved would be lost, and otherwise only if the user agrees to lose it.
    virtual void askBeforeDropping(Dropped what, std::function<void()> drop) = 0;
};
