#include "engine/ads/LocalAdNetworkSettings.h"

#include <fmt/format.h>

#include <set>

namespace engine {

void LocalAdNetworkSettings::Validate(LoadContext& context) const {
    const auto check = [&](bool ok, const char* field, const std::string& problem) {
        if (ok) return;
        LoadPlace place(context, std::string("fields.") + field);
        context.Fail(problem);
    };
    // Times a real network could take; beyond them a run would only seem to hang (an ad that is
    // never closable). A NaN is outside every range.
    const auto seconds = [&](float value, float most, const char* field) {
        check(value >= 0 && value <= most, field, fmt::format("is {} s: must be from 0 to {} s", value, most));
    };
    seconds(initSeconds, kMostSetUpSeconds, "initSeconds");
    seconds(loadSeconds, kMostSetUpSeconds, "loadSeconds");
    check(fillRate >= 0 && fillRate <= 1, "fillRate", "is a share of loads: from 0 to 1");
    seconds(interstitialSeconds, kMostAdSeconds, "interstitialSeconds");
    seconds(rewardedSeconds, kMostAdSeconds, "rewardedSeconds");
    std::set<std::string> ids;
    for (size_t i = 0; i < units.size(); ++i)
        check(ids.insert(units[i].id).second, ("units[" + std::to_string(i) + "].id").c_str(),
              "\"" + units[i].id + "\" is the id of an earlier unit");
}

}  // namespace engine
