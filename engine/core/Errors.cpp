/*
 * Builds the message of a ContentError as "file: place: problem", leaving out the place when it is
 * empty.
 */
#include "engine/core/Errors.h"

namespace engine {

namespace {
std::string Compose(const std::string& file, const std::string& place, const std::string& problem) {
    std::string text = file;
    if (!place.empty()) text += ": " + place;
    return text + ": " + problem;
}
}  // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
ContentError::ContentError(std::string file, std::string place, std::string problem)
    : std::runtime_error(Compose(file, place, problem)),
      file_(std::move(file)), place_(std::move(place)), problem_(std::move(problem)) {}

}  // namespace engine
