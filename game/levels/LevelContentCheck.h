#pragma once
// A component of a level template whose designer-set values must hold for the level to play at
// all (a dividing gate needs a divisor of at least 1). The level asset asks every such component
// of its template when it loads, so that a bad level is rejected before anybody plays it.
#include <optional>
#include <string>

struct ContentProblem {
    std::string field;    // the component's field, e.g. "countBalls"
    std::string problem;  // what is wrong, e.g. "must be at least 1, found 0"
};

class LevelContentCheck {
public:
    virtual std::optional<ContentProblem> FindContentProblem() const = 0;

protected:
    ~LevelContentCheck() = default;
};
