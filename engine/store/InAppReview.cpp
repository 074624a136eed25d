/*
 * Keeps one program-wide service pointer in a function-local static, built on first use and null
 * until Use sets it.
 */
#include "engine/store/InAppReview.h"

namespace engine {
namespace {

std::shared_ptr<InAppReview>& ServiceInUse() {
    static std::shared_ptr<InAppReview> service;
    return service;
}

}  // namespace

std::shared_ptr<InAppReview> InAppReview::Current() { return ServiceInUse(); }

void InAppReview::Use(std::shared_ptr<InAppReview> service) { ServiceInUse() = std::move(service); }

}  // namespace engine
