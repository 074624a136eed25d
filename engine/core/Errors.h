#pragma once
// The two kinds of failure the engine throws. Broken invariants of our own code assert instead.
#include <stdexcept>
#include <string>

namespace engine {

// Content (a scene, asset, script or stored text) that cannot be used: names the file and the place.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string problem);
    const std::string& File() const { return file_; }
    const std::string& Place() const { return place_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_, place_, problem_;
};

// An operation called in a state where it cannot work (two singleton candidates, an ad with no service).
class InvalidOperation : public std::logic_error {
public:
    explicit InvalidOperation(const std::string& what = "invalid operation") : std::logic_error(what) {}
};

}  // namespace engine
