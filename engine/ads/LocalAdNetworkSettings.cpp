/*
 * Checks ad network settings after their values are read, and reports each broken rule to the load
 * context under the name of its field.
 */
#include "engine/ads/LocalAdNetworkSettings.h"

#include <set>

namespace engine {

void LocalAdNetworkSettings::Validate(LoadContext& context) const {
    // The conditions say what is valid, so a NaN, which compares false, fails them too.
    const auto check = [&](bool ok, const char* field, const std::string& problem) {
        if (ok) return;
        LoadPlace place(context, std::string("fields.") + field);
        context.Fail(problem);
    };
    check(initSeconds >= 0, "initSeconds", "must not be negative");
    check(loadSeconds >= 0, "loadSeconds", "must not be negative");
    check(fillRate >= 0 && fillRate <= 1, "fillRate", "is a share of loads: from 0 to 1");
    check(interstitialSeconds >= 0, "interstitialSeconds", "must not be negative");
    check(rewardedSeconds >= 0, "rewardedSeconds", "must not be negative");
    // With the ids a, b, a the second insert of a returns false, so units[2] is reported and
    // units[0] is not.
    std::set<std::string> ids;
    for (size_t i = 0; i < units.size(); ++i)
        check(ids.insert(units[i].id).second, ("units[" + std::to_string(i) + "].id").c_str(),
              "\"" + units[i].id + "\" is the id of an earlier unit");
}

}  // namespace engine
