#pragma once

#include <tuple>
#include <utility>

namespace Halvesk {

/// What the game keeps in statics for the length of one run: caches, the chosen map, what a match has reached. A game
/// that starts in a process where another has run (a restart, a test after a test) first puts every such thing back
/// as a new process has it, so that nothing of the last game points into what that game has freed.
///
///     static inline const auto kept = GameState::Initial(cachedGold, chosenMap);
///
/// Each one links itself into a list as the program starts, and takes nothing from the heap for it.
class GameState {
public:
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Remembers the values that these statics hold now, as the program starts, and gives them back at each reset.
    /// Declare it after them, so that they are set when it copies them.
    template <class... T>
    static auto Initial(T&... statics);

    /// Gives back every value so remembered, in no particular order.
    static void ResetAll();

protected:
    explicit GameState(void (*reset)(const GameState&));

private:
    void (*reset)(const GameState&);
    const GameState* next;
};

template <class... T>
class InitialValues final : public GameState {
public:
    explicit InitialValues(T&... statics) : GameState(&Restore), places(&statics...), initial(statics...) {}

private:
    static void Restore(const GameState& state) {
        const auto& self = static_cast<const InitialValues&>(state);
        [&self]<std::size_t... Index>(std::index_sequence<Index...>) {
            ((*std::get<Index>(self.places) = std::get<Index>(self.initial)), ...);
        }(std::index_sequence_for<T...>{});
    }

    std::tuple<T*...> places;
    std::tuple<T...> initial;
};

template <class... T>
auto GameState::Initial(T&... statics) {
    return InitialValues<T...>(statics...);
}

} // namespace Halvesk
