/*
 * Builds the type record for DataAsset on the first StaticType call.
 */
#include "engine/core/DataAsset.h"

namespace engine {

const TypeInfo& DataAsset::StaticType() {
    static const TypeInfo info = TypeInfo::Make<DataAsset, void>("DataAsset");
    return info;
}

}  // namespace engine
