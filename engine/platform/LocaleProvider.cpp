/*
 * Hands out the device's language source: the one put in place by Use, or else a shared SDL
 * provider.
 */
#include "engine/platform/LocaleProvider.h"

#include "engine/platform/SdlLocaleProvider.h"

namespace engine {
namespace {
std::shared_ptr<const LocaleProvider>& ProviderInUse() {
    static std::shared_ptr<const LocaleProvider> provider;
    return provider;
}
}  // namespace

const LocaleProvider& LocaleProvider::Current() {
    // Lives until the program ends, so the reference stays valid however often Use changes the
    // other provider.
    static const SdlLocaleProvider sdl;
    const auto& provider = ProviderInUse();
    return provider ? *provider : sdl;
}

void LocaleProvider::Use(std::shared_ptr<const LocaleProvider> provider) { ProviderInUse() = std::move(provider); }

}  // namespace engine
