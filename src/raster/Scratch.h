#pragma once

#include <cstddef>
#include <memory>
#include <new>

/// Working memory on cache-line boundaries, made on first use and never filled. A copy starts out empty.
template <class T>
class Scratch {
public:
    Scratch() = default;
    Scratch(const Scratch& /*other*/) {}
    Scratch& operator=(const Scratch&) = delete;

    /// The contents last only until more room is asked for.
    T* room(std::size_t count) {
        if (count > m_count) {
            m_memory.reset(static_cast<T*>(::operator new(count * sizeof(T), cacheLine)));
            m_count = count;
        }
        return m_memory.get();
    }

private:
    static constexpr std::align_val_t cacheLine{64};
    struct Release {
        void operator()(T* memory) const { ::operator delete(memory, cacheLine); }
    };

    std::unique_ptr<T, Release> m_memory;
    std::size_t m_count = 0;
};
